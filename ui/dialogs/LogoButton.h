// A push button drawn as a picture: the normal picture, or the pressed one
// while the mouse button is held down on it. It draws no focus mark.
#pragma once

#include <QPixmap>
#include <QPushButton>

class CLogoButton : public QPushButton {
public:
    // Each picture is a PNG path; a twice-as-large "@2x" PNG beside it, where
    // there is one, is drawn on screens of scale 1.5 and more.
    CLogoButton(const char* upPicture, const char* downPicture, QWidget* parent = nullptr);

    // Resizes the button to its normal picture, keeping its top-left corner;
    // a button whose picture did not load keeps its size.
    void SizeToContent();
    bool HasPictures() const { return !m_up.IsNull() && !m_down.IsNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A picture at scale 1 and, where it was found, at scale 2.
    struct Picture {
        QPixmap single;
        QPixmap doubled;
        bool IsNull() const { return single.isNull(); }
    };
    static Picture Load(const char* path);

    Picture m_up;
    Picture m_down;
};
