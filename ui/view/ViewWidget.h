// The 3D view itself: a focusable widget that draws the scene and orbits
// and zooms it by mouse and keyboard. Arrow keys orbit, + and - zoom, Home
// goes back to the first view. Its accessible name is "3D view" and its
// accessible description says what is drawn.
#pragma once

#include "ui/view/ViewCamera.h"
#include "ui/view/ViewScene.h"

#include <QPoint>
#include <QWidget>

class CViewWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr float kOrbitStep = 5.0F;   // degrees a key press turns
    static constexpr float kZoomStep = 1.25F;   // factor a key press zooms
    static constexpr float kDragDegrees = 0.5F; // degrees a dragged pixel turns

    explicit CViewWidget(QWidget* parent = nullptr);

    void SetScene(ViewScene scene);
    const ViewScene& Scene() const { return m_scene; }

    const ViewCamera& Camera() const { return m_camera; }
    void SetCamera(const ViewCamera& camera);
    // Frames everything drawn, keeping the angles.
    void Fit();
    // Back to the first angles and zoom.
    void ResetView();

    // The arrow whose value is shown because the pointer is on it, or -1.
    int HoveredArrow() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cameraChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CameraMoved();
    void SetHovered(int arrow);

    ViewScene m_scene;
    ViewCamera m_camera;
    int m_hovered = -1;
    bool m_dragging = false;
    QPoint m_lastDrag;
};
