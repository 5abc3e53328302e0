// The 3D view's camera: it orbits the origin at a fixed distance, looking at
// it, with y up; zoom narrows the field of view, so no point of the scene
// ever comes behind the camera. Projects scene points to a viewport.
#pragma once

#include "ui/view/ViewSettings.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QSizeF>
#include <QVector3D>
#include <QVector4D>

class ViewCamera {
public:
    static constexpr float kDefaultYaw = static_cast<float>(kDefaultViewYaw);
    static constexpr float kDefaultPitch = static_cast<float>(kDefaultViewPitch);
    static constexpr float kDefaultZoom = static_cast<float>(kDefaultViewZoom) / 100.0F;
    static constexpr float kMaxPitch = 89.0F;
    static constexpr float kMinZoom = 0.1F;
    static constexpr float kMaxZoom = 100.0F;
    // From the origin; the scene lies within about 1.4 of it.
    static constexpr float kDistance = 5.0F;
    // Seen across the smaller side of the viewport at zoom 1.
    static constexpr float kFieldOfView = 30.0F;

    float Yaw() const { return m_yaw; }
    float Pitch() const { return m_pitch; }
    float Zoom() const { return m_zoom; }

    // Yaw is kept within (-180, 180], pitch within ±89 and zoom within 0.1..100.
    void SetAngles(float yaw, float pitch);
    void SetZoom(float zoom);
    void Orbit(float yawBy, float pitchBy);
    void ZoomBy(float factor);
    void Reset();
    // The zoom that shows a ball of `radius` about the origin whole, with a
    // margin, whatever the angles.
    void FitRadius(float radius);

    // Where the eye is, in scene coordinates.
    QVector3D Eye() const;
    // Scene to clip coordinates for a viewport of `size`.
    QMatrix4x4 Matrix(QSizeF size) const;

    struct Projected {
        QPointF point; // in the viewport, y down
        float depth;   // distance from the eye along the view direction
    };
    // Where scene point `p` lands in a viewport of `size`.
    Projected Project(const QVector3D& p, QSizeF size) const;
    // The same through `matrix`, Matrix(size) computed once for many points.
    static Projected Project(const QMatrix4x4& matrix, const QVector3D& p, QSizeF size);

private:
    float m_yaw = kDefaultYaw;
    float m_pitch = kDefaultPitch;
    float m_zoom = kDefaultZoom;
};
