// The engine frame on arbitrary input: an operation code (any int, the
// seventeen and everything else), operand texts A and B, a precision, an angle
// type, an inverse flag and Reflect's axes, all split from the input bytes.
// An error leaves the state exactly as it was; a success changes only the
// result text, which reads back as a scalar, a vector or a rotation unless it
// holds an infinity or a NaN. Reflect's axes are asked for exactly once when
// Reflect succeeds and never by anything else.
#include "engine/Engine.h"
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool SameFields(const CalcState& a, const CalcState& b) {
    return a.aText == b.aText && a.bText == b.bText && a.precisionText == b.precisionText &&
           a.resultText == b.resultText && a.angleType == b.angleType && a.onTop == b.onTop &&
           a.precision == b.precision;
}

bool ReadsAsSomeKind(const std::string& text) {
    if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) {
        return true;
    }
    CScalar scalar;
    CVector3 vector;
    CRotation rotation;
    return scalar.Parse(text) || vector.Parse(text) || rotation.Parse(text);
}

// Mostly the seventeen codes and their neighbours, sometimes any int at all.
CalcOp PickOperation(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        return static_cast<CalcOp>(data.ConsumeIntegral<int>());
    }
    return static_cast<CalcOp>(data.ConsumeIntegralInRange<int>(1027, 1047));
}

// Mostly the precisions the window offers, sometimes any int at all.
int PickPrecision(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        return data.ConsumeIntegral<int>();
    }
    return data.ConsumeIntegralInRange<int>(-3, 12);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const CalcOp op = PickOperation(data);

    CalcState state;
    state.precision = PickPrecision(data);
    // Four bytes each, as the corpus was written: nonzero is degrees, inverse.
    state.angleType = data.ConsumeIntegral<int>() != 0 ? AngleUnit::Degrees : AngleUnit::Radians;
    state.onTop = data.ConsumeIntegral<int>();
    OperationInputs inputs;
    inputs.inverse = data.ConsumeIntegral<int>() != 0;
    int asked = 0;
    const bool withAxes = data.ConsumeBool();
    if (withAxes) {
        const auto axes = data.ConsumeIntegral<std::uint8_t>();
        inputs.askReflectAxes = [axes, &asked] {
            ++asked;
            return ReflectAxes{(axes & 1) != 0, (axes & 2) != 0, (axes & 4) != 0};
        };
    }
    state.precisionText = data.ConsumeRandomLengthString(16);
    state.resultText = data.ConsumeRandomLengthString(64);
    state.aText = data.ConsumeRandomLengthString(512);
    state.bText = data.ConsumeRemainingBytesAsString();

    const CalcState before = state;
    const bool failed = RunOperation(op, state, inputs).has_value();
    if (asked != (withAxes && !failed && op == CalcOp::Reflect ? 1 : 0)) {
        std::abort(); // the axes were asked for when they should not be, or not once
    }
    if (failed) {
        if (!SameFields(state, before)) {
            std::abort(); // a failed operation changed the state
        }
        return 0;
    }
    CalcState expected = before;
    expected.resultText = state.resultText;
    if (!SameFields(state, expected)) {
        std::abort(); // a successful operation changed more than the result
    }
    if (!ReadsAsSomeKind(state.resultText)) {
        std::abort(); // a result that reads as nothing
    }
    return 0;
}
