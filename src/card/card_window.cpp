#include "card_window.h"

#include "artwork.h"
#include "card_printout.h"
#include "catalogue.h"
#include "colouring_modes.h"
#include "main_window_link.h"
#include "numbers.h"
#include "paragraph_wrap.h"
#include "picture_area.h"
#include "pressable_accessible.h"
#include "printer_setup.h"
#include "surface.h"
#include "widget_style.h"
#include "zoom.h"

#include <QAccessible>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTransform>
#include <QWindow>
#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

namespace {

const QColor kSymbolColour(0, 0, 128);
const QColor kAtomColour(0, 0, 200);
const QColor kOrange(255, 127, 0);
const QColor kPieBackground(128, 128, 128);
const QColor kTableShadow(192, 192, 192);
const QColor kRowSeparator(255, 255, 0);
const QColor kTableOutline(0, 0, 255);
const QColor kButtonFace(192, 192, 192);

// Colours of the pie slices and legend squares, by the isotope's place in the composition; the
// eighth and later isotopes share the last one.
const std::array<QColor, 8> kSliceColours{
    QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),   QColor(255, 0, 0),
    QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255), QColor(255, 127, 0)};

// The pie takes a full turn as 6.28 radians and ends its slices just short of it, so that an
// angle measured back from the full turn stays negative and the slice's radius is drawn.
constexpr double kFullTurn = 6.28;
constexpr double kLastAngle = 6.279;
constexpr double kHairline = 0.0001;
// Above this abundance an isotope is drawn as the complete disc.
constexpr double kWholeDisc = 99.91;

// The columns of the card, as fractions of its width, and the description's line width.
constexpr double kLeftColumn = 0.07;
constexpr double kRightColumn = 0.57;
constexpr double kDescriptionWidth = 0.38;

// Distance between the card's top and the main window's top, in pixels.
constexpr int kBelowMainWindow = 69;

// Pictures painted onto the card, rendered at the resolution of the surface they go to.
const QString kTrefoilPicture = QStringLiteral(":/icons/trefoil.svg");
const QString kMetalPicture = QStringLiteral(":/card/metal.svg");
constexpr QSize kMetalPictureSize{110, 24};

const QString kArial = QStringLiteral("Arial");
const QString kW = QStringLiteral("W");

QColor sliceColour(int k)
{
    return kSliceColours[std::min<std::size_t>(k, kSliceColours.size() - 1)];
}

// The atom count of the element's molecule, printed as a lowered digit after its formula.
QString moleculeCount(int z)
{
    switch (z) {
    case 1:
    case 7:
    case 8:
    case 9:
    case 17:
    case 35:
    case 53:
        return QStringLiteral("2");
    case 15:
        return QStringLiteral("4");
    case 16:
        return QStringLiteral("8");
    default:
        return {};
    }
}

qreal screenRatio(MainWindowLink &link)
{
    if (QWidget *main = link.mainWidget())
        return main->devicePixelRatioF();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Assistive technologies see the printer and the arrows, which take the focus, as buttons, and
// the cell picture as a picture.
class PictureAreaAccessible : public PressableAccessible {
public:
    explicit PictureAreaAccessible(QWidget *area) : PressableAccessible(area, QAccessible::Button) {}

    QAccessible::Role role() const override { return pressable() ? QAccessible::Button : QAccessible::Graphic; }
    QStringList actionNames() const override
    {
        return pressable() ? PressableAccessible::actionNames() : QAccessibleWidget::actionNames();
    }

private:
    bool pressable() const { return widget()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className != QLatin1String("PictureArea"))
        return nullptr;
    return new PictureAreaAccessible(static_cast<QWidget *>(object));
}

// The arrows, in the order of the Tab key: top to bottom and left to right, after the printer.
// Alt and the arrow keys of the keyboard work them from anywhere on the card. Their tool-tips
// name the elements they lead to.
const struct ArrowDesign {
    classification::Neighbour which;
    QRect geometry;
    int degrees; // the turn of the one picture, which points right
    Qt::Key key;
    const char *name;
} kArrows[] = {{classification::Neighbour::Above, QRect(612, 16, 32, 32), -90, Qt::Key_Up, "Élément au-dessus"},
               {classification::Neighbour::Before, QRect(576, 56, 32, 32), 180, Qt::Key_Left, "Élément précédent"},
               {classification::Neighbour::After, QRect(648, 56, 32, 32), 0, Qt::Key_Right, "Élément suivant"},
               {classification::Neighbour::Below, QRect(612, 96, 32, 32), 90, Qt::Key_Down, "Élément au-dessous"}};

constexpr QSize kCloseIconSize(16, 16);

QImage rotated(const QImage &picture, int degrees)
{
    QImage turned = picture.transformed(QTransform().rotate(degrees));
    turned.setDevicePixelRatio(picture.devicePixelRatio());
    return turned;
}

} // namespace

CardWindow::CardWindow(MainWindowLink &link, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      link_(link),
      card_(std::make_unique<Surface>(QSize(kWidth, kHeight), Qt::white, screenRatio(link)))
{
    zoom::setFixedDesignSize(this, QSize(kWidth, kHeight));
    QAccessible::installFactory(accessiblePicture);
    createControls();
    renderPictures(card_->image().devicePixelRatio());
}

CardWindow::~CardWindow() = default;

void CardWindow::createControls()
{
    closeButton_ = new QPushButton(this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(696, 8, 21, 21);
    closeButton_->setToolTip(QStringLiteral("Fermer"));
    closeButton_->setAccessibleName(QStringLiteral("Fermer"));
    setColour(closeButton_, QPalette::Button, kButtonFace);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);

    printerPicture_ = new PictureArea(this);
    printerPicture_->setObjectName(QStringLiteral("printerPicture"));
    printerPicture_->setGeometry(656, 0, 32, 32);
    printerPicture_->setToolTip(QStringLiteral("Imprimer cette carte"));
    printerPicture_->setAccessibleName(QStringLiteral("Imprimer cette carte"));
    printerPicture_->setFocusPolicy(Qt::TabFocus);
    connect(printerPicture_, &PictureArea::clicked, this, &CardWindow::print);
    connect(printerPicture_, &PictureArea::activated, this, &CardWindow::print);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &CardWindow::print);

    for (const ArrowDesign &a : kArrows) {
        auto *control = new PictureArea(this);
        control->setGeometry(a.geometry);
        control->setAccessibleName(QString::fromUtf8(a.name));
        control->setFocusPolicy(Qt::TabFocus);
        const Neighbour which = a.which;
        connect(control, &PictureArea::released, this,
                [this, which](Qt::MouseButton, Qt::KeyboardModifiers, QPointF position) {
                    arrowReleased(which, position);
                });
        connect(control, &PictureArea::activated, this, [this, which] { moveTo(which); });
        connect(new QShortcut(QKeyCombination(Qt::AltModifier, a.key), this), &QShortcut::activated, this,
                [this, which] { moveTo(which); });
        arrows_[std::size_t(which)] = control;
    }

    cellPicture_ = new PictureArea(this, true);
    cellPicture_->setObjectName(QStringLiteral("cellPicture"));
    cellPicture_->setGeometry(608, 48, 41, 49);

    closeButton_->setFocus();
}

// The pictures are rendered at the card's device-pixel ratio, so that they stay sharp on a
// high-density screen, or zoomed, and print at their logical size.
void CardWindow::renderPictures(qreal ratio)
{
    const QCursor pointer = pointingHandCursor(ratio);
    // The close button shows its icon as any push button does, at its own size.
    const QSize iconSize = kCloseIconSize * zoom::factor(this);
    closeButton_->setIcon(QIcon(QPixmap::fromImage(artwork(QStringLiteral(":/card/close.svg"), kCloseIconSize, ratio))));
    closeButton_->setIconSize(iconSize);

    printerPicture_->setPicture(artwork(QStringLiteral(":/card/printer.svg"), QSize(32, 32), ratio));
    printerPicture_->setCursor(pointer);
    const QImage right = artwork(QStringLiteral(":/card/arrow.svg"), QSize(32, 32), ratio);
    for (const ArrowDesign &a : kArrows) {
        arrow(a.which)->setPicture(rotated(right, a.degrees));
        arrow(a.which)->setCursor(pointer);
    }
}

PictureArea *CardWindow::arrow(Neighbour which) const
{
    return arrows_[std::size_t(which)];
}

void CardWindow::showModal(int z)
{
    if (isVisible())
        return;
    load(z);
    // Placed before it appears as well as on activation, so that it does not show elsewhere first.
    placeWindow();
    exec();
}

void CardWindow::load(int z)
{
    load(catalogue::element(z));
}

void CardWindow::load(const Element &element)
{
    link_.closeSearchWindow();
    useCurrentRatio();
    element_ = element;
    activatedSinceLoad_ = false;
    loaded_ = true;
    if (!holdsPreparedCard(element))
        drawCard();
}

void CardWindow::prepare(int z)
{
    if (loaded_)
        return;
    useCurrentRatio();
    const Element &element = catalogue::element(z);
    if (holdsPreparedCard(element))
        return;
    const Element shown = std::exchange(element_, element);
    drawCard();
    element_ = shown;
    prepared_ = PreparedCard{z, link_.colouringMode()};
    // Its text takes the machine's fonts, so it is rendered here rather than by the build.
    artwork(kMetalPicture, kMetalPictureSize, card_->image().devicePixelRatio());
}

void CardWindow::useCurrentRatio()
{
    // The main window may have been zoomed, or moved to another screen, since the last drawing.
    const qreal ratio = zoom::factor(this) * screenRatio(link_);
    if (ratio == card_->image().devicePixelRatio())
        return;
    card_ = std::make_unique<Surface>(QSize(kWidth, kHeight), Qt::white, ratio);
    prepared_.reset();
    renderPictures(ratio);
}

bool CardWindow::holdsPreparedCard(const Element &element) const
{
    // Only the catalogue's own records are prepared: another record with the same Z, which a
    // caller may build, is drawn anew.
    return prepared_ && &element == &catalogue::element(prepared_->z) && prepared_->mode == link_.colouringMode();
}

void CardWindow::activate()
{
    placeWindow();
    if (activatedSinceLoad_)
        drawCard();
    else
        activatedSinceLoad_ = true;
}

void CardWindow::placeWindow()
{
    QWidget *main = link_.mainWidget();
    const QScreen *screen = main ? main->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const int left = area.x() + nearest((area.width() - frameGeometry().width()) / 2.0);
    // Below the top of the main window's layout, wherever the presentation mode puts it.
    const int top = main ? main->frameGeometry().top() + nearest(zoom::designToWidget(main).map(QPointF(0, kBelowMainWindow)).y())
                         : area.y() + kBelowMainWindow;
    move(left, top);
}

void CardWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        activate();
}

void CardWindow::done(int result)
{
    loaded_ = false;
    QDialog::done(result);
    // Qt follows the focus inside the window it activates through a connection that it makes at
    // each activation and drops only when another window takes the focus; a window that closes
    // gives the focus up without that, so every opening of this same window would add one, and
    // Qt would run its focus update once more per opening. Hidden, the card follows no focus.
    if (QWindow *window = windowHandle())
        disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
}

void CardWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("carte ") + element_.name); // names the suggested PDF file
    if (!showPrinterSetup(printer, this))
        return;
    printDocument(printer, this, [this](Surface &page, int copies) { printCardOn(page, copies); });
}

void CardWindow::printCardOn(Surface &page, int copies)
{
    // Centred by the window's outer size as designed, whatever its zoom.
    const QSize designSize(kWidth, kHeight);
    const QSize windowSize = designSize + frameGeometry().size() - size();
    printCard(page, designSize, windowSize, [this](Surface &card) { drawCardOn(card); }, copies);
}

void CardWindow::arrowReleased(Neighbour which, QPointF position)
{
    // Like any button, an arrow acts only when the button is released over it.
    if (isOver(*arrow(which), position))
        moveTo(which);
}

void CardWindow::moveTo(Neighbour which)
{
    const int target = classification::neighbour(element_.z, which);
    if (target == 0)
        return;
    element_ = catalogue::element(target);
    activate();
}

void CardWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setTransform(zoom::designToWidget(this));
    painter.drawImage(QPointF(0, 0), card_->image());
}

void CardWindow::record(const Surface &s, const QString &text, bool wrapped)
{
    using Follows = PrintedText::Follows;
    const QPointF at(s.currentX, s.currentY);
    // A raised or lowered piece (an exponent, an index) goes on the line all the same.
    const Follows follows = lineGoesOnAt_ == at.x() ? Follows::SameLine
                            : wrapped               ? Follows::WrappedLine
                                                    : Follows::NewLine;
    printed_.append({at, text, s.font(), s.foreColor, follows});
}

void CardWindow::printOn(Surface &s, const QString &text)
{
    record(s, text, false);
    s.printOn(text);
    lineGoesOnAt_ = s.currentX;
}

void CardWindow::printLine(Surface &s, const QString &text, bool wrapped)
{
    record(s, text, wrapped);
    s.print(text);
    lineGoesOnAt_.reset();
}

QStringList CardWindow::readingLines() const
{
    struct Line {
        QPointF start;
        QString text;
    };
    QList<Line> left, right;
    // The right column's texts start on the whole pixel of its edge.
    const double rightColumn = std::floor(kRightColumn * card_->scaleWidth());
    QList<Line> *column = nullptr;
    for (const PrintedText &item : printed_) {
        if (item.follows == PrintedText::Follows::NewLine || !column) {
            column = item.position.x() < rightColumn ? &left : &right;
            column->append({item.position, {}});
        } else if (item.follows == PrintedText::Follows::WrappedLine) {
            column->last().text += QLatin1Char(' ');
        }
        column->last().text += item.text;
    }
    // Down each column; the state table, printed from its bottom row up, is read from the top.
    const auto byPlace = [](const Line &a, const Line &b) {
        return std::pair(a.start.y(), a.start.x()) < std::pair(b.start.y(), b.start.x());
    };
    std::stable_sort(left.begin(), left.end(), byPlace);
    std::stable_sort(right.begin(), right.end(), byPlace);
    QStringList lines;
    for (const QList<Line> *side : {&left, &right}) {
        for (const Line &line : *side) {
            const QString words = line.text.simplified();
            if (!words.isEmpty())
                lines.append(words);
        }
    }
    return lines;
}

void CardWindow::drawCard()
{
    prepared_.reset();
    for (PictureArea *control : arrows_)
        control->setVisible(false);
    card_->clear();
    update();
    if (!drawCardOn(*card_))
        return;
    cellPicture_->setPicture(link_.cellPicture(element_.z));
    updateArrows();
    describeForScreenReaders();
}

bool CardWindow::drawCardOn(Surface &s)
{
    printed_.clear();
    lineGoesOnAt_.reset();
    const Element &e = element_;
    if (e.z < catalogue::kFirstZ || e.z > catalogue::kLastZ)
        return false;
    drawFrame(s, e);
    drawHeading(s, e);
    drawMolarMass(s, e);
    drawIsotopes(s, e);
    drawElectronicStructure(s, e);
    drawRadius(s, e);
    drawSimpleSubstance(s, e);
    drawMetalPicture(s, e);
    drawStateTable(s, e);
    drawDescription(s, e);
    return true;
}

void CardWindow::describeForScreenReaders()
{
    setAccessibleName(QStringLiteral("Carte d'identité : ") + element_.name);
    setAccessibleDescription(readingLines().join(QLatin1Char('\n')));
    cellPicture_->setAccessibleName(QStringLiteral("Case de l'élément ") + element_.name);
}

void CardWindow::drawFrame(Surface &s, const Element &e)
{
    const Category category = describe(link_.colouringMode()).categoryOf(e);
    const double w = s.scaleWidth();
    const double h = s.scaleHeight();
    // The card's fill style is transparent here, so each box is a one-pixel outline; nested one
    // pixel apart, they grade from the category's colour at the edge to white inside.
    for (int i = 0; i < kFrameRings; ++i)
        s.box(i, i, w - i, h - i, QColor(frameRingColour(category, i)));
}

void CardWindow::updateArrows()
{
    for (const Neighbour which : {Neighbour::After, Neighbour::Before, Neighbour::Below, Neighbour::Above}) {
        PictureArea *control = arrow(which);
        const int target = classification::neighbour(element_.z, which);
        control->setVisible(target != 0);
        if (target != 0)
            control->setToolTip(catalogue::element(target).name);
    }
}

// Symbol, name and atomic number, then the heading of the atom section.
void CardWindow::drawHeading(Surface &s, const Element &e)
{
    const double w = s.scaleWidth();
    s.currentX = kLeftColumn * w;
    s.currentY = s.scaleHeight() / 20;
    s.setFont({kArial, 36, true, false});
    s.foreColor = kSymbolColour;
    layout_.x0 = nearest(kLeftColumn * w + s.textWidth(QStringLiteral("WW")));
    layout_.y0 = nearest(s.currentY + s.textHeight(kW) / 2);
    printLine(s, e.symbol);

    s.setFontSize(12);
    s.foreColor = Qt::black;
    s.currentX = layout_.x0;
    s.currentY = layout_.y0 - s.textHeight(kW);
    printLine(s, e.name);

    s.setFontSize(10);
    s.currentX = layout_.x0;
    s.currentY = layout_.y0;
    printOn(s, QStringLiteral("Numéro atomique : "));
    s.setFontItalic(true);
    printOn(s, QStringLiteral("Z"));
    s.setFontItalic(false);
    printLine(s, QStringLiteral(" = ") + withSignPlace(e.z));
    s.endLine();

    s.currentY += s.textHeight(kW) / 2;
    s.currentX = kLeftColumn * w;
    s.foreColor = kAtomColour;
    s.setFontSize(12);
    layout_.yA = nearest(s.currentY);
    printLine(s, QStringLiteral("L'atome :"));
}

// The molar mass with its unit g · mol⁻¹, the exponent raised by five units.
void CardWindow::drawMolarMass(Surface &s, const Element &e)
{
    const double w = s.scaleWidth();
    constexpr double raise = 5;
    s.setFontBold(false);
    s.setFontSize(10);
    s.currentY += s.textHeight(kW) / 2;
    s.currentX = kLeftColumn * w;
    printOn(s, QStringLiteral("Masse molaire atomique : "));
    s.setFontItalic(true);
    printOn(s, QStringLiteral("M"));
    s.setFontItalic(false);
    printOn(s, QStringLiteral(" = ") + formatGeneral(e.molarMass)
                   + QStringLiteral(" g · mol"));
    s.setFontSize(8);
    s.currentY -= raise;
    printOn(s, QStringLiteral("-1"));
    s.setFontSize(10);
    s.currentY += raise;
    printLine(s, QStringLiteral("."));
}

// The title of the isotope figure, its geometry, and the pie or the no-stable-isotope figure.
void CardWindow::drawIsotopes(Surface &s, const Element &e)
{
    const double w = s.scaleWidth();
    s.currentY += s.textHeight(kW) / 2;
    s.currentX = kLeftColumn * w;
    printLine(s, QStringLiteral("Diagramme circulaire des principaux"));
    s.currentX = kLeftColumn * w;
    printLine(s, QStringLiteral("isotopes naturels :"), true);
    s.endLine();

    s.setFontSize(8);
    layout_.r = nearest(w / 12);
    layout_.xc = nearest(w / 6);
    layout_.yc = nearest(s.currentY + layout_.r);
    layout_.y1 = nearest(layout_.yc - 3.5 * s.textHeight(kW));
    layout_.y3 = nearest(layout_.y1 + 11 * s.textHeight(QStringLiteral("X")));
    s.fillStyle = Surface::FillStyle::Solid;
    if (e.isotopes == u"aucun")
        drawNoStableIsotope(s);
    else
        drawPie(s, e);
}

// One slice per isotope, clockwise from 3 o'clock over a grey disc, with its legend line.
void CardWindow::drawPie(Surface &s, const Element &e)
{
    const int r = layout_.r;
    const int xc = layout_.xc;
    const int yc = layout_.yc;
    // A closed pie from 6.28 round to 0.001 is the whole disc, with a radius at 3 o'clock.
    s.fillColor = kPieBackground;
    s.circle(xc, yc, r, Qt::black, -kFullTurn, -0.001);

    a0_ = 0;
    a1_ = 0;
    int n = 0;
    for (const IsotopePair &isotope : e.isotopePairs()) {
        const double q = isotope.abundance;
        const double th = s.textHeight(kW);
        s.currentX = 2 * xc + 2 * th;
        s.currentY = layout_.y1 + 1.5 * th * (n - 1);
        s.setFontItalic(true);
        printOn(s, QStringLiteral("A"));
        s.setFontItalic(false);
        printOn(s, QStringLiteral(" = "));
        printOn(s, printedNumber(int(isotope.massNumber)));
        printOn(s, QStringLiteral(":"));
        printOn(s, printedNumber(q));
        printOn(s, QStringLiteral("%"));

        s.fillColor = sliceColour(n);
        s.box(2 * xc, s.currentY, 2 * xc + th, s.currentY + th, Qt::black);

        a0_ = a1_;
        a1_ = float(a1_ + kFullTurn * q / 100);
        if (a1_ > kLastAngle)
            a1_ = float(kLastAngle);
        // A slice that the cap has left without width still shows as a hairline.
        if (a1_ == a0_) {
            if (a0_ <= kHairline)
                a1_ = float(a1_ + kHairline);
            else
                a0_ = float(a0_ - kHairline);
        }
        // Negative angles draw both radii; the arc runs counterclockwise from the first to the
        // second, so (a1, a0) measured back from a full turn is the slice clockwise from a0 to a1.
        if (q > kWholeDisc)
            s.circle(xc, yc, r, Qt::black, a0_ - kFullTurn, a1_ - kFullTurn);
        else
            s.circle(xc, yc, r, Qt::black, a1_ - kFullTurn, a0_ - kFullTurn);
        ++n;
    }
}

// An orange disc bearing the radioactivity sign, and the words "Pas d'isotope stable".
void CardWindow::drawNoStableIsotope(Surface &s)
{
    const int xc = layout_.xc;
    const int yc = layout_.yc;
    s.fillColor = kOrange;
    s.circle(xc, yc, layout_.r, Qt::black);
    s.drawPicture(artwork(kTrefoilPicture, QSize(kTrefoilWidth, kTrefoilHeight), s.devicePixelRatio()),
                  xc - kTrefoilWidth / 2.0, yc - kTrefoilHeight / 2.0);
    s.setFontSize(10);
    s.setFontBold(true);
    s.currentX = 2 * xc;
    s.currentY = yc - s.textHeight(kW) / 2;
    s.foreColor = kOrange;
    printLine(s, QStringLiteral("Pas d'isotope stable"));
}

// "Structure électronique : K2 L8 M1 ", each count smaller and raised after its shell letter.
void CardWindow::drawElectronicStructure(Surface &s, const Element &e)
{
    const int y3 = layout_.y3;
    s.fillStyle = Surface::FillStyle::Transparent;
    s.setFontSize(10);
    s.setFontBold(false);
    s.foreColor = kAtomColour;
    s.currentY = y3;
    s.currentX = kLeftColumn * s.scaleWidth();
    printOn(s, QStringLiteral("Structure électronique : "));
    for (const Shell &shell : e.shells()) {
        s.currentY = y3;
        s.setFontSize(10);
        printOn(s, QString(shell.letter));
        s.setFontSize(8);
        s.currentY -= 5;
        printOn(s, QString::number(shell.count) + QLatin1Char(' '));
    }
}

void CardWindow::drawRadius(Surface &s, const Element &e)
{
    s.setFontSize(10);
    s.currentX = kLeftColumn * s.scaleWidth();
    s.currentY = layout_.y3 + 1.5 * s.textHeight(kW);
    printOn(s, QStringLiteral("Rayon atomique : "));
    const float radius = e.atomicRadius;
    if (radius == 0) {
        s.endLine();
        return;
    }
    s.setFontItalic(true);
    printOn(s, QStringLiteral("r"));
    s.setFontItalic(false);
    printLine(s, QStringLiteral(" = ") + formatPicture(radius, u"0.000###")
                     + QStringLiteral(" nm"));
}

// The formula of the simple substance, its atom count lowered, and the year of discovery.
void CardWindow::drawSimpleSubstance(Surface &s, const Element &e)
{
    const double x = kRightColumn * s.scaleWidth();
    const int yA = layout_.yA;
    s.currentX = x;
    s.currentY = yA;
    s.setFontBold(true);
    s.setFontSize(12);
    s.foreColor = Qt::black;
    printOn(s, QStringLiteral("Le corps simple : "));
    printOn(s, e.symbol);
    s.setFontSize(10);
    s.currentY = yA + s.textHeight(kW) / 2;
    const QString count = moleculeCount(e.z);
    if (!count.isEmpty())
        printOn(s, count);
    s.currentY = yA - s.textHeight(kW) / 2;
    s.endLine();
    s.endLine();

    s.setFontBold(false);
    s.currentY += s.textHeight(kW) / 2;
    s.currentX = x;
    printOn(s, QStringLiteral("Découverte : "));
    const float year = e.discoveryYear;
    printLine(s, year != 0 ? QString::number(nearest(year)) : QStringLiteral("avant J.-C."));
}

// The metal mark; non-metals keep the same gap before the table.
void CardWindow::drawMetalPicture(Surface &s, const Element &e)
{
    const double th = s.textHeight(kW);
    layout_.y4 = nearest(s.currentY + th / 2);
    layout_.x4 = nearest(kRightColumn * s.scaleWidth());
    if (e.isMetal())
        s.drawPicture(artwork(kMetalPicture, kMetalPictureSize, s.devicePixelRatio()), layout_.x4, layout_.y4);
    s.currentY = layout_.y4 + kMetalMarkHeight + th;
}

// Three rows, state at the bottom, then melting (or sublimation) and boiling temperatures, with
// the values centred in their column and missing temperatures left blank.
void CardWindow::drawStateTable(Surface &s, const Element &e)
{
    const QString state = QStringLiteral("   État physique dans les CNTP   ");
    const QString melting = e.z == 6 || e.z == 33
                                ? QStringLiteral("  Température de sublimation (°C)")
                                : QStringLiteral("  Température de fusion (°C)");
    const QString boiling = QStringLiteral("  Température d'ébullition (°C)");

    s.setFontSize(10);
    s.setFontBold(false);
    s.foreColor = Qt::black;
    CardLayout &g = layout_;
    g.y5 = nearest(s.currentY);
    g.x5 = nearest(kRightColumn * s.scaleWidth());
    g.w1 = nearest(s.textWidth(state) + g.x5);
    g.w2 = nearest(s.textWidth(QStringLiteral("WliquideW")) + g.w1);
    g.r1 = nearest(s.textHeight(kW) + g.y5);
    g.r2 = nearest(s.textHeight(kW) + g.r1);
    g.r3 = nearest(s.textHeight(kW) + g.r2);

    constexpr double shadow = 3;
    s.filledBox(g.x5 + shadow, g.y5 + shadow, g.w2 + shadow, g.r3 + shadow, kTableShadow);
    s.filledBox(g.x5, g.y5, g.w2, g.r3, Qt::white);

    s.setFontSize(8);
    const auto row = [&](int top, int bottom, const QString &label, const QString &value) {
        s.currentY = (top + bottom - s.textHeight(kW)) / 2;
        s.currentX = g.x5;
        printOn(s, label);
        if (value.isEmpty())
            return;
        s.currentX = (g.w1 + g.w2 - s.textWidth(value)) / 2;
        printLine(s, value);
    };
    const auto temperature = [](float t) {
        return t != 0 ? formatPicture(t, u"### ### ### ###") : QString();
    };
    row(g.r2, g.r3, state, e.state);
    row(g.r1, g.r2, melting, temperature(e.meltingPoint));
    row(g.y5, g.r1, boiling, temperature(e.boilingPoint));

    s.line(g.x5, g.r1, g.w2, g.r1, kRowSeparator);
    s.line(g.x5, g.r2, g.w2, g.r2, kRowSeparator);
    s.line(g.w1, g.y5, g.w1, g.r3, kTableOutline);
    s.box(g.x5, g.y5, g.w2, g.r3, kTableOutline);
}

// "Pour en savoir plus :" and the description, wrapped in the right column.
void CardWindow::drawDescription(Surface &s, const Element &e)
{
    const double x = kRightColumn * s.scaleWidth();
    s.setFontSize(10);
    s.currentY = layout_.r3 + 2 * s.textHeight(kW);
    s.currentX = x;
    s.setFontSize(12);
    s.setFontBold(true);
    printLine(s, QStringLiteral("Pour en savoir plus :"));
    s.setFontSize(10);
    s.setFontBold(false);
    s.currentY += s.textHeight(kW) / 2;
    const QStringList lines =
        wrapParagraph(e.description, kDescriptionWidth * s.scaleWidth(),
                      [&s](const QString &text) { return s.textWidth(text); });
    for (qsizetype k = 0; k < lines.size(); ++k) {
        s.currentX = x;
        printLine(s, lines[k], k > 0);
    }
}
