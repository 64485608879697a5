// Drawing the identity card for every element, followed by taking the drawing to paint it as the
// window does.

#include "budget.h"
#include "card_window.h"
#include "catalogue.h"
#include "fake_main_window.h"
#include "surface.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

CardWindow *card = nullptr;

void BM_DrawCard(benchmark::State &state)
{
    const int z = int(state.range(0));
    state.SetLabel(catalogue::element(z).symbol.toStdString());
    for (auto _ : state) {
        card->load(z);
        benchmark::DoNotOptimize(card->surface().image().constBits());
    }
}
BENCHMARK(BM_DrawCard)
    ->DenseRange(catalogue::kFirstZ, catalogue::kLastZ)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
const budget::RunFigure cardFigure("drawing the card, slowest element", "BM_DrawCard", 3);

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    FakeMainWindow main;
    auto window = std::make_unique<CardWindow>(main);
    card = window.get();
    return budget::runBenchmarks(argc, argv);
}
