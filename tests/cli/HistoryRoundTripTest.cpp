// A history line fed back to the batch computes what was recorded: for each
// setting, one entry of every operation that reads it (and one for the
// precision, which every operation reads), recorded with a value other than
// the default that changes its result.
#include "cli/BatchLine.h"
#include "engine/RequestFields.h"
#include "history/HistoryCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// An operand of `kind` whose results the settings change.
std::string SampleOperand(OperandKind kind, bool second) {
    switch (kind) {
    case OperandKind::Scalar:
        return "0.5";
    case OperandKind::Vector:
        return second ? "3 -2 1" : "1 2 3";
    case OperandKind::Rotation:
        return second ? "0 1 0 2" : "0.6 0 0.8 1";
    case OperandKind::Quaternion:
        return "1 2 3 4";
    case OperandKind::Matrix:
        return "1 0 0 0 1 0 0 0 1";
    case OperandKind::EulerAngles:
        return "10 20 30";
    case OperandKind::None:
        break;
    }
    return "";
}

// A value of the setting of `field` other than its default.
void SetOtherThanDefault(RequestField field, CalcState& state, bool& inverse, ReflectAxes& axes) {
    switch (field) {
    case RequestField::Precision:
        state.precision = 5;
        break;
    case RequestField::Degrees:
        state.angleType = AngleUnit::Degrees;
        break;
    case RequestField::Inverse:
        inverse = true;
        break;
    case RequestField::Axes:
        axes = ReflectAxes{true, false, true};
        break;
    case RequestField::Order:
        state.eulerOrder = "ZXY";
        break;
    case RequestField::ScalarLast:
        state.scalarLast = true;
        break;
    case RequestField::SlerpT:
        state.slerpT = 0.25;
        break;
    case RequestField::Forward:
        state.forwardAxis = "+x";
        break;
    case RequestField::Up:
        state.upAxis = "+x";
        break;
    case RequestField::Convention:
        state.convention = "unreal";
        break;
    // Convert converts between conventions only when told one; the rotation
    // "0.6 0 0.8 1" read as each kind that holds it.
    case RequestField::From:
        state.convertFrom = "unity";
        state.convertKind = "rotation";
        state.aText = "0.6 0 0.8 1";
        break;
    case RequestField::To:
        state.convertTo = "ros";
        state.convertKind = "quaternion";
        state.aText = "0.6 0 0.8 1";
        break;
    case RequestField::Kind:
        state.convertTo = "unreal";
        state.convertKind = "euler";
        state.aText = "10 20 30";
        break;
    case RequestField::As:
        state.convertFrom = "blender";
        state.convertKind = "rotation";
        state.convertAs = "matrix";
        state.aText = "0.6 0 0.8 1";
        break;
    case RequestField::Extract:
    case RequestField::Op:
    case RequestField::A:
    case RequestField::B:
        break;
    }
}

// The entry the window records for `op` with the setting of `field` changed
// from its default (none when `field` is the op).
HistoryEntry Record(const OperationDescription& op, RequestField field) {
    CalcState state;
    if (!op.pairs.empty()) {
        state.aText = SampleOperand(op.pairs.front().a, false);
        state.bText = SampleOperand(op.pairs.front().b, true);
    }
    bool inverse = false;
    ReflectAxes axes;
    SetOtherThanDefault(field, state, inverse, axes);
    OperationInputs inputs;
    inputs.inverse = inverse;
    inputs.askReflectAxes = [axes] { return axes; };
    const auto error = RunOperation(op.code, state, inputs);
    EXPECT_FALSE(error.has_value()) << error->message;
    return MakeHistoryEntry(op.code, inverse, state, axes, "2024-05-01T10:15:00.123Z");
}

TEST(HistoryLinesFedToTheBatch, ComputeWhatWasRecordedWhateverTheSettings) {
    for (const OperationDescription& op : Operations()) {
        for (const RequestFieldRow& field : kRequestFields) {
            const bool isPrecision = field.field == RequestField::Precision;
            if (!(field.readBy != nullptr && op.reads.*field.readBy) &&
                !(isPrecision && op.code == CalcOp::Pi)) {
                continue;
            }
            SCOPED_TRACE(std::string(op.name) + " " + std::string(field.key));
            const HistoryEntry entry = Record(op, field.field);
            // The changed setting shows in the result, so a field the batch
            // did not read back would give another one.
            EXPECT_NE(entry.result, Record(op, RequestField::Op).result);
            const std::string line = EncodeHistoryEntry(entry);
            EXPECT_NE(line.find("\"" + std::string(field.key) + "\""), std::string::npos) << line;
            EXPECT_EQ(AnswerBatchLine(line), nlohmann::json({{"result", entry.result}}).dump())
                << line;
        }
    }
}

} // namespace
