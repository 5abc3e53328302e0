// Pictures of the 3D view window for the documentation: view-cross.png (a
// cross product), view-rotation.png (a rotation turning a vector) and one
// of each geometry result drawn with what it means (view-from-to.png,
// view-from-to-opposite.png, view-project.png, view-reject.png,
// view-reflect-in-plane.png, view-look-at.png), with "@2x" before ".png"
// when the screen scales by 2 (QT_SCALE_FACTOR=2). The view has the focus,
// so the arrows' values show. Written only when TURNWISE_SCREENSHOT_DIR
// names a folder; skipped otherwise. docs/screenshots.sh makes them.
#include "ui/view/ViewWindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ViewScreenshots, CrossProductRotationAndGeometryResults) {
    const QString folder = qEnvironmentVariable("TURNWISE_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "TURNWISE_SCREENSHOT_DIR is not set";
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Shot {
        const char* name;
        ViewOperands operands;
    };
    const Shot shots[] = {
        {"view-cross", {"1 2 3", "4 5 6", "-3.00 6.00 -3.00"}},
        {"view-rotation", {"0 1 0 1.5707963267948966", "3 1 0", "0.0000 1.0000 -3.0000"}},
        {"view-from-to", {"1 0 0", "0 1 1", "0.00 -0.71 0.71 1.57", CalcOp::FromTo}},
        {"view-from-to-opposite", {"1 0 0", "-1 0 0", "0.00 0.00 1.00 3.14", CalcOp::FromTo}},
        {"view-project", {"3 4 5", "1 1 0", "3.50 3.50 0.00", CalcOp::Project}},
        {"view-reject", {"3 4 5", "1 1 0", "-0.50 0.50 5.00", CalcOp::Reject}},
        {"view-reflect-in-plane", {"1 2 3", "0 1 1", "1.00 -3.00 -2.00", CalcOp::ReflectInPlane}},
        {"view-look-at",
         {"1 1 0", "0 1 0", "0.357407 -0.862856 0.357407 1.717772", CalcOp::LookAt}},
    };
    for (const Shot& shot : shots) {
        CViewWindow window(nullptr);
        window.resize(720, 600);
        window.ShowOperands(shot.operands);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        window.View()->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.View()->hasFocus(); }));
        const QPixmap picture = window.grab();
        const QString scale = qApp->devicePixelRatio() > 1.5 ? QStringLiteral("@2x") : QString();
        const QString file =
            QDir(folder).filePath(QLatin1String(shot.name) + scale + QStringLiteral(".png"));
        EXPECT_TRUE(picture.save(file)) << file.toStdString();
    }
}

} // namespace
