#include "cli/Arguments.h"

#include <optional>
#include <vector>

namespace {

// Splits "--name=value" into name and value; other texts come back whole.
std::pair<std::string_view, std::optional<std::string_view>> SplitOption(std::string_view arg) {
    const auto equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
        return {arg.substr(0, equals), arg.substr(equals + 1)};
    }
    return {arg, std::nullopt};
}

} // namespace

Command ParseArguments(std::span<const std::string_view> args) {
    CalcRequest request;
    bool batch = false;
    bool anythingButBatch = false;
    std::vector<std::string_view> positionals;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.empty() || arg.front() != '-' || arg == "-") {
            positionals.push_back(arg);
            continue;
        }
        auto [name, inlineValue] = SplitOption(arg);
        // Takes the option's value, inline or from the next argument.
        auto value = [&, inlineValue = inlineValue]() -> std::optional<std::string_view> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        if (name == "--") {
            optionsEnded = true;
        } else if (name == "--help" || name == "-h") {
            return ShowHelp{};
        } else if (name == "--batch" && !inlineValue) {
            batch = true;
        } else if ((name == "--degrees" || name == "--inverse") && !inlineValue) {
            (name == "--degrees" ? request.degrees : request.inverse) = true;
            anythingButBatch = true;
        } else if (name == "--precision") {
            const auto text = value();
            if (!text) {
                return UsageError{"--precision needs a value"};
            }
            const auto precision = ParsePrecision(*text);
            if (!precision) {
                return UsageError{"precision '" + std::string(*text) + "' is not an integer"};
            }
            request.precision = *precision;
            anythingButBatch = true;
        } else if (name == "--axes") {
            const auto text = value();
            if (!text) {
                return UsageError{"--axes needs a value"};
            }
            const auto axes = ParseAxes(*text);
            if (!axes) {
                return UsageError{"axes '" + std::string(*text) + "' are not letters from xyz"};
            }
            request.axes = *axes;
            anythingButBatch = true;
        } else if (!positionals.empty()) {
            // After the operation, a leading '-' starts a negative operand.
            positionals.push_back(arg);
        } else {
            return UsageError{"unknown option '" + std::string(arg) + "'"};
        }
    }

    if (batch) {
        if (anythingButBatch || !positionals.empty()) {
            return UsageError{"--batch takes no other arguments"};
        }
        return RunBatch{};
    }
    if (positionals.empty()) {
        return UsageError{"no operation given"};
    }
    if (positionals.size() > 3) {
        return UsageError{"too many operands: an operation takes at most A and B"};
    }
    request.op = FindOperation(positionals[0]);
    if (request.op == nullptr) {
        return UsageError{"unknown operation '" + std::string(positionals[0]) + "'"};
    }
    if (positionals.size() > 1) {
        request.a = positionals[1];
    }
    if (positionals.size() > 2) {
        request.b = positionals[2];
    }
    return request;
}
