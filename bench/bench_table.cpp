// The main window: a change of colouring mode, which draws the 103 cells and the legend, in each
// mode, and the first change to the atomic-radius mode; the start-up from constructing the window
// to its first painted frame; and a click on a cell up to the card's first frame. The very first
// start-up of the process, which also finds and loads the fonts, is measured once and printed
// before the others.

#include "card_window.h"
#include "table_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

QTemporaryDir *handshakeDir = nullptr;

QString handshakePath()
{
    return handshakeDir->filePath(QStringLiteral("TEMPQZ.TMP"));
}

// Notes the first paint of the watched window.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Builds and shows the window, and returns once its first frame has been painted.
std::unique_ptr<TableWindow> startUp()
{
    FirstPaint watch;
    auto window = std::make_unique<TableWindow>(handshakePath());
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The paint event has been handled once the queue that delivered it is done.
    QCoreApplication::processEvents();
    window->removeEventFilter(&watch);
    return window;
}

// The change to the mode numbered `mode` (ColouringMode, from 0 for no colouring); the change
// away from it, which draws as much, stays out of the measured time.
void BM_modeChange(benchmark::State &state)
{
    TableWindow window(handshakePath());
    const auto mode = static_cast<ColouringMode>(state.range(0));
    const ColouringMode away = mode == ColouringMode::None ? ColouringMode::State : ColouringMode::None;
    for (auto _ : state) {
        state.PauseTiming();
        window.setColouringMode(away);
        state.ResumeTiming();
        window.setColouringMode(mode);
    }
}
BENCHMARK(BM_modeChange)
    ->DenseRange(int(ColouringMode::None), int(ColouringMode::Radius))
    ->ArgName("mode")
    ->Unit(benchmark::kMillisecond);

// The first change to the atomic-radius mode of a window, which draws each sphere before it can
// copy it. Building the window and its first drawing of the cells (in the physical-state mode)
// stay out of the measured time.
void BM_firstChangeToRadiusMode(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<TableWindow>(handshakePath());
        window->drawFirstFrame();
        state.ResumeTiming();
        window->setColouringMode(ColouringMode::Radius);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_firstChangeToRadiusMode)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_startUp(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<TableWindow> window = startUp();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_startUp)->Unit(benchmark::kMillisecond);

// From a click on a cell to the card's first painted frame; the card is closed right after that
// frame, outside the measured time.
class CloseAfterFirstPaint : public QObject {
public:
    QElapsedTimer clock;
    double elapsedSeconds = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *card = static_cast<CardWindow *>(watched);
            card->removeEventFilter(this);
            // Queued: runs once the paint has been handled.
            QMetaObject::invokeMethod(
                card,
                [this, card] {
                    elapsedSeconds = clock.nsecsElapsed() / 1e9;
                    card->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

void BM_cellClickToCard(benchmark::State &state)
{
    std::unique_ptr<TableWindow> window = startUp();
    CardWindow *card = window->findChild<CardWindow *>();
    CloseAfterFirstPaint watch;
    for (auto _ : state) {
        card->installEventFilter(&watch);
        watch.clock.start();
        window->openCard(26);
        state.SetIterationTime(watch.elapsedSeconds);
    }
}
BENCHMARK(BM_cellClickToCard)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    handshakeDir = &dir;

    QElapsedTimer cold;
    cold.start();
    startUp().reset();
    std::printf("first start-up of the process: %.1f ms\n", cold.nsecsElapsed() / 1e6);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
