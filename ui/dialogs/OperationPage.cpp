#include "ui/dialogs/OperationPage.h"

#include "platform/PostedCommand.h"

#include <QHelpEvent>
#include <QToolTip>

COperationPage::COperationPage(const tw::DialogTemplate& dialogTemplate,
                               std::span<const PageButton> buttons, QWidget* parent)
    : tw::TemplateDialog(dialogTemplate, parent), buttons(buttons) {
    for (const PageButton& button : buttons) {
        if (button.code) {
            OnClicked(button.id, [this, &button] { Post(button); });
        }
    }
}

QString COperationPage::TooltipText(int id) {
    const PageButton* button = Find(id);
    if (button == nullptr || button->tooltip == nullptr) {
        return {};
    }
    if (button->inverseTooltip != nullptr && InverseFlag() != 0) {
        return QString::fromUtf8(button->inverseTooltip);
    }
    return QString::fromUtf8(button->tooltip);
}

bool COperationPage::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();
    for (const tw::ControlSet::Entry& entry : Controls().Entries()) {
        if (entry.widget != nullptr) {
            entry.widget->installEventFilter(this);
        }
    }
    DescribeControls();
    return true;
}

void COperationPage::DescribeControls() {
    // A screen reader's description of a control is its tooltip.
    for (const PageButton& button : buttons) {
        if (QWidget* control = GetDlgItem(button.id)) {
            control->setAccessibleDescription(TooltipText(button.id));
        }
    }
}

void COperationPage::Post(const PageButton& button) {
    // Posted, not called: the operation runs from the main window's queue
    // after this click handler has returned.
    const std::intptr_t wParam = button.inverseTooltip != nullptr ? InverseFlag() : 0;
    tw::PostCommand(tw::MainWindow(), {static_cast<int>(*button.code), wParam, 0});
}

bool COperationPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return tw::TemplateDialog::eventFilter(watched, event);
    }
    const int id = IdOf(watched);
    if (id == tw::kIdNone) {
        return tw::TemplateDialog::eventFilter(watched, event);
    }
    // A control without a text shows no tip at all: the request stops here so
    // the tab control's own tooltip does not appear over it.
    const QString text = TooltipText(id);
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text,
                           static_cast<QWidget*>(watched));
    }
    return true;
}

bool COperationPage::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The page's background has no tip either.
        QToolTip::hideText();
        return true;
    }
    return tw::TemplateDialog::event(event);
}

const PageButton* COperationPage::Find(int id) const {
    for (const PageButton& button : buttons) {
        if (button.id == id) {
            return &button;
        }
    }
    return nullptr;
}

int COperationPage::IdOf(const QObject* widget) {
    for (const tw::ControlSet::Entry& entry : Controls().Entries()) {
        if (entry.widget == widget) {
            return entry.row.id;
        }
    }
    return tw::kIdNone;
}
