#include "engine/ResultShape.h"

#include "engine/Conventions.h"
#include "engine/OperationTable.h"

#include <optional>
#include <string_view>

namespace {

ResultShape Shape(ResultKind kind) {
    ResultShape shape;
    shape.kind = kind;
    return shape;
}

// A quaternion in the order `convention` writes it under the settings.
ResultShape QuaternionShape(const Convention& convention, const CalcSettings& settings) {
    ResultShape shape = Shape(ResultKind::Quaternion);
    shape.scalarLast = WritesScalarLast(convention, settings.scalarLast);
    return shape;
}

// Euler angles as `convention` writes them under the settings: its own
// sequence and unit, or the Euler order and angle unit settings.
ResultShape EulerShape(const Convention& convention, const CalcSettings& settings) {
    const auto choice = EulerChoiceOf(convention, settings.eulerOrder, settings.angleType);
    if (!choice) {
        return {};
    }
    ResultShape shape = Shape(ResultKind::EulerAngles);
    shape.euler = choice->writing;
    shape.unit = choice->unit;
    return shape;
}

ResultShape AxisAngleShape(AngleUnit unit) {
    ResultShape shape = Shape(ResultKind::AxisAngle);
    shape.unit = unit;
    return shape;
}

// What Convert wrote when it converted between conventions: the kind it was
// told to write, else A's, in the terms of the convention it converted to.
ResultShape ConversionShape(const CalcSettings& settings, std::size_t count) {
    if (settings.convertFrom.empty() && settings.convertTo.empty()) {
        // Degrees and radians: a scalar.
        return ShapeOfCount(count);
    }
    // An empty convention is Turnwise's own, as Convert takes it.
    const Convention* to = FindConvention(
        settings.convertTo.empty() ? std::string_view(kDefaultConvention) : settings.convertTo);
    if (to == nullptr) {
        return {};
    }
    const std::string_view kind =
        settings.convertAs.empty() ? std::string_view(settings.convertKind) : settings.convertAs;
    if (kind == "vector") {
        return Shape(ResultKind::Vector);
    }
    if (kind == "rotation") {
        return AxisAngleShape(AngleUnit::Radians);
    }
    if (kind == "quaternion") {
        return QuaternionShape(*to, settings);
    }
    if (kind == "matrix") {
        return Shape(ResultKind::Matrix);
    }
    if (kind == "euler") {
        return EulerShape(*to, settings);
    }
    return {};
}

} // namespace

std::size_t CountOfKind(ResultKind kind) {
    switch (kind) {
    case ResultKind::Scalar:
        return 1;
    case ResultKind::Vector:
    case ResultKind::EulerAngles:
        return 3;
    case ResultKind::Quaternion:
    case ResultKind::AxisAngle:
        return 4;
    case ResultKind::Matrix:
        return 9;
    case ResultKind::Unknown:
        break;
    }
    return 0;
}

ResultShape ShapeOfCount(std::size_t count) {
    switch (count) {
    case 1:
        return Shape(ResultKind::Scalar);
    case 3:
        return Shape(ResultKind::Vector);
    case 9:
        return Shape(ResultKind::Matrix);
    default:
        return {};
    }
}

ResultShape ShapeOfResult(CalcOp op, const CalcSettings& settings, std::size_t count) {
    const OperationDescription* description = FindOperation(op);
    if (description == nullptr) {
        return {};
    }
    const Convention* convention = FindConvention(settings.convention);
    ResultShape shape;
    switch (description->result) {
    case ResultOf::Value:
        // A scalar, a vector or a rotation, which writes its angle in radians.
        shape = count == 4 ? AxisAngleShape(AngleUnit::Radians) : ShapeOfCount(count);
        break;
    case ResultOf::Quaternion:
        shape = convention == nullptr ? ResultShape{} : QuaternionShape(*convention, settings);
        break;
    case ResultOf::Matrix:
        shape = Shape(ResultKind::Matrix);
        break;
    case ResultOf::EulerAngles:
        shape = convention == nullptr ? ResultShape{} : EulerShape(*convention, settings);
        break;
    case ResultOf::AxisAngle:
        shape = AxisAngleShape(settings.angleType);
        break;
    case ResultOf::Conversion:
        shape = ConversionShape(settings, count);
        break;
    }
    return CountOfKind(shape.kind) == count ? shape : ResultShape{};
}

ResultShape ShapeOfResult(CalcOp op, const CalcSettings& settings, std::string_view resultText) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < resultText.size(); ++i) {
        if (resultText[i] != ' ' && (i == 0 || resultText[i - 1] == ' ')) {
            ++count;
        }
    }
    return ShapeOfResult(op, settings, count);
}
