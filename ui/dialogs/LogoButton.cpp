#include "ui/dialogs/LogoButton.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace {

// The PNG at `path`, read by Qt's own PNG reader: left to detect the format,
// Qt would load every image format plugin to ask whether it reads PNG. Null
// when there is no such file.
QPixmap ReadPng(const QString& path) {
    if (!QFile::exists(path)) {
        return {};
    }
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

CLogoButton::Picture CLogoButton::Load(const char* path) {
    const QString single = QString::fromUtf8(path);
    QString doubled = single;
    const qsizetype dot = doubled.lastIndexOf(QLatin1Char('.'));
    doubled.insert(dot < 0 ? doubled.size() : dot, QStringLiteral("@2x"));
    Picture picture{ReadPng(single), ReadPng(doubled)};
    picture.doubled.setDevicePixelRatio(2);
    return picture;
}

CLogoButton::CLogoButton(const char* upPicture, const char* downPicture, QWidget* parent)
    : QPushButton(parent), m_up(Load(upPicture)), m_down(Load(downPicture)) {
    setAutoDefault(false);
}

void CLogoButton::SizeToContent() {
    if (!m_up.IsNull()) {
        resize(m_up.single.size());
    }
}

QSize CLogoButton::sizeHint() const {
    return m_up.IsNull() ? QPushButton::sizeHint() : m_up.single.size();
}

void CLogoButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Picture& picture = isDown() ? m_down : m_up;
    if (picture.IsNull()) {
        return;
    }
    const bool sharp = devicePixelRatioF() >= 1.5 && !picture.doubled.isNull();
    // Drawn into the normal picture's rectangle, so both fill the same area.
    painter.drawPixmap(QRect(QPoint(0, 0), picture.single.size()),
                       sharp ? picture.doubled : picture.single);
}
