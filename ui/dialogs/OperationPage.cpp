#include "ui/dialogs/OperationPage.h"

#include <QLabel>
#include <QList>
#include <vector>

namespace {

std::vector<tw::ControlTip> TipsOf(std::span<const PageButton> buttons) {
    std::vector<tw::ControlTip> tips;
    tips.reserve(buttons.size());
    for (const PageButton& button : buttons) {
        tips.push_back(button.Tip());
    }
    return tips;
}

} // namespace

COperationPage::COperationPage(const tw::DialogTemplate& dialogTemplate,
                               std::span<const PageButton> buttons, QWidget* parent)
    : tw::TemplateDialog(dialogTemplate, parent),
      m_tips(TipsOf(buttons), [this] { return InverseFlag() != 0; }) {
    for (const PageButton& button : buttons) {
        if (button.code) {
            OnClicked(button.id, [this, &button] { Request(button); });
        }
    }
}

QString COperationPage::TooltipText(int id) {
    return m_tips.TextFor(id);
}

bool COperationPage::ReplaceControl(int id, QWidget* replacement) {
    QWidget* old = GetDlgItem(id);
    if (old == nullptr) {
        delete replacement;
        return false;
    }
    QList<QLabel*> tied;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == old) {
            tied.push_back(label);
        }
    }
    if (!Controls().Replace(id, replacement)) {
        return false;
    }
    for (QLabel* label : tied) {
        label->setBuddy(replacement);
    }
    // The tips watch the controls they were given: watch the new one too.
    m_tips.Install(Controls(), this);
    return true;
}

bool COperationPage::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();
    m_tips.Install(Controls(), this);
    return true;
}

void COperationPage::DescribeControls() const {
    m_tips.Describe();
}

void COperationPage::Request(const PageButton& button) {
    const bool inverse = button.textWhenToggled != nullptr && InverseFlag() != 0;
    emit operationRequested(*button.code, inverse);
}
