// The pictures the templates show, by Qt resource path.
#pragma once

namespace res {

inline constexpr const char* kIconApplication = ":/icons/app.svg"; // icon 128
inline constexpr const char* kIconPaste = ":/icons/paste.svg";     // icon 130
inline constexpr const char* kIconCopy = ":/icons/copy.svg";       // icon 131
inline constexpr const char* kIconMoveToA = ":/icons/movetoa.svg"; // icon 132
inline constexpr const char* kIconMoveToB = ":/icons/movetob.svg"; // icon 133
inline constexpr const char* kIconSwap = ":/icons/swap.svg";       // icon 134
inline constexpr const char* kLogoUp = ":/icons/logo-up.svg";
inline constexpr const char* kLogoDown = ":/icons/logo-down.svg";

} // namespace res
