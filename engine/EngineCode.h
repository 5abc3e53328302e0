// The Result written as another tool's constructor: Unity C#, Unreal C++,
// Blender Python, three.js, Eigen, GLM and numpy. The kind of the Result (its
// ResultShape) chooses the constructor; each tool's table row gives its
// syntax and argument order: w first or last, a matrix by rows or by
// columns, Euler angles in the tool's sequence and unit. The numbers keep
// their frame: writing code changes syntax and argument order only.
#pragma once

#include "engine/ResultForms.h"
#include "engine/ResultNumbers.h"
#include "engine/ResultShape.h"

#include <span>

// Whether `form` is one of the tools' code forms.
bool IsEngineCodeForm(ResultForm form);

// The finite `numbers` of a Result of `shape` as the code of the tool of
// `form`, or why that tool has no constructor for them. A shape of Unknown
// kind is read by the count of numbers (ShapeOfCount).
ResultCode WriteEngineCode(std::span<const NumberParts> numbers, const ResultShape& shape,
                           ResultForm form);
