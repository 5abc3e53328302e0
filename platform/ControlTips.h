// Tooltips and accessible descriptions of a window's controls, from one table.
//
// Each row names a control and its text; a row may carry a second text that
// the control shows while the window's toggle is on (Always on top on the
// main window, Invert on the Scalars page). The tip shown when the pointer
// rests on a control and the description a screen reader reads are the same
// text, as the toggle stands at that moment.
#pragma once

#include "platform/ControlSet.h"
#include "platform/DialogTemplate.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace tw {

struct ControlTip {
    int id = kIdNone;
    // The tip; null for a control that shows none.
    const char* text = nullptr;
    // The tip while the toggle is on; null when the text does not change.
    const char* textWhenToggled = nullptr;
};

class ControlTips : public QObject {
public:
    // `isToggled` answers whether the window's toggle is on; without it the
    // first text always holds. `beforeToggledTip`, when given, runs just
    // before a tip that follows the toggle is shown, so the window can read
    // the toggle afresh from its control.
    explicit ControlTips(std::vector<ControlTip> table, std::function<bool()> isToggled = {},
                         std::function<void()> beforeToggledTip = {});

    // Answers the tip requests of `host` and of every control in `controls`
    // (which must outlive this object) and describes the listed controls.
    // Run once the controls are final: a control put in later with
    // ControlSet::Replace is not watched. A control without a text, and the
    // host's background, show no tip at all: the request stops there, so the
    // tip of a window around the host never shows through.
    void Install(const ControlSet& controls, QWidget* host);

    // The text control `id` shows now; empty when it shows none.
    QString TextFor(int id) const;
    // Gives every listed control its text as it reads now as its accessible
    // description; run again when the toggle changes.
    void Describe() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ControlTip* Find(int id) const;

    std::vector<ControlTip> m_table;
    std::function<bool()> m_isToggled;
    std::function<void()> m_beforeToggledTip;
    const ControlSet* m_controls = nullptr;
    QPointer<QWidget> m_host;
};

} // namespace tw
