// Icons from pictures compiled in as Qt resources.
#pragma once

#include <QIcon>
#include <QString>

namespace tw {

// The icon of picture `name`, a resource path without extension such as
// ":/icons/paste": every "<name>-<pixels>.png" beside it (pixels 16, 24, 32,
// 48, 64, 96 or 128), each read the first time it is drawn, so Qt draws the
// nearest size without an SVG renderer or any image format plugin. When there
// is none, `name` read as an image file of its own (an SVG, say); a null icon
// when that does not exist either.
QIcon PictureIcon(const QString& name);

} // namespace tw
