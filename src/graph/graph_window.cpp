#include "graph_window.h"

#include "graph_plot.h"
#include "main_window_link.h"
#include "surface.h"
#include "zoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace graph;

namespace {

// Client area of the main window as it is laid out, used if there is no main window to copy.
constexpr QSize kDesignClientSize(801, 542);

// Dashed and green, the cross-hair stands out from the black axes, the grey graduations, the
// blue data and the red reference line it crosses.
const QColor kCrossHairColour(0, 128, 0);
constexpr Qt::PenStyle kCrossHairStyle = Qt::DashLine;

} // namespace

GraphWindow::GraphWindow(MainWindowLink &link, GraphKind kind, QWidget *parent)
    : QDialog(parent ? parent : link.mainWidget()),
      link_(link),
      graph_(describe(kind)),
      horizontalHair_(kCrossHairColour, kCrossHairStyle),
      verticalHair_(kCrossHairColour, kCrossHairStyle)
{
    // A fixed-size dialog frame with only a close box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // paintEvent covers the whole client area with the drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    plot();
    zoom::adopt(this);
}

GraphWindow::~GraphWindow() = default;

const QImage &GraphWindow::image() const
{
    return surface_->image();
}

void GraphWindow::plot()
{
    if (surface_)
        surface_->clear();
    fitOverMainWindow();
    update();
    setWindowTitle(graph_.caption.toString());
    setAccessibleDescription(QStringLiteral("Graphique : %1 en fonction du numéro atomique (Z). "
                                            "Les flèches du clavier déplacent le réticule.")
                                 .arg(graph_.axisTitle.toString()));
    drawGraph(*surface_, graph_);
}

// The window takes the main window's place and size; the drawing is as large as its client area.
// In the presentation mode, it takes the place of the main window's layout, zoomed alike.
void GraphWindow::fitOverMainWindow()
{
    QSize clientSize = kDesignClientSize;
    qreal pixelRatio = zoom::drawingRatio(this);
    if (QWidget *main = link_.mainWidget()) {
        move(main->pos() + zoom::origin(main));
        if (zoom::factor(main) == 1)
            clientSize = main->size();
        pixelRatio = zoom::drawingRatio(main);
    }
    zoom::setFixedDesignSize(this, clientSize);
    const bool sameSurface = surface_ && surface_->image().deviceIndependentSize() == QSizeF(clientSize)
                             && surface_->image().devicePixelRatio() == pixelRatio;
    if (!sameSurface)
        surface_ = std::make_unique<Surface>(clientSize, Qt::white, pixelRatio);
}

void GraphWindow::mouseMoveEvent(QMouseEvent *event)
{
    // The pixel of the drawing under the pointer.
    const QPointF position = zoom::designToWidget(this).inverted().map(event->position());
    moveCrossHair(QPoint(int(std::floor(position.x())), int(std::floor(position.y()))));
}

void GraphWindow::leaveEvent(QEvent *event)
{
    // A pointer that jumps straight out of the window sends no move outside the plotting area.
    hideCrossHair();
    QDialog::leaveEvent(event);
}

void GraphWindow::moveCrossHair(QPoint pixel)
{
    const int x = pixel.x();
    const int y = pixel.y();
    if (!kPlottingArea.contains(pixel)) {
        hideCrossHair();
        return;
    }
    const QRect horizontalBefore = horizontalHair_.bounds();
    const QRect verticalBefore = verticalHair_.bounds();
    if (cursor().shape() != Qt::CrossCursor)
        setCursor(Qt::CrossCursor);
    horizontalHair_.x1 = kAxisLeft;
    horizontalHair_.y1 = y;
    horizontalHair_.x2 = x;
    horizontalHair_.y2 = y;
    verticalHair_.x1 = x;
    verticalHair_.y1 = y;
    verticalHair_.x2 = x;
    verticalHair_.y2 = graph_.axisY;
    horizontalHair_.visible = true;
    verticalHair_.visible = true;
    repaintCrossHair(horizontalBefore, verticalBefore);
}

void GraphWindow::hideCrossHair()
{
    const QRect horizontalBefore = horizontalHair_.bounds();
    const QRect verticalBefore = verticalHair_.bounds();
    horizontalHair_.visible = false;
    verticalHair_.visible = false;
    if (testAttribute(Qt::WA_SetCursor))
        unsetCursor();
    repaintCrossHair(horizontalBefore, verticalBefore);
}

void GraphWindow::keyPressEvent(QKeyEvent *event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left: step = QPoint(-1, 0); break;
    case Qt::Key_Right: step = QPoint(1, 0); break;
    case Qt::Key_Up: step = QPoint(0, -1); break;
    case Qt::Key_Down: step = QPoint(0, 1); break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    // The first key shows the cross-hair in the middle; the next ones move it from wherever it
    // stands, the pointer's place included.
    if (!horizontalHair_.visible) {
        moveCrossHair(kPlottingArea.center());
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        step *= 10;
    const QPoint to = QPoint(verticalHair_.x1, horizontalHair_.y1) + step;
    moveCrossHair(QPoint(std::clamp(to.x(), kPlottingArea.left(), kPlottingArea.right()),
                         std::clamp(to.y(), kPlottingArea.top(), kPlottingArea.bottom())));
}

namespace {

// The widget's pixels that show the design pixels of `area`.
QRect onWidget(const QTransform &design, const QRect &area)
{
    return design.mapRect(QRectF(area)).toAlignedRect();
}

} // namespace

// Only the strips where the lines were and where they are now are painted again, from the
// persistent image; the graph itself is never redrawn.
void GraphWindow::repaintCrossHair(const QRect &horizontalBefore, const QRect &verticalBefore)
{
    const QTransform design = zoom::designToWidget(this);
    for (const QRect &strip : {horizontalBefore, verticalBefore, horizontalHair_.bounds(), verticalHair_.bounds()}) {
        if (!strip.isEmpty())
            update(onWidget(design, strip));
    }
}

void GraphWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QTransform design = zoom::designToWidget(this);
    // The image is copied one rectangle of the region at a time: clipped to a rectangle, the
    // painter copies whole rows; clipped to the whole region (thin strips after a move of the
    // cross-hair) it copies span by span and hands the spans to its thread pool, many times
    // slower. Each hair is then drawn once, clipped to its own strip. The clips are in the
    // widget's pixels, and the painter keeps within the region as well.
    const auto clipTo = [&](const QRect &rect) {
        painter.resetTransform();
        painter.setClipRect(rect);
        painter.setTransform(design);
    };
    for (const QRect &rect : event->region()) {
        clipTo(rect);
        painter.drawImage(QPointF(0, 0), surface_->image());
    }
    for (const LineControl *hair : {&horizontalHair_, &verticalHair_}) {
        if (!hair->visible)
            continue;
        clipTo(onWidget(design, hair->bounds()));
        hair->paint(painter);
    }
}
