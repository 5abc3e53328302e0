// The widget behind ShowMessageBox: warning icon, text, OK and, with a help
// id, a Help button that opens the topic without closing the box.
#pragma once

#include "platform/MessageBox.h"

#include <QDialog>

class QPushButton;

namespace tw {

class MessageBoxDialog : public QDialog {
    Q_OBJECT
public:
    MessageBoxDialog(const MessageBoxRequest& request, QWidget* parent = nullptr);

    QPushButton* OkButton() const { return m_okButton; }
    QPushButton* HelpButton() const { return m_helpButton; } // null without a help id

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenHelp();

    MessageBoxRequest m_request;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_helpButton = nullptr;
};

} // namespace tw
