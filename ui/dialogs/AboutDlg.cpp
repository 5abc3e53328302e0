/*
 * Runs the About box modally over its owner, its template's logo control replaced by a button that
 * is centred at initialisation and opens the credits on a click.
 */
#include "ui/dialogs/AboutDlg.h"

#include "ui/dialogs/CreditsDlg.h"
#include "ui/dialogs/LogoButton.h"
#include "ui/dialogs/LogoPlacement.h"

#include "res/templates/AboutTemplate.h"
#include "res/templates/Icons.h"

CAboutDlg::CAboutDlg(QWidget* parent) : tw::TemplateDialog(res::about::kTemplate, parent) {
    auto* logo = new CLogoButton(res::kLogoUp, res::kLogoDown);
    if (Controls().Replace(res::about::kLogo, logo)) {
        m_logo = logo;
    }
    OnClicked(res::about::kLogo, [this] { OpenCredits(); });
}

bool CAboutDlg::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();
    if (m_logo != nullptr) {
        // Sized first, because the centring below reads the button's width.
        m_logo->SizeToContent();
        const QRect client = rect();
        // The right edge is passed as left plus width: 300 for a client 300 wide, where
        // QRect::right() would give 299.
        const int left =
            CentredLeft(client.left(), client.left() + client.width(), m_logo->width());
        m_logo->move(left, m_logo->y());
    }
    adjustPosition(parentWidget());
    return true;
}

void CAboutDlg::OpenCredits() {
    // Modal over this box; when it closes, this box is active again.
    CCreditsDlg credits(this);
    credits.DoModal();
}

void ShowAboutBox(QWidget* owner) {
    CAboutDlg about(owner);
    about.DoModal();
}
