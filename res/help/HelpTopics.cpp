#include "res/help/HelpTopics.h"

namespace res {
namespace {

using tw::HelpContextForDialog;
using tw::HelpContextForMessage;

// Help ids 3000 to 3014 belong to the operations in the order Add, Subtract,
// Multiply, Divide, Dot, Cross, Angle, Normalise, Reflect, Length, Sin, Cos,
// Tan, Invert rotation, Rotate vector; Convert has 3024.
constexpr tw::HelpTopic kTopics[] = {
    {HelpContextForDialog(102), ":/help/main.html"},
    {HelpContextForMessage(3000), ":/help/op-add.html"},
    {HelpContextForMessage(3001), ":/help/op-subtract.html"},
    {HelpContextForMessage(3002), ":/help/op-multiply.html"},
    {HelpContextForMessage(3003), ":/help/op-divide.html"},
    {HelpContextForMessage(3004), ":/help/op-dot.html"},
    {HelpContextForMessage(3005), ":/help/op-cross.html"},
    {HelpContextForMessage(3006), ":/help/op-angle.html"},
    {HelpContextForMessage(3007), ":/help/op-normalise.html"},
    {HelpContextForMessage(3008), ":/help/op-reflect.html"},
    {HelpContextForMessage(3009), ":/help/op-length.html"},
    {HelpContextForMessage(3010), ":/help/op-sin.html"},
    {HelpContextForMessage(3011), ":/help/op-cos.html"},
    {HelpContextForMessage(3012), ":/help/op-tan.html"},
    {HelpContextForMessage(3013), ":/help/op-invert.html"},
    {HelpContextForMessage(3014), ":/help/op-rotate-vector.html"},
    {HelpContextForMessage(3024), ":/help/op-convert.html"},
};

} // namespace

std::span<const tw::HelpTopic> HelpTopicTable() {
    return kTopics;
}

} // namespace res
