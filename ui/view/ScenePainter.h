// Draws a scene of the 3D view with QPainter: the grid on the ground plane,
// the axes, the arrows, the rotations' axes and arcs and the turned paths,
// in painter's order (farthest first), then the labels and the captions. The
// same code draws the window, PNG and SVG pictures.
#pragma once

#include "ui/view/ViewCamera.h"
#include "ui/view/ViewScene.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

class QPainter;

struct SceneStyle {
    QFont font;
    int hoveredArrow = -1;   // the arrow whose value is shown, or -1
    bool showValues = false; // every arrow's value shown (the view has the focus)
};

// Draws `scene` seen by `camera` into `target`.
void PaintScene(QPainter& painter, const QRectF& target, const ViewScene& scene,
                const ViewCamera& camera, const SceneStyle& style);

// The arrow drawn at or near `point` of a viewport of `size`, or -1.
int ArrowAt(QPointF point, QSizeF size, const ViewScene& scene, const ViewCamera& camera);

// The radius of the ball about the origin that holds everything drawn.
float SceneRadius(const ViewScene& scene);
