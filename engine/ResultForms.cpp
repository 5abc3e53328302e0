#include "engine/ResultForms.h"

#include "engine/EngineCode.h"
#include "engine/ResultNumbers.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace {

using NumberWriter = void (*)(std::string&, const NumberParts&);

// `open`, the numbers taken in `order` (all in turn when empty) and written
// by `append`, separated by ", ", then `close`.
std::string List(std::string_view open, const std::vector<NumberParts>& numbers,
                 std::span<const std::size_t> order, NumberWriter append, std::string_view close) {
    std::string out(open);
    const std::size_t count = order.empty() ? numbers.size() : order.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            out += ", ";
        }
        append(out, numbers[order.empty() ? i : order[i]]);
    }
    out += close;
    return out;
}

ResultCode Code(std::string text) {
    return ResultCode{.text = std::move(text), .refusal = {}};
}

ResultCode Refuse(std::string reason) {
    return ResultCode{.text = {}, .refusal = std::move(reason)};
}

// The text goes row by row; mat3 fills its columns one after another.
constexpr std::size_t kMat3ColumnMajor[] = {0, 3, 6, 1, 4, 7, 2, 5, 8};

// One number is a float; 2, 3 and 4 fill a vector, 9 a matrix.
ResultCode FormatGlsl(const std::vector<NumberParts>& numbers) {
    switch (numbers.size()) {
    case 1:
        return Code(List("", numbers, {}, AppendFloatLiteral, ""));
    case 2:
        return Code(List("vec2(", numbers, {}, AppendFloatLiteral, ")"));
    case 3:
        return Code(List("vec3(", numbers, {}, AppendFloatLiteral, ")"));
    case 4:
        return Code(List("vec4(", numbers, {}, AppendFloatLiteral, ")"));
    case 9:
        return Code(List("mat3(", numbers, kMat3ColumnMajor, AppendFloatLiteral, ")"));
    default:
        return Refuse("GLSL has no type for " + std::to_string(numbers.size()) +
                      " numbers (it takes 1, 2, 3, 4 or 9: float, vec2, vec3, vec4 or mat3)");
    }
}

} // namespace

std::optional<ResultForm> FindResultForm(std::string_view name) {
    for (const ResultFormName& entry : kResultForms) {
        if (entry.name == name) {
            return entry.form;
        }
    }
    return std::nullopt;
}

std::string_view NameOfForm(ResultForm form) {
    for (const ResultFormName& entry : kResultForms) {
        if (entry.form == form) {
            return entry.name;
        }
    }
    return {};
}

ResultCode FormatResultAs(std::string_view resultText, ResultForm form, const ResultShape& shape) {
    if (form == ResultForm::Plain) {
        return Code(std::string(resultText));
    }
    std::vector<NumberParts> numbers;
    bool allFinite = true;
    for (std::size_t start = 0; start < resultText.size();) {
        if (resultText[start] == ' ') {
            ++start;
            continue;
        }
        const std::size_t end = std::min(resultText.find(' ', start), resultText.size());
        const std::string_view field = resultText.substr(start, end - start);
        const std::optional<NumberParts> number = ReadNumberParts(field);
        if (!number) {
            // Built by appending: GCC 12 at -O3 warns falsely of overlap for
            // a literal + std::string here.
            std::string reason = "'";
            reason += field;
            reason += "' is not a number";
            return Refuse(std::move(reason));
        }
        allFinite = allFinite && number->finite;
        numbers.push_back(*number);
        start = end;
    }
    if (numbers.empty()) {
        return Refuse("there are no numbers to write");
    }
    if (IsEngineCodeForm(form)) {
        return WriteEngineCode(numbers, shape, form);
    }
    switch (form) {
    case ResultForm::Csv:
        return Code(List("", numbers, {}, AppendAsWritten, ""));
    case ResultForm::Json:
        if (!allFinite) {
            return Refuse("JSON has no literal for inf or nan");
        }
        return Code(List("[", numbers, {}, AppendJsonNumber, "]"));
    case ResultForm::C:
        if (!allFinite) {
            return Refuse("C has no literal for inf or nan");
        }
        return Code(List("{", numbers, {}, AppendFloatLiteral, "}"));
    case ResultForm::Glsl:
        if (!allFinite) {
            return Refuse("GLSL has no literal for inf or nan");
        }
        return FormatGlsl(numbers);
    case ResultForm::Plain:
    case ResultForm::Unity:
    case ResultForm::Unreal:
    case ResultForm::Blender:
    case ResultForm::ThreeJs:
    case ResultForm::Eigen:
    case ResultForm::Glm:
    case ResultForm::Numpy:
        break;
    }
    return Code(std::string(resultText));
}
