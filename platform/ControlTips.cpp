/*
 * Answers tooltip events through one event filter set on the host and its controls. An event's
 * widget is mapped to a control id and then to a table row, and the text is chosen as the tip
 * comes due, so it follows the toggled state. The same text lookup fills the accessible
 * descriptions at the end of Install.
 */
#include "platform/ControlTips.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace tw {

ControlTips::ControlTips(std::vector<ControlTip> table, std::function<bool()> isToggled,
                         std::function<void()> beforeToggledTip)
    : m_table(std::move(table)), m_isToggled(std::move(isToggled)),
      m_beforeToggledTip(std::move(beforeToggledTip)) {}

// The set is kept by address, so it has to outlive the filtering. A widget swapped in later by
// ControlSet::Replace has no filter, so replacements belong before this call.
void ControlTips::Install(const ControlSet& controls, QWidget* host) {
    m_controls = &controls;
    m_host = host;
    if (host != nullptr) {
        host->installEventFilter(this);
    }
    for (const ControlSet::Entry& entry : controls.Entries()) {
        if (entry.widget != nullptr) {
            entry.widget->installEventFilter(this);
        }
    }
    Describe();
}

QString ControlTips::TextFor(int id) const {
    const ControlTip* tip = Find(id);
    if (tip == nullptr || tip->text == nullptr) {
        return {};
    }
    if (tip->textWhenToggled != nullptr && m_isToggled && m_isToggled()) {
        return QString::fromUtf8(tip->textWhenToggled);
    }
    return QString::fromUtf8(tip->text);
}

void ControlTips::Describe() const {
    // A screen reader's description of a control is its tooltip.
    if (m_controls == nullptr) {
        return;
    }
    for (const ControlTip& tip : m_table) {
        if (QWidget* control = m_controls->Find(tip.id)) {
            control->setAccessibleDescription(TextFor(tip.id));
        }
    }
}

bool ControlTips::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || m_controls == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    QString text;
    if (watched != m_host.data()) {
        const int id = m_controls->IdOf(watched);
        const ControlTip* tip = Find(id);
        // Runs ahead of TextFor, so m_isToggled is asked only after the callback has had its
        // effect; tips without a toggled text skip it.
        if (tip != nullptr && tip->textWhenToggled != nullptr && m_beforeToggledTip) {
            m_beforeToggledTip();
        }
        text = TextFor(id);
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text,
                           static_cast<QWidget*>(watched));
    }
    // Consumed even when there is no text, since an unhandled tooltip event would go on to the
    // parent widget.
    return true;
}

const ControlTip* ControlTips::Find(int id) const {
    if (id == kIdNone) {
        return nullptr;
    }
    for (const ControlTip& tip : m_table) {
        if (tip.id == id) {
            return &tip;
        }
    }
    return nullptr;
}

} // namespace tw
