// The common part of the operation pages: each button asks for its
// operation with operationRequested, and each control answers its tooltip and
// accessible description, both from the page's button table.
#pragma once

#include "ui/dialogs/PageButton.h"

#include "platform/ControlTips.h"
#include "platform/TemplateDialog.h"

#include <QString>
#include <span>

class COperationPage : public tw::TemplateDialog {
    Q_OBJECT

public:
    COperationPage(const tw::DialogTemplate& dialogTemplate, std::span<const PageButton> buttons,
                   QWidget* parent = nullptr);

    // The tooltip control `id` shows at this moment; empty when it shows none.
    QString TooltipText(int id);

    // Puts `replacement` in the place of control `id` (tw::ControlSet::Replace:
    // geometry, font, text, tab position), ties the labels tied to the old
    // control to it and gives it the old one's tooltip. False, and
    // `replacement` deleted, when the page has no such control.
    bool ReplaceControl(int id, QWidget* replacement);

signals:
    // A button was clicked: run `op`, as the inverse function when `inverse`
    // (Sin, Cos and Tan with Invert ticked). The window that runs it
    // connects with Qt::QueuedConnection, so the operation runs after the
    // click handler has returned, in the order the clicks came.
    void operationRequested(CalcOp op, bool inverse);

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
    void Request(const PageButton& button);

    tw::ControlTips m_tips;
};
