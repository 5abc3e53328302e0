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

MessageBoxDialog::MessageBoxDialog(const MessageBoxRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      request(request) {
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
    okButton = buttons->addButton(QDialogButtonBox::Ok);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (request.helpId != 0) {
        // Help opens the topic and leaves the box open, so the button is
        // not given a role that would close it.
        helpButton = new QPushButton(tr("&Help"), this);
        helpButton->setAutoDefault(false);
        buttons->addButton(helpButton, QDialogButtonBox::ActionRole);
        connect(helpButton, &QPushButton::clicked, this, &MessageBoxDialog::OpenHelp);
    }

    auto* body = new QHBoxLayout;
    body->addWidget(icon);
    body->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && request.helpId != 0) {
        OpenHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageBoxDialog::OpenHelp() {
    ShowHelp(HelpContextForMessage(request.helpId));
}

} // namespace tw
