#include "engine/OperationTable.h"

#include "engine/GeometryMessages.h"
#include "engine/Operations.h"
#include "engine/RotationFormMessages.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

using K = OperandKind;

constexpr Pairing kSameKindPairs[] = {
    {K::Vector, K::Vector}, {K::Rotation, K::Rotation}, {K::Scalar, K::Scalar}};
constexpr Pairing kScalarsOrVectors[] = {
    {K::Scalar, K::Scalar}, {K::Scalar, K::Vector}, {K::Vector, K::Scalar}, {K::Vector, K::Vector}};
constexpr Pairing kTwoVectors[] = {{K::Vector, K::Vector}};
constexpr Pairing kVectorOrRotation[] = {{K::Vector, K::None}, {K::Rotation, K::None}};
constexpr Pairing kVector[] = {{K::Vector, K::None}};
constexpr Pairing kScalar[] = {{K::Scalar, K::None}};
// Convert reads a scalar, or between conventions whichever kind it is told
// (a rotation's four numbers read as a quaternion's, Euler angles as a
// vector's); the computation reads A again as that kind.
constexpr Pairing kConvertible[] = {
    {K::Scalar, K::None}, {K::Vector, K::None}, {K::Quaternion, K::None}, {K::Matrix, K::None}};
constexpr Pairing kRotation[] = {{K::Rotation, K::None}};
constexpr Pairing kVectorWithRotation[] = {{K::Vector, K::Rotation}, {K::Rotation, K::Vector}};
constexpr Pairing kQuaternion[] = {{K::Quaternion, K::None}};
constexpr Pairing kMatrix[] = {{K::Matrix, K::None}};
constexpr Pairing kEulerAngles[] = {{K::EulerAngles, K::None}};
constexpr Pairing kTwoRotations[] = {{K::Rotation, K::Rotation}};
constexpr Pairing kRotationAndMaybeRotation[] = {{K::Rotation, K::Rotation},
                                                 {K::Rotation, K::None}};
constexpr Pairing kRotationAndVector[] = {{K::Rotation, K::Vector}};

constexpr std::string_view kSameKindMessage =
    "A and B must both be either single scalar\nvalues, 3D vectors or 3D axis-angle rotations.";
constexpr std::string_view kScalarsOrVectorsMessage =
    "A and B must be either single scalar\nvalues, or 3D vectors.";
constexpr std::string_view kTwoVectorsMessage = "A and B must both be 3D vectors.";
constexpr std::string_view kVectorMessage = "A must be a 3D vector.";
constexpr std::string_view kScalarMessage = kScalarKindMessage;

// clang-format off
constexpr OperationDescription kOperations[] = {
    {.code = CalcOp::Add, .name = "add", .pairs = kSameKindPairs,
     .message = kSameKindMessage, .helpId = 3000, .helpPage = "op-add.html",
     .compute = operations::Add},
    {.code = CalcOp::Subtract, .name = "subtract", .pairs = kSameKindPairs,
     .message = kSameKindMessage, .helpId = 3001, .helpPage = "op-subtract.html",
     .compute = operations::Subtract},
    {.code = CalcOp::Dot, .name = "dot", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3004, .helpPage = "op-dot.html",
     .compute = operations::Dot},
    {.code = CalcOp::Cross, .name = "cross", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3005, .helpPage = "op-cross.html",
     .compute = operations::Cross},
    {.code = CalcOp::Angle, .name = "angle", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3006, .helpPage = "op-angle.html",
     .reads = {.angleUnit = true},
     .compute = operations::Angle},
    {.code = CalcOp::Normalise, .name = "normalise", .pairs = kVectorOrRotation,
     .message = "A must be a 3D vector or a\n3D axis-angle rotation.", .helpId = 3007,
     .helpPage = "op-normalise.html", .compute = operations::Normalise},
    {.code = CalcOp::Reflect, .name = "reflect", .pairs = kVector,
     .message = kVectorMessage, .helpId = 3008, .helpPage = "op-reflect.html",
     .reads = {.reflectAxes = true},
     .compute = operations::Reflect},
    {.code = CalcOp::Multiply, .name = "multiply", .pairs = kScalarsOrVectors,
     .readsAllBeforeChoosing = true,
     .message = kScalarsOrVectorsMessage, .helpId = 3002, .helpPage = "op-multiply.html",
     .compute = operations::Multiply},
    {.code = CalcOp::Divide, .name = "divide", .pairs = kScalarsOrVectors,
     .readsAllBeforeChoosing = true,
     .message = kScalarsOrVectorsMessage, .helpId = 3003, .helpPage = "op-divide.html",
     .compute = operations::Divide},
    {.code = CalcOp::Length, .name = "length", .pairs = kVector,
     .message = kVectorMessage, .helpId = 3009, .helpPage = "op-length.html",
     .compute = operations::Length},
    {.code = CalcOp::Sin, .name = "sin", .pairs = kScalar,
     .message = kScalarMessage, .helpId = 3010, .helpPage = "op-sin.html",
     .reads = {.angleUnit = true, .inverse = true},
     .compute = operations::Sin},
    {.code = CalcOp::Cos, .name = "cos", .pairs = kScalar,
     .message = kScalarMessage, .helpId = 3011, .helpPage = "op-cos.html",
     .reads = {.angleUnit = true, .inverse = true},
     .compute = operations::Cos},
    {.code = CalcOp::Tan, .name = "tan", .pairs = kScalar,
     .message = kScalarMessage, .helpId = 3012, .helpPage = "op-tan.html",
     .reads = {.angleUnit = true, .inverse = true},
     .compute = operations::Tan},
    {.code = CalcOp::InvertRotation, .name = "invert", .pairs = kRotation,
     .message = kRotationKindMessage, .helpId = 3013,
     .helpPage = "op-invert.html", .compute = operations::InvertRotation},
    {.code = CalcOp::RotateVector, .name = "rotate", .pairs = kVectorWithRotation,
     .message = "Either A or B must be a 3D vector and the\nother must be a 3D axis-angle rotation.",
     .helpId = 3014, .helpPage = "op-rotate-vector.html", .compute = operations::RotateVector},
    {.code = CalcOp::Convert, .name = "convert", .pairs = kConvertible,
     .message = kScalarMessage, .refusesUnfitItself = true, .helpId = 3024, .helpPage = "op-convert.html",
     .reads = {.angleUnit = true, .frames = true},
     .result = ResultOf::Conversion, .compute = operations::Convert},
    // Reads nothing and cannot fail: no message and no help topic of its own.
    {.code = CalcOp::Pi, .name = "pi", .pairs = {},
     .helpPage = "op-pi.html", .compute = operations::Pi},
    // Rotation forms. Besides A of no kind they read, each refuses an A of
    // its kind that is no rotation, with its own message (RotationFormMessages.h)
    // under the same help id.
    {.code = CalcOp::Quaternion, .name = "quaternion", .pairs = kRotation,
     .message = kRotationKindMessage, .helpId = 3025, .helpPage = "op-quaternion.html",
     .reads = {.scalarLast = true, .convention = true},
     .result = ResultOf::Quaternion, .compute = operations::Quaternion},
    {.code = CalcOp::Matrix, .name = "matrix", .pairs = kRotation,
     .message = kRotationKindMessage, .helpId = 3026, .helpPage = "op-matrix.html",
     .result = ResultOf::Matrix, .compute = operations::Matrix},
    {.code = CalcOp::Euler, .name = "euler", .pairs = kRotation,
     .message = kRotationKindMessage, .helpId = 3027, .helpPage = "op-euler.html",
     .reads = {.angleUnit = true, .eulerOrder = true, .convention = true},
     .result = ResultOf::EulerAngles, .compute = operations::Euler},
    {.code = CalcOp::FromQuaternion, .name = "from-quaternion", .pairs = kQuaternion,
     .message = kQuaternionKindMessage, .helpId = 3028, .helpPage = "op-from-quaternion.html",
     .reads = {.scalarLast = true, .convention = true},
     .compute = operations::FromQuaternion},
    {.code = CalcOp::FromMatrix, .name = "from-matrix", .pairs = kMatrix,
     .message = kMatrixKindMessage, .helpId = 3029, .helpPage = "op-from-matrix.html",
     .compute = operations::FromMatrix},
    {.code = CalcOp::FromEuler, .name = "from-euler", .pairs = kEulerAngles,
     .message = kEulerKindMessage, .helpId = 3030, .helpPage = "op-from-euler.html",
     .reads = {.angleUnit = true, .eulerOrder = true, .convention = true},
     .compute = operations::FromEuler},
    // Geometry. Besides operands of no kind they read, each refuses operands
    // of its kinds it cannot take, with its own message (GeometryMessages.h)
    // under the same help id.
    {.code = CalcOp::FromTo, .name = "from-to", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3031, .helpPage = "op-from-to.html",
     .compute = operations::FromTo},
    {.code = CalcOp::LookAt, .name = "look-at", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3032, .helpPage = "op-look-at.html",
     .reads = {.lookAxes = true},
     .compute = operations::LookAt},
    {.code = CalcOp::Slerp, .name = "slerp", .pairs = kTwoRotations,
     .message = kTwoRotationsMessage, .helpId = 3033, .helpPage = "op-slerp.html",
     .reads = {.slerpT = true},
     .compute = operations::Slerp},
    {.code = CalcOp::Difference, .name = "difference", .pairs = kTwoRotations,
     .message = kTwoRotationsMessage, .helpId = 3034, .helpPage = "op-difference.html",
     .compute = operations::Difference},
    {.code = CalcOp::RotationAngle, .name = "rotation-angle", .pairs = kRotationAndMaybeRotation,
     .message = kRotationAndMaybeRotationMessage, .helpId = 3035,
     .helpPage = "op-rotation-angle.html", .reads = {.angleUnit = true},
     .compute = operations::RotationAngle},
    {.code = CalcOp::Project, .name = "project", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3036, .helpPage = "op-project.html",
     .compute = operations::Project},
    {.code = CalcOp::Reject, .name = "reject", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3037, .helpPage = "op-reject.html",
     .compute = operations::Reject},
    {.code = CalcOp::ReflectInPlane, .name = "reflect-in-plane", .pairs = kTwoVectors,
     .message = kTwoVectorsMessage, .helpId = 3038, .helpPage = "op-reflect-in-plane.html",
     .compute = operations::ReflectInPlane},
    {.code = CalcOp::Swing, .name = "swing", .pairs = kRotationAndVector,
     .message = kRotationAndAxisMessage, .helpId = 3039, .helpPage = "op-swing.html",
     .compute = operations::Swing},
    {.code = CalcOp::Twist, .name = "twist", .pairs = kRotationAndVector,
     .message = kRotationAndAxisMessage, .helpId = 3040, .helpPage = "op-twist.html",
     .compute = operations::Twist},
    {.code = CalcOp::FromAxisAngle, .name = "from-axis-angle", .pairs = kRotation,
     .message = kAxisAndAngleMessage, .helpId = 3041, .helpPage = "op-from-axis-angle.html",
     .reads = {.angleUnit = true},
     .compute = operations::FromAxisAngle},
    {.code = CalcOp::AxisAngle, .name = "axis-angle", .pairs = kRotation,
     .message = kRotationKindMessage, .helpId = 3042, .helpPage = "op-axis-angle.html",
     .reads = {.angleUnit = true},
     .result = ResultOf::AxisAngle, .compute = operations::AxisAngle},
};
// clang-format on

constexpr int kFirstCode = static_cast<int>(CalcOp::Add);

constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < std::size(kOperations); ++i) {
        if (static_cast<int>(kOperations[i].code) != kFirstCode + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InCodeOrder(), "FindOperation(CalcOp) indexes the table by code");

// Every row has a help page; a row that reads operands can fail and so has a
// message and a help id, and one that reads none has neither. (Whether a row
// has its computation is a test's: under the sanitizers a function's address
// is no constant expression.)
constexpr bool RowsComplete() {
    for (const OperationDescription& op : kOperations) {
        const bool canFail = !op.pairs.empty();
        if (op.helpPage.empty() || op.message.empty() == canFail || (op.helpId != 0) != canFail) {
            return false;
        }
    }
    return true;
}
static_assert(RowsComplete(), "a row lacks its help page, message or help id");

std::string_view KindName(OperandKind kind) {
    switch (kind) {
    case OperandKind::Scalar:
        return "scalar";
    case OperandKind::Vector:
        return "vector";
    case OperandKind::Rotation:
        return "rotation";
    case OperandKind::Quaternion:
        return "quaternion";
    case OperandKind::Matrix:
        return "matrix";
    case OperandKind::EulerAngles:
        return "Euler angles";
    case OperandKind::None:
        break;
    }
    return "nothing";
}

} // namespace

std::span<const OperationDescription> Operations() {
    return kOperations;
}

std::size_t OperandsRead(const OperationDescription& op) {
    std::size_t count = 0;
    for (const Pairing& pair : op.pairs) {
        count = std::max(count, pair.b == OperandKind::None ? std::size_t{1} : std::size_t{2});
    }
    return count;
}

const OperationDescription* FindOperation(CalcOp code) {
    // In 64 bits: any int is a possible code, and the lowest ones would
    // overflow when the first code is taken off.
    const std::int64_t index = std::int64_t{static_cast<int>(code)} - kFirstCode;
    if (index < 0 || index >= static_cast<std::int64_t>(std::size(kOperations))) {
        return nullptr;
    }
    return &kOperations[static_cast<std::size_t>(index)];
}

const OperationDescription* FindOperation(std::string_view name) {
    for (const OperationDescription& op : kOperations) {
        if (op.name == name) {
            return &op;
        }
    }
    return nullptr;
}

std::string AcceptedKindsText(const OperationDescription& op) {
    if (op.pairs.empty()) {
        return "nothing";
    }
    std::string text;
    for (const Pairing& pair : op.pairs) {
        if (!text.empty()) {
            text += "; ";
        }
        text += KindName(pair.a);
        if (pair.b != OperandKind::None) {
            text += " and ";
            text += KindName(pair.b);
        }
    }
    return text;
}
