// What the numbers of a Result are: a scalar, a vector, a quaternion in the
// order it was written, a 3x3 matrix row by row, Euler angles with their
// sequence and unit, or an axis and an angle. Taken from the operation that
// produced the Result and the settings it ran under (the operation table's
// `result` column says which), so that the Result can be written as another
// tool's constructor with that tool's argument order.
#pragma once

#include "engine/AngleUnits.h"
#include "engine/CalcOp.h"
#include "engine/CalcSettings.h"
#include "values/AxesChange.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class ResultKind : std::uint8_t {
    Unknown, // no operation says: read by the count of numbers where it tells
    Scalar,
    Vector,
    Quaternion,  // four numbers, w first or last as `scalarLast` says
    Matrix,      // nine numbers, row by row, turning column vectors
    EulerAngles, // three numbers written as `euler` says, in `unit`
    AxisAngle,   // the axis x y z, then the angle in `unit`
};

struct ResultShape {
    ResultKind kind = ResultKind::Unknown;
    bool scalarLast = false;             // Quaternion: written x y z w
    rotforms::EulerWriting euler{};      // EulerAngles: the sequence and the written places
    AngleUnit unit = AngleUnit::Radians; // EulerAngles and AxisAngle
};

// The shape of the `count` numbers `op` wrote under `settings`; Unknown for
// an operation code that names none, a convention or Euler order the settings
// do not name, or a count the operation does not write.
ResultShape ShapeOfResult(CalcOp op, const CalcSettings& settings, std::size_t count);

// The same for a Result text, its numbers separated by spaces.
ResultShape ShapeOfResult(CalcOp op, const CalcSettings& settings, std::string_view resultText);

// How many numbers a value of `kind` is written as; 0 for Unknown.
std::size_t CountOfKind(ResultKind kind);

// The shape `count` numbers of no known operation surely have: 1 a scalar,
// 3 a vector, 9 a matrix; Unknown for any other count, which more than one
// kind writes.
ResultShape ShapeOfCount(std::size_t count);
