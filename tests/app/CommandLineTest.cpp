// The command line: --help and --version, Qt's own options let through with
// their values, anything else a usage error.
#include "app/CommandLine.h"
#include "app/Settings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#ifndef TURNWISE_MAN_PAGE
#error "TURNWISE_MAN_PAGE must name packaging/Turnwise.1"
#endif

namespace {

// Whether `text` holds `name` as a whole word: HistoryTop is not found
// inside another key.
bool HasWord(const std::string& text, const std::string& name) {
    const auto isNameChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isNameChar(text[at - 1])) &&
            (end == text.size() || !isNameChar(text[end]))) {
            return true;
        }
    }
    return false;
}

CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "Turnwise");
    return ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, QtsOwnOptionsPassAndAnythingElseIsAUsageError) {
    using Action = CommandLine::Action;
    struct Case {
        std::vector<const char*> arguments;
        Action action;
        std::string error;
        std::string platform;
    };
    // clang-format off
    const Case cases[] = {
        {{}, Action::Run, "", ""},
        {{"-platform", "offscreen"}, Action::Run, "", "offscreen"},
        {{"--platform", "xcb", "-reverse"}, Action::Run, "", "xcb"},
        {{"-style", "fusion", "-style=fusion", "--stylesheet=a.qss", "-qwindowtitle", "--help"},
         Action::Run, "", ""}, // a value that looks like an option is still a value
        {{"-display", ":1", "-geometry", "300x200", "-widgetcount"}, Action::Run, "", ""},
        {{"-platform"}, Action::UsageError, "option '-platform' needs a value", ""},
        {{"--bogus", "--precision"}, Action::UsageError, "unknown option '--bogus'", ""},
        {{"-"}, Action::UsageError, "unexpected argument '-'", ""},
        {{"--", "--help"}, Action::UsageError, "unexpected argument '--help'", ""},
        {{"--", "--version"}, Action::UsageError, "unexpected argument '--version'", ""},
        {{"--bogus", "--version"}, Action::Version, "", ""},
        {{"-platform=offscreen"}, Action::UsageError, "unknown option '-platform=offscreen'", ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::string line;
        for (const char* argument : c.arguments) {
            line += std::string(argument) + ' ';
        }
        SCOPED_TRACE(line);
        const CommandLine command = Read(c.arguments);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.platform, c.platform);
    }
    EXPECT_TRUE(Read({"-display", ":1"}).displayGiven);
    EXPECT_FALSE(Read({"-platform", "xcb"}).displayGiven);
}

// --help and the manual page name every key of the settings file's table, the
// history file and the folder variables that place the two files.
TEST(CommandLine, HelpAndManualPageNameEverySettingAndFile) {
    std::ifstream file(TURNWISE_MAN_PAGE);
    ASSERT_TRUE(file) << TURNWISE_MAN_PAGE;
    const std::string manual((std::istreambuf_iterator<char>(file)), {});
    const std::string help = UsageText();
    std::vector<std::string> names{"XDG_CONFIG_HOME", "XDG_DATA_HOME", "history.jsonl"};
    for (const std::string_view key : SettingKeyNames()) {
        names.emplace_back(key);
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(HasWord(help, name));
        EXPECT_TRUE(HasWord(manual, name));
    }
}

} // namespace
