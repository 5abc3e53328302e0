// The pictures the templates show, all PNGs rendered from icons/NAME.svg at
// build time. The icons are picture names (see tw::PictureIcon); the logos
// are PNG resource paths, each with a twice-as-large "@2x" PNG beside it.
#pragma once

namespace res {

inline constexpr const char* kIconApplication = ":/icons/app"; // icon 128
inline constexpr const char* kIconPaste = ":/icons/paste";     // icon 130
inline constexpr const char* kIconCopy = ":/icons/copy";       // icon 131
inline constexpr const char* kIconMoveToA = ":/icons/movetoa"; // icon 132
inline constexpr const char* kIconMoveToB = ":/icons/movetob"; // icon 133
inline constexpr const char* kIconSwap = ":/icons/swap";       // icon 134
inline constexpr const char* kLogoUp = ":/icons/logo-up.png";
inline constexpr const char* kLogoDown = ":/icons/logo-down.png";

} // namespace res
