#include "ui/dialogs/OperationPage.h"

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
