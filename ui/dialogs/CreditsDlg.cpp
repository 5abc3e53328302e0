#include "ui/dialogs/CreditsDlg.h"

#include "res/templates/CreditsTemplate.h"

CCreditsDlg::CCreditsDlg(QWidget* parent) : tw::TemplateDialog(res::credits::kTemplate, parent) {}

bool CCreditsDlg::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();
    adjustPosition(parentWidget());
    return true;
}
