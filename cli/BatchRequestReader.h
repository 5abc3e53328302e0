// Reads one batch line into a request with the JSON library's event (SAX)
// parser: any line at all, whatever it holds. Only a flat object is accepted:
// the parse stops at the first nested value, so no input can make it build
// deep structures.
#pragma once

#include "cli/BatchRequestFields.h"

#include <string_view>

// Reads `line` into `fields` (reset first); afterwards `fields` says why the
// line is invalid or holds its fields.
void ReadBatchRequest(std::string_view line, BatchRequestFields& fields);
