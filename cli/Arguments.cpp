/*
 * Turns the command-line arguments into one Command: a filled request, a mode such as batch or
 * history, or a UsageError that says what was refused. ParseArguments walks the arguments once,
 * looking options up in a shared table and gathering the rest as positionals; options that belong
 * to a calculation go into the CalcRequest through SetField. Only after the walk does it look at
 * the first positional, so options may stand before or after the operation's name, and marks set
 * on the way decide which combinations are refused. An error found in the walk ends it at once, so
 * the leftmost one is reported.
 */
#include "cli/Arguments.h"

#include "cli/NearestName.h"
#include "engine/Identify.h"
#include "engine/RequestFields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace {

struct OptionName {
    std::string_view name;
    bool takesValue;
    // Empty for the options ParseArguments handles by name; when set, the value goes to SetField
    // instead.
    std::optional<RequestField> field = std::nullopt; // the request field it sets
};

// The options that set no request field, after those that do.
constexpr OptionName kOtherOptions[] = {
    {"--format", true},    {"--batch", false}, {"--json", false},    {"--last", true},
    {"--tolerance", true}, {"--help", false},  {"--version", false},
};

// Every option: the request fields' (a flag for a Boolean field, an option
// with a value for any other), then the others.
const std::vector<OptionName>& Options() {
    // Built on the first call and never changed after, so the pointers FindOption returns stay
    // valid and UnknownOption can tell the last entry by its address.
    static const std::vector<OptionName> options = [] {
        std::vector<OptionName> all;
        for (const RequestFieldRow& row : kRequestFields) {
            if (!row.option.empty()) {
                all.push_back({row.option, row.type != FieldType::Boolean, row.field});
            }
        }
        all.insert(all.end(), std::begin(kOtherOptions), std::end(kOtherOptions));
        return all;
    }();
    return options;
}

// "--" and a letter: an option wherever it stands.
bool IsLongOption(std::string_view arg) {
    // The third character settles it: "--axes" passes, while "--5", "--" and "-1" do not and are
    // left for ParseArguments to judge.
    if (arg.size() < 3 || !arg.starts_with("--")) {
        return false;
    }
    const char c = arg[2];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Splits "--name=value" into name and value; other texts come back whole.
std::pair<std::string_view, std::optional<std::string_view>> SplitOption(std::string_view arg) {
    // Only the first '=' splits, so "--x=a=b" gives the value "a=b". "--x=" gives an empty value,
    // not an absent one, which keeps ParseArguments from taking the next argument in its place.
    const auto equals = arg.find('=');
    if (equals == std::string_view::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

const OptionName* FindOption(std::string_view name) {
    for (const OptionName& option : Options()) {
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
    for (const OptionName& option : Options()) {
        names.push_back(option.name);
        // Joins the names as prose: nothing before the first, " and " before the last, ", " before
        // the others. The test compares addresses, so the loop variable must stay a reference into
        // the same table.
        all += all.empty() ? "" : &option == &Options().back() ? " and " : ", ";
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

// `extra` holds the operands past those the operation reads and must not be empty, since its first
// is quoted. For an operation that reads one, the operands 1 2 3 give "reads only A, so '2' and 1
// more are left over".
UsageError TooManyOperands(const OperationDescription& op,
                           std::span<const std::string_view> extra) {
    // Indexed by OperandsRead, which must therefore stay within 0 to 2; an operation with a third
    // operand needs another entry.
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
        // Tests before multiplying, so the sum can't wrap. If the largest value were 255, 25
        // followed by 6 would give 25 > (255 - 6) / 10 = 24 and be held at 255, while 25 followed
        // by 5 gives 25 > 25, which is false, and 255 exactly. Once held, the count stays there
        // through any further digits.
        count = count > (SIZE_MAX - digit) / 10 ? SIZE_MAX : count * 10 + digit;
    }
    return count;
}

// Sets the request field `field` from its option, with `value` when it takes
// one; a usage error when the value is not one the field takes.
std::optional<UsageError> SetField(RequestField field, std::optional<std::string_view> value,
                                   CalcRequest& request) {
    // The cases that read `*value` rely on the caller having supplied one, which ParseArguments
    // does for each option with takesValue set; the flag cases ignore it. A refused value leaves
    // the request as it was.
    switch (field) {
    case RequestField::Precision:
        if (const auto precision = ParsePrecision(*value)) {
            request.settings.precision = *precision;
            return std::nullopt;
        }
        return UsageError{"precision '" + std::string(*value) + "' is not an integer"};
    case RequestField::Degrees:
        request.settings.angleType = AngleUnit::Degrees;
        return std::nullopt;
    case RequestField::Inverse:
        request.inverse = true;
        return std::nullopt;
    case RequestField::Axes:
        if (const auto axes = ParseAxes(*value)) {
            request.axes = *axes;
            return std::nullopt;
        }
        return UsageError{"axes '" + std::string(*value) + "' are not letters from xyz"};
    case RequestField::Order:
        if (IsEulerOrder(*value)) {
            request.settings.eulerOrder = *value;
            return std::nullopt;
        }
        return UsageError{"order '" + std::string(*value) +
                          "' is not an Euler sequence: three letters from xyz, none twice "
                          "in a row, all lower case or all upper case"};
    case RequestField::ScalarLast:
        request.settings.scalarLast = true;
        return std::nullopt;
    case RequestField::SlerpT:
        if (const auto t = ParseNumber(*value)) {
            request.settings.slerpT = *t;
            return std::nullopt;
        }
        return UsageError{"t '" + std::string(*value) + "' is not a number"};
    case RequestField::Forward:
    case RequestField::Up:
        if (ParseBodyAxis(*value)) {
            (field == RequestField::Forward ? request.settings.forwardAxis
                                            : request.settings.upAxis) = *value;
            return std::nullopt;
        }
        return UsageError{std::string(field == RequestField::Forward ? "forward" : "up") +
                          " axis '" + std::string(*value) +
                          "' is not one of +x, -x, +y, -y, +z and -z"};
    case RequestField::Convention:
        if (IsConventionName(*value)) {
            request.settings.convention = *value;
            return std::nullopt;
        }
        return UsageError{"convention '" + std::string(*value) + "' is not one of " +
                          ConventionNamesText()};
    case RequestField::From:
    case RequestField::To:
        if (IsConventionName(*value)) {
            (field == RequestField::From ? request.settings.convertFrom
                                         : request.settings.convertTo) = *value;
            return std::nullopt;
        }
        return UsageError{std::string(field == RequestField::From ? "from" : "to") +
                          " convention '" + std::string(*value) + "' is not one of " +
                          ConventionNamesText()};
    case RequestField::Kind:
    case RequestField::As:
        if (IsConvertKind(*value)) {
            (field == RequestField::Kind ? request.settings.convertKind
                                         : request.settings.convertAs) = *value;
            return std::nullopt;
        }
        return UsageError{std::string(field == RequestField::Kind ? "kind" : "as") + " '" +
                          std::string(*value) +
                          "' is not one of vector, rotation, quaternion, euler and matrix"};
    case RequestField::Extract:
        request.extract = true;
        return std::nullopt;
    case RequestField::Op:
    case RequestField::A:
    case RequestField::B:
        break; // named by position, not by an option
    }
    return std::nullopt;
}

// `identify A B`: each operand 3, 4 or 9 finite numbers.
Command IdentifyCommand(std::span<const std::string_view> operands,
                        std::optional<double> tolerance) {
    if (operands.size() != 2) {
        return UsageError{"identify takes two operands, A and B"};
    }
    IdentifyRequest request;
    // An absent tolerance takes the default; a given 0 is kept, since value_or looks only at
    // presence.
    request.tolerance = tolerance.value_or(kIdentifyDefaultTolerance);
    for (std::size_t i = 0; i < 2; ++i) {
        auto numbers = ReadIdentifyNumbers(operands[i]);
        if (!numbers) {
            return UsageError{std::string(i == 0 ? "A" : "B") + " '" + std::string(operands[i]) +
                              "' is not 3, 4 or 9 finite numbers separated by single spaces"};
        }
        (i == 0 ? request.a : request.b) = *std::move(numbers);
    }
    return request;
}

} // namespace

// The order of the checks is part of the result: the walk, then history, identify, batch and last
// the calculation. Each step after the walk relies on the earlier ones not having applied, so
// moving one changes which message a mixed command gets. For instance, `identify --json 1 2` is
// refused as a misuse of --json before identify is looked at.
Command ParseArguments(std::span<const std::string_view> args) {
    CalcRequest request;
    bool batch = false;
    // True once --format or an option that sets a request field is seen. --json, --last and
    // --tolerance keep their own marks, so that history and identify can accept theirs and still
    // refuse the rest.
    bool anythingButBatch = false;
    ShowHistory history;
    bool historyOption = false;
    std::optional<double> tolerance;
    std::vector<std::string_view> positionals;
    bool optionsEnded = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded) {
            positionals.push_back(arg);
            continue;
        }
        // Only the first "--" is dropped; after it, even a second "--" is a positional.
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "-h") {
            return ShowHelp{};
        }
        if (!IsLongOption(arg)) {
            // The size test lets a lone "-" through as a positional, where it will be looked up as
            // an operation name.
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
        // Refused rather than ignored: `--degrees=false` would otherwise turn degrees on.
        if (!option->takesValue && inlineValue) {
            return UsageError{std::string(name) + " takes no value"};
        }
        std::optional<std::string_view> value = inlineValue;
        if (option->takesValue && !value) {
            if (i + 1 == args.size()) {
                return UsageError{std::string(name) + " needs a value"};
            }
            // Takes the next argument whatever it looks like, so `--last -3` hands "-3" to
            // ParseCount, and even "--" can be a value. The increment keeps the loop from reading
            // it a second time.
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
        if (name == "--tolerance") {
            tolerance = ParseNumber(*value);
            // isfinite also turns away NaN, which the `< 0.0` test would let through because it
            // compares false.
            if (!tolerance || !std::isfinite(*tolerance) || *tolerance < 0.0) {
                return UsageError{"tolerance '" + std::string(*value) +
                                  "' is not a finite number of radians, 0 or more"};
            }
            continue;
        }
        anythingButBatch = true;
        if (option->field) {
            if (auto refused = SetField(*option->field, value, request)) {
                return *std::move(refused);
            }
            // Marked only after the value was accepted. A repeated option overwrites the earlier
            // value and leaves the mark set.
            request.given[static_cast<std::size_t>(*option->field)] = true;
        } else {
            // Of the options with no field, only --format gets this far, as the others return or
            // continue above. A new entry in kOtherOptions needs its own branch there, or its
            // value would be read as a format, and a flag would have no value to read.
            const std::optional<ResultForm> format = FindResultForm(*value);
            if (!format) {
                return UnknownFormat(*value);
            }
            request.format = *format;
        }
    }

    // Mode names are recognised before operations, so an operation called history or identify
    // could not be reached.
    if (!positionals.empty() && positionals[0] == "history") {
        if (batch || anythingButBatch || tolerance || positionals.size() > 1) {
            return UsageError{"history takes only --json and --last"};
        }
        return history;
    }
    if (historyOption) {
        return UsageError{"--json and --last go with history"};
    }
    if (!positionals.empty() && positionals[0] == "identify") {
        if (batch || anythingButBatch) {
            return UsageError{"identify takes only --tolerance"};
        }
        return IdentifyCommand(std::span(positionals).subspan(1), tolerance);
    }
    if (tolerance) {
        return UsageError{"--tolerance goes with identify"};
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
    // Only a surplus is refused here. With too few operands, a or b keeps its initial value and
    // the request is returned all the same.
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
