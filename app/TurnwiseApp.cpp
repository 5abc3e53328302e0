#include "app/TurnwiseApp.h"

#include "app/Settings.h"
#include "app/TerminationSignals.h"
#include "platform/Help.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "res/help/HelpTopics.h"
#include "ui/TurnwiseDlg.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>

namespace {

constexpr const char* kMaker = "quillfen";
constexpr const char* kSaveFailedText = "Could not save settings!";

// Closes `window` as its close box would, closing first any menu or box open
// over it, so the program ends the ordinary way.
void CloseAsByCloseBox(QWidget& window) {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(widget);
        if (box != nullptr && box != &window && box->isVisible() && box->isModal()) {
            box->reject();
        }
    }
    window.close();
}

} // namespace

CTurnwiseApp::CTurnwiseApp(std::unique_ptr<tw::ProfileStore> store)
    : profileStore(std::move(store)) {}

QString CTurnwiseApp::ApplicationName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void CTurnwiseApp::UseSettingsFile(const QString& maker) {
    profileStore = std::make_unique<tw::IniProfileStore>(
        tw::IniProfileStore::DefaultPath(maker, ApplicationName()));
}

bool CTurnwiseApp::InitInstance() {
    tw::SetHelpTopics(res::HelpTopicTable());
    if (profileStore == nullptr) {
        UseSettingsFile(QString::fromUtf8(kMaker));
    }

    CTurnwiseDlg window;
    window.UseStandardDialogs();
    tw::SetMainWindow(&window);
    // A session ending or Ctrl+C closes the window like its close box, so
    // the settings below are still written.
    const TerminationSignals terminationSignals([&window] { CloseAsByCloseBox(window); });

    const Settings stored = ReadSettings(*profileStore);
    window.SetSettings(stored.precision, stored.angleType, stored.onTop);
    window.DoModal();

    Settings held;
    window.GetSettings(held.precision, held.angleType, held.onTop);
    if (!WriteSettings(*profileStore, held)) {
        tw::ShowMessageBox(QString::fromUtf8(kSaveFailedText), 0);
    }
    tw::SetMainWindow(nullptr);
    return false;
}
