#include "engine/OperationTable.h"

#include "engine/Operations.h"

#include <array>
#include <cstdint>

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
constexpr Pairing kRotation[] = {{K::Rotation, K::None}};
constexpr Pairing kVectorWithRotation[] = {{K::Vector, K::Rotation}, {K::Rotation, K::Vector}};

constexpr std::string_view kSameKindMessage =
    "A and B must both be either single scalar\nvalues, 3D vectors or 3D axis-angle rotations.";
constexpr std::string_view kScalarsOrVectorsMessage =
    "A and B must be either single scalar\nvalues, or 3D vectors.";
constexpr std::string_view kTwoVectorsMessage = "A and B must both be 3D vectors.";
constexpr std::string_view kVectorMessage = "A must be a 3D vector.";
constexpr std::string_view kScalarMessage = "A must be a single scalar value.";

constexpr std::array<OperationDescription, 17> kOperations{{
    {CalcOp::Add, "add", kSameKindPairs, false, kSameKindMessage, 3000, operations::Add},
    {CalcOp::Subtract, "subtract", kSameKindPairs, false, kSameKindMessage, 3001,
     operations::Subtract},
    {CalcOp::Dot, "dot", kTwoVectors, false, kTwoVectorsMessage, 3004, operations::Dot},
    {CalcOp::Cross, "cross", kTwoVectors, false, kTwoVectorsMessage, 3005, operations::Cross},
    {CalcOp::Angle, "angle", kTwoVectors, false, kTwoVectorsMessage, 3006, operations::Angle},
    {CalcOp::Normalise, "normalise", kVectorOrRotation, false,
     "A must be a 3D vector or a\n3D axis-angle rotation.", 3007, operations::Normalise},
    {CalcOp::Reflect, "reflect", kVector, false, kVectorMessage, 3008, operations::Reflect},
    {CalcOp::Multiply, "multiply", kScalarsOrVectors, true, kScalarsOrVectorsMessage, 3002,
     operations::Multiply},
    {CalcOp::Divide, "divide", kScalarsOrVectors, true, kScalarsOrVectorsMessage, 3003,
     operations::Divide},
    {CalcOp::Length, "length", kVector, false, kVectorMessage, 3009, operations::Length},
    {CalcOp::Sin, "sin", kScalar, false, kScalarMessage, 3010, operations::Sin},
    {CalcOp::Cos, "cos", kScalar, false, kScalarMessage, 3011, operations::Cos},
    {CalcOp::Tan, "tan", kScalar, false, kScalarMessage, 3012, operations::Tan},
    {CalcOp::InvertRotation, "invert", kRotation, false, "A must be a 3D axis-angle rotation.",
     3013, operations::InvertRotation},
    {CalcOp::RotateVector, "rotate", kVectorWithRotation, false,
     "Either A or B must be a 3D vector and the\nother must be a 3D axis-angle rotation.", 3014,
     operations::RotateVector},
    {CalcOp::Convert, "convert", kScalar, false, kScalarMessage, 3024, operations::Convert},
    {CalcOp::Pi, "pi", {}, false, {}, 0, operations::Pi},
}};

constexpr int kFirstCode = static_cast<int>(CalcOp::Add);

constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < kOperations.size(); ++i) {
        if (static_cast<int>(kOperations[i].code) != kFirstCode + static_cast<int>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InCodeOrder(), "FindOperation(CalcOp) indexes the table by code");

std::string_view KindName(OperandKind kind) {
    switch (kind) {
    case OperandKind::Scalar:
        return "scalar";
    case OperandKind::Vector:
        return "vector";
    case OperandKind::Rotation:
        return "rotation";
    case OperandKind::None:
        break;
    }
    return "nothing";
}

} // namespace

std::span<const OperationDescription> Operations() {
    return kOperations;
}

const OperationDescription* FindOperation(CalcOp code) {
    // In 64 bits: any int is a possible code, and the lowest ones would
    // overflow when the first code is taken off.
    const std::int64_t index = std::int64_t{static_cast<int>(code)} - kFirstCode;
    if (index < 0 || index >= static_cast<std::int64_t>(kOperations.size())) {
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
