// The history file's line format: one JSON object a line, with the fields of
// turnwise-calc's batch requests (the request field table's keys and types),
// so a line can be fed back to `turnwise-calc --batch` (which ignores "time"
// and "result"):
//
//   {"time":"2024-05-01T10:15:00.123Z","op":"sin","a":"30","precision":2,
//    "degrees":true,"inverse":false,"result":"0.5"}
//
// "b" is there when the operation read B, and each setting but the precision
// when the operation reads it.
#pragma once

#include "history/HistoryEntry.h"

#include <optional>
#include <string>
#include <string_view>

// The entry as one line of JSON, without a line break. Text that is not
// UTF-8 is written with U+FFFD in place of the bad bytes.
std::string EncodeHistoryEntry(const HistoryEntry& entry);

// The entry of one line (without its line break), or nothing when the line
// is not an object with "time", "op", "a", "precision" and "result" of the
// right types (optional fields, when present, must have theirs). Fields it
// does not know are ignored. A precision outside 0 to 9 is taken as the
// nearer of the two. The entry's `line` is `text`.
std::optional<HistoryEntry> DecodeHistoryEntry(std::string_view text);
