// Saves the 3D view as a picture file: PNG, or SVG when the name ends in
// ".svg". The file is written whole or not at all (a failed save leaves any
// file of that name as it was). A link to a file writes the file; a folder,
// a device, a pipe or a link to nothing is refused.
#pragma once

#include "ui/view/ScenePainter.h"

#include <QSize>
#include <QString>

// Writes `scene` as seen by `camera` at `size` (logical pixels; a PNG has
// `scale` device pixels to each). Returns why it failed, or an empty text.
QString SavePicture(const QString& path, const ViewScene& scene, const ViewCamera& camera,
                    const SceneStyle& style, QSize size, qreal scale);
