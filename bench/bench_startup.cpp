// Start-up cost: building the main window with every page, against a bare Qt window.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/bench_startup

#include <QApplication>
#include <QMainWindow>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "pages/common/NumberText.h"
#include "shell/TyzMainFrm.h"

namespace {

void BareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(592, 457);
        benchmark::DoNotOptimize(window.winId());
    }
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

void MainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        TForm5 window;
        benchmark::DoNotOptimize(window.winId());
    }
}
BENCHMARK(MainWindow)->Unit(benchmark::kMillisecond);

void ParseAndFormat(benchmark::State& state)
{
    const QString text = QStringLiteral("123.456");
    for (auto _ : state)
        benchmark::DoNotOptimize(tyz::FormatNumber(tyz::ParseNumber(text) * 9.46L));
}
BENCHMARK(ParseAndFormat);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
