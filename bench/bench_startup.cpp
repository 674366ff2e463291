// Start-up cost: building the main window with every page, against a bare Qt window.
// Run: QT_QPA_PLATFORM=offscreen ./build/bench/bench_startup

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "numbers/NumberText.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "shell/AnimationFrame.h"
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

// One press of the calculate button of the parallel-flange I-beam page, as the mouse gives
// it: press and release on the button, the handler reads the page, computes and writes.
void CalculateClick(benchmark::State& state)
{
    TForm5 window;
    window.show();
    window.ShowPage(QStringLiteral("abcPage5"));
    window.pageFrame()->finishSwitch();
    QWidget* page = window.pageFrame()->activePage();
    auto* list = page->findChild<tyz::ComboBox*>(QStringLiteral("ComboBox5"));
    auto* quantity = page->findChild<QWidget*>(QStringLiteral("Edit9"));
    auto* result = page->findChild<QWidget*>(QStringLiteral("Edit10"));
    auto* button = page->findChild<QWidget*>(QStringLiteral("Button10"));
    if (!list || !quantity || !result || !button) {
        state.SkipWithError("the page's controls are missing");
        return;
    }
    tyz::WriteSelectedIndex(list, 7);
    tyz::WriteControlText(quantity, QStringLiteral("12"));
    const QPoint centre = button->rect().center();
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre);
        benchmark::DoNotOptimize(tyz::ReadControlText(result));
    }
    if (tyz::ReadControlText(result).isEmpty())
        state.SkipWithError("the click computed nothing");
}
BENCHMARK(CalculateClick)->Unit(benchmark::kMicrosecond);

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
