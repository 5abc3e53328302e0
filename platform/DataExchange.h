// Dialog data exchange: one pass over a dialog's bindings between its plain
// members and its controls, in either direction. A dialog lists its bindings
// in DoDataExchange; UpdateData runs that list.
#pragma once

#include <QString>
#include <string>

namespace tw {

class ControlSet;

class DataExchange {
public:
    // `saving` true: controls -> members; false: members -> controls.
    DataExchange(const ControlSet& controls, bool saving)
        : m_controls(controls), m_saving(saving) {}

    bool IsSaving() const { return m_saving; }

    // The text of an edit box, label or button.
    void Text(int id, QString& value);
    void Text(int id, std::string& value); // UTF-8

    // A radio group starting at `firstId`: the index of the checked button,
    // -1 when none is. Into the controls, a value outside 0..n-1 clears them all.
    void Radio(int firstId, int& value);

    // A check box (plain or push-like): 1 when checked, 0 when not. Into the
    // control, any nonzero value checks it.
    void Check(int id, int& value);

    // A drop-down list: the index of the chosen item, -1 when none is. Into
    // the control, a value outside 0..n-1 chooses none.
    void ListIndex(int id, int& value);

    // Binds a member pointer to the widget of control `id` (null when absent
    // or of another type).
    template <class T> void Control(int id, T*& widget) { widget = FindAs<T>(id); }

    // Marks the pass as failed (a validation in DoDataExchange refused a value).
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

private:
    template <class T> T* FindAs(int id) const;

    const ControlSet& m_controls;
    bool m_saving;
    bool m_failed = false;
};

} // namespace tw

#include "platform/ControlSet.h"

template <class T> T* tw::DataExchange::FindAs(int id) const {
    return m_controls.FindAs<T>(id);
}
