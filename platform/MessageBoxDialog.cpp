/*
 * Builds a modal warning box from a request and answers its help keys. The constructor does all
 * the layout; the help id in the stored request then decides whether a Help button exists and
 * whether F1 is taken. Button and key meet in OpenHelp, while closing is left to QDialog.
 */
#include "platform/MessageBoxDialog.h"

#include "platform/Help.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tw {

// CustomizeWindowHint switches off the default title bar hints, so the frame gets just the ones
// listed here.
MessageBoxDialog::MessageBoxDialog(const MessageBoxRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_request(request) {
    setWindowTitle(QCoreApplication::applicationName());
    setModal(true);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    icon->setAlignment(Qt::AlignTop);

    // Plain text: "\n" breaks the line and nothing is read as markup.
    auto* text = new QLabel(request.text, this);
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(QStringLiteral("messageText"));

    auto* buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(QDialogButtonBox::Ok);
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (request.helpId != 0) {
        // Help opens the topic and leaves the box open, so the button is
        // not given a role that would close it.
        m_helpButton = new QPushButton(tr("&Help"), this);
        // An auto-default button becomes the default while focused; with this off, Enter still
        // means OK when Help has the focus.
        m_helpButton->setAutoDefault(false);
        buttons->addButton(m_helpButton, QDialogButtonBox::ActionRole);
        connect(m_helpButton, &QPushButton::clicked, this, &MessageBoxDialog::OpenHelp);
    }

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // Ties the dialog to the layout's size hint: it grows with the text and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && m_request.helpId != 0) {
        OpenHelp();
        return;
    }
    // Other keys, and F1 without a help id, go to QDialog, which handles Enter and Escape.
    QDialog::keyPressEvent(event);
}

void MessageBoxDialog::OpenHelp() {
    ShowHelp(HelpContextForMessage(m_request.helpId));
}

} // namespace tw
