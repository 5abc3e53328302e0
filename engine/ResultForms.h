// A result text written as code: the numbers of the Result as a
// comma-separated list, a Python or JSON list, a C or C++ initialiser or a
// GLSL value, or the constructor of the Result's kind in Unity C#, Unreal
// C++, Blender Python, three.js, Eigen, GLM or numpy, ready to paste into a
// program. Plain C++ and locale-independent; the window's "Copy as" menu and
// turnwise-calc's --format both use it.
#pragma once

#include "engine/ResultShape.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class ResultForm {
    Plain, // the text as it is
    Csv,   // 1, 2, 3
    Json,  // [1, 2, 3]: a Python list and a JSON array alike
    C,     // {1.0, 2.0, 3.0}: a C or C++ initialiser of doubles
    Glsl,  // 1.0, vec2 to vec4 or mat3 by the count of numbers
    // The constructor of the Result's kind in each tool (EngineCode.h).
    Unity,
    Unreal,
    Blender,
    ThreeJs,
    Eigen,
    Glm,
    Numpy,
};

struct ResultFormName {
    ResultForm form;
    std::string_view name; // the command-line name
};

// Every form, in menu order.
inline constexpr std::array<ResultFormName, 12> kResultForms{{
    {ResultForm::Plain, "plain"},
    {ResultForm::Csv, "csv"},
    {ResultForm::Json, "json"},
    {ResultForm::C, "c"},
    {ResultForm::Glsl, "glsl"},
    {ResultForm::Unity, "unity"},
    {ResultForm::Unreal, "unreal"},
    {ResultForm::Blender, "blender"},
    {ResultForm::ThreeJs, "threejs"},
    {ResultForm::Eigen, "eigen"},
    {ResultForm::Glm, "glm"},
    {ResultForm::Numpy, "numpy"},
}};

// The form with the command-line name `name`, if there is one.
std::optional<ResultForm> FindResultForm(std::string_view name);

// The command-line name of `form`.
std::string_view NameOfForm(ResultForm form);

// The code, or why the form cannot hold the result (one line of plain words).
struct ResultCode {
    std::string text;
    std::string refusal; // empty when `text` is the code

    bool Ok() const { return refusal.empty(); }
};

// Writes `resultText`, numbers separated by spaces as the Result shows them,
// in `form`. Plain gives the text unchanged. The other forms take each
// number's digits as they stand and refuse a text that is empty or holds
// something other than numbers. Csv copies inf and nan as written; JSON, C
// and GLSL have no literal for them and refuse them. C and GLSL literals
// always carry a decimal point and a digit on each side of it (3 -> 3.0,
// -0 -> -0.0, 1e+20 -> 1.0e+20). GLSL takes 1 number (a float), 2 to 4 (vec2
// to vec4) or 9, read as a 3x3 matrix row by row and written in the
// column-major order of GLSL's mat3 constructor; any other count is refused.
// The tools' forms write the constructor of the kind `shape` says the Result
// is, refusing inf and nan and what the tool has no constructor for; the
// other forms do not read `shape`.
ResultCode FormatResultAs(std::string_view resultText, ResultForm form,
                          const ResultShape& shape = {});
