// Giving a history entry back to the main window: its operands to the A and
// B boxes, and, when asked for, the settings the window can hold (precision
// and angle unit). Inverse is the Scalars page's Invert box and Reflect's
// axes its dialog's: those are shown in the entry, not set.
#pragma once

#include "history/HistoryEntry.h"

#include <string>

class CTurnwiseDlg;

// Puts the entry's A, and its B when it has one, into the boxes (through the
// boxes' character test, as a paste: each is one undo step).
void RestoreOperands(CTurnwiseDlg& window, const HistoryEntry& entry);

// The entry's precision and angle unit (when it has one) in the words of the
// history ("degrees, precision 4") where they differ from the window's now;
// empty when they agree.
std::string SettingsDifference(CTurnwiseDlg& window, const HistoryEntry& entry);

// Sets the window's precision and angle unit to the entry's.
void RestoreSettings(CTurnwiseDlg& window, const HistoryEntry& entry);
