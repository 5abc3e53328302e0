// The help engine: HTML topics shipped as Qt resources, shown in a help
// window at the topic chosen by its context number.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

namespace tw {

struct HelpTopic {
    std::uint32_t context;
    const char* resource; // Qt resource path of the HTML page
};

// The topic of a window built from template `templateId`.
constexpr std::uint32_t HelpContextForDialog(int templateId) {
    return 0x20000u + static_cast<std::uint32_t>(templateId);
}
// The topic of a message box with help id `helpId`.
constexpr std::uint32_t HelpContextForMessage(int helpId) {
    return 0x30000u + static_cast<std::uint32_t>(helpId);
}

// Installs the table of topics (it must outlive its use). The first row is
// the contents page, shown for a context the table does not hold.
void SetHelpTopics(std::span<const HelpTopic> topics);
// The resource path of `context` by the table (the contents page when the
// context is unknown; empty when there is no table).
QString HelpTopicResource(std::uint32_t context);

// Opens the help window at `context`. The window belongs to the main window
// (MainWindow()), is usable above any modal box open at the time, and stays
// open when that box closes.
void ShowHelp(std::uint32_t context);
// Closes the help window, if open, and releases it.
void CloseHelp();

// Test seam: while set, ShowHelp hands the context and its resource path to
// the hook instead of opening the window. Returns the previous hook.
using HelpHook = std::function<void(std::uint32_t context, const QString& resource)>;
HelpHook SetHelpHook(HelpHook hook);

} // namespace tw
