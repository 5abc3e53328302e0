// A quick reader for the plain form nearly every batch line takes: one flat
// object on a line of printable ASCII without '\', whose numbers are integers
// of at most 18 digits, whose other values are strings, true, false or null,
// with spaces between. It gives `fields` the same names
// and values in the same order as the JSON library's reader would, so a line
// it reads is answered as that reader would answer it.
#pragma once

#include "cli/BatchRequestFields.h"

#include <string_view>

// Reads `line` into `fields` (reset first) and returns true when the line is
// in the plain form, or is invalid for a reason the fields gave before
// anything else came up. Returns false for every other line, which is then
// for ReadBatchRequest; `fields` holds nothing meaningful.
bool ReadPlainRequest(std::string_view line, BatchRequestFields& fields);
