// One calculation as the command line asks for it, in either mode, and how
// it runs on the engine.
#pragma once

#include "engine/Engine.h"
#include "engine/OperationTable.h"
#include "engine/RequestFields.h"
#include "engine/ResultForms.h"

#include <array>
#include <iterator>

#include <optional>
#include <string>
#include <string_view>

// Which request fields the command line named by their options, whatever
// their value, indexed by RequestField; a batch request names none.
using GivenOptions = std::array<bool, std::size(kRequestFields)>;

struct CalcRequest {
    const OperationDescription* op = nullptr;
    // The operand texts, viewed where they were read (the arguments, or a
    // batch line or the batch reader's copy of it), which outlive the request.
    std::string_view a;
    std::string_view b;
    CalcSettings settings; // its Euler order one of the 24 sequences (IsEulerOrder)
    bool inverse = false;
    ReflectAxes axes;
    // A and B are any text, such as a tool's printout or a line of code:
    // the numbers in them are the operands (numtext::ExtractNumbers).
    bool extract = false;
    ResultForm format = ResultForm::Plain; // how a single shot writes the Result
    GivenOptions given{};                  // a single shot notes those its operation ignores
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
