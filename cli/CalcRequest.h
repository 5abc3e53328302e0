// One calculation as the command line asks for it, in either mode, and how
// it runs on the engine.
#pragma once

#include "engine/Engine.h"
#include "engine/OperationTable.h"
#include "engine/ResultForms.h"

#include <optional>
#include <string>
#include <string_view>

struct CalcRequest {
    const OperationDescription* op = nullptr;
    std::string a;
    std::string b;
    int precision = 2;
    bool degrees = false;
    bool inverse = false;
    ReflectAxes axes;
    std::string order{kDefaultEulerOrder}; // the Euler sequence, one of the 24 (IsEulerOrder)
    bool scalarLast = false;               // quaternions as x y z w
    ResultForm format = ResultForm::Plain; // how a single shot writes the Result
};

// The Result text, or the operation's error.
struct CalcOutcome {
    std::string result;
    std::optional<CalcError> error;
};

CalcOutcome Execute(const CalcRequest& request);

// Runs `request` in `state`, whose strings keep their capacity from one call
// to the next: the Result text is left in state.resultText.
std::optional<CalcError> Execute(const CalcRequest& request, CalcState& state);

// As above, but swaps the operand texts into `state` rather than copying
// them: `request` is left holding the state's previous texts. Batch mode
// reads each line's texts into the same request and clears them first.
std::optional<CalcError> ExecuteTakingTexts(CalcRequest& request, CalcState& state);

// Reads AXES, any letters from "xyz" (each may repeat; empty chooses none).
std::optional<ReflectAxes> ParseAxes(std::string_view text);

// True when `text` is one of the 24 Euler sequences: "xyz", "ZXZ", ...
bool IsEulerOrder(std::string_view text);

// Reads an optionally signed decimal integer; values beyond the range of int
// are held at its ends, which Format treats as any other precision above 9
// or below 0.
std::optional<int> ParsePrecision(std::string_view text);
