// The calculator engine: runs one operation on the calculator state.
//
// How a caller uses it: fill a CalcState (a window by its data exchange),
// then
//
//     OperationInputs inputs;
//     inputs.inverse = inverseTicked;                 // Sin, Cos, Tan
//     inputs.askReflectAxes = [] { return axes; };    // Reflect: a dialog, or --axes
//     if (std::optional<CalcError> error = RunOperation(op, state, inputs)) {
//         // show error->message under error->helpId; state is untouched
//     } else {
//         // show state.resultText, the new Result
//     }
//
// Any operand text is safe: a failure is only ever the returned CalcError.
// RunOperation never changes any field but resultText.
#pragma once

#include "engine/CalcError.h"
#include "engine/CalcOp.h"
#include "engine/CalcState.h"

#include <functional>
#include <optional>
#include <string_view>

// The axes Reflect negates: each set flag flips the sign of that component.
struct ReflectAxes {
    bool x = false;
    bool y = false;
    bool z = false;
};

// Asked by Reflect for the axes, once A has read as a vector and never
// otherwise. A window backs it with its dialog; the command line with --axes.
using AskReflectAxes = std::function<ReflectAxes()>;

// What an operation takes beyond the calculator state.
struct OperationInputs {
    // Sin, Cos and Tan take the inverse function when this is set.
    bool inverse = false;
    // Reflect's axes; when empty, no axis is chosen and A comes back as it is.
    AskReflectAxes askReflectAxes;
};

// Reads the operands `op` accepts from `state`, computes and formats the
// result at `state.precision` into `state.resultText`, and returns nothing. When
// the operands fit none of the accepted kinds, leaves `state` untouched and
// returns the operation's error.
std::optional<CalcError> RunOperation(CalcOp op, CalcState& state,
                                      const OperationInputs& inputs = {});

// As RunOperation, on operand texts the caller holds rather than on
// state.aText and state.bText, which it neither reads nor changes: the
// command line runs the texts of its arguments or of a batch line where they
// are, without copying them into the state first.
std::optional<CalcError> RunOperationOnTexts(CalcOp op, std::string_view aText,
                                             std::string_view bText, CalcState& state,
                                             const OperationInputs& inputs = {});
