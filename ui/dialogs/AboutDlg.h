// The About box (template 100): the program's name and version under a logo
// button that opens the Credits box.
#pragma once

#include "platform/TemplateDialog.h"

class CLogoButton;

class CAboutDlg : public tw::TemplateDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    CLogoButton* Logo() const { return m_logo; }

protected:
    // Sizes the logo to its picture, centres it across the box and centres
    // the box over its owner; the focus starts on OK.
    bool OnInitDialog() override;

private:
    void OpenCredits();

    CLogoButton* m_logo = nullptr;
};

// Opens an About box modally over `owner` (the main window when null); how it
// was closed is of no interest.
void ShowAboutBox(QWidget* owner);
