#include "ui/view/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kNear = 0.1F;
constexpr float kFar = 100.0F;
constexpr float kFullCircle = 360.0F;
constexpr float kHalfCircle = 180.0F;
constexpr float kFitMargin = 1.1F;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / kHalfCircle;
}

float Degrees(float radians) {
    return radians * kHalfCircle / std::numbers::pi_v<float>;
}

} // namespace

void ViewCamera::SetAngles(float yaw, float pitch) {
    if (std::isfinite(yaw)) {
        yaw = std::remainder(yaw, kFullCircle);
        m_yaw = yaw == -kHalfCircle ? kHalfCircle : yaw;
    }
    if (std::isfinite(pitch)) {
        m_pitch = std::clamp(pitch, -kMaxPitch, kMaxPitch);
    }
}

void ViewCamera::SetZoom(float zoom) {
    if (std::isfinite(zoom)) {
        m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    }
}

void ViewCamera::Orbit(float yawBy, float pitchBy) {
    SetAngles(m_yaw + yawBy, m_pitch + pitchBy);
}

void ViewCamera::ZoomBy(float factor) {
    SetZoom(m_zoom * factor);
}

void ViewCamera::Reset() {
    m_yaw = kDefaultYaw;
    m_pitch = kDefaultPitch;
    m_zoom = kDefaultZoom;
}

void ViewCamera::FitRadius(float radius) {
    if (!(radius > 0.0F)) {
        return;
    }
    // The ball fills the field of view when its radius is distance × sin of
    // half the view angle; zoom narrows the angle's tangent.
    const float needed = std::asin(std::min(1.0F, radius * kFitMargin / kDistance));
    SetZoom(std::tan(Radians(kFieldOfView / 2)) / std::tan(needed));
}

QVector3D ViewCamera::Eye() const {
    const float yaw = Radians(m_yaw);
    const float pitch = Radians(m_pitch);
    return kDistance * QVector3D(std::cos(pitch) * std::sin(yaw), std::sin(pitch),
                                 std::cos(pitch) * std::cos(yaw));
}

QMatrix4x4 ViewCamera::Matrix(QSizeF size) const {
    const float width = std::max(1.0F, static_cast<float>(size.width()));
    const float height = std::max(1.0F, static_cast<float>(size.height()));
    const float aspect = width / height;
    // The field of view spans the smaller side; QMatrix4x4 takes the
    // vertical one.
    float halfTangent = std::tan(Radians(kFieldOfView / 2)) / m_zoom;
    if (aspect < 1.0F) {
        halfTangent /= aspect;
    }
    QMatrix4x4 matrix;
    matrix.perspective(2.0F * Degrees(std::atan(halfTangent)), aspect, kNear, kFar);
    matrix.lookAt(Eye(), QVector3D(0, 0, 0), QVector3D(0, 1, 0));
    return matrix;
}

ViewCamera::Projected ViewCamera::Project(const QVector3D& p, QSizeF size) const {
    return Project(Matrix(size), p, size);
}

ViewCamera::Projected ViewCamera::Project(const QMatrix4x4& matrix, const QVector3D& p,
                                          QSizeF size) {
    const QVector4D clip = matrix * QVector4D(p, 1.0F);
    // The clip w of a perspective projection is the depth in front of the eye.
    const float w = clip.w();
    const double x = (clip.x() / w + 1.0) * size.width() / 2;
    const double y = (1.0 - clip.y() / w) * size.height() / 2;
    return {QPointF(x, y), w};
}
