#include "ui/dialogs/IdentifyDlg.h"

#include "engine/Identify.h"
#include "platform/Help.h"
#include "res/help/HelpTopics.h"
#include "res/templates/IdentifyTemplate.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

namespace {

using namespace res::identify;

std::vector<tw::ControlTip> Tips() {
    return {
        {kMatches, "Each pair of readings, one of A and one of B, under which A and B are the "
                   "same rotation: the named tools' own forms first."},
        {kCopy, "Copy every line to the clipboard."},
        {kClose, "Close the list."},
    };
}

} // namespace

CIdentifyDlg::CIdentifyDlg(const std::vector<std::string>& lines, QWidget* parent)
    : tw::TemplateDialog(kTemplate, parent), m_tips(Tips()) {
    auto* list = GetDlgItemAs<QListWidget>(kMatches);
    for (const std::string& line : lines) {
        list->addItem(QString::fromStdString(line));
    }
    if (lines.empty()) {
        list->addItem(QString::fromUtf8(kIdentifyNoMatch.data(),
                                        static_cast<qsizetype>(kIdentifyNoMatch.size())));
    }
    list->setCurrentRow(0);
    // Screen readers name the list by the label tied to it; the label's
    // mnemonic reaches the list from the keyboard.
    GetDlgItemAs<QLabel>(kMatchesLabel)->setBuddy(list);
    OnClicked(kCopy, [this] { QGuiApplication::clipboard()->setText(ListedText()); });
    m_tips.Install(Controls(), this);
}

QString CIdentifyDlg::ListedText() const {
    const auto* list = GetDlgItemAs<QListWidget>(kMatches);
    QString text;
    for (int row = 0; row < list->count(); ++row) {
        text += list->item(row)->text() + QLatin1Char('\n');
    }
    return text;
}

bool CIdentifyDlg::OnInitDialog() {
    tw::TemplateDialog::OnInitDialog();
    adjustPosition(parentWidget());
    return true;
}

void CIdentifyDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        tw::ShowHelp(res::kIdentifyHelpContext);
        event->accept();
        return;
    }
    tw::TemplateDialog::keyPressEvent(event);
}
