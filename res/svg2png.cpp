// Build-time tool: renders an SVG picture into square PNGs of the given sizes,
// so every bitmap of a picture (the program's own icons, the icon theme's)
// comes from the one committed SVG.
//
//     svg2png INPUT.svg OUTPUT.png SIZE [OUTPUT.png SIZE ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: svg2png INPUT.svg OUTPUT.png SIZE [OUTPUT.png SIZE ...]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const int size = QString::fromLocal8Bit(argv[i + 1]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "svg2png: bad size %s\n", argv[i + 1]);
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!image.save(QString::fromLocal8Bit(argv[i]))) {
            std::fprintf(stderr, "svg2png: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
