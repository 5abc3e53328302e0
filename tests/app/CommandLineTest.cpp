// The command line: --help and --version, Qt's own options let through with
// their values, anything else a usage error.
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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

} // namespace
