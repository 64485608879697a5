#pragma once
// The identity card window: the card of one element drawn on a persistent surface, inside a
// graded frame in the colour of the element's category, with the element's cell between four
// arrows that lead to its neighbours in the classification, a printer picture and a close button.

#include "classification.h"
#include "colouring_modes.h"
#include "element.h"
#include "fonts.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class MainWindowLink;
class PictureArea;
class QPushButton;
class Surface;

// One text item printed on the card: what it reads and where it was printed.
struct PrintedText {
    // How the item follows the one printed before it: on a line of its own, where the other
    // ended on the same line, or on the next line of the same sentence (a wrapped paragraph).
    enum class Follows { NewLine, SameLine, WrappedLine };

    QPointF position; // top left corner, in the card's units
    QString text;
    FontSpec font;
    QColor colour;
    Follows follows = Follows::NewLine;
};

// The grid of the last drawing of the card, in the card's units.
struct CardLayout {
    int x0 = 0, y0 = 0;         // left edge and middle line of the block right of the symbol
    int yA = 0;                 // top of "L'atome :" and of the right column
    int r = 0, xc = 0, yc = 0;  // radius and centre of the pie
    int y1 = 0;                 // reference line of the pie legend
    int y3 = 0;                 // top of the electronic-structure line
    int x4 = 0, y4 = 0;         // top left corner of the metal picture
    int x5 = 0, y5 = 0;         // top left corner of the state and temperature table
    int w1 = 0, w2 = 0;         // right edges of its label and value columns
    int r1 = 0, r2 = 0, r3 = 0; // bottoms of its three rows
};

class CardWindow : public QDialog {
    Q_OBJECT
public:
    using Neighbour = classification::Neighbour;

    // Client area of the card, in pixels.
    static constexpr int kWidth = 730;
    static constexpr int kHeight = 477;

    explicit CardWindow(MainWindowLink &link, QWidget *parent = nullptr);
    ~CardWindow() override;

    // Loads the card of element z and shows it modally; returns once the user has closed it.
    // Every call loads the window anew.
    void showModal(int z);

    // Loads the card of element z without showing the window: the card is drawn at once.
    void load(int z);
    // The same for any record, such as one that the catalogue does not hold.
    void load(const Element &element);
    // Draws the card of element z unseen while the window is not loaded, unless that drawing is
    // there already: loading z next, in the same colouring mode, shows it without drawing it
    // again. The first preparation also readies the fonts, their shaping, their glyphs and the
    // metals' mark for whichever card opens first.
    void prepare(int z);
    // Z of the element whose card is shown, or was shown last.
    int element() const { return element_.z; }

    // The card's persistent drawing.
    const Surface &surface() const { return *card_; }

    bool isLoaded() const { return loaded_; }
    // Whether the window has been activated since it was last loaded.
    bool activatedSinceLoad() const { return activatedSinceLoad_; }
    PictureArea *arrow(Neighbour which) const;

    // The texts printed by the last drawing, in the order they were printed.
    const QList<PrintedText> &printedTexts() const { return printed_; }
    // The same texts as they are read: line by line, down the left column, then down the right
    // one. Assistive technologies read them as the card's description.
    QStringList readingLines() const;
    const CardLayout &layout() const { return layout_; }

    // Size of the radioactivity sign and height of the metal mark, as painted on the card.
    static constexpr int kTrefoilWidth = 30;
    static constexpr int kTrefoilHeight = 28;
    static constexpr int kMetalMarkHeight = 28;

    // Prints the card of the current element on the printer surface `page`, drawn as on the
    // screen but at the printer's resolution, `copies` times, and ends the document.
    void printCardOn(Surface &page, int copies = 1);

public slots:
    void done(int result) override;
    // Prints the card as it is drawn, after the printer set-up dialog.
    void print();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void renderPictures(qreal ratio);
    // Runs each time the window becomes active: it takes its place and, after the first time,
    // draws the card again.
    void activate();
    void placeWindow();
    void arrowReleased(Neighbour which, QPointF position);
    // Moves the card to the neighbour `which` of its element, if it has one.
    void moveTo(Neighbour which);

    // Draws the whole card of the current element on the window, with its cell and arrows.
    void drawCard();
    // Draws the card of the current element on `s`: its frame and everything printed on it.
    // Draws nothing, and returns false, for a record that the classification does not place.
    bool drawCardOn(Surface &s);
    // Paints the graded frame in the colour of the element's category.
    void drawFrame(Surface &s, const Element &e);
    // Shows the arrows that lead somewhere, each with the name of its target as its tool-tip.
    void updateArrows();

    // The steps of the drawing, each on the surface `s`.
    void drawHeading(Surface &s, const Element &e);
    void drawMolarMass(Surface &s, const Element &e);
    void drawIsotopes(Surface &s, const Element &e);
    void drawPie(Surface &s, const Element &e);
    void drawNoStableIsotope(Surface &s);
    void drawElectronicStructure(Surface &s, const Element &e);
    void drawRadius(Surface &s, const Element &e);
    void drawSimpleSubstance(Surface &s, const Element &e);
    void drawMetalPicture(Surface &s, const Element &e);
    void drawStateTable(Surface &s, const Element &e);
    void drawDescription(Surface &s, const Element &e);

    // Print items: `printOn` stays on the line, `printLine` ends it; both keep a record.
    // `wrapped` marks a line that goes on with the sentence of the line before it.
    void printOn(Surface &s, const QString &text);
    void printLine(Surface &s, const QString &text, bool wrapped = false);
    void record(const Surface &s, const QString &text, bool wrapped);
    // Takes a new surface when the window's pixel ratio (screen and zoom) has changed.
    void useCurrentRatio();
    // Whether the surface holds the card of `element`, drawn by prepare() in the current mode.
    bool holdsPreparedCard(const Element &element) const;
    // Names the card, its arrows and its pictures for assistive technologies.
    void describeForScreenReaders();

    MainWindowLink &link_;
    std::unique_ptr<Surface> card_;
    Element element_;
    QList<PrintedText> printed_;
    // Where the last item printed ended, if its line goes on.
    std::optional<double> lineGoesOnAt_;
    CardLayout layout_;
    bool activatedSinceLoad_ = false;
    bool loaded_ = false;
    // The card that prepare() drew on the surface, until anything else is drawn there.
    struct PreparedCard {
        int z;
        ColouringMode mode;
    };
    std::optional<PreparedCard> prepared_;
    // Running angles of the pie chart, reset by each drawing.
    float a0_ = 0;
    float a1_ = 0;

    QPushButton *closeButton_ = nullptr;
    PictureArea *printerPicture_ = nullptr;
    std::array<PictureArea *, 4> arrows_{}; // by Neighbour
    PictureArea *cellPicture_ = nullptr;
};
