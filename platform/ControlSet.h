// The widgets built from a template, found by control id.
#pragma once

#include "platform/DialogTemplate.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QButtonGroup;

namespace tw {

class ControlSet {
public:
    struct Entry {
        ControlRow row;
        QPointer<QWidget> widget;
        QButtonGroup* radioGroup = nullptr; // for radio buttons: the group they belong to
    };

    // The widget of control `id`, or null when there is none. With several
    // rows of one id (kIdNone labels), the first.
    QWidget* Find(int id) const;
    template <class T> T* FindAs(int id) const { return qobject_cast<T*>(Find(id)); }
    // The id of the control whose widget is `widget`; kIdNone when it is
    // none of them.
    int IdOf(const QObject* widget) const;
    // The row control `id` was built from, or null.
    const ControlRow* Row(int id) const;
    // The buttons of the radio group that starts at `firstId`, in template order.
    std::vector<QWidget*> RadioGroup(int firstId) const;

    // Puts `replacement` in the place of control `id`: same parent, geometry,
    // font, tab position, accessible name and description, read-only state,
    // validator and alignment for edits;
    // the old widget is deleted. Used to attach a specialised control (for
    // example an edit box with its own input filter) to a template row.
    // Returns false, and deletes `replacement`, when there is no control `id`.
    bool Replace(int id, QWidget* replacement);

    // Template order, which is also the tab order.
    const std::vector<Entry>& Entries() const { return m_entries; }
    void Add(Entry entry) { m_entries.push_back(std::move(entry)); }
    // Chains the tab stops in template order.
    void ApplyTabOrder() const;
    // Puts the focus on the first control, in template order, that Tab
    // stops at and that is enabled and not hidden; false when there is none.
    bool FocusFirstTabStop(Qt::FocusReason reason) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace tw
