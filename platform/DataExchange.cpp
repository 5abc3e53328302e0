#include "platform/DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace tw {
namespace {

QString WidgetText(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        return group->title();
    }
    return widget->windowTitle();
}

void SetWidgetText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        // setText leaves the cursor, and so the view, at the end. A box the
        // program fills and the user cannot type into shows its text from
        // the start, as a read-only edit box does, so a text longer than
        // the box is cut at its end, not at its beginning.
        if (edit->isReadOnly()) {
            edit->setCursorPosition(0);
        }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else {
        widget->setWindowTitle(text);
    }
}

// Checks `target` alone (null clears the group), also when the group is
// exclusive, which would otherwise refuse to clear its last checked button.
void CheckOnly(const std::vector<QWidget*>& group, QAbstractButton* target) {
    QButtonGroup* owner = target != nullptr ? target->group() : nullptr;
    if (owner == nullptr && !group.empty()) {
        owner = static_cast<QAbstractButton*>(group.front())->group();
    }
    const bool exclusive = owner != nullptr && owner->exclusive();
    if (exclusive) {
        owner->setExclusive(false);
    }
    for (QWidget* widget : group) {
        auto* button = static_cast<QAbstractButton*>(widget);
        button->setChecked(button == target);
    }
    if (exclusive) {
        owner->setExclusive(true);
    }
}

} // namespace

void DataExchange::Text(int id, QString& value) {
    QWidget* widget = m_controls.Find(id);
    if (widget == nullptr) {
        return;
    }
    if (m_saving) {
        value = WidgetText(widget);
    } else {
        SetWidgetText(widget, value);
    }
}

void DataExchange::Text(int id, std::string& value) {
    QString text = QString::fromStdString(value);
    Text(id, text);
    if (m_saving) {
        value = text.toStdString();
    }
}

void DataExchange::Radio(int firstId, int& value) {
    const std::vector<QWidget*> group = m_controls.RadioGroup(firstId);
    if (m_saving) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (static_cast<QAbstractButton*>(group[i])->isChecked()) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    const bool inRange = value >= 0 && static_cast<std::size_t>(value) < group.size();
    CheckOnly(group, inRange ? static_cast<QAbstractButton*>(group[value]) : nullptr);
}

void DataExchange::Check(int id, int& value) {
    auto* button = m_controls.FindAs<QAbstractButton>(id);
    if (button == nullptr) {
        return;
    }
    if (m_saving) {
        value = button->isChecked() ? 1 : 0;
    } else {
        button->setChecked(value != 0);
    }
}

void DataExchange::ListIndex(int id, int& value) {
    auto* list = m_controls.FindAs<QComboBox>(id);
    if (list == nullptr) {
        return;
    }
    if (m_saving) {
        value = list->currentIndex();
    } else {
        const bool inRange = value >= 0 && value < list->count();
        list->setCurrentIndex(inRange ? value : -1);
    }
}

} // namespace tw
