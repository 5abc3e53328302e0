// The common part of the three operation pages: each button posts its code to
// the application's main window, and each control answers its tooltip and
// accessible description, both from the page's button table.
#pragma once

#include "ui/dialogs/PageButton.h"

#include "platform/ControlTips.h"
#include "platform/TemplateDialog.h"

#include <QString>
#include <span>

class COperationPage : public tw::TemplateDialog {
public:
    COperationPage(const tw::DialogTemplate& dialogTemplate, std::span<const PageButton> buttons,
                   QWidget* parent = nullptr);

    // The tooltip control `id` shows at this moment; empty when it shows none.
    QString TooltipText(int id);

protected:
    // The first exchange into the controls, then tooltips for every control.
    bool OnInitDialog() override;
    // 1 when the inverse trigonometric functions are chosen. Pages without an
    // Invert box answer 0.
    virtual int InverseFlag() { return 0; }
    // Gives every control its tooltip as its accessible description; run
    // again when the tooltips change (Invert).
    void DescribeControls() const;

private:
    void Post(const PageButton& button);

    tw::ControlTips m_tips;
};
