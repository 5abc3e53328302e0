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
    {HelpContextForMessage(3000), ":/help/operand-3000.html"},
    {HelpContextForMessage(3001), ":/help/operand-3001.html"},
    {HelpContextForMessage(3002), ":/help/operand-3002.html"},
    {HelpContextForMessage(3003), ":/help/operand-3003.html"},
    {HelpContextForMessage(3004), ":/help/operand-3004.html"},
    {HelpContextForMessage(3005), ":/help/operand-3005.html"},
    {HelpContextForMessage(3006), ":/help/operand-3006.html"},
    {HelpContextForMessage(3007), ":/help/operand-3007.html"},
    {HelpContextForMessage(3008), ":/help/operand-3008.html"},
    {HelpContextForMessage(3009), ":/help/operand-3009.html"},
    {HelpContextForMessage(3010), ":/help/operand-3010.html"},
    {HelpContextForMessage(3011), ":/help/operand-3011.html"},
    {HelpContextForMessage(3012), ":/help/operand-3012.html"},
    {HelpContextForMessage(3013), ":/help/operand-3013.html"},
    {HelpContextForMessage(3014), ":/help/operand-3014.html"},
    {HelpContextForMessage(3024), ":/help/operand-3024.html"},
};

} // namespace

std::span<const tw::HelpTopic> HelpTopicTable() {
    return kTopics;
}

} // namespace res
