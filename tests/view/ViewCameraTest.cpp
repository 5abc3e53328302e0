// The 3D view's projection: known points land where they should for known
// view angles, zooms and viewport shapes.
#include "ui/view/ViewCamera.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPixel = 1e-3;

// How far from the centre, in pixels, a point 1 off the line of sight at the
// origin's depth lands, when the viewport's smaller side is `side` pixels.
double OneUnitAcross(double side, double zoom = 1.0) {
    const double halfAngle = ViewCamera::kFieldOfView / 2 * std::numbers::pi / 180;
    return side / 2 * zoom / std::tan(halfAngle) / ViewCamera::kDistance;
}

void ExpectAt(const ViewCamera& camera, QVector3D point, QSizeF size, QPointF expected) {
    const QPointF at = camera.Project(point, size).point;
    EXPECT_NEAR(at.x(), expected.x(), kPixel) << point.x() << " " << point.y() << " " << point.z();
    EXPECT_NEAR(at.y(), expected.y(), kPixel) << point.x() << " " << point.y() << " " << point.z();
}

TEST(ViewCameraTest, KnownPointsLandWhereTheyShouldForKnownAngles) {
    const QSizeF square(400, 400);
    const double across = OneUnitAcross(400); // 130.83 pixels
    struct Case {
        float yaw, pitch;
        QVector3D point;
        QPointF expected;
    };
    const Case cases[] = {
        // Looking down -z from +z: x right, y up.
        {0, 0, {0, 0, 0}, {200, 200}},
        {0, 0, {1, 0, 0}, {200 + across, 200}},
        {0, 0, {0, 1, 0}, {200, 200 - across}},
        // From +x, looking down -x: -z is to the right, x on the line of sight.
        {90, 0, {0, 0, -1}, {200 + across, 200}},
        {90, 0, {1, 0, 0}, {200, 200}},
        {-90, 0, {0, 0, 1}, {200 + across, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
        ViewCamera camera;
        camera.SetAngles(c.yaw, c.pitch);
        camera.SetZoom(1);
        ExpectAt(camera, c.point, square, c.expected);
    }
}

TEST(ViewCameraTest, DepthGrowsAwayFromTheEyeAndNearerPointsSpreadWider) {
    ViewCamera camera;
    camera.SetAngles(0, 0);
    camera.SetZoom(1);
    const QSizeF size(400, 400);
    EXPECT_NEAR(camera.Project({0, 0, 0}, size).depth, ViewCamera::kDistance, 1e-5);
    EXPECT_NEAR(camera.Project({0, 0, 1}, size).depth, ViewCamera::kDistance - 1, 1e-5);
    EXPECT_NEAR(camera.Project({0, 0, -1}, size).depth, ViewCamera::kDistance + 1, 1e-5);
    // Perspective: the same offset one unit nearer lands farther out.
    EXPECT_GT(camera.Project({1, 0, 1}, size).point.x(), camera.Project({1, 0, 0}, size).point.x());
}

TEST(ViewCameraTest, TheSmallerSideOfTheViewportHoldsTheFieldOfView) {
    ViewCamera camera;
    camera.SetAngles(0, 0);
    camera.SetZoom(1);
    ExpectAt(camera, {0, 1, 0}, QSizeF(800, 400), {400, 200 - OneUnitAcross(400)});
    ExpectAt(camera, {1, 0, 0}, QSizeF(800, 400), {400 + OneUnitAcross(400), 200});
    ExpectAt(camera, {1, 0, 0}, QSizeF(400, 800), {200 + OneUnitAcross(400), 400});
    camera.SetZoom(2);
    ExpectAt(camera, {1, 0, 0}, QSizeF(400, 400), {200 + OneUnitAcross(400, 2), 200});
}

TEST(ViewCameraTest, AnglesAndZoomStayWithinTheirRanges) {
    ViewCamera camera;
    camera.SetAngles(190, 120);
    EXPECT_FLOAT_EQ(camera.Yaw(), -170);
    EXPECT_FLOAT_EQ(camera.Pitch(), ViewCamera::kMaxPitch);
    camera.Orbit(-20, -300);
    EXPECT_FLOAT_EQ(camera.Yaw(), 170);
    EXPECT_FLOAT_EQ(camera.Pitch(), -ViewCamera::kMaxPitch);
    camera.SetAngles(NAN, INFINITY); // kept as they were
    EXPECT_FLOAT_EQ(camera.Yaw(), 170);
    camera.SetZoom(0);
    EXPECT_FLOAT_EQ(camera.Zoom(), ViewCamera::kMinZoom);
    camera.SetZoom(1e9F);
    EXPECT_FLOAT_EQ(camera.Zoom(), ViewCamera::kMaxZoom);
    camera.SetZoom(NAN);
    EXPECT_FLOAT_EQ(camera.Zoom(), ViewCamera::kMaxZoom);
    camera.Reset();
    EXPECT_FLOAT_EQ(camera.Yaw(), ViewCamera::kDefaultYaw);
    EXPECT_FLOAT_EQ(camera.Pitch(), ViewCamera::kDefaultPitch);
    EXPECT_FLOAT_EQ(camera.Zoom(), ViewCamera::kDefaultZoom);
}

TEST(ViewCameraTest, FitShowsTheWholeBallFromAnyAngle) {
    const QSizeF size(300, 500);
    for (const float radius : {0.2F, 1.0F, 1.4F}) {
        for (const float yaw : {0.0F, 45.0F, 130.0F}) {
            ViewCamera camera;
            camera.SetAngles(yaw, 30);
            camera.FitRadius(radius);
            // The points of the ball's outline that come nearest the edges
            // lie within the viewport, and not far within it.
            double farthest = 0;
            for (const QVector3D direction :
                 {QVector3D(1, 0, 0), QVector3D(0, 1, 0), QVector3D(0, 0, 1), QVector3D(-1, 0, 0),
                  QVector3D(0, -1, 0), QVector3D(0, 0, -1)}) {
                const QPointF at = camera.Project(radius * direction, size).point;
                EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(at)) << radius << " " << yaw;
                farthest = std::max(farthest, std::abs(at.x() - 150) / 150);
            }
            EXPECT_GT(farthest, 0.6) << radius << " " << yaw;
        }
    }
}

} // namespace
