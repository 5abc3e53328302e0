// One calculation as the command line asks for it, in either mode, and how
// it runs on the engine.
#pragma once

#include "engine/Engine.h"
#include "engine/OperationTable.h"
#include "engine/ResultForms.h"

#include <optional>
#include <string>
#include <string_view>

// Which options that only some operations read the command line named,
// whatever their value; a batch request names none.
struct GivenOptions {
    bool degrees = false;
    bool inverse = false;
    bool axes = false;
    bool order = false;
    bool scalarLast = false;
};

struct CalcRequest {
    const OperationDescription* op = nullptr;
    // The operand texts, viewed where they were read (the arguments, or a
    // batch line or the batch reader's copy of it), which outlive the request.
    std::string_view a;
    std::string_view b;
    int precision = 2;
    bool degrees = false;
    bool inverse = false;
    ReflectAxes axes;
    std::string order{kDefaultEulerOrder}; // the Euler sequence, one of the 24 (IsEulerOrder)
    bool scalarLast = false;               // quaternions as x y z w
    ResultForm format = ResultForm::Plain; // how a single shot writes the Result
    GivenOptions given;                    // a single shot notes those its operation ignores
};

// The Result text, or the operation's error.
struct CalcOutcome {
    std::string result;
    std::optional<CalcError> error;
};

CalcOutcome Execute(const CalcRequest& request);

// Runs `request` in `state`, whose Result text keeps its capacity from one
// call to the next: the Result text is left in state.resultText. The operand
// texts are read where the request views them.
std::optional<CalcError> Execute(const CalcRequest& request, CalcState& state);

// Reads AXES, any letters from "xyz" (each may repeat; empty chooses none).
std::optional<ReflectAxes> ParseAxes(std::string_view text);

// True when `text` is one of the 24 Euler sequences: "xyz", "ZXZ", ...
bool IsEulerOrder(std::string_view text);

// Reads an optionally signed decimal integer; values beyond the range of int
// are held at its ends, which Format treats as any other precision above 9
// or below 0.
std::optional<int> ParsePrecision(std::string_view text);
