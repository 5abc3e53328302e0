// Redrawing the 3D view while it orbits: the full scene (grid, axes, three
// arrows, a rotation's axis and arc, a turned vector and its path, labels with
// values and captions) at 1280x1024, each frame a few degrees further round.
// Drawn into an image as the window's backing store is (offscreen unless
// QT_QPA_PLATFORM names another platform), at scale 1 and 2, and through the
// widget's own repaint.
#include "ui/view/ScenePainter.h"
#include "ui/view/ViewWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
constexpr float kDegreesAFrame = 3.0F;

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_view";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        new QApplication(argc, argv); // never destroyed: Qt's globals may be gone at exit
    }
}

ViewScene FullScene() {
    return BuildScene({"1 1 1 2.0943951", "1 2 3", "3 1 2"});
}

void BM_PaintFullScene(benchmark::State& state) {
    EnsureApplication();
    const auto scale = static_cast<qreal>(state.range(0));
    QImage image(QSize(kWidth, kHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    const ViewScene scene = FullScene();
    ViewCamera camera;
    SceneStyle style;
    style.font = QApplication::font();
    style.showValues = true;
    for (auto _ : state) {
        camera.Orbit(kDegreesAFrame, 0);
        QPainter painter(&image);
        PaintScene(painter, QRectF(0, 0, kWidth, kHeight), scene, camera, style);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFullScene)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_WidgetRepaintWhileOrbiting(benchmark::State& state) {
    EnsureApplication();
    CViewWidget view;
    view.resize(kWidth, kHeight);
    view.SetScene(FullScene());
    view.show();
    view.setFocus();
    QCoreApplication::processEvents();
    ViewCamera camera = view.Camera();
    for (auto _ : state) {
        camera.Orbit(kDegreesAFrame, 0);
        view.SetCamera(camera);
        view.repaint();
    }
}
BENCHMARK(BM_WidgetRepaintWhileOrbiting)->Unit(benchmark::kMillisecond);

} // namespace
