#include "ui/view/ViewWidget.h"

#include "ui/view/SceneDescription.h"
#include "ui/view/ScenePainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr int kWheelStep = 120; // one notch of a common mouse wheel
constexpr int kPreferredWidth = 640;
constexpr int kPreferredHeight = 480;
constexpr int kSmallestSide = 160;

} // namespace

CViewWidget::CViewWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("3D view"));
    setAccessibleDescription(QString::fromStdString(DescribeScene(m_scene)));
}

void CViewWidget::SetScene(ViewScene scene) {
    m_scene = std::move(scene);
    m_hovered = -1;
    setAccessibleDescription(QString::fromStdString(DescribeScene(m_scene)));
    update();
}

void CViewWidget::SetCamera(const ViewCamera& camera) {
    m_camera = camera;
    CameraMoved();
}

void CViewWidget::Fit() {
    m_camera.FitRadius(SceneRadius(m_scene));
    CameraMoved();
}

void CViewWidget::ResetView() {
    m_camera.Reset();
    CameraMoved();
}

QSize CViewWidget::sizeHint() const {
    return {kPreferredWidth, kPreferredHeight};
}

QSize CViewWidget::minimumSizeHint() const {
    return {kSmallestSide, kSmallestSide};
}

void CViewWidget::CameraMoved() {
    update();
    emit cameraChanged();
}

void CViewWidget::SetHovered(int arrow) {
    if (arrow != m_hovered) {
        m_hovered = arrow;
        update();
    }
}

void CViewWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    SceneStyle style;
    style.font = font();
    style.hoveredArrow = m_hovered;
    style.showValues = hasFocus();
    PaintScene(painter, rect(), m_scene, m_camera, style);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Base);
        this->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CViewWidget::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        m_camera.Orbit(-kOrbitStep, 0);
        break;
    case Qt::Key_Right:
        m_camera.Orbit(kOrbitStep, 0);
        break;
    case Qt::Key_Up:
        m_camera.Orbit(0, kOrbitStep);
        break;
    case Qt::Key_Down:
        m_camera.Orbit(0, -kOrbitStep);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        m_camera.ZoomBy(kZoomStep);
        break;
    case Qt::Key_Minus:
        m_camera.ZoomBy(1.0F / kZoomStep);
        break;
    case Qt::Key_Home:
        m_camera.Reset();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    CameraMoved();
}

void CViewWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_lastDrag = event->position().toPoint();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CViewWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (m_dragging) {
        const QPoint moved = at - m_lastDrag;
        m_lastDrag = at;
        // Dragging right turns the scene with the pointer: the eye goes the
        // other way.
        m_camera.Orbit(-kDragDegrees * static_cast<float>(moved.x()),
                       kDragDegrees * static_cast<float>(moved.y()));
        CameraMoved();
        return;
    }
    SetHovered(ArrowAt(event->position(), size(), m_scene, m_camera));
}

void CViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void CViewWidget::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y();
    if (notches == 0) {
        event->ignore();
        return;
    }
    m_camera.ZoomBy(std::pow(kZoomStep, static_cast<float>(notches) / kWheelStep));
    event->accept();
    CameraMoved();
}

void CViewWidget::leaveEvent(QEvent* event) {
    SetHovered(-1);
    QWidget::leaveEvent(event);
}

void CViewWidget::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void CViewWidget::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}
