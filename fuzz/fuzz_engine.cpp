// The engine frame on arbitrary input: an operation code (any int, the
// operations' codes and everything else), operand texts A and B, a precision, an angle
// type, an inverse flag, Reflect's axes and the forms', geometry's and
// conventions' settings, all split from the input bytes.
// An error leaves the state exactly as it was; a success changes only the
// result text, which reads back as a scalar, a vector, a rotation or a matrix
// unless it holds an infinity or a NaN, which a rotation form never gives. Reflect's axes are asked
// for exactly once when Reflect succeeds and never by anything else.
#include "engine/Engine.h"
#include "engine/OperationTable.h"
#include "engine/ResultForms.h"
#include "engine/ResultShape.h"
#include "values/NumberText.h"
#include "values/Rotation.h"
#include "values/Scalar.h"
#include "values/Vector3.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool SameFields(const CalcState& a, const CalcState& b) {
    CalcSettings settingsA = a;
    CalcSettings settingsB = b;
    // A t that is NaN is the same setting as itself.
    if (std::isnan(settingsA.slerpT) && std::isnan(settingsB.slerpT)) {
        settingsA.slerpT = settingsB.slerpT = 0.0;
    }
    return a.aText == b.aText && a.bText == b.bText && a.resultText == b.resultText &&
           settingsA == settingsB;
}

bool ReadsAsSomeKind(const std::string& text) {
    if (text.find("inf") != std::string::npos || text.find("nan") != std::string::npos) {
        return true;
    }
    CScalar scalar;
    CVector3 vector;
    CRotation rotation;
    double matrix[9];
    return scalar.Parse(text) || vector.Parse(text) || rotation.Parse(text) ||
           numtext::ParseFields(text, 9, matrix, nullptr);
}

// Mostly the operations' codes and their neighbours, sometimes any int at all.
CalcOp PickOperation(FuzzedDataProvider& data) {
    if (data.ConsumeBool()) {
        return static_cast<CalcOp>(data.ConsumeIntegral<int>());
    }
    const int first = static_cast<int>(Operations().front().code);
    const int last = static_cast<int>(Operations().back().code);
    return static_cast<CalcOp>(data.ConsumeIntegralInRange<int>(first - 2, last + 2));
}

// The Euler order and quaternion order, taken from `seed` (where the input
// once held the Precision box's text) so the input's layout stays as the
// corpus was written: mostly one of the 24 sequences, sometimes that text
// itself.
void PickRotationForms(CalcState& state, const std::string& seed) {
    static constexpr const char* kOrders[] = {
        "xyz", "xzy", "yxz", "yzx", "zxy", "zyx", "xyx", "xzx", "yxy", "yzy", "zxz", "zyz",
        "XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX", "XYX", "XZX", "YXY", "YZY", "ZXZ", "ZYZ"};
    std::size_t sum = 0;
    for (const char c : seed) {
        sum += static_cast<unsigned char>(c);
    }
    state.eulerOrder = sum % 32 < 24 ? kOrders[sum % 32] : seed;
    state.scalarLast = sum % 2 == 1;
}

// Slerp's t and Look at's body axes, from the same seed: mostly fractions
// and axes the window offers, sometimes a t that is no finite number or an
// axis that is none.
void PickGeometry(CalcState& state, const std::string& seed) {
    static constexpr const char* kAxes[] = {"+x", "-x", "+y", "-y", "+z", "-z", "z", ""};
    static constexpr double kFractions[] = {0.5, 0.0, 1.0, 0.25, -3.0, 1e300, NAN, INFINITY};
    std::size_t sum = 0;
    for (const char c : seed) {
        sum = sum * 31 + static_cast<unsigned char>(c);
    }
    state.slerpT = kFractions[sum % 8];
    state.forwardAxis = kAxes[(sum / 8) % 8];
    state.upAxis = kAxes[(sum / 64) % 8];
}

// The convention the forms use and the frames Convert converts between, from
// the same seed: mostly the tools' names and the kinds Convert takes, sometimes
// a name that is none, and mostly no frames at all (Convert then converts
// degrees and radians).
void PickConventions(CalcState& state, const std::string& seed) {
    static constexpr const char* kNames[] = {"turnwise", "unity", "unreal", "blender", "threejs",
                                             "gltf",     "ros",   "ned",    "Unity",   ""};
    static constexpr const char* kKinds[] = {"vector", "rotation", "quaternion", "euler", "matrix",
                                             "scalar", ""};
    std::size_t sum = 0;
    for (const char c : seed) {
        sum = sum * 131 + static_cast<unsigned char>(c);
    }
    state.convention = kNames[sum % 10];
    if ((sum / 10) % 4 != 0) {
        return;
    }
    state.convertFrom = kNames[(sum / 40) % 10];
    state.convertTo = kNames[(sum / 400) % 10];
    state.convertKind = kKinds[(sum / 4000) % 7];
    state.convertAs = kKinds[(sum / 28000) % 7];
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
    static_cast<void>(
        data.ConsumeIntegral<int>()); // once the window's On top setting, which no operation reads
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
    const std::string formsSeed = data.ConsumeRandomLengthString(16);
    state.resultText = data.ConsumeRandomLengthString(64);
    state.aText = data.ConsumeRandomLengthString(512);
    state.bText = data.ConsumeRemainingBytesAsString();
    PickRotationForms(state, formsSeed);
    PickGeometry(state, formsSeed);
    PickConventions(state, formsSeed);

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
    const int code = static_cast<int>(op);
    if (code >= static_cast<int>(CalcOp::Quaternion) &&
        code <= static_cast<int>(CalcOp::AxisAngle) &&
        (state.resultText.find("nan") != std::string::npos ||
         state.resultText.find("inf") != std::string::npos)) {
        std::abort(); // a rotation form or geometry operation refuses what would give no number
    }
    // Every result has a kind a tool's code can be written for, and every
    // form either writes it or says why not.
    const ResultShape shape = ShapeOfResult(op, state, state.resultText);
    if (shape.kind == ResultKind::Unknown) {
        std::abort(); // an operation's result column does not say what it wrote
    }
    for (const ResultFormName& form : kResultForms) {
        const ResultCode code = FormatResultAs(state.resultText, form.form, shape);
        if (code.text.empty() == code.refusal.empty()) {
            std::abort(); // neither code nor a reason, or both
        }
    }
    return 0;
}
