#include "table_window.h"

#include "app_dir.h"
#include "artwork.h"
#include "biography_window.h"
#include "card_window.h"
#include "catalogue.h"
#include "cell_description.h"
#include "classification_printout.h"
#include "colouring.h"
#include "fonts.h"
#include "framed_picture.h"
#include "graph_kinds.h"
#include "graph_window.h"
#include "graphical_button.h"
#include "labels.h"
#include "numbers.h"
#include "pressable_accessible.h"
#include "printer_setup.h"
#include "search_window.h"
#include "surface.h"
#include "table_layout.h"
#include "widget_style.h"
#include "zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QToolTip>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>

namespace {

const QString kCaption = QStringLiteral("Classification périodique des éléments");
const QString kHelpFileName = QStringLiteral("Vexa.hlp");

// How long the pointer rests on a cell, or the keyboard on it, before its card is drawn ahead.
constexpr std::chrono::milliseconds kPointerRest{100};

struct ButtonDesign {
    const char *objectName;
    const char *caption;
    const char *picture;
    QRect geometry;
    const char *toolTip;
};

GraphicalButton *makeButton(const QString &caption, const QString &picture, const QRect &geometry,
                            const QString &toolTip, QWidget *parent)
{
    auto *button = new GraphicalButton(caption, picture, parent);
    button->setGeometry(geometry);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    return button;
}

GraphicalButton *makeButton(const ButtonDesign &design, QWidget *parent)
{
    GraphicalButton *button = makeButton(QString::fromUtf8(design.caption),
                                         QStringLiteral(":/icons/%1.svg").arg(QLatin1String(design.picture)),
                                         design.geometry, QString::fromUtf8(design.toolTip), parent);
    button->setObjectName(QLatin1String(design.objectName));
    return button;
}

QFont sansSerif(double points, bool bold = false)
{
    return makeFont(FontSpec{QStringLiteral("MS Sans Serif"), points, bold, false});
}

QLabel *makeLabel(const QString &text, const QRect &geometry, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText); // catalogue texts are shown as they are
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// The window as assistive technologies read it: its controls in the order they were built, the
// cells in the order of the classification. A cell that takes the keyboard focus is raised over its
// neighbours, which moves it to the end of the window's children; read in that order, the table
// would come out in the order of a keyboard tour.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> order = readingOrder();
        return index >= 0 && index < order.size() ? order[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(readingOrder().indexOf(child));
    }

private:
    // The children as the widget lists them, the cells gathered where the first of them stands
    // and put back in the order of Z.
    QList<QAccessibleInterface *> readingOrder() const
    {
        QList<QAccessibleInterface *> order;
        QList<ElementCell *> cells;
        qsizetype cellsAt = -1;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (auto *cell = qobject_cast<ElementCell *>(child->object())) {
                cellsAt = cellsAt < 0 ? order.size() : cellsAt;
                cells.append(cell);
            } else {
                order.append(child);
            }
        }
        std::sort(cells.begin(), cells.end(), [](ElementCell *a, ElementCell *b) { return a->z() < b->z(); });
        for (qsizetype i = 0; i < cells.size(); ++i)
            order.insert(cellsAt + i, QAccessible::queryAccessibleInterface(cells[i]));
        return order;
    }
};

// Assistive technologies see the window as a window, the element cells as buttons and the
// chemist's name as a link.
QAccessibleInterface *accessibleControl(const QString &className, QObject *object)
{
    if (className == QLatin1String("TableWindow"))
        return new TableAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("ElementCell"))
        return new PressableAccessible(static_cast<QWidget *>(object), QAccessible::Button);
    if (className == QLatin1String("LinkLabel"))
        return new PressableAccessible(static_cast<QWidget *>(object), QAccessible::Link);
    return nullptr;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(artwork(QStringLiteral(":/icons/app.svg"), QSize(side, side))));
    return icon;
}

} // namespace

QString TableWindow::defaultHandshakePath()
{
    return appFilePath(applicationDirectory(), QString::fromLatin1(kHandshakeFileName));
}

TableWindow::TableWindow(const QString &handshakePath, QWidget *parent)
    : QWidget(parent)
    , handshakePath_(handshakePath)
{
    setWindowTitle(kCaption);
    setWindowIcon(programIcon());
    resize(TableLayout::kClientArea);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QAccessible::installFactory(accessibleControl);

    buildButtons();
    buildSampleCell();
    buildCells();
    buildLegend();
    buildInstructions();
    buildGraphMenu();

    // Long enough for the pointer to cross a cell on its way without a card being drawn.
    cardPreparation_.setSingleShot(true);
    cardPreparation_.setInterval(kPointerRest);
    connect(&cardPreparation_, &QTimer::timeout, this, [this] {
        if (card_)
            card_->prepare(cardToPrepare_);
    });

    // The presentation mode, from anywhere on the window.
    connect(new QShortcut(Qt::Key_F11, this), &QShortcut::activated, this, [this] { setPresentationMode(!presenting_); });
    leavePresentation_ = new QShortcut(Qt::Key_Escape, this);
    leavePresentation_->setEnabled(false);
    connect(leavePresentation_, &QShortcut::activated, this, [this] { setPresentationMode(false); });

    setWindowState(Qt::WindowMaximized);
    startUp();

    // The end of the session closes the table like any other way of closing it; should the
    // program end without coming through here, the course application is still told.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TableWindow::commitData);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { writeHandshake(handshakePath_, "NON"); });
}

TableWindow::~TableWindow() = default;

// ---- Controls -------------------------------------------------------------------------------

void TableWindow::buildButtons()
{
    searchButton_ = makeButton({"searchButton", "&Liste", "liste", TableLayout::kSearchButton, "recherche à partir du nom"},
                               this);
    connect(searchButton_, &QAbstractButton::clicked, this, &TableWindow::openSearch);

    const QList<ColouringMode> toggled = toggledModes();
    for (const ColouringMode mode : toggled) {
        const ColouringModeDescription &description = describe(mode);
        auto *button = makeButton(description.toggleCaption.toString(), description.togglePicture.toString(),
                                  toggleGeometry(int(toggles_.size()), int(toggled.size())),
                                  description.toggleToolTip.toString(), this);
        button->setCheckable(true);
        button->setChecked(mode == mode_);
        toggles_.push_back({mode, button});
    }
    // Raised by the user's click and by a change of value from code alike.
    for (const Toggle &toggle : toggles_)
        connect(toggle.button, &QAbstractButton::toggled, this, [this, toggle] { toggleChanged(toggle); });

    graphsButton_ = makeButton({"graphsButton", "&Graphes", "graphes", TableLayout::kGraphsButton, "représentations graphiques"},
                               this);
    printButton_ = makeButton({"printButton", "&Imprimer", "imprimer", {584, 0, 81, 41}, "Imprimer la classification"}, this);
    helpButton_ = makeButton({"helpButton", "&Aide", "aide", {664, 0, 73, 41}, "Aide"}, this);
    closeButton_ = makeButton({"closeButton", "&Fermer", "fermer", {736, 0, 65, 41},
                               "sortie de l'application pour retrouver le module principal"}, this);
    connect(graphsButton_, &QAbstractButton::clicked, this, &TableWindow::showGraphMenu);
    connect(printButton_, &QAbstractButton::clicked, this, &TableWindow::printClassification);
    connect(helpButton_, &QAbstractButton::clicked, this, &TableWindow::showHelp);
    connect(closeButton_, &QAbstractButton::clicked, this, &QWidget::close);
    // Where the graph menu opens depends on what pressed the button.
    graphsButton_->installEventFilter(this);
    shareAccessKeys();
}

// "&Familles" and "&Fermer" share Alt+F, "&Rayon atomique" and "Elém. &radioactifs" Alt+R. As on the
// desktop, such a key presses none of its buttons: each press moves the keyboard focus to the next
// of them (to the first, from anywhere else), and Space presses the focused one. So Alt+F twice
// never closes anything. A key that only one button has presses it.
void TableWindow::shareAccessKeys()
{
    QList<QKeySequence> keys;
    QList<QList<QAbstractButton *>> buttonsByKey;
    for (QAbstractButton *button : findChildren<GraphicalButton *>(Qt::FindDirectChildrenOnly)) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        const qsizetype k = keys.indexOf(key);
        if (k < 0) {
            keys.append(key);
            buttonsByKey.append({button});
        } else {
            buttonsByKey[k].append(button);
        }
    }
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QList<QAbstractButton *> &buttons = buttonsByKey[k];
        if (buttons.size() < 2)
            continue;
        for (QAbstractButton *button : buttons)
            button->setShortcut(QKeySequence());
        auto *shortcut = new QShortcut(keys[k], this);
        connect(shortcut, &QShortcut::activated, this, [buttons] {
            const auto focused = std::find(buttons.begin(), buttons.end(), QApplication::focusWidget());
            const qsizetype next = focused == buttons.end() ? 0 : (focused - buttons.begin() + 1) % buttons.size();
            buttons[next]->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

void TableWindow::buildSampleCell()
{
    using namespace TableLayout;
    sampleCell_ = new FramedPicture(this);
    sampleCell_->setObjectName(QStringLiteral("sampleCell"));
    sampleCell_->setAccessibleName(QStringLiteral("Case modèle"));
    sampleCell_->setGeometry(kSampleCell);
    // The labels' rectangles are relative to the drawing area, inside the border.
    const auto make = [this](const char *name, const QString &text, const QRect &geometry, Qt::Alignment alignment,
                             QRgb colour, const QFont &font) {
        QLabel *label = makeLabel(text, geometry.translated(1, 1), alignment, sampleCell_);
        label->setObjectName(QLatin1String(name));
        label->setFont(font);
        setColour(label, QPalette::WindowText, QColor(colour));
        return label;
    };
    sampleNumber_ = make("sampleNumber", QStringLiteral(" 1"), kSampleNumber, Qt::AlignLeft, CellTextColour::kNumber,
                         sansSerif(9.75, true));
    sampleMass_ = make("sampleMass", QStringLiteral("1"), kSampleMass, Qt::AlignRight, CellTextColour::kMass,
                       sansSerif(9.75, true));
    // Asking for Arial fills the font database: the symbol gets its font with the first frame.
    sampleSymbol_ = make("sampleSymbol", QStringLiteral("H"), kSampleSymbol, Qt::AlignHCenter, CellTextColour::kSymbol,
                         font());
    sampleName_ = make("sampleName", QStringLiteral("Hydrogène"), kSampleName, Qt::AlignHCenter,
                       CellTextColour::kName, sansSerif(8.25, true));
}

void TableWindow::buildCells()
{
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        ElementCell *cell = new ElementCell(z, this);
        cell->setGeometry(QRect(cellPosition(z), TableLayout::kCellFrame));
        connect(cell, &ElementCell::hovered, this, &TableWindow::showInSampleCell);
        connect(cell, &ElementCell::hovered, this, &TableWindow::hideFocusRing);
        connect(cell, &ElementCell::clicked, this, &TableWindow::openCard);
        connect(cell, &ElementCell::focusMoveRequested, this, &TableWindow::focusCell);
        connect(cell, &ElementCell::focused, this, &TableWindow::cellFocused);
        cells_[z] = cell;
    }
    // The cells are one stop of the Tab key, after the commands: the cell last focused.
    cells_[tabbedCell_]->setFocusPolicy(Qt::TabFocus);
}

void TableWindow::buildLegend()
{
    stateConditions_ = new BorderedLabel(QStringLiteral(" Dans les C.N.T.P."), this);
    stateConditions_->setObjectName(QStringLiteral("stateConditions"));
    stateConditions_->setGeometry(32, 440, 121, 17);
    stateConditions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stateConditions_->setFont(sansSerif(8.25));
    QPalette palette = stateConditions_->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    stateConditions_->setPalette(palette);

    legend_ = new FramedPicture(this);
    legend_->setObjectName(QStringLiteral("legend"));
    legend_->setAccessibleName(QStringLiteral("Légende"));
    legend_->setGeometry(TableLayout::kLegend);
    legendTrefoil_ = new QLabel(legend_);
    legendTrefoil_->setObjectName(QStringLiteral("legendTrefoil"));
    legendTrefoil_->setScaledContents(true); // at its label's size when the window is zoomed
    legendTrefoil_->setGeometry(QRect(kLegendTrefoilPosition + QPoint(1, 1), kTrefoilSize)); // inside the frame
    legendTrefoil_->hide();
}

void TableWindow::buildInstructions()
{
    // One sentence on the empty end of the seventh period's row, the chemist's name as a link.
    const QFont font = sansSerif(9.75);
    QLabel *before = makeLabel(QStringLiteral("Cliquer sur une case du tableau de"), {176, 392, 217, 17},
                               Qt::AlignRight, this);
    before->setFont(font);

    biographyLink_ = new LinkLabel(QStringLiteral("Mendeleïev"), this);
    biographyLink_->setObjectName(QStringLiteral("biographyLink"));
    biographyLink_->setAccessibleName(biographyLink_->text());
    biographyLink_->setAccessibleDescription(QStringLiteral("biographie du chimiste"));
    biographyLink_->setGeometry(392, 392, 81, 17);
    biographyLink_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont underlined = font;
    underlined.setUnderline(true);
    biographyLink_->setFont(underlined);
    setColour(biographyLink_, QPalette::WindowText, QColor(0, 0, 255));
    connect(biographyLink_, &LinkLabel::clicked, this, &TableWindow::showBiography);

    QLabel *after = makeLabel(QStringLiteral("pour obtenir la carte d'identité de l'élément."), {472, 392, 289, 17},
                              Qt::AlignLeft, this);
    after->setFont(font);
}

void TableWindow::buildGraphMenu()
{
    graphMenu_ = new QMenu(this);
    for (const graph::GraphDescription &graph : graph::graphDescriptions()) {
        QAction *item = graphMenu_->addAction(graph.menuItem.toString());
        item->setObjectName(graph.id.toString());
        const graph::GraphKind kind = graph.kind;
        connect(item, &QAction::triggered, this, [this, kind] { showGraph(kind); });
    }
}

// ---- Start-up -------------------------------------------------------------------------------

void TableWindow::startUp()
{
    // Each step goes on whatever the previous one achieved: a hand-shake file that cannot be
    // written leaves the table working.
    writeHandshake(handshakePath_, "OUI");
    fitToScreen();
    useDevicePixelRatio(screen() ? screen()->devicePixelRatio() : 1.0);
    // What the first frame does not show follows once the window is on the screen, before that
    // frame is painted (drawFirstFrame): the cells' drawings, names and pointer; the card window
    // once the frame has been painted.
}

void TableWindow::drawFirstFrame()
{
    if (firstFrameDrawn_)
        return;
    firstFrameDrawn_ = true;
    zoom::setDesignFont(sampleSymbol_, makeFont(FontSpec{QStringLiteral("Arial"), 20.25, true, false}));
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const QString &name = catalogue::element(z).name;
        cells_[z]->setToolTip(QStringLiteral("Carte d'identité ") + name);
        cells_[z]->setAccessibleName(name);
    }
    usePointingHand(drawingRatio_);
    drawCells();
    drawLegend();
}

void TableWindow::createCardWindow()
{
    // Created once, not yet loaded: each request loads it and shows it.
    if (card_)
        return;
    card_ = new CardWindow(*this, this);
    if (const qreal factor = zoom::factor(this); factor != 1)
        zoom::apply(card_, factor);
}

void TableWindow::prepareCardWindow()
{
    // Once the window system has the first frame: on a busy processor, the card's preparation
    // would otherwise hold it back. A card drawn unseen leaves its fonts and glyphs ready.
    QGuiApplication::sync();
    createCardWindow();
    card_->prepare(catalogue::kFirstZ);
}

void TableWindow::useDevicePixelRatio(qreal ratio)
{
    if (ratio == drawingRatio_)
        return;
    drawingRatio_ = ratio;

    cellSurface_ = std::make_unique<Surface>(TableLayout::kCellPicture, Qt::white, ratio);
    spheres_ = std::make_unique<SphereCache>(TableLayout::kCellPicture, ratio);
    legendSurface_ = std::make_unique<Surface>(TableLayout::kLegendDrawing, Qt::white, ratio);
    legendTrefoil_->setPixmap(QPixmap::fromImage(artwork(QString::fromLatin1(kTrefoilResource), kTrefoilSize, ratio)));

    // Before the first frame, drawFirstFrame does this once at whatever ratio is then current.
    if (firstFrameDrawn_) {
        usePointingHand(ratio);
        drawCells();
        if (!describe(mode_).legend.empty())
            drawLegend();
    }
}

void TableWindow::usePointingHand(qreal ratio)
{
    // The same pointing hand over every cell and over the link.
    hand_ = pointingHandCursor(ratio);
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z)
        cells_[z]->setCursor(hand_);
    biographyLink_->setCursor(hand_);
}

// ---- Drawing --------------------------------------------------------------------------------

// The 103 cells in the current colouring mode, each drawn on the one hidden surface and handed
// to its cell as a picture, so that a change of mode never draws on the visible window cell by
// cell.
void TableWindow::drawCells()
{
    stateConditions_->hide();
    Surface &surface = *cellSurface_;
    surface.fillStyle = Surface::FillStyle::Transparent;
    const ColouringModeDescription &mode = describe(mode_);
    const QImage trefoil = artwork(QString::fromLatin1(kTrefoilResource), kTrefoilSize, drawingRatio_);
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const Element &element = catalogue::element(z);
        surface.clear();
        drawCellMark(surface, element, mode, trefoil, spheres_.get());
        drawCellTexts(surface, element, mode);
        cells_[z]->setPicture(surface.image().copy());
        cells_[z]->setAccessibleDescription(cellDescription(element, mode_));
    }
}

// The legend of the current mode, with the label of the physical states and the radioactivity
// picture where the mode has them.
void TableWindow::drawLegend()
{
    stateConditions_->hide();
    legendSurface_->clear();
    legendTrefoil_->hide();
    const ColouringModeDescription &mode = describe(mode_);
    ::drawLegend(*legendSurface_, mode);
    if (mode.showsStateConditions)
        stateConditions_->show();
    if (mode.legendHasTrefoil)
        legendTrefoil_->show();
    legend_->setPicture(legendSurface_->image());
    // Its words, for those who cannot see its colours.
    QStringList words;
    for (const LegendItem &item : mode.legend) {
        if (item.kind == LegendItem::Kind::Text)
            words.append(item.text.toString());
    }
    legend_->setAccessibleDescription(words.join(QStringLiteral(", ")));
}

void TableWindow::paintEvent(QPaintEvent *)
{
    // The background and the key never change: drawn once, then only copied to the screen.
    backdrop_.prepare(zoom::drawingRatio(this));
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QTransform design = zoom::designToWidget(this);
    if (presenting_) {
        // Beside the layout, each row of the gradient runs on to the edges of the screen.
        const QRectF drawn = design.mapRect(QRectF(0, 0, kBackdropWidth, kBackdropHeight));
        const QImage &rows = backdrop_.gradientColumn();
        const QRectF column(0, 0, 1, rows.height());
        painter.drawImage(QRectF(0, drawn.top(), drawn.left(), drawn.height()), rows, column);
        painter.drawImage(QRectF(drawn.right(), drawn.top(), width() - drawn.right(), drawn.height()), rows, column);
    }
    painter.setTransform(design);
    backdrop_.paint(painter);
}

// ---- Colouring mode -------------------------------------------------------------------------

QImage TableWindow::cellPicture(int z) const
{
    const ElementCell *c = cell(z);
    return c ? c->picture() : QImage();
}

GraphicalButton *TableWindow::toggleFor(ColouringMode mode) const
{
    for (const Toggle &toggle : toggles_) {
        if (toggle.mode == mode)
            return toggle.button;
    }
    return nullptr;
}

ElementCell *TableWindow::cell(int z) const
{
    return z >= catalogue::kFirstZ && z <= catalogue::kLastZ ? cells_[z] : nullptr;
}

void TableWindow::toggleChanged(const Toggle &toggle)
{
    // Changing another toggle's value from here raises its handler at once; the guard makes that
    // nested call return without effect.
    if (updatingToggles_)
        return;
    const QScopedValueRollback<bool> guard(updatingToggles_, true);
    if (toggle.button->isChecked()) {
        for (const Toggle &other : toggles_) {
            if (other.button != toggle.button)
                other.button->setChecked(false);
        }
        repaintToggles();
        setColouringMode(toggle.mode);
    } else {
        // Every toggle up: the classification is not coloured.
        repaintToggles();
        setColouringMode(ColouringMode::None);
    }
}

void TableWindow::repaintToggles()
{
    for (const Toggle &toggle : toggles_)
        toggle.button->repaint();
}

void TableWindow::setColouringMode(ColouringMode mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    if (!updatingToggles_) {
        const QScopedValueRollback<bool> guard(updatingToggles_, true);
        for (const Toggle &toggle : toggles_)
            toggle.button->setChecked(toggle.mode == mode);
    }
    drawCells();
    if (!describe(mode).legend.empty()) {
        drawLegend();
        legend_->show();
    } else {
        legend_->hide();
    }
}

// ---- Pointer, clicks and commands -----------------------------------------------------------

void TableWindow::showInSampleCell(int z)
{
    const Element &element = catalogue::element(z);
    sampleName_->setText(element.name);
    sampleSymbol_->setText(element.symbol);
    sampleNumber_->setText(withSignPlace(z));
    sampleMass_->setText(formatPicture(element.molarMass, u"##0.0#"));
    cardToPrepare_ = z;
    cardPreparation_.start();
}

void TableWindow::focusCell(int z)
{
    ElementCell *target = cell(z);
    if (!target)
        return;
    if (target->hasFocus())
        cellFocused(z, Qt::OtherFocusReason); // back from the mouse: the ring shows again
    else
        target->setFocus(Qt::OtherFocusReason);
}

void TableWindow::cellFocused(int z, Qt::FocusReason reason)
{
    ElementCell *focused = cells_[z];
    if (z != tabbedCell_) {
        cells_[tabbedCell_]->setFocusPolicy(Qt::NoFocus);
        focused->setFocusPolicy(Qt::TabFocus);
        tabbedCell_ = z;
    }
    // The window coming back into use restores the focus without the keyboard being used.
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                            || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (!byKeyboard)
        return;
    // Over its neighbours, whose frames share its edges, so that the whole ring shows.
    focused->raise();
    focused->setFocusRingShown(true);
    showInSampleCell(z);
}

void TableWindow::hideFocusRing()
{
    cells_[tabbedCell_]->setFocusRingShown(false);
}

void TableWindow::mousePressEvent(QMouseEvent *event)
{
    hideFocusRing();
    QWidget::mousePressEvent(event);
}

bool TableWindow::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        // Drawn before the paint that this exposure brings; the card window is prepared once that
        // paint is done.
        drawFirstFrame();
        QTimer::singleShot(0, this, &TableWindow::prepareCardWindow);
    }
    if (watched == graphsButton_) {
        if (event->type() == QEvent::MouseButtonPress)
            graphsPressedByPointer_ = true;
        else if (event->type() == QEvent::KeyPress || event->type() == QEvent::Shortcut)
            graphsPressedByPointer_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

void TableWindow::openCard(int z)
{
    createCardWindow();
    card_->showModal(z);
}

void TableWindow::closeSearchWindow()
{
    if (searchWindow_)
        searchWindow_->unload();
}

void TableWindow::openSearch()
{
    SearchWindow search(*this);
    searchWindow_ = &search;
    search.exec();
    searchWindow_ = nullptr;
}

void TableWindow::showBiography()
{
    // One biography window at a time: asking again brings the open one to the front.
    if (biography_) {
        biography_->raise();
        biography_->activateWindow();
        return;
    }
    biography_ = new BiographyWindow(this);
    biography_->show();
}

void TableWindow::showGraphMenu()
{
    if (graphsPressedByPointer_) {
        graphMenu_->popup(QCursor::pos());
        return;
    }
    // From the keyboard: under the button, its first item ready for Enter.
    graphMenu_->popup(graphsButton_->mapToGlobal(QPoint(0, graphsButton_->height())));
    graphMenu_->setActiveAction(graphMenu_->actions().value(0));
}

void TableWindow::showGraph(graph::GraphKind kind)
{
    // A new window for each graph: it draws its graph as it is created, and nothing of it
    // outlives its use.
    GraphWindow graph(*this, kind);
    graph.exec();
}

void TableWindow::showHelp()
{
    showHelpFile(appFilePath(applicationDirectory(), kHelpFileName), this, helpOpener_);
}

void TableWindow::printClassification()
{
    QPrinter printer(QPrinter::HighResolution);
    // The window is wider than high and coloured: suggested in the dialog, where the user may
    // change them.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setColorMode(QPrinter::Color);
    printer.setDocName(QStringLiteral("classification")); // names the suggested PDF file
    if (!showPrinterSetup(printer, this))
        return;
    printDocument(printer, this,
                  [this](Surface &page, int copies) { ::printClassification(page, classificationPage(), copies); });
}

ClassificationPage TableWindow::classificationPage() const
{
    ClassificationPage page;
    // As laid out, whatever the zoom of the presentation mode.
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z)
        page.cellFrames[z] = zoom::designGeometry(cells_[z]);
    // Whether the legend shows in this mode, also while the window itself is hidden.
    page.legendVisible = legend_->isVisibleTo(this);
    page.legendPosition = zoom::designGeometry(legend_).topLeft();
    page.mode = mode_;
    page.clientSize = presenting_ ? TableLayout::kClientArea : size();
    return page;
}

// ---- Closing --------------------------------------------------------------------------------

void TableWindow::closeEvent(QCloseEvent *event)
{
    // Every way of closing the window comes through here: "Fermer", the close box, the system.
    if (!unloaded_ && !confirmClosing()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

bool TableWindow::confirmClosing()
{
    // A second request while the question is on screen waits for its answer.
    if (askingToClose_)
        return false;
    const QScopedValueRollback<bool> asking(askingToClose_, true);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fermer"), QStringLiteral("Quitter la classification ?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    if (presenting_)
        box.setFont(zoom::scaled(box.font(), zoom::factor(this)));
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void TableWindow::endProgram()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // The program ends even when the file cannot be written.
    writeHandshake(handshakePath_, "NON");
    // Every window goes at once: hidden, not closed, so that none of them runs closing code of
    // its own, and none keeps the program alive. Leaving the event loops ends the program.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void TableWindow::commitData(QSessionManager &manager)
{
    // The end of the session: asked like any other closing where the session lets us ask, and
    // closed without asking where it does not.
    if (unloaded_)
        return;
    if (manager.allowsInteraction()) {
        const bool confirmed = confirmClosing();
        if (!confirmed) {
            manager.cancel();
            return;
        }
        manager.release();
    }
    endProgram();
}

// ---- Screen fit -----------------------------------------------------------------------------
void TableWindow::fitToScreen()
{
    QScreen *where = screen();
    if (!where || fitting_ || presenting_)
        return;
    const std::optional<QRect> frame = fittedFrameGeometry(where->availableGeometry(), windowState());
    if (!frame)
        return;
    // Changing the geometry here raises resize events of its own.
    const QScopedValueRollback<bool> guard(fitting_, true);
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    // 800 × 600 is the outer size, frame included.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins border(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                          outer.bottom() - inner.bottom());
    const QRect client = frame->marginsRemoved(border);
    if (geometry() != client)
        setGeometry(client);
}

void TableWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (presenting_)
        zoomTo(zoom::factor(this)); // the layout stays in the middle
    else
        fitToScreen();
}

void TableWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Leaving the full screen by the desktop's own means ends the presentation too.
    if (presenting_ && !(windowState() & Qt::WindowFullScreen))
        setPresentationMode(false);
    else
        fitToScreen();
}

void TableWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWindow *window = windowHandle();
    if (!window)
        return;
    connect(window, &QWindow::screenChanged, this, &TableWindow::followScreen, Qt::UniqueConnection);
    // The first drawings need the fonts, and loading the font database costs more than the whole
    // rest of the start-up: they are made once the window is mapped, before its first paint.
    if (!firstFrameDrawn_)
        window->installEventFilter(this);
}

void TableWindow::followScreen(QScreen *where)
{
    if (where)
        useDevicePixelRatio(zoom::factor(this) * where->devicePixelRatio());
}

// ---- Presentation mode ----------------------------------------------------------------------

void TableWindow::setPresentationMode(bool on)
{
    if (on == presenting_ || !screen())
        return;
    presenting_ = on;
    leavePresentation_->setEnabled(on);
    if (on) {
        toolTipFont_ = QToolTip::font();
        normalGeometry_ = geometry();
        normalState_ = windowState();
        setWindowState(Qt::WindowFullScreen);
        // Also where no window manager makes the window full screen.
        setGeometry(screen()->geometry());
    } else {
        // Given back as it was, already fitted to the screen.
        const QScopedValueRollback<bool> guard(fitting_, true);
        setWindowState(normalState_);
        if (normalState_ == Qt::WindowNoState)
            setGeometry(normalGeometry_);
    }
    const qreal factor = on ? presentationFactor(screen()->availableGeometry().size()) : 1.0;
    zoomTo(factor);
    if (card_)
        zoom::apply(card_, factor);
    zoom::apply(graphMenu_, factor);
    QToolTip::setFont(zoom::scaled(toolTipFont_, factor));
    // Every drawing again, at the new resolution.
    useDevicePixelRatio(factor * screen()->devicePixelRatio());
    update();
}

void TableWindow::zoomTo(qreal factor)
{
    zoom::apply(this, factor, factor == 1 ? QPoint() : presentationOrigin(size(), factor));
}

void TableWindow::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    zoom::adopt(&menu);
    // The key is shown beside the entry; the window's own shortcut acts on it.
    QAction *presentation = menu.addAction(QStringLiteral("Mode présentation (plein écran)\tF11"));
    presentation->setCheckable(true);
    presentation->setChecked(presenting_);
    connect(presentation, &QAction::triggered, this, [this] { setPresentationMode(!presenting_); });
    menu.exec(event->globalPos());
}
