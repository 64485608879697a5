#include "graph_window.h"

#include "catalogue.h"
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

const QColor kBlack(0, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Client area of the main window as it is laid out, used if there is no main window to copy.
constexpr QSize kDesignClientSize(801, 542);

// Where the cross-hair follows the pointer, both edges included.
constexpr QRect kCrossHairArea(QPoint(kAxisLeft, kAxisTop), QPoint(kCrossHairRight, kAxisBottom));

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
    axisY_ = graph_.axisY;
    if (surface_)
        surface_->clear();
    fitOverMainWindow();
    update();

    surface_->setFontName(QStringLiteral("Arial"));
    surface_->setFontSize(10);
    surface_->foreColor = kBlack;
    drawHorizontalAxis();

    setWindowTitle(graph_.caption.toString());
    setAccessibleDescription(QStringLiteral("Graphique : %1 en fonction du numéro atomique (Z). "
                                            "Les flèches du clavier déplacent le réticule.")
                                 .arg(graph_.axisTitle.toString()));
    drawVerticalAxis();
    if (graph_.kind == GraphKind::Nucleons)
        drawIsotopes();
    else
        drawCurve();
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

void GraphWindow::drawHorizontalAxis()
{
    Surface &s = *surface_;
    const int y = axisY_;
    s.line(kAxisLeft, y, kAxisRight, y, kBlack);
    s.line(kAxisRight - 10, y - 5, kAxisRight, y, kBlack);
    s.line(kAxisRight - 10, y + 5, kAxisRight, y, kBlack);

    // The graduations run two places past lawrencium (103).
    for (int z = 1; z <= 105; ++z) {
        const int x = columnOfZ(z);
        s.line(x, y - 2, x, y + 3, kGrey);
    }
    for (int z = 10; z <= 100; z += 10) {
        const int x = columnOfZ(z);
        s.line(x, y - 3, x, y + 4, kBlack);
        const QString label = QString::number(z);
        s.currentX = x - s.textWidth(label) / 2;
        s.currentY = y + 2;
        s.print(label);
    }

    s.currentX = 650;
    s.currentY = y - 24;
    s.print(QStringLiteral("Numéro atomique (Z)"));
}

void GraphWindow::drawVerticalAxis()
{
    const GraphDescription &kind = graph_;
    Surface &s = *surface_;
    s.line(kAxisLeft, kAxisTop, kAxisLeft, kAxisBottom, kBlack);
    s.line(kAxisLeft, kAxisTop, kAxisLeft + 5, kAxisTop + 10, kBlack);
    s.line(kAxisLeft, kAxisTop, kAxisLeft - 5, kAxisTop + 10, kBlack);

    // Minor ticks first, so that the major ones are drawn over them.
    const TickRange &minor = kind.minorTicks;
    for (int v = minor.first; v <= minor.last; v += minor.step) {
        const double y = tickY(kind, v, axisY_);
        s.line(kAxisLeft - 2, y, kAxisLeft + 3, y, kGrey);
    }
    const TickRange &major = kind.majorTicks;
    for (int v = major.first; v <= major.last; v += major.step) {
        const double y = tickY(kind, v, axisY_);
        s.line(kAxisLeft - 3, y, kAxisLeft + 4, y, kBlack);
        // Right-aligned against x = 75 and centred on the tick.
        const QString label = tickLabel(kind, v);
        s.currentX = kAxisLeft - 5 - s.textWidth(label);
        s.currentY = y - s.textHeight(label) / 2;
        s.print(label);
    }

    s.currentX = kAxisLeft + 10;
    s.currentY = kAxisTop;
    s.print(kind.axisTitle.toString());
}

// One point for each natural isotope of each element, under the red line A = 2 Z that the
// light nuclei follow and the heavy ones rise above.
void GraphWindow::drawIsotopes()
{
    Surface &s = *surface_;
    s.line(kAxisLeft, kAxisBottom, 680, 120, kRed);
    s.foreColor = kRed;
    s.currentX = 685;
    s.currentY = 110;
    s.print(QStringLiteral("A = 2 Z"));

    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        for (const IsotopePair &isotope : catalogue::element(z).isotopePairs())
            s.setPixel(columnOfZ(z), kAxisBottom - 2 * isotope.massNumber, kBlue);
    }
}

// A polyline through every element that has a value: an element without one is bridged by the
// segment from the previous element to the next.
void GraphWindow::drawCurve()
{
    Surface &s = *surface_;
    bool started = false;
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const float p = curveValue(graph_.kind, catalogue::element(z));
        if (p == 0)
            continue;
        const int x = columnOfZ(z);
        const int y = axisY_ - curveHeight(graph_.kind, p);
        if (started) {
            s.lineTo(x, y, kBlue);
        } else {
            s.setPixel(x, y, kBlue);
            started = true;
        }
    }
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
    if (!kCrossHairArea.contains(pixel)) {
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
    verticalHair_.y2 = axisY_;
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
        moveCrossHair(kCrossHairArea.center());
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        step *= 10;
    const QPoint to = QPoint(verticalHair_.x1, horizontalHair_.y1) + step;
    moveCrossHair(QPoint(std::clamp(to.x(), kCrossHairArea.left(), kCrossHairArea.right()),
                         std::clamp(to.y(), kCrossHairArea.top(), kCrossHairArea.bottom())));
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
