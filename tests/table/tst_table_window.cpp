// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the offscreen platform: its start-up, the cells and their pictures in each
// colouring mode, the toggles that choose the mode, and the sample cell under the pointer. What a
// click on a cell opens is tested with the other commands.

#include "event_counter.h"
#include "table_window.h"

#include "card_window.h"
#include "catalogue.h"
#include "colouring.h"
#include "framed_picture.h"
#include "graphical_button.h"
#include "labels.h"
#include "program.h"
#include "surface.h"
#include "table_layout.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tp;

namespace {

// Pure white and black as QImage::pixelColor reports them: white is where a mode leaves a probed
// spot unfilled, and black is what the radioactivity sign and the cell borders show in the rows
// below.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The modes that have a toggle.
const QList<ColouringMode> kToggledModes = toggledModes();

// Wraps cellColour's value in a QColor so that it compares directly with QImage::pixelColor inside
// QCOMPARE and QVERIFY2.
QColor colourOf(Category category)
{
    return QColor(cellColour(category));
}

} // namespace

// Every slot shares one window, made in initTestCase, and QtTest runs the slots in the order they
// are declared. So startUp sees the untouched window, and each slot that changes the mode puts it
// back to State for the slots that follow.
class TableWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startUp();
    void startUpGoesOnWithoutHandshakeFile();
    void cellPlacement_data();
    void cellPlacement();
    void modeColours_data();
    void modeColours();
    void togglesChooseTheMode();
    void togglesLaidOutFromTheModesTable();
    void legendsAsTheReferences_data();
    void legendsAsTheReferences();
    void sampleCellFollowsThePointer();
    void cardOfTheRestingPointerIsDrawnAhead();
    void windowPaintsBackgroundAndKey();

private:
    void selectMode(ColouringMode mode);
    // Finds a label by objectName anywhere below the window, not only among its direct children.
    QLabel *label(const char *name) const { return window_->findChild<QLabel *>(QLatin1String(name)); }
    FramedPicture *legend() const { return window_->findChild<FramedPicture *>(QStringLiteral("legend")); }

    // Holds the hand-shake file. QTemporaryDir deletes the directory and its contents when the
    // test object is destroyed.
    QTemporaryDir dir_;
    std::unique_ptr<Program> program_;
    // Taken from program_->openTable(). It is not used after cleanupTestCase resets program_.
    TableWindow *window_ = nullptr;
};

void TableWindowTest::initTestCase()
{
    // The default locale is set before the Program is built, so anything formatted with the
    // default QLocale comes out French, such as the decimal comma in "1,0" expected in
    // sampleCellFollowsThePointer.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(dir_.isValid());
    // startUp reads this same path back to check what the program wrote at start-up.
    program_ = std::make_unique<Program>(dir_.filePath(QStringLiteral("TEMPQZ.TMP")));
    window_ = &program_->openTable();
    // Waiting until the window is exposed makes geometry, child visibility and grabs reflect the
    // laid-out window rather than an unshown one.
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TableWindowTest::cleanupTestCase()
{
    // Destroys the Program while dir_ still exists. Members such as dir_ are only destroyed later,
    // with the test object.
    program_.reset();
}

void TableWindowTest::selectMode(ColouringMode mode)
{
    // Sets the mode directly rather than through a toggle. A failing QCOMPARE here returns only
    // from this helper, so the calling slot goes on.
    window_->setColouringMode(mode);
    QCOMPARE(window_->colouringMode(), mode);
}

// Must stay the first slot: it checks the start-up mode and the sample cell's design captions, and
// later slots change both.
void TableWindowTest::startUp()
{
    TableWindow &t = *window_;
    QCOMPARE(t.windowTitle(), QStringLiteral("Classification périodique des éléments"));

    QFile handshake(dir_.filePath(QStringLiteral("TEMPQZ.TMP")));
    QVERIFY(handshake.open(QIODevice::ReadOnly));
    // The expected content has an embedded zero byte, so its length of 5 is given explicitly.
    // Without it, the QByteArray would stop at the zero.
    QCOMPARE(handshake.readAll(), QByteArray("\x03\x00OUI", 5));
    QCOMPARE(catalogue::element(1).name, QStringLiteral("hydrogène"));

    // Physical state, its toggle pressed, the state legend with its label above it.
    QCOMPARE(t.colouringMode(), ColouringMode::State);
    // Exactly one toggle is checked at start-up, the State one.
    for (const ColouringMode mode : kToggledModes)
        QCOMPARE(t.toggleFor(mode)->isChecked(), mode == ColouringMode::State);
    QVERIFY(legend()->isVisible());
    QVERIFY(label("stateConditions")->isVisible());
    // Normal conditions of temperature and pressure, as the card writes them.
    QCOMPARE(label("stateConditions")->text(), QStringLiteral(" Dans les C.N.T.P."));
    // The trefoil label belongs to the radioactivity legend, so it stays hidden in State mode.
    QVERIFY(!label("legendTrefoil")->isVisible());

    // The sample cell shows its design captions until the pointer moves over a cell.
    auto *biographyLink = t.findChild<LinkLabel *>(QStringLiteral("biographyLink"));
    // The design captions differ from what the pointer later writes: the mass is "1" rather than
    // "1,0", and the name is capitalised, unlike the catalogue's "hydrogène".
    QCOMPARE(label("sampleNumber")->text(), QStringLiteral(" 1"));
    QCOMPARE(label("sampleMass")->text(), QStringLiteral("1"));
    QCOMPARE(label("sampleSymbol")->text(), QStringLiteral("H"));
    QCOMPARE(label("sampleName")->text(), QStringLiteral("Hydrogène"));
    QCOMPARE(biographyLink->text(), QStringLiteral("Mendeleïev"));

    // Tool-tips with the name as stored, and the pointing hand with its hot spot.
    QCOMPARE(t.cell(1)->toolTip(), QStringLiteral("Carte d'identité hydrogène"));
    QCOMPARE(t.cell(65)->toolTip(), QStringLiteral("Carte d'identité therbium"));
    // The casts give the braced list a single element type, QWidget *, so the range-for can deduce
    // an initializer_list from three different pointer types.
    for (QWidget *pointed : {static_cast<QWidget *>(t.cell(1)), static_cast<QWidget *>(t.cell(103)),
                             static_cast<QWidget *>(biographyLink)}) {
        QCOMPARE(pointed->cursor().shape(), Qt::BitmapCursor);
        // A bitmap cursor's hot spot is the pixel of the bitmap where a click lands. Here it must
        // be (12, 1) on the cells and on the biography link alike.
        QCOMPARE(pointed->cursor().hotSpot(), QPoint(12, 1));
    }
}

void TableWindowTest::startUpGoesOnWithoutHandshakeFile()
{
    // A hand-shake file that cannot be written is skipped silently; the table still comes up.
    const QString unwritable = dir_.filePath(QStringLiteral("missing/TEMPQZ.TMP"));
    // The "missing" subdirectory is never created inside dir_, so the file at this path cannot be
    // opened for writing. This second Program and its window are destroyed when the slot returns.
    Program program(unwritable);
    TableWindow &other = program.openTable();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QVERIFY(!QFile::exists(unwritable));
    QCOMPARE(other.colouringMode(), ColouringMode::State);
    // Iron's side pixel in the default State mode shows that the cells were still drawn.
    QCOMPARE(other.cellPicture(26).pixelColor(0, 30), colourOf(Category::Solid));
}

void TableWindowTest::cellPlacement_data()
{
    // The rows fix the grid. H at x 32 and He at x 712 are 680 = 17 × 40 apart, so the column
    // pitch is 40. H and B differ in y by 136 − 88 = 48, so the row pitch is 48. Ce to Pm (58 →
    // 61) gives 176 + 3 × 40 = 296, and Th to Lw (13 cells) gives 176 + 13 × 40 = 696.
    QTest::addColumn<int>("z");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("H") << 1 << QPoint(32, 88);
    QTest::newRow("He") << 2 << QPoint(712, 88);
    QTest::newRow("B") << 5 << QPoint(512, 136);
    QTest::newRow("La") << 57 << QPoint(112, 328);
    QTest::newRow("Hf") << 72 << QPoint(152, 328);
    QTest::newRow("Ce") << 58 << QPoint(176, 432);
    QTest::newRow("Pm") << 61 << QPoint(296, 432);
    QTest::newRow("Th") << 90 << QPoint(176, 480);
    QTest::newRow("Lw") << 103 << QPoint(696, 480);
}

void TableWindowTest::cellPlacement()
{
    QFETCH(int, z);
    QFETCH(QPoint, topLeft);
    ElementCell *cell = window_->cell(z);
    QCOMPARE(cell->z(), z);
    // Cells are 41 × 49 at a pitch of 40 × 48. Neighbours therefore share their one-pixel border:
    // H spans x 32–72, and the next cell starts at 72.
    QCOMPARE(cell->geometry(), QRect(topLeft, QSize(41, 49)));
    // The picture is the cell minus a one-pixel border on each side: 41 − 2 = 39 and 49 − 2 = 47.
    QCOMPARE(window_->cellPicture(z).size(), QSize(39, 47));
}

void TableWindowTest::modeColours_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<int>("z");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");

    // (0, 30) and (38, 46) lie clear of every text of a cell.
    const QPoint side(0, 30);
    const QPoint corner(38, 46);
    const QPoint hub(28, 9);        // the centre of the radioactivity picture at (20, 1)
    const QPoint outerDisc(24, 22); // in the outer disc of iron's sphere only

    // The probe points are in picture coordinates, 39 × 47. (38, 46) is the picture's bottom-right
    // pixel.
    QTest::newRow("none: iron white") << ColouringMode::None << 26 << side << kWhite;
    QTest::newRow("state: hydrogen gas") << ColouringMode::State << 1 << side << colourOf(Category::Gas);
    QTest::newRow("state: bromine liquid") << ColouringMode::State << 35 << corner << colourOf(Category::Liquid);
    QTest::newRow("state: mercury liquid") << ColouringMode::State << 80 << side << colourOf(Category::Liquid);
    QTest::newRow("state: iron solid") << ColouringMode::State << 26 << corner << colourOf(Category::Solid);
    QTest::newRow("state: lawrencium solid") << ColouringMode::State << 103 << side << colourOf(Category::Solid);
    QTest::newRow("metals: iron") << ColouringMode::Metals << 26 << side << colourOf(Category::Metal);
    QTest::newRow("metals: mercury") << ColouringMode::Metals << 80 << corner << colourOf(Category::Metal);
    QTest::newRow("metals: carbon") << ColouringMode::Metals << 6 << side << colourOf(Category::NonMetal);
    QTest::newRow("metals: hydrogen") << ColouringMode::Metals << 1 << corner << colourOf(Category::NonMetal);
    QTest::newRow("metals: astatine") << ColouringMode::Metals << 85 << side << colourOf(Category::NonMetal);
    // The family colours are literal values here, not taken from cellColour, so a change to them
    // must be made in both places.
    QTest::newRow("families: sodium") << ColouringMode::Families << 11 << side << QColor(250, 210, 180);
    QTest::newRow("families: magnesium") << ColouringMode::Families << 12 << side << QColor(250, 180, 210);
    QTest::newRow("families: chlorine") << ColouringMode::Families << 17 << corner << QColor(100, 250, 180);
    QTest::newRow("families: argon") << ColouringMode::Families << 18 << side << QColor(100, 180, 250);
    // Hydrogen and iron get no family fill and stay white in this mode.
    QTest::newRow("families: hydrogen, none") << ColouringMode::Families << 1 << side << kWhite;
    QTest::newRow("families: iron, none") << ColouringMode::Families << 26 << corner << kWhite;
    QTest::newRow("radioactive: technetium") << ColouringMode::Radioactive << 43 << hub << kBlack;
    QTest::newRow("radioactive: promethium") << ColouringMode::Radioactive << 61 << hub << kBlack;
    QTest::newRow("radioactive: bismuth not") << ColouringMode::Radioactive << 83 << hub << kWhite;
    QTest::newRow("radioactive: polonium") << ColouringMode::Radioactive << 84 << hub << kBlack;
    QTest::newRow("radioactive: lawrencium") << ColouringMode::Radioactive << 103 << hub << kBlack;
    QTest::newRow("radioactive: iron not") << ColouringMode::Radioactive << 26 << hub << kWhite;
    // In this mode only the sign is drawn; the rest of a radioactive cell, probed at its side,
    // stays white.
    QTest::newRow("radioactive: no fill") << ColouringMode::Radioactive << 43 << side << kWhite;
    QTest::newRow("radius: iron's sphere") << ColouringMode::Radius << 26 << outerDisc << QColor(80, 120, 175);
    // Francium shows no sphere, so both the outer-disc point and (19, 20) stay white.
    QTest::newRow("radius: francium none") << ColouringMode::Radius << 87 << outerDisc << kWhite;
    QTest::newRow("radius: francium, not a dot") << ColouringMode::Radius << 87 << QPoint(19, 20) << kWhite;
}

void TableWindowTest::modeColours()
{
    QFETCH(ColouringMode, mode);
    QFETCH(int, z);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    selectMode(mode);
    // Both the window's cellPicture and the cell widget's own picture are checked, so they must
    // agree after every change of mode.
    QCOMPARE(window_->cellPicture(z).pixelColor(at), colour);
    QCOMPARE(window_->cell(z)->picture().pixelColor(at), colour);
    // Restores State for the next slot. A failed comparison returns before this line, but the next
    // row sets its own mode anyway.
    selectMode(ColouringMode::State);
}

void TableWindowTest::togglesChooseTheMode()
{
    TableWindow &t = *window_;
    struct Step {
        ColouringMode click;   // the mode of the toggle clicked
        ColouringMode mode;    // mode after the click
        ColouringMode pressed; // the mode of the one pressed toggle, None for none
        bool legend, stateConditions, trefoil;
        QPoint legendProbe;
        QColor legendColour;
    };
    using enum ColouringMode;
    // A default QColor is invalid. It is never compared, because the rows that use it have legend
    // false.
    const QColor noColour;
    // Clicking the pressed toggle again, as in the second and seventh rows, unpresses it and gives
    // None with no legend. The last row leaves the window in State, as later slots expect.
    const Step steps[] = {
        {Metals, Metals, Metals, true, false, false, {17, 17}, colourOf(Category::Metal)},
        {Metals, None, None, false, false, false, {}, noColour},
        {State, State, State, true, true, false, {17, 10}, colourOf(Category::Gas)},
        {Radioactive, Radioactive, Radioactive, true, false, true, {17, 10}, kWhite},
        {Radius, Radius, Radius, true, false, false, {23, 37}, QColor(0, 0, 255)},
        {Families, Families, Families, true, false, false, {10, 8}, QColor(250, 210, 180)},
        {Families, None, None, false, false, false, {}, noColour},
        {State, State, State, true, true, false, {17, 48}, colourOf(Category::Solid)},
    };
    int number = 0;
    for (const Step &step : steps) {
        ++number;
        // Numbers the step in each QVERIFY2 message, since one slot covers every row.
        const QByteArray where = "step " + QByteArray::number(number);
        // Pressing a toggle while another is pressed goes straight to the new mode, never
        // through the mode without colouring, which would hide the legend on the way.
        EventCounter legendHides(QEvent::Hide);
        // The filter is installed only around the click, so only Hide events caused by that click
        // are counted.
        legend()->installEventFilter(&legendHides);
        QTest::mouseClick(t.toggleFor(step.click), Qt::LeftButton);
        legend()->removeEventFilter(&legendHides);
        QVERIFY2(t.colouringMode() == step.mode, where);
        // Switching between two coloured modes must produce zero Hide events on the legend; going
        // to None must produce exactly one.
        QVERIFY2(legendHides.count == (step.mode == None ? 1 : 0), where);
        for (const ColouringMode mode : kToggledModes)
            QVERIFY2(t.toggleFor(mode)->isChecked() == (mode == step.pressed), where);
        QVERIFY2(legend()->isVisible() == step.legend, where);
        QVERIFY2(label("stateConditions")->isVisible() == step.stateConditions, where);
        QVERIFY2(label("legendTrefoil")->isVisible() == step.trefoil, where);
        // The legend's picture is probed only while it is shown; the rows with no legend carry an
        // empty probe.
        if (step.legend) {
            const QImage legendPicture = legend()->picture();
            QVERIFY2(legendPicture.pixelColor(step.legendProbe) == step.legendColour, where);
        }
        // Every change of mode draws the cells anew: iron's cell follows the mode.
        const QColor iron = t.cellPicture(26).pixelColor(0, 30);
        // Iron is only filled at (0, 30) in Metals and State. In each other mode these steps reach
        // (None, Radioactive, Radius, Families), that pixel is white.
        const QColor expectedIron = step.mode == Metals  ? colourOf(Category::Metal)
                                    : step.mode == State ? colourOf(Category::Solid)
                                                         : kWhite;
        QVERIFY2(iron == expectedIron, where);
    }
}

void TableWindowTest::togglesLaidOutFromTheModesTable()
{
    // One toggle a row of the table, in its order, with the row's caption, from the search button
    // to the graphs button.
    TableWindow &t = *window_;
    const QList<ColouringMode> modes = toggledModes();
    for (qsizetype i = 0; i < modes.size(); ++i) {
        GraphicalButton *toggle = t.toggleFor(modes[i]);
        // toggleGeometry takes the index and the count, so adding a mode to the table moves every
        // toggle.
        QCOMPARE(toggle->geometry(), toggleGeometry(int(i), int(modes.size())));
        QCOMPARE(toggle->text(), describe(modes[i]).toggleCaption.toString());
        QCOMPARE(toggle->toolTip(), describe(modes[i]).toggleToolTip.toString());
    }
    // QRect::right() is left + width − 1. The first toggle therefore overlaps the search button's
    // last pixel column, and the last toggle overlaps the graphs button's first column in the same
    // way.
    QCOMPARE(t.toggleFor(modes.first())->x(),
             t.findChild<QWidget *>(QStringLiteral("searchButton"))->geometry().right());
    QCOMPARE(t.toggleFor(modes.last())->geometry().right(),
             t.findChild<QWidget *>(QStringLiteral("graphsButton"))->x());
}

void TableWindowTest::legendsAsTheReferences_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<QString>("reference"); // empty: the mode shows no legend
    QTest::newRow("physical state") << ColouringMode::State << QStringLiteral("state.png");
    QTest::newRow("metals") << ColouringMode::Metals << QStringLiteral("metals.png");
    QTest::newRow("families") << ColouringMode::Families << QStringLiteral("families.png");
    QTest::newRow("atomic radius") << ColouringMode::Radius << QStringLiteral("radius.png");
    QTest::newRow("radioactive elements") << ColouringMode::Radioactive << QStringLiteral("radioactive.png");
    QTest::newRow("no colouring") << ColouringMode::None << QString();
}

// Every pixel of each legend as shown, its frame and radioactivity sign included, against the
// images kept beside this test. TP_WRITE_REFERENCES=1 writes them anew from the program's drawing,
// to be checked by eye before they are committed.
void TableWindowTest::legendsAsTheReferences()
{
    QFETCH(ColouringMode, mode);
    QFETCH(QString, reference);
    selectMode(mode);
    // Visibility and the picture are both taken before switching back to State. The check against
    // reference comes after the restore, so a failure still leaves the window in State.
    const bool shownAtAll = legend()->isVisible();
    // QImage equality also compares formats, so both the drawn image and the reference are
    // converted to RGB32 before comparing.
    const QImage shown = legend()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    selectMode(ColouringMode::State);
    QCOMPARE(shownAtAll, !reference.isEmpty());
    if (reference.isEmpty())
        return;
    // TP_LEGENDS_DIR must be a string-literal macro; it is pasted onto "/" at compile time.
    const QString path = QStringLiteral(TP_LEGENDS_DIR "/") + reference;
    // When the variable is set, the reference is written and then read back, so the comparison
    // below passes for that run.
    if (qEnvironmentVariableIsSet("TP_WRITE_REFERENCES"))
        QVERIFY(shown.save(path));
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!expected.isNull(), qPrintable(path));
    if (shown != expected) {
        // The drawn image is saved beside the system temp files under "legend-" plus the reference
        // name, so it can be compared with the expected one.
        const QString actual = QDir::temp().filePath(QStringLiteral("legend-") + reference);
        shown.save(actual);
        QFAIL(qPrintable(QStringLiteral("the legend differs from %1; drawn: %2").arg(path, actual)));
    }
}

void TableWindowTest::sampleCellFollowsThePointer()
{
    TableWindow &t = *window_;
    QLabel *number = label("sampleNumber");
    QLabel *mass = label("sampleMass");
    QLabel *symbol = label("sampleSymbol");
    QLabel *name = label("sampleName");
    // (20, 20) lies inside the 41 × 49 cell. QTRY_COMPARE waits because the sample updates through
    // events that follow the move.
    QTest::mouseMove(t.cell(1), QPoint(20, 20));
    QTRY_COMPARE(symbol->text(), QStringLiteral("H"));
    QCOMPARE(name->text(), QStringLiteral("hydrogène"));
    // The mass is written with one decimal and a comma, and the name in lower case as stored,
    // unlike the design captions checked in startUp.
    QCOMPARE(mass->text(), QStringLiteral("1,0"));

    QTest::mouseMove(t.cell(3), QPoint(20, 20));
    // The number gets a leading space, as at start-up: " 3".
    QTRY_COMPARE(number->text(), QStringLiteral(" 3"));
    QCOMPARE(symbol->text(), QStringLiteral("Li"));
    QCOMPARE(name->text(), QStringLiteral("lithium"));
    QCOMPARE(mass->text(), QStringLiteral("6,9"));

    // Leaving the cells keeps the last element.
    QTest::mouseMove(&t, QPoint(400, 60));
    QCOMPARE(symbol->text(), QStringLiteral("Li"));
}

// The pointer resting on iron's cell has iron's card drawn, ready for the click.
void TableWindowTest::cardOfTheRestingPointerIsDrawnAhead()
{
    TableWindow &t = *window_;
    // The card window appears as a child of the table some time after start-up, hence the wait.
    QTRY_VERIFY(t.findChild<CardWindow *>());
    const CardWindow &card = *t.findChild<CardWindow *>();
    // A separate card loaded with iron (26) gives the image the hidden card must match after the
    // pointer rests on iron.
    CardWindow reference(t);
    reference.load(26);
    QTest::mouseMove(t.cell(26), QPoint(20, 20));
    QTRY_COMPARE(card.surface().image(), reference.surface().image());
    // The card is drawn but not shown: only a click would show it.
    QVERIFY(!card.isVisible());
}

void TableWindowTest::windowPaintsBackgroundAndKey()
{
    const QImage window = window_->grab().toImage();
    QCOMPARE(window.pixelColor(600, 50), QColor(250, 250, 249));
    // Fixed points of the window's own painting, in window coordinates, outside every cell.
    QCOMPARE(window.pixelColor(262, 104), kBlack);
    QCOMPARE(window.pixelColor(370, 144), QColor(0, 0, 128));
    // A cell's border and picture: iron at (352, 232), solid.
    QCOMPARE(window.pixelColor(352, 232), kBlack);
    // Iron's cell starts at (352, 232). Moving past its one-pixel border, window point (353, 263)
    // is picture point (353 − 352 − 1, 263 − 232 − 1) = (0, 30), the same side probe used above.
    QCOMPARE(window.pixelColor(353, 263), colourOf(Category::Solid));
}

// QTEST_MAIN supplies main() and the application object. Because the Q_OBJECT class is declared in
// this .cpp file, its moc output is included at the end.
QTEST_MAIN(TableWindowTest)
#include "tst_table_window.moc"
