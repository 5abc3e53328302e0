// Reads one batch line into a CalcRequest with the JSON library's event
// (SAX) parser. Only a flat object is accepted: the parse stops at the first
// nested value, so no input can make it build deep structures.
#pragma once

#include "cli/CalcRequest.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

struct InvalidLine {
    std::string reason;
};

// The request the line asks for, or why it is invalid.
std::variant<CalcRequest, InvalidLine> ReadBatchRequest(std::string_view line);
