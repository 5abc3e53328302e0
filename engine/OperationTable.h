// The one table of the operations: code, command-line name, the operand
// pairings accepted in the order tried, the error reported when none fits,
// the help page, the settings read, and the computation. Everything that
// lists, dispatches or documents operations reads it from here: the engine,
// the command line's names, usage and notes on ignored options, the history's
// record of the settings a result depended on, and the help topic table.
#pragma once

#include "engine/AngleUnits.h"
#include "engine/CalcOp.h"
#include "engine/Engine.h"
#include "engine/OperandKind.h"
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class OperandText;

// A result that is a list of plain numbers: a quaternion's four, a matrix's
// nine, three Euler angles.
struct NumberList {
    std::array<double, 9> values{};
    std::size_t count = 0;
};

// An operand that read as its kind but is no value the computation can take
// (a rotation about a zero axis, a matrix that is a reflection, ...): the
// message to show, under the operation's help id.
struct OperandRefused {
    std::string_view message;
};

// A computed result, before it is formatted, or the reason there is none.
using ResultValue = std::variant<CScalar, CVector3, CRotation, NumberList, OperandRefused>;

// The operands of the pairing that was taken.
struct ChosenOperands {
    Pairing kinds;
    const OperandText& a;
    const OperandText& b;
};

// What a computation may consult beyond its operands.
struct ComputeContext {
    AngleUnit angleType = AngleUnit::Radians; // of Angle, the scalar functions and Euler angles
    bool inverse = false;                     // Sin, Cos, Tan: the inverse function
    const AskReflectAxes& askReflectAxes;
    std::string_view eulerOrder;  // Euler, From Euler: the sequence as written
    bool scalarLast = false;      // quaternions as x y z w
    double slerpT = 0.5;          // Slerp: the fraction of the way from A to B
    std::string_view forwardAxis; // Look at: the body's forward axis, "+x" to "-z"
    std::string_view upAxis;      // Look at: the body's up axis
    std::string_view convention;  // the tool's quaternion order and Euler angles, by name
    std::string_view convertFrom; // Convert: the conventions A is converted between
    std::string_view convertTo;
    std::string_view convertKind; // Convert: what A is
    std::string_view convertAs;   // Convert: what to write; empty: A's kind
};

using ComputeFn = ResultValue (*)(const ChosenOperands&, const ComputeContext&);

// The settings an operation's result depends on besides precision, which
// shapes every result. A new setting gets a flag here, set in the rows of
// the operations that read it.
struct SettingsRead {
    bool angleUnit = false;   // degrees or radians
    bool inverse = false;     // the inverse function
    bool reflectAxes = false; // the axes Reflect negates
    bool eulerOrder = false;  // the Euler sequence
    bool scalarLast = false;  // quaternions as x y z w
    bool slerpT = false;      // Slerp's fraction t
    bool lookAxes = false;    // the body's forward and up axes of Look at
    bool convention = false;  // the tool's quaternion order and Euler angles
    bool frames = false;      // Convert's conventions and kinds

    bool operator==(const SettingsRead&) const = default;
};

// What an operation's result is, for writing it as another tool's code
// (ShapeOfResult reads it with the settings).
enum class ResultOf : unsigned char {
    Value,       // a scalar, a vector or a rotation (axis, angle in radians), by its count
    Quaternion,  // in the order the convention and Scalar last write
    Matrix,      // row by row
    EulerAngles, // as the convention, the Euler order and the angle unit write them
    AxisAngle,   // the axis, then the angle in the angle unit
    Conversion,  // Convert: the kind it was told to write, or a scalar
};

// One operation's description: one row of the operation table.
struct OperationDescription {
    CalcOp code;
    std::string_view name;               // the command-line name
    std::span<const Pairing> pairs;      // accepted, in the order tried; empty: reads nothing
    bool readsAllBeforeChoosing = false; // every pairing's parses are made before any is chosen
    std::string_view message = {};       // empty when the operation cannot fail
    // An operand that fits none of `pairs` is still given to the computation
    // (with no kinds chosen), which refuses it in the terms of the settings:
    // Convert between conventions reads A as the kind it is told, and names
    // that kind.
    bool refusesUnfitItself = false;
    int helpId = 0;            // the error's help topic; 0 when it cannot fail
    std::string_view helpPage; // the help page's file name, e.g. "op-add.html"
    SettingsRead reads = {};   // the settings besides precision the result depends on
    ResultOf result = ResultOf::Value;
    ComputeFn compute = nullptr;
};

// Every operation, in the order of their codes.
std::span<const OperationDescription> Operations();

// The operation of `code`, or nullptr for a value that names none.
const OperationDescription* FindOperation(CalcOp code);

// The operation with the command-line `name` ("add", "rotate", ...), or nullptr.
const OperationDescription* FindOperation(std::string_view name);

// How many of A and B `op` reads: 0, 1 (A) or 2 (A and B).
std::size_t OperandsRead(const OperationDescription& op);

// The accepted kinds in words, in the order tried, e.g.
// "vector and vector; rotation and rotation; scalar and scalar", "vector;
// rotation" for one operand, "nothing" when no operand is read.
std::string AcceptedKindsText(const OperationDescription& op);
