// The Scalars page (template 130): arithmetic, Pi, Convert and the
// trigonometric functions, which the Invert box turns into their inverses.
#pragma once

#include "ui/dialogs/OperationPage.h"

class CScalarPage : public COperationPage {
public:
    explicit CScalarPage(QWidget* parent = nullptr);

    // 1 while the Invert box is ticked, as of the last exchange. Clear on a
    // new page, so clear at every start of the program.
    int m_bInvert = 0;

protected:
    void DoDataExchange(tw::DataExchange& exchange) override;
    // Reads the Invert box afresh: a click on Sin, Cos or Tan and their
    // tooltips follow it at that moment.
    int InverseFlag() override;
};
