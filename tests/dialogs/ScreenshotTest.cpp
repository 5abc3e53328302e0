// Pictures of the pages and boxes for the documentation, with "@2x" before
// ".png" when the screen scales by 2 (QT_SCALE_FACTOR=2). Written only when
// TURNWISE_SCREENSHOT_DIR names a folder; skipped otherwise.
// docs/screenshots.sh makes them.
#include "ModalDriver.h"

#include "ui/PageTabs.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/ConvertDlg.h"
#include "ui/dialogs/IdentifyDlg.h"
#include "ui/dialogs/ReflectDlg.h"

#include "engine/CalcSettings.h"
#include "engine/Identify.h"
#include "platform/Help.h"
#include "platform/TemplateBuilder.h"
#include "res/help/HelpTopics.h"
#include "res/templates/AboutTemplate.h"
#include "res/templates/MainWindowTemplate.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using fixture::OnNextModal;

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        folder = qEnvironmentVariable("TURNWISE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            GTEST_SKIP() << "TURNWISE_SCREENSHOT_DIR is not set";
        }
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    // Saves `widget` as `name`.png.
    void Save(QWidget& widget, const char* name) {
        const QPixmap picture = widget.grab();
        const QString scale = qApp->devicePixelRatio() > 1.5 ? QStringLiteral("@2x") : QString();
        const QString path =
            QDir(folder).filePath(QString::fromUtf8(name) + scale + QStringLiteral(".png"));
        EXPECT_TRUE(picture.save(path)) << path.toStdString();
    }

    QString folder;
};

TEST_F(Screenshots, Pages) {
    // The tab control at the size the main window gives it.
    const tw::DialogTemplate& mainWindow = res::mainwindow::kTemplate;
    const tw::DialogUnits units = tw::DialogUnits::ForFont(tw::TemplateFont(mainWindow));
    QWidget window;
    window.setFont(tw::TemplateFont(mainWindow));
    auto* tabControl = new QTabWidget(&window);
    const tw::ControlRow* row = nullptr;
    for (const tw::ControlRow& each : mainWindow.rows) {
        row = each.id == res::mainwindow::kTabs ? &each : row;
    }
    ASSERT_NE(row, nullptr);
    tabControl->setGeometry(0, 0, units.ToPixelsX(row->width), units.ToPixelsY(row->height));
    window.resize(tabControl->size());
    CPageTabs tabs;
    tabs.SetUp(tabControl);
    window.show();

    const char* names[] = {"page-vectors", "page-scalars", "page-rotations", "page-forms",
                           "page-geometry"};
    for (int index = 0; index < static_cast<int>(std::size(names)); ++index) {
        tabControl->setCurrentIndex(index);
        Save(*tabControl, names[index]);
    }
}

TEST_F(Screenshots, Boxes) {
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();

    ResetReflectDialog();
    OnNextModal([&](QDialog& dialog) {
        auto& reflect = static_cast<CReflectDlg&>(dialog);
        QTest::mouseClick(reflect.GetDlgItem(1030), Qt::LeftButton);
        QTest::mouseClick(reflect.GetDlgItem(1032), Qt::LeftButton);
        Save(reflect, "reflect-dialog");
        QTest::keyClick(&reflect, Qt::Key_Escape);
    });
    AskReflectAxesByDialog(&owner);
    ResetReflectDialog();

    CalcSettings conversion;
    conversion.precision = 4;
    conversion.convertFrom = "unity";
    conversion.convertTo = "ros";
    conversion.convertKind = "quaternion";
    CConvertDlg convert(conversion, "0.2 0.3 0.1 0.927", &owner);
    OnNextModal([&](QDialog& dialog) {
        Save(dialog, "convert-dialog");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    convert.DoModal();

    // Unity's quarter turn about up, as its quaternion and its Euler angles.
    CIdentifyDlg identify(
        IdentifyTexts("0 0.7071068 0 0.7071068", "0 90 0", kIdentifyDefaultTolerance).lines,
        &owner);
    OnNextModal([&](QDialog& dialog) {
        Save(dialog, "identify-dialog");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    identify.DoModal();

    OnNextModal([&](QDialog& about) {
        Save(about, "about-box");
        OnNextModal([&](QDialog& credits) {
            Save(credits, "credits-box");
            QTest::keyClick(&credits, Qt::Key_Escape);
        });
        QTest::mouseClick(static_cast<CAboutDlg&>(about).GetDlgItem(res::about::kLogo),
                          Qt::LeftButton);
        QTest::keyClick(&about, Qt::Key_Escape);
    });
    ShowAboutBox(&owner);
}

// The help window on an operation's topic, as its error box opens it.
TEST_F(Screenshots, HelpWindow) {
    tw::SetHelpTopics(res::HelpTopicTable());
    tw::ShowHelp(tw::HelpContextForMessage(3014));
    QWidget* help = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && qobject_cast<QTextBrowser*>(widget) != nullptr) {
            help = widget;
        }
    }
    ASSERT_NE(help, nullptr);
    Save(*help, "help-window");
    tw::CloseHelp();
}

} // namespace
