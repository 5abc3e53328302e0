// The windows that keep their place, the 3D view and the history window,
// opened by the program over stored places at their extremes: they open on
// the screen, never larger than its available area, and what is written
// back opens the same way again.
#include "AppFixture.h"
#include "ui/HistoryWindow.h"
#include "ui/view/ViewWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <climits>

namespace app_test {
namespace {

QRect Area() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// One window that keeps its place: the prefix of its settings and how it is
// opened and found.
struct KeepingWindow {
    const char* prefix;
    QKeySequence open;
    std::function<QWidget*(CTurnwiseDlg&)> find;
};

const KeepingWindow kWindows[] = {
    {"View", QKeySequence(Qt::Key_F3),
     [](CTurnwiseDlg& window) -> QWidget* { return window.View().Window(); }},
    {"History", QKeySequence(Qt::CTRL | Qt::Key_H),
     [](CTurnwiseDlg& window) -> QWidget* { return window.findChild<CHistoryWindow*>(); }},
};

QString Key(const KeepingWindow& kept, const char* name) {
    return QString::fromUtf8(kept.prefix) + QString::fromUtf8(name);
}

TEST_F(AppTest, StoredPlacesAtTheirExtremesOpenOnTheScreen) {
    const QRect area = Area();
    const int right = area.left() + area.width();
    struct Case {
        const char* what;
        int left, top, width, height;
        bool taken; // else the window opens at its first place
    };
    // clang-format off
    const Case cases[] = {
        {"fits",               area.left() + 20, area.top() + 30, 500, 400, true},
        {"huge size",          area.left(), area.top(), INT_MAX, INT_MAX, true},
        {"huge width",         area.left() + 10, area.top() + 10, 100000, 300, true},
        {"huge place",         INT_MAX, INT_MAX, 500, 400, false},
        {"huge place and size", INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
        {"least place",        INT_MIN, INT_MIN, INT_MAX, INT_MAX, false},
        {"negative size",      area.left() + 10, area.top() + 10, -500, -400, false},
        {"above the screen",   area.left() + 10, area.top() - 300, 500, 400, false},
        {"1 pixel on",         right - 1, area.top() + 10, 500, 400, false},
        {"48 pixels on",       right - 48, area.top() + 10, 500, 400, true},
    };
    // clang-format on
    for (const KeepingWindow& kept : kWindows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kept.prefix) + ": " + c.what);
            const DataHome home;
            StoreRecord record;
            record.values = {{Key(kept, "Left"), c.left},
                             {Key(kept, "Top"), c.top},
                             {Key(kept, "Width"), c.width},
                             {Key(kept, "Height"), c.height}};
            QRect shown;
            Run(record, [&](CTurnwiseDlg& window) {
                QTest::keySequence(window.GetDlgItemAs<QLineEdit>(kInputA), kept.open);
                QWidget* opened = kept.find(window);
                ASSERT_NE(opened, nullptr);
                ASSERT_TRUE(opened->isVisible());
                shown = QRect(opened->pos(), opened->size());
                Click(window, kExit);
            });
            EXPECT_LE(shown.width(), area.width());
            EXPECT_LE(shown.height(), area.height());
            if (c.taken) {
                EXPECT_EQ(shown.topLeft(), QPoint(c.left, c.top));
                EXPECT_EQ(shown.width(), std::min(c.width, area.width()));
                EXPECT_EQ(shown.height(), std::min(c.height, area.height()));
            } else {
                EXPECT_TRUE(area.contains(shown)) << shown.x() << ", " << shown.y();
            }
            // What is written back is what was shown.
            EXPECT_EQ(QRect(record.values[Key(kept, "Left")], record.values[Key(kept, "Top")],
                            record.values[Key(kept, "Width")], record.values[Key(kept, "Height")]),
                      shown);
        }
    }
}

// Opened for the first time, the 3D view stands beside the main window where
// there is room and is moved onto the screen where there is not.
TEST_F(AppTest, TheViewFirstOpensOnTheScreen) {
    const QRect area = Area();
    for (const double across : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(across);
        StoreRecord record;
        Run(record, [&](CTurnwiseDlg& window) {
            // The main window at the left, in the middle or at the right.
            const int room = area.width() - window.frameGeometry().width();
            window.move(area.left() + static_cast<int>(across * std::max(0, room)), area.top());
            QTest::keyClick(window.GetDlgItemAs<QLineEdit>(kInputA), Qt::Key_F3);
            CViewWindow* view = window.View().Window();
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(area.contains(view->frameGeometry()))
                << view->x() << ", " << view->y() << ", " << view->width() << " x "
                << view->height();
            const int gap = std::max(view->frameGeometry().left() - window.frameGeometry().right(),
                                     window.frameGeometry().left() - view->frameGeometry().right());
            if (area.width() >=
                window.frameGeometry().width() + view->frameGeometry().width() + 16) {
                EXPECT_GE(gap, 16); // beside it, not over it
            }
            Click(window, kExit);
        });
    }
}

} // namespace
} // namespace app_test
