// The dialog that lists the readings under which A and B are the same
// rotation (template 139), one line a pair as the command line's identify
// prints them, with Copy and Close.
#pragma once

#include "platform/ControlTips.h"
#include "platform/TemplateDialog.h"

#include <QString>
#include <string>
#include <vector>

class QKeyEvent;

class CIdentifyDlg : public tw::TemplateDialog {
public:
    // Lists `lines` (the engine's IdentifyLines), or, when there are none,
    // the one line that says no pair matches. Open it with DoModal.
    explicit CIdentifyDlg(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    // What Copy puts on the clipboard: every listed line, each ending with a
    // line break.
    QString ListedText() const;

protected:
    bool OnInitDialog() override;
    // F1 opens the help on identifying a convention.
    void keyPressEvent(QKeyEvent* event) override;

private:
    tw::ControlTips m_tips;
};
