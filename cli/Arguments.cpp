#include "cli/Arguments.h"

#include "cli/NearestName.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

struct OptionName {
    std::string_view name;
    bool takesValue;
};

constexpr std::array<OptionName, 12> kOptions{{
    {"--precision", true},
    {"--degrees", false},
    {"--inverse", false},
    {"--axes", true},
    {"--order", true},
    {"--scalar-last", false},
    {"--format", true},
    {"--batch", false},
    {"--json", false},
    {"--last", true},
    {"--help", false},
    {"--version", false},
}};

// "--" and a letter: an option wherever it stands.
bool IsLongOption(std::string_view arg) {
    if (arg.size() < 3 || !arg.starts_with("--")) {
        return false;
    }
    const char c = arg[2];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits "--name=value" into name and value; other texts come back whole.
std::pair<std::string_view, std::optional<std::string_view>> SplitOption(std::string_view arg) {
    const auto equals = arg.find('=');
    if (equals == std::string_view::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

const OptionName* FindOption(std::string_view name) {
    for (const OptionName& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Names the nearest option, or all of them when none is near.
UsageError UnknownOption(std::string_view name) {
    std::vector<std::string_view> names;
    std::string all;
    for (const OptionName& option : kOptions) {
        names.push_back(option.name);
        all += all.empty() ? "" : &option == &kOptions.back() ? " and " : ", ";
        all += option.name;
    }
    const std::string_view nearest = NearestName(name, names);
    return UsageError{"unknown option '" + std::string(name) + "' (" +
                      (nearest.empty() ? "the options are " + all
                                       : "did you mean " + std::string(nearest) + "?") +
                      ")"};
}

UsageError UnknownFormat(std::string_view name) {
    std::string all;
    for (const ResultFormName& entry : kResultForms) {
        all += all.empty() ? "" : &entry == &kResultForms.back() ? " or " : ", ";
        all += entry.name;
    }
    return UsageError{"format '" + std::string(name) + "' is not " + all};
}

UsageError UnknownOperation(std::string_view name) {
    std::vector<std::string_view> names;
    for (const OperationDescription& op : Operations()) {
        names.push_back(op.name);
    }
    const std::string_view nearest = NearestName(name, names);
    return UsageError{"unknown operation '" + std::string(name) + "'" +
                      (nearest.empty() ? "" : " (did you mean " + std::string(nearest) + "?)")};
}

UsageError TooManyOperands(const OperationDescription& op,
                           std::span<const std::string_view> extra) {
    static constexpr std::string_view kReads[] = {"none", "only A", "only A and B"};
    std::string reason = "too many operands: " + std::string(op.name) + " reads " +
                         std::string(kReads[OperandsRead(op)]) + ", so '" +
                         std::string(extra.front()) + "'";
    if (extra.size() > 1) {
        reason += " and " + std::to_string(extra.size() - 1) + " more are";
    } else {
        reason += " is";
    }
    return UsageError{reason + " left over"};
}

// A count of entries: digits alone; a count too large for size_t is held
// at its largest, which is all of them.
std::optional<std::size_t> ParseCount(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::size_t count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::size_t>(c - '0');
        count = count > (SIZE_MAX - digit) / 10 ? SIZE_MAX : count * 10 + digit;
    }
    return count;
}

} // namespace

Command ParseArguments(std::span<const std::string_view> args) {
    CalcRequest request;
    bool batch = false;
    bool anythingButBatch = false;
    ShowHistory history;
    bool historyOption = false;
    std::vector<std::string_view> positionals;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded) {
            positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h") {
            return ShowHelp{};
        }
        if (!IsLongOption(arg)) {
            if (positionals.empty() && arg.size() > 1 && arg.front() == '-') {
                return UsageError{"unknown option '" + std::string(arg) + "'"};
            }
            // After the operation, a leading '-' starts a negative operand.
            positionals.push_back(arg);
            continue;
        }

        const auto [name, inlineValue] = SplitOption(arg);
        const OptionName* option = FindOption(name);
        if (option == nullptr) {
            return UnknownOption(name);
        }
        if (!option->takesValue && inlineValue) {
            return UsageError{std::string(name) + " takes no value"};
        }
        std::optional<std::string_view> value = inlineValue;
        if (option->takesValue && !value) {
            if (i + 1 == args.size()) {
                return UsageError{std::string(name) + " needs a value"};
            }
            value = args[++i];
        }

        if (name == "--help") {
            return ShowHelp{};
        }
        if (name == "--version") {
            return ShowVersion{};
        }
        if (name == "--batch") {
            batch = true;
            continue;
        }
        if (name == "--json") {
            history.json = true;
            historyOption = true;
            continue;
        }
        if (name == "--last") {
            history.last = ParseCount(*value);
            if (!history.last) {
                return UsageError{"--last '" + std::string(*value) + "' is not a count"};
            }
            historyOption = true;
            continue;
        }
        anythingButBatch = true;
        if (name == "--degrees") {
            request.degrees = true;
            request.given.degrees = true;
        } else if (name == "--inverse") {
            request.inverse = true;
            request.given.inverse = true;
        } else if (name == "--scalar-last") {
            request.scalarLast = true;
            request.given.scalarLast = true;
        } else if (name == "--order") {
            if (!IsEulerOrder(*value)) {
                return UsageError{"order '" + std::string(*value) +
                                  "' is not an Euler sequence: three letters from xyz, none twice "
                                  "in a row, all lower case or all upper case"};
            }
            request.order = *value;
            request.given.order = true;
        } else if (name == "--precision") {
            const auto precision = ParsePrecision(*value);
            if (!precision) {
                return UsageError{"precision '" + std::string(*value) + "' is not an integer"};
            }
            request.precision = *precision;
        } else if (name == "--format") {
            const std::optional<ResultForm> format = FindResultForm(*value);
            if (!format) {
                return UnknownFormat(*value);
            }
            request.format = *format;
        } else {
            const auto axes = ParseAxes(*value);
            if (!axes) {
                return UsageError{"axes '" + std::string(*value) + "' are not letters from xyz"};
            }
            request.axes = *axes;
            request.given.axes = true;
        }
    }

    if (!positionals.empty() && positionals[0] == "history") {
        if (batch || anythingButBatch || positionals.size() > 1) {
            return UsageError{"history takes only --json and --last"};
        }
        return history;
    }
    if (historyOption) {
        return UsageError{"--json and --last go with history"};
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
    request.op = FindOperation(positionals[0]);
    if (request.op == nullptr) {
        return UnknownOperation(positionals[0]);
    }
    const std::span<const std::string_view> operands(positionals.begin() + 1, positionals.end());
    if (operands.size() > OperandsRead(*request.op)) {
        return TooManyOperands(*request.op, operands.subspan(OperandsRead(*request.op)));
    }
    if (!operands.empty()) {
        request.a = operands[0];
    }
    if (operands.size() > 1) {
        request.b = operands[1];
    }
    return request;
}
