// The 3D view widget and its window: keyboard and mouse controls, the
// accessible name and description, hover labels, and the window's kept
// settings.
#include "ui/view/ViewWidget.h"
#include "ui/view/ScenePainter.h"
#include "ui/view/ViewWindow.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CameraState {
    float yaw, pitch, zoom;
};

CameraState StateOf(const ViewCamera& camera) {
    return {camera.Yaw(), camera.Pitch(), camera.Zoom()};
}

TEST(ViewWidgetTest, KeysOrbitZoomAndGoHome) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        CameraState expected;
    };
    const float yaw = ViewCamera::kDefaultYaw;
    const float pitch = ViewCamera::kDefaultPitch;
    const float step = CViewWidget::kOrbitStep;
    const float zoom = CViewWidget::kZoomStep;
    // clang-format off
    const Case cases[] = {
        {"left",        {Qt::Key_Left},                 {yaw - step, pitch, 1}},
        {"right twice", {Qt::Key_Right, Qt::Key_Right}, {yaw + 2 * step, pitch, 1}},
        {"up",          {Qt::Key_Up},                   {yaw, pitch + step, 1}},
        {"down",        {Qt::Key_Down},                 {yaw, pitch - step, 1}},
        {"plus",        {Qt::Key_Plus},                 {yaw, pitch, zoom}},
        {"equals",      {Qt::Key_Equal},                {yaw, pitch, zoom}},
        {"minus",       {Qt::Key_Minus},                {yaw, pitch, 1 / zoom}},
        {"home",        {Qt::Key_Left, Qt::Key_Up, Qt::Key_Plus, Qt::Key_Home}, {yaw, pitch, 1}},
        {"up to the top", std::vector<int>(30, Qt::Key_Up), {yaw, ViewCamera::kMaxPitch, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CViewWidget view;
        view.show();
        view.setFocus();
        int changes = 0;
        QObject::connect(&view, &CViewWidget::cameraChanged, [&] { ++changes; });
        for (const int key : c.keys) {
            QTest::keyClick(&view, static_cast<Qt::Key>(key));
        }
        const CameraState state = StateOf(view.Camera());
        EXPECT_FLOAT_EQ(state.yaw, c.expected.yaw);
        EXPECT_FLOAT_EQ(state.pitch, c.expected.pitch);
        EXPECT_FLOAT_EQ(state.zoom, c.expected.zoom);
        EXPECT_EQ(changes, static_cast<int>(c.keys.size()));
    }
}

TEST(ViewWidgetTest, KeysItDoesNotUseAreLeftToItsWindow) {
    CViewWidget view;
    view.show();
    QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_A);
    EXPECT_FLOAT_EQ(view.Camera().Yaw(), ViewCamera::kDefaultYaw);
}

TEST(ViewWidgetTest, DraggingOrbitsAndTheWheelZooms) {
    CViewWidget view;
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(140, 80));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(140, 80));
    EXPECT_FLOAT_EQ(view.Camera().Yaw(), ViewCamera::kDefaultYaw - 40 * CViewWidget::kDragDegrees);
    EXPECT_FLOAT_EQ(view.Camera().Pitch(),
                    ViewCamera::kDefaultPitch - 20 * CViewWidget::kDragDegrees);

    QWheelEvent wheel(QPointF(200, 150), view.mapToGlobal(QPointF(200, 150)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_FLOAT_EQ(view.Camera().Zoom(), CViewWidget::kZoomStep);
}

TEST(ViewWidgetTest, IsFocusableAndTellsScreenReadersWhatIsDrawn) {
    CViewWidget view;
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(view.accessibleName(), "3D view");
    EXPECT_EQ(view.accessibleDescription(), "A empty, B empty, Result empty; rotation: none");
    view.SetScene(BuildScene({"1 2 3", "4 5 6", "-3 6 -3"}));
    EXPECT_EQ(view.accessibleDescription(),
              "A = (1, 2, 3), B = (4, 5, 6), Result = (-3, 6, -3); rotation: none");
}

TEST(ViewWidgetTest, PointingAtAnArrowPicksIt) {
    CViewWidget view;
    view.resize(500, 400);
    view.SetScene(BuildScene({"1 0 0", "0 1 0", ""}));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int index = 0; index < 2; ++index) {
        const QPointF tip =
            view.Camera()
                .Project(QVector3D(static_cast<float>(view.Scene().arrows[index].tip.x),
                                   static_cast<float>(view.Scene().arrows[index].tip.y),
                                   static_cast<float>(view.Scene().arrows[index].tip.z)),
                         view.size())
                .point;
        QTest::mouseMove(&view, tip.toPoint());
        EXPECT_EQ(view.HoveredArrow(), index);
    }
    QTest::mouseMove(&view, QPoint(5, 395));
    EXPECT_EQ(view.HoveredArrow(), -1);
}

TEST(ViewWindowTest, KeepsItsViewAndPlaceButNotAPlaceOffEveryScreen) {
    CViewWindow window(nullptr);
    ViewSettings kept;
    kept.left = 40;
    kept.top = 50;
    kept.width = 500;
    kept.height = 420;
    kept.yaw = -100;
    kept.pitch = 45;
    kept.zoom = 250;
    window.ApplySettings(kept);
    ViewSettings now = window.CurrentSettings();
    EXPECT_EQ(now, kept);

    CViewWindow away(nullptr);
    const QPoint first = away.pos();
    ViewSettings offScreen = kept;
    offScreen.left = -100000;
    offScreen.top = -100000;
    away.ApplySettings(offScreen);
    EXPECT_EQ(away.pos(), first);
    EXPECT_EQ(away.CurrentSettings().yaw, -100); // the view is still taken
}

TEST(ViewWindowTest, FitButtonFramesTheSceneKeepingTheAngles) {
    CViewWindow window(nullptr);
    window.ShowOperands({"1 2 3", "", ""});
    window.View()->SetCamera([] {
        ViewCamera camera;
        camera.SetAngles(10, -20);
        camera.SetZoom(7);
        return camera;
    }());
    auto* fit = window.findChild<QPushButton*>();
    ASSERT_NE(fit, nullptr);
    ASSERT_EQ(fit->text(), "&Fit");
    fit->click();
    EXPECT_FLOAT_EQ(window.View()->Camera().Yaw(), 10);
    EXPECT_FLOAT_EQ(window.View()->Camera().Pitch(), -20);
    EXPECT_LT(window.View()->Camera().Zoom(), 2);
}

} // namespace
