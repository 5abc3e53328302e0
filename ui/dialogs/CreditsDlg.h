// The Credits box (template 135), opened by a click on the About box's logo.
#pragma once

#include "platform/TemplateDialog.h"

class CCreditsDlg : public tw::TemplateDialog {
public:
    explicit CCreditsDlg(QWidget* parent = nullptr);

protected:
    // Centres the box over its owner.
    bool OnInitDialog() override;
};
