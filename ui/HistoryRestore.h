// Giving a history entry back to the main window: its operands to the A and
// B boxes, and, when asked for, the settings the window holds that its
// operation read (precision, angle unit, Euler order, Scalar last). Inverse
// is the Scalars page's Invert box, part of the button pressed rather than a
// setting, and Reflect's axes are asked at every Reflect: those are shown in
// the entry, not set.
//
// An entry is given back exactly or not at all: when the window cannot hold
// a part of it as it is, nothing in the window changes and the reason is
// returned, to be said.
#pragma once

#include "history/HistoryEntry.h"

#include <string>

class CTurnwiseDlg;

// Puts the entry's A, and its B when it has one, into the boxes (through the
// boxes' character test, as a paste: each is one undo step). Empty when they
// were placed; else why not ("A has 13 values; its box holds at most 10"),
// and neither box changed.
std::string RestoreOperands(CTurnwiseDlg& window, const HistoryEntry& entry);

// The entry's settings in the words of the history ("degrees, order ZYX,
// scalar last, precision 4") where they differ from the window's now; empty
// when they agree.
std::string SettingsDifference(CTurnwiseDlg& window, const HistoryEntry& entry);

// Sets the window's settings to the entry's. Empty when they were set; else
// why not (an Euler order the Forms page does not offer), and none changed.
std::string RestoreSettings(CTurnwiseDlg& window, const HistoryEntry& entry);
