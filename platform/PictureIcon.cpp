#include "platform/PictureIcon.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <memory>

namespace tw {
namespace {

// The sizes a picture may be rendered at, in pixels; "<name>-<size>.png".
constexpr int kRenderedSizes[] = {16, 24, 32, 48, 64, 96, 128};

// The rendered PNGs of one picture, each read the first time it is drawn.
struct RenderedPicture {
    std::map<int, QString> files; // size -> resource path
    std::map<int, QPixmap> read;  // size -> pixmap, once read

    const QPixmap& Read(int size) {
        auto found = read.find(size);
        if (found == read.end()) {
            // As PNG and nothing else: left to detect the format, Qt would
            // load every image format plugin to ask whether it reads PNG.
            QImageReader reader(files.at(size), "png");
            reader.setAutoDetectImageFormat(false);
            found = read.emplace(size, QPixmap::fromImage(reader.read())).first;
        }
        return found->second;
    }
};

class RenderedPictureEngine : public QIconEngine {
public:
    explicit RenderedPictureEngine(std::shared_ptr<RenderedPicture> picture)
        : m_picture(std::move(picture)) {}

    // The smallest rendering at least as large as asked, else the largest,
    // scaled to fit; disabled and selected looks come from the style.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        const int wanted = qMax(size.width(), size.height());
        auto chosen = m_picture->files.lower_bound(wanted);
        if (chosen == m_picture->files.end()) {
            chosen = std::prev(m_picture->files.end());
        }
        QPixmap pixmap = m_picture->Read(chosen->first);
        if (pixmap.width() > size.width() || pixmap.height() > size.height()) {
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal && mode != QIcon::Active && QApplication::style() != nullptr) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale =
            painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QList<QSize> sizes;
        for (const auto& [size, file] : m_picture->files) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new RenderedPictureEngine(m_picture); }
    QString key() const override { return QStringLiteral("RenderedPicture"); }

private:
    std::shared_ptr<RenderedPicture> m_picture;
};

} // namespace

QIcon PictureIcon(const QString& name) {
    // One icon a picture for the whole run, so a picture shown twice is read
    // once. Never destroyed: its pixmaps must not outlive the application's
    // graphics system at exit.
    static auto& icons = *new QHash<QString, QIcon>;
    if (const auto found = icons.constFind(name); found != icons.constEnd()) {
        return *found;
    }
    auto picture = std::make_shared<RenderedPicture>();
    for (const int size : kRenderedSizes) {
        const QString file =
            name + QLatin1Char('-') + QString::number(size) + QStringLiteral(".png");
        if (QFile::exists(file)) {
            picture->files.emplace(size, file);
        }
    }
    QIcon icon;
    if (!picture->files.empty()) {
        icon = QIcon(new RenderedPictureEngine(std::move(picture)));
    } else if (QFile::exists(name)) {
        icon = QIcon(name);
    }
    icons.insert(name, icon);
    return icon;
}

} // namespace tw
