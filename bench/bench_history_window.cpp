// The history window with a file of 10,000 entries, and of 1,000,000 (about
// 130 MB, of which it lists the newest 10,000): from Ctrl+H's handler
// (reading the file, filling the list) until the window has painted, and
// narrowing the list by a typed filter. Offscreen unless QT_QPA_PLATFORM
// names another platform.
#include "history/HistoryCodec.h"
#include "history/HistoryStore.h"
#include "ui/History.h"
#include "ui/HistoryWindow.h"
#include "ui/TurnwiseDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_history_window";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        new QApplication(argc, argv);
    }
    return *qApp;
}

// A history file of `count` entries of the operations in turn.
std::string WriteHistory(const QTemporaryDir& folder, std::int64_t count) {
    const std::string path = folder.path().toStdString() + "/history.jsonl";
    std::ofstream out(path);
    const CalcOp ops[] = {CalcOp::Cross, CalcOp::Sin, CalcOp::Length, CalcOp::Add, CalcOp::Pi};
    for (std::int64_t i = 0; i < count; ++i) {
        CalcState state;
        state.aText = std::to_string(i) + " 2 3";
        state.bText = "4 5 " + std::to_string(i);
        state.resultText = std::to_string(i * 3) + " 6 -3";
        state.angleType = i % 2 == 0 ? AngleUnit::Degrees : AngleUnit::Radians;
        out << EncodeHistoryEntry(
                   MakeHistoryEntry(ops[i % 5], false, state, {}, "2024-05-01T10:15:00.000Z"))
            << '\n';
    }
    return path;
}

class Window : public CTurnwiseDlg {
public:
    Window() {
        OnInitDialog();
        show();
    }
};

void BM_ShowHistory(benchmark::State& state) {
    App();
    const QTemporaryDir folder;
    const std::string path = WriteHistory(folder, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto history = std::make_unique<CHistory>(path);
        auto main = std::make_unique<Window>();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        auto* shown = new CHistoryWindow(*history, *main);
        shown->Present();
        shown->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(shown->Entries()->model()->rowCount());
        state.PauseTiming();
        main.reset();
        history.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowHistory)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Narrowing the listed entries to the Cross ones, then the filter emptied,
// each until the list has painted.
void BM_FilterHistory(benchmark::State& state) {
    App();
    const QTemporaryDir folder;
    CHistory history(WriteHistory(folder, state.range(0)));
    Window main;
    auto* shown = new CHistoryWindow(history, main);
    shown->Present();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        shown->Filter()->setText(QStringLiteral("cross"));
        shown->Entries()->repaint();
        shown->Filter()->setText(QString());
        shown->Entries()->repaint();
        benchmark::DoNotOptimize(shown->Entries()->model()->rowCount());
    }
    shown->Filter()->clear();
}
BENCHMARK(BM_FilterHistory)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
