// Operation latency in the main window: from an operation queued to the
// window, as a page's button asks for it, until the Result box holds the new
// text. The window is built and opened once (offscreen unless QT_QPA_PLATFORM
// names another platform); each iteration empties the Result box, queues the
// operation and processes events until the box is filled again.
#include "engine/CalcOp.h"
#include "platform/MainWindow.h"
#include "res/templates/MainWindowTemplate.h"
#include "ui/TurnwiseDlg.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using namespace res::mainwindow;

// The window as the application opens it, set up without its modal loop.
class OpenWindow : public CTurnwiseDlg {
public:
    OpenWindow() {
        UseStandardDialogs();
        tw::SetMainWindow(this);
        OnInitDialog();
        show();
        QCoreApplication::processEvents();
    }
    QLineEdit* Edit(int id) { return GetDlgItemAs<QLineEdit>(id); }
};

// One application and one window for the whole run; never destroyed, as
// Qt's own globals may be gone at exit.
OpenWindow& Window() {
    static int argc = 1;
    static char name[] = "bench_window";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        new QApplication(argc, argv);
    }
    static auto* window = new OpenWindow;
    return *window;
}

void PostAndWaitForResult(benchmark::State& state, CalcOp op, const char* a, const char* b) {
    OpenWindow& window = Window();
    window.Edit(kInputA)->setText(QString::fromLatin1(a));
    window.Edit(kInputB)->setText(QString::fromLatin1(b));
    QLineEdit* result = window.Edit(kResult);
    for (auto _ : state) {
        result->clear();
        const auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(
            &window, [&window, op] { window.OnOperationRequested(op, false); },
            Qt::QueuedConnection);
        while (result->text().isEmpty()) {
            QCoreApplication::processEvents();
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetLabel(result->text().toStdString());
}

void BM_PostedAdd(benchmark::State& state) {
    PostAndWaitForResult(state, CalcOp::Add, "1.5 -2.25 3", "4 5.125 -6");
}
BENCHMARK(BM_PostedAdd)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PostedCross(benchmark::State& state) {
    PostAndWaitForResult(state, CalcOp::Cross, "1.5 -2.25 3", "4 5.125 -6");
}
BENCHMARK(BM_PostedCross)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PostedRotateVector(benchmark::State& state) {
    PostAndWaitForResult(state, CalcOp::RotateVector, "0 0 1 1.5708", "4 5.125 -6");
}
BENCHMARK(BM_PostedRotateVector)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PostedPi(benchmark::State& state) {
    PostAndWaitForResult(state, CalcOp::Pi, "", "");
}
BENCHMARK(BM_PostedPi)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
