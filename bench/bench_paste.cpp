// Pasting 1 MiB of digits and spaces into an operand box: the character test
// alone, and the whole paste through the clipboard into a real box.
#include "ui/OperandEdit.h"
#include "ui/OperandFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QString>

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string MebibyteOfDigitsAndSpaces() {
    std::string text(std::size_t{1} << 20, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 7 != 6) {
            text[i] = static_cast<char>('0' + i % 10);
        }
    }
    return text;
}

// One application for the whole run, without a display unless one is asked
// for; never destroyed, as Qt's own globals may be gone at exit.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bench_paste";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        new QApplication(argc, argv);
    }
}

void BM_FilterPastedText(benchmark::State& state) {
    const std::string pasted = MebibyteOfDigitsAndSpaces();
    for (auto _ : state) {
        benchmark::DoNotOptimize(operandfilter::FilterPastedText("", 0, 0, pasted, 10));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pasted.size()));
}
BENCHMARK(BM_FilterPastedText)->Unit(benchmark::kMillisecond);

void BM_PasteClipboardIntoBox(benchmark::State& state) {
    EnsureApplication();
    QApplication::clipboard()->setText(QString::fromLatin1(MebibyteOfDigitsAndSpaces()));
    COperandEdit edit;
    edit.SetMaxValues(10);
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
        edit.PasteClipboard();
    }
    state.counters["length"] = static_cast<double>(edit.text().size());
}
BENCHMARK(BM_PasteClipboardIntoBox)->Unit(benchmark::kMillisecond);

} // namespace
