#include "ui/dialogs/LogoButton.h"

#include <QPainter>

CLogoButton::CLogoButton(const char* upPicture, const char* downPicture, QWidget* parent)
    : QPushButton(parent), up(QString::fromUtf8(upPicture)), down(QString::fromUtf8(downPicture)) {
    setAutoDefault(false);
}

void CLogoButton::SizeToContent() {
    if (!up.isNull()) {
        resize(up.size());
    }
}

QSize CLogoButton::sizeHint() const {
    return up.isNull() ? QPushButton::sizeHint() : up.size();
}

void CLogoButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPixmap& picture = isDown() ? down : up;
    if (!picture.isNull()) {
        painter.drawPixmap(0, 0, picture);
    }
}
