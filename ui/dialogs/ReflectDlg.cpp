#include "ui/dialogs/ReflectDlg.h"

#include "platform/DataExchange.h"
#include "res/templates/ReflectTemplate.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// A pointer that notices when the dialog goes with the window that owns it, so
// it is never deleted twice.
QPointer<CReflectDlg>& Instance() {
    static QPointer<CReflectDlg> dialog;
    return dialog;
}

// Runs while the application object is taken down, when widgets may still be
// deleted.
void DeleteReflectDialog() {
    delete Instance().data();
}

} // namespace

CReflectDlg::CReflectDlg(QWidget* parent) : tw::TemplateDialog(res::reflect::kTemplate, parent) {}

void CReflectDlg::DoDataExchange(tw::DataExchange& exchange) {
    exchange.Check(res::reflect::kReflectX, m_bReflectX);
    exchange.Check(res::reflect::kReflectY, m_bReflectY);
    exchange.Check(res::reflect::kReflectZ, m_bReflectZ);
}

bool CReflectDlg::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();
    adjustPosition(parentWidget());
    return true;
}

CReflectDlg& ReflectDialog() {
    QPointer<CReflectDlg>& dialog = Instance();
    if (dialog == nullptr) {
        static const bool cleanupRegistered = [] {
            qAddPostRoutine(DeleteReflectDialog);
            return true;
        }();
        (void)cleanupRegistered;
        dialog = new CReflectDlg();
    }
    return *dialog;
}

ReflectAxes AskReflectAxesByDialog(QWidget* owner) {
    CReflectDlg& dialog = ReflectDialog();
    // A Reflect that arrives while the dialog is already open (a second
    // request queued before the first one ran) takes the confirmed choice instead of
    // opening the dialog inside itself.
    if (!dialog.isVisible()) {
        if (owner != nullptr && dialog.parentWidget() != owner) {
            dialog.setParent(owner, dialog.windowFlags());
        }
        dialog.DoModal();
    }
    return {dialog.m_bReflectX != 0, dialog.m_bReflectY != 0, dialog.m_bReflectZ != 0};
}

void ResetReflectDialog() {
    delete Instance().data();
}
