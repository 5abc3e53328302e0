#include "ui/view/PictureFile.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

constexpr int kSvgResolution = 96; // dots an inch, so SVG lengths come out in pixels

bool IsSvg(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString SavePicture(const QString& path, const ViewScene& scene, const ViewCamera& camera,
                    const SceneStyle& style, QSize size, qreal scale) {
    if (size.isEmpty()) {
        return QStringLiteral("The view has no size.");
    }
    // The picture is written beside the file and then renamed over it. That
    // would put a plain file in the place of a device, a pipe or a link, so
    // those are refused, and a link to a file is followed to its target.
    const QFileInfo info(path);
    QString target = path;
    if (info.isSymLink()) {
        if (!info.exists()) {
            return QStringLiteral("It is a link to nothing.");
        }
        target = info.canonicalFilePath();
    }
    if (info.isDir()) {
        return QStringLiteral("It is a folder.");
    }
    if (info.exists() && !info.isFile()) {
        return QStringLiteral("It is not a plain file.");
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (IsSvg(target)) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setResolution(kSvgResolution);
        generator.setTitle(QStringLiteral("3D view"));
        QPainter painter;
        if (!painter.begin(&generator)) {
            file.cancelWriting();
            return QStringLiteral("The SVG picture could not be started.");
        }
        PaintScene(painter, QRectF(QPointF(0, 0), size), scene, camera, style);
        painter.end();
    } else {
        QImage image(size * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        QPainter painter(&image);
        PaintScene(painter, QRectF(QPointF(0, 0), size), scene, camera, style);
        painter.end();
        if (!image.save(&file, "PNG")) {
            file.cancelWriting();
            return file.error() != QFileDevice::NoError
                       ? file.errorString()
                       : QStringLiteral("The PNG picture could not be written.");
        }
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}
