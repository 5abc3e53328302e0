// Pictures of the 3D view window for the documentation: view-cross.png (a
// cross product) and view-rotation.png (a rotation turning a vector), with
// "@2x" before ".png" when the screen scales by 2 (QT_SCALE_FACTOR=2). The
// view has the focus, so the arrows' values show. Written only when
// TURNWISE_SCREENSHOT_DIR names a folder; skipped otherwise.
// docs/screenshots.sh makes them.
#include "ui/view/ViewWindow.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ViewScreenshots, CrossProductAndRotation) {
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
