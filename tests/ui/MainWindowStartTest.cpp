// What the window shows when it opens with the stored settings, and how the
// settings come back out.
#include "MainWindowFixture.h"

#include "res/help/HelpTopics.h"

#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMenu>
#include <QTabWidget>
#include <QWindow>

namespace mainwindow_test {
namespace {

bool StaysOnTop(QWidget& widget) {
    const bool widgetFlag = widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    QWindow* native = widget.windowHandle();
    EXPECT_TRUE(native == nullptr ||
                native->flags().testFlag(Qt::WindowStaysOnTopHint) == widgetFlag);
    return widgetFlag;
}

TEST_F(MainWindowTest, OpensShowingTheStoredSettings) {
    struct Case {
        int precision, angleType, onTop;
        const char* precisionBox;
        const char* precisionText; // before the first exchange
        bool radians, degrees, onTopDown;
        int heldOnTop; // what GetSettings gives back
    };
    const Case cases[] = {
        {2, 0, 0, "2", "2", true, false, false, 0},   {15, 0, 0, "9", "15", true, false, false, 0},
        {-3, 0, 0, "0", "-3", true, false, false, 0}, {2, 1, 0, "2", "2", false, true, false, 0},
        {2, 7, 0, "2", "2", false, false, false, 0},  {2, 0, 5, "2", "2", true, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.precision << '/' << c.angleType << '/' << c.onTop);
        CTurnwiseDlg w; // a fresh window per case
        w.SetSettings(c.precision, c.angleType, c.onTop);
        QTimer::singleShot(0, &w, [&] {
            auto edit = [&](int id) { return w.GetDlgItemAs<QLineEdit>(id); };
            auto button = [&](int id) { return w.GetDlgItemAs<QAbstractButton>(id); };
            EXPECT_EQ(edit(kPrecision)->text(), c.precisionBox);
            EXPECT_EQ(w.PrecisionText(), c.precisionText);
            EXPECT_EQ(button(kRadians)->isChecked(), c.radians);
            EXPECT_EQ(button(kDegrees)->isChecked(), c.degrees);
            EXPECT_EQ(button(kOnTop)->isChecked(), c.onTopDown);
            EXPECT_EQ(StaysOnTop(w), c.onTopDown);
            EXPECT_EQ(w.focusWidget(), edit(kInputA));
            for (int id : {kInputA, kInputB, kResult}) {
                EXPECT_EQ(edit(id)->text(), "");
            }
            w.done(QDialog::Rejected);
        });
        w.DoModal();
        int precision = 0, angleType = 0, onTop = 0;
        w.GetSettings(precision, angleType, onTop);
        EXPECT_EQ(precision, c.precision);
        EXPECT_EQ(angleType, c.angleType);
        EXPECT_EQ(onTop, c.heldOnTop);
    }
}

TEST_F(MainWindowTest, AnAngleOfNeitherUnitReadsAsMinusOneAtTheFirstExchange) {
    window.SetSettings(2, 7, 0);
    Open([&] {
        Type(kInputA, "0.5");
        Post(CalcOp::Sin, true); // -1 counts as degrees
        EXPECT_EQ(Text(kResult), "30");
    });
    int precision = 0, angleType = 0, onTop = 0;
    window.GetSettings(precision, angleType, onTop);
    EXPECT_EQ(angleType, -1);
}

TEST_F(MainWindowTest, TheWindowIsBuiltFromItsTemplate) {
    EXPECT_EQ(window.windowTitle(), "Turnwise");
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()); // not resizable
    for (const tw::ControlRow& row : kTemplate.rows) {
        if (row.id != tw::kIdNone) {
            EXPECT_NE(window.GetDlgItem(row.id), nullptr) << row.id;
        }
    }
    for (int id : {kPasteA, kPasteB, kCopyResult, kMoveToA, kMoveToB, kSwap}) {
        EXPECT_FALSE(Button(id)->icon().isNull()) << id;
    }
    Open([&] {
        EXPECT_FALSE(window.windowIcon().isNull());
        // Every character operands and results hold is drawn one width, so
        // values line up: measured, as some monospace fonts claim no fixed
        // pitch.
        for (int id : {kInputA, kInputB, kResult}) {
            const QFontMetricsF metrics(Edit(id)->font());
            for (QChar ch : QStringLiteral("0123456789-.eE infa")) {
                EXPECT_EQ(metrics.horizontalAdvance(ch), metrics.horizontalAdvance(u'0'))
                    << id << " '" << QString(ch).toStdString() << "' in "
                    << QFontInfo(Edit(id)->font()).family().toStdString();
            }
        }
        EXPECT_EQ(Edit(kPrecision)->font(), window.font());
        EXPECT_NE(window.GetDlgItemAs<QTabWidget>(kTabs), nullptr);
    });
}

TEST_F(MainWindowTest, AlwaysOnTopFollowsTheButtonAndKeepsTheWindowOpen) {
    Open([&] {
        Click(kOnTop);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(StaysOnTop(window));
        int precision = 0, angleType = 0, onTop = 0;
        window.GetSettings(precision, angleType, onTop);
        EXPECT_EQ(onTop, 1);

        Click(kOnTop);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(StaysOnTop(window));
    });
}

TEST_F(MainWindowTest, HelpButtonAndF1OpenTheWindowsTopic) {
    tw::SetHelpTopics(res::HelpTopicTable());
    Open([&] {
        Click(kHelp);
        QTest::keyClick(Edit(kInputA), Qt::Key_F1);
    });
    ASSERT_EQ(helps.size(), 2u);
    for (const HelpRequest& help : helps) {
        EXPECT_EQ(help.context, 0x20066u);
    }
}

TEST_F(MainWindowTest, AboutOpensFromTheButtonAndFromTheBackgroundMenu) {
    int opened = 0;
    window.SetAboutOpener([&] { ++opened; });
    Open([&] {
        Click(kAbout);
        EXPECT_EQ(opened, 1);

        // A right click on the window's background offers the About item.
        const QPoint background(window.width() / 2, window.height() - 2);
        ASSERT_EQ(window.childAt(background), nullptr);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, background,
                                     window.mapToGlobal(background));
        QApplication::sendEvent(&window, &rightClick);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 3); // About, History, 3D view
        EXPECT_EQ(menu->actions().front()->text(), "&About Turnwise...");
        menu->actions().front()->trigger();
        menu->close();
        EXPECT_EQ(opened, 2);
    });
}

} // namespace
} // namespace mainwindow_test
