// Template 137: the Geometry page.
#pragma once

#include "platform/DialogTemplate.h"

namespace res::geometrypage {

inline constexpr int kTemplateId = 137;

inline constexpr int kFromTo = 1057;
inline constexpr int kLookAt = 1058;
inline constexpr int kSlerp = 1059;
inline constexpr int kDifference = 1060;
inline constexpr int kRotationAngle = 1061;
inline constexpr int kProject = 1062;
inline constexpr int kReject = 1063;
inline constexpr int kReflectInPlane = 1064;
inline constexpr int kSwing = 1065;
inline constexpr int kTwist = 1066;
inline constexpr int kSlerpT = 1067;
inline constexpr int kForward = 1068;
inline constexpr int kUp = 1069;
// The labels: looked up to name the box and the lists for screen readers.
inline constexpr int kSlerpTLabel = 1070;
inline constexpr int kForwardLabel = 1071;
inline constexpr int kUpLabel = 1072;

using enum tw::ControlKind;
using namespace tw;

inline constexpr std::uint32_t kLabel = kAlignLeft | kCenterVertically;

// clang-format off
inline constexpr ControlRow kRows[] = {
    {kFromTo, PushButton, "From to", 7, 7, 58, 14, kTabStop},
    {kLookAt, PushButton, "Look at", 71, 7, 64, 14, kTabStop},
    {kSlerp, PushButton, "Slerp", 7, 24, 58, 14, kTabStop},
    {kDifference, PushButton, "Difference", 71, 24, 64, 14, kTabStop},
    {kRotationAngle, PushButton, "Rotation angle", 7, 41, 58, 14, kTabStop},
    {kProject, PushButton, "Project", 71, 41, 64, 14, kTabStop},
    {kReject, PushButton, "Reject", 7, 58, 58, 14, kTabStop},
    {kReflectInPlane, PushButton, "Reflect in plane", 71, 58, 64, 14, kTabStop},
    {kSwing, PushButton, "Swing", 7, 75, 58, 14, kTabStop},
    {kTwist, PushButton, "Twist", 71, 75, 64, 14, kTabStop},
    {kSlerpTLabel, StaticText, "Slerp t:", 7, 93, 40, 8, kLabel},
    {kSlerpT, Edit, "", 7, 103, 40, 14, kBorder | kTabStop | kAutoHScroll, nullptr, "Slerp t"},
    {kForwardLabel, StaticText, "Forward:", 53, 93, 40, 8, kLabel},
    {kForward, DropDownList, "", 53, 103, 40, 14, kTabStop, nullptr, "Forward"},
    {kUpLabel, StaticText, "Up:", 99, 93, 36, 8, kLabel},
    {kUp, DropDownList, "", 99, 103, 36, 14, kTabStop, nullptr, "Up"},
};
// clang-format on

inline constexpr DialogTemplate kTemplate{.id = kTemplateId,
                                          .frame = DialogFrame::Child,
                                          .caption = "",
                                          .width = 190,
                                          .height = 121,
                                          .font = {.pointSize = 8},
                                          .rows = kRows};

} // namespace res::geometrypage
