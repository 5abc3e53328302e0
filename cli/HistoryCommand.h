// `turnwise-calc history`: the window's stored history on standard output.
#pragma once

#include "cli/Arguments.h"

#include <ostream>
#include <string>

// Prints the entries of the history file at `path` (oldest first; the
// newest `request.last` when given): each as its time in UTC and its line as
// the history window shows it, or with `request.json` each line as stored.
// Lines that could not be read are counted on `err`. Returns the exit
// status: success, also for an empty or missing history, or
// kExitInputOutput when the file could not be read.
int RunHistoryCommand(const ShowHistory& request, const std::string& path, std::ostream& out,
                      std::ostream& err);
