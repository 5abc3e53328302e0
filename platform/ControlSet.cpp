/*
 * Finds controls by scanning one vector in template order, and carries a control's state over when
 * its widget is swapped. The order has meaning: a radio group is read as an unbroken run of
 * entries, and the tab chain follows it. An entry's widget pointer turns null when the widget is
 * destroyed elsewhere, while its row stays.
 */
#include "platform/ControlSet.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QValidator>

namespace tw {

QWidget* ControlSet::Find(int id) const {
    if (id == kIdNone) {
        return nullptr;
    }
    for (const Entry& entry : m_entries) {
        if (entry.row.id == id) {
            return entry.widget;
        }
    }
    return nullptr;
}

// Null is turned away first because an entry whose widget was destroyed also holds null and would
// otherwise match.
int ControlSet::IdOf(const QObject* widget) const {
    if (widget == nullptr) {
        return kIdNone;
    }
    for (const Entry& entry : m_entries) {
        if (entry.widget == widget) {
            return entry.row.id;
        }
    }
    return kIdNone;
}

const ControlRow* ControlSet::Row(int id) const {
    for (const Entry& entry : m_entries) {
        if (entry.row.id == id && id != kIdNone) {
            return &entry.row;
        }
    }
    return nullptr;
}

std::vector<QWidget*> ControlSet::RadioGroup(int firstId) const {
    std::vector<QWidget*> group;
    QButtonGroup* owner = nullptr;
    for (const Entry& entry : m_entries) {
        if (owner == nullptr) {
            if (entry.row.id == firstId && entry.radioGroup != nullptr) {
                owner = entry.radioGroup;
                group.push_back(entry.widget);
            }
        } else if (entry.radioGroup == owner) {
            group.push_back(entry.widget);
        } else {
            // Entries in groups A, A, none, A give the first two: the run ends at the first entry
            // outside the group.
            break;
        }
    }
    return group;
}

bool ControlSet::Replace(int id, QWidget* replacement) {
    Entry* target = nullptr;
    for (Entry& entry : m_entries) {
        if (entry.row.id == id && id != kIdNone && entry.widget != nullptr) {
            target = &entry;
            break;
        }
    }
    if (target == nullptr) {
        delete replacement;
        return false;
    }
    QWidget* old = target->widget;
    replacement->setParent(old->parentWidget());
    replacement->setGeometry(old->geometry());
    replacement->setFont(old->font());
    replacement->setFocusPolicy(old->focusPolicy());
    replacement->setEnabled(old->isEnabled());
    replacement->setToolTip(old->toolTip());
    replacement->setAccessibleName(old->accessibleName());
    replacement->setAccessibleDescription(old->accessibleDescription());
    auto* oldEdit = qobject_cast<QLineEdit*>(old);
    auto* newEdit = qobject_cast<QLineEdit*>(replacement);
    if (oldEdit != nullptr && newEdit != nullptr) {
        newEdit->setReadOnly(oldEdit->isReadOnly());
        newEdit->setAlignment(oldEdit->alignment());
        newEdit->setFrame(oldEdit->hasFrame());
        newEdit->setText(oldEdit->text());
        if (oldEdit->validator() != nullptr && newEdit->validator() == nullptr) {
            newEdit->setValidator(oldEdit->validator());
            // A line edit does not own its validator, but when the old edit is the validator's
            // parent, deleting it below would destroy the validator the new edit now uses.
            const_cast<QValidator*>(oldEdit->validator())->setParent(newEdit);
        }
    }
    replacement->stackUnder(old);
    // setParent leaves the replacement invisible. isHidden(), unlike isVisible(), is false for a
    // control that only waits for its parent to be shown, so a swap before that keeps it visible.
    replacement->setVisible(!old->isHidden());
    target->widget = replacement;
    delete old;
    // Deleting the old widget took it out of the focus chain, so the chain is rebuilt with the
    // replacement in its row's place.
    ApplyTabOrder();
    return true;
}

void ControlSet::ApplyTabOrder() const {
    QWidget* previous = nullptr;
    for (const Entry& entry : m_entries) {
        QWidget* widget = entry.widget;
        // Skipped entries are bridged: edit, label without focus, button chains the edit straight
        // to the button.
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

bool ControlSet::FocusFirstTabStop(Qt::FocusReason reason) const {
    for (const Entry& entry : m_entries) {
        QWidget* widget = entry.widget;
        // Tests the Tab bit alone: StrongFocus contains it, ClickFocus does not.
        if (widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(reason);
            return true;
        }
    }
    return false;
}

} // namespace tw
