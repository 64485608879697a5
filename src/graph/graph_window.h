#pragma once
// The graph window: one property of the elements plotted against Z, drawn once when the window
// opens and kept as a persistent image, with a cross-hair that links the pointer to both axes.
// The main window opens it afresh for each graph: `GraphWindow graph(link, kind); graph.exec();`.

#include "graph_kinds.h"
#include "line_control.h"

#include <QDialog>
#include <QImage>
#include <memory>

class MainWindowLink;
class Surface;

class GraphWindow : public QDialog {
    Q_OBJECT

public:
    // Lays the window over the main window and draws the graph of `kind`.
    GraphWindow(MainWindowLink &link, graph::GraphKind kind, QWidget *parent = nullptr);
    ~GraphWindow() override;

    // Draws the whole graph again from a blank image, as the window's opening does.
    void plot();

    // The pointer is at `pixel` of the client area: inside the plotting rectangle the cross-hair
    // follows it, outside it disappears.
    void moveCrossHair(QPoint pixel);

    // The persistent drawing of the graph.
    const QImage &image() const;
    // Row of the horizontal axis.
    int axisY() const { return graph_.axisY; }
    const LineControl &horizontalHair() const { return horizontalHair_; }
    const LineControl &verticalHair() const { return verticalHair_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The arrow keys move the cross-hair by one pixel, ten with Shift, inside the plotting
    // rectangle; the first one shows it in the middle.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitOverMainWindow();
    void hideCrossHair();
    void repaintCrossHair(const QRect &horizontalBefore, const QRect &verticalBefore);

    MainWindowLink &link_;
    const graph::GraphDescription &graph_;
    std::unique_ptr<Surface> surface_;
    LineControl horizontalHair_;
    LineControl verticalHair_;
};
