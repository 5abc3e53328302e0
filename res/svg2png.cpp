// Build-time tool: renders an SVG picture into PNGs of the given sizes, so
// every bitmap of a picture (the program's own icons and logo, the icon
// theme's) comes from the one committed SVG. A SIZE is N for N by N pixels,
// or WIDTHxHEIGHT.
//
//     svg2png INPUT.svg OUTPUT.png SIZE [OUTPUT.png SIZE ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// "N" or "WIDTHxHEIGHT"; an invalid size when it is neither.
QSize ParseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts.first().toInt(&widthOk);
    const int height = parts.size() == 2 ? parts.last().toInt(&heightOk) : width;
    if (parts.size() > 2 || !widthOk || (parts.size() == 2 && !heightOk) || width <= 0 ||
        height <= 0) {
        return {};
    }
    return {width, height};
}

} // namespace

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
        const QSize size = ParseSize(QString::fromLocal8Bit(argv[i + 1]));
        if (!size.isValid()) {
            std::fprintf(stderr, "svg2png: bad size %s\n", argv[i + 1]);
            return 1;
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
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
