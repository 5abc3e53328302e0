// A push button drawn as a picture: the normal picture, or the pressed one
// while the mouse button is held down on it. It draws no focus mark.
#pragma once

#include <QPixmap>
#include <QPushButton>

class CLogoButton : public QPushButton {
public:
    CLogoButton(const char* upPicture, const char* downPicture, QWidget* parent = nullptr);

    // Resizes the button to its normal picture, keeping its top-left corner;
    // a button whose picture did not load keeps its size.
    void SizeToContent();
    bool HasPictures() const { return !up.isNull() && !down.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap up;
    QPixmap down;
};
