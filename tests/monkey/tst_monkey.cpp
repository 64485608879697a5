// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey: a seeded, bounded stream of random pointer moves, clicks, drags, key presses and window
// closings over whatever windows the program has open at each moment, main window, card, graphs,
// search, biography, help, menus and message boxes alike. Modal windows are driven like the
// others and answered at random now and then, so that no exec() waits for ever; the printer
// dialog is never clicked into, only answered: cancelled, or accepted onto a PDF file in a
// temporary directory, so that nothing reaches a real printer.
//
// The program must never crash, its hand-shake file must say "OUI" whenever the main window is
// up and "NON" once it has closed. A confirmed closing ends a session; the next session starts a
// new main window, until the events are spent.
//
//   MONKEY_EVENTS=n   how many events (20000 by default: under a minute in the sanitizer build)
//   MONKEY_SEED=n     the seed; a fixed one otherwise, so that a failure in `make test` replays
//                     (`make monkey` gives a new one each run). It is printed first, so that a
//                     failing run replays with MONKEY_SEED: the same stream of input, though the
//                     program's own timers (an access key clicks its button 100 ms later) make
//                     the replay close rather than exact.
//   MONKEY_TRACE=1    prints every action as it is taken.
//
// The windows are found and driven generically (active modal and popup widgets, top-level
// widgets, random points inside them), so that the monkey knows nothing of their insides.

#include "program.h"
#include "table_window.h"

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <thread>

using namespace tp;

namespace {

constexpr int kDefaultEvents = 20000;
constexpr quint32 kDefaultSeed = 20261212;
// Far longer than any step takes, even in the sanitizer build.
constexpr auto kLongestStall = std::chrono::seconds(120);

quint32 environmentNumber(const char *name, quint32 otherwise)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : otherwise;
}

QByteArray handshakeText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray record = file.read(5);
    return record.size() == 5 ? record.mid(2) : QByteArray();
}

// The keys a user may press: letters and digits for the access keys and the search list, the
// keys that move, confirm and cancel.
constexpr Qt::Key kKeys[] = {
    Qt::Key_A,       Qt::Key_E,        Qt::Key_F,         Qt::Key_G,      Qt::Key_I,     Qt::Key_L,      Qt::Key_M,
    Qt::Key_N,       Qt::Key_R,        Qt::Key_B,         Qt::Key_C,      Qt::Key_H,     Qt::Key_O,      Qt::Key_S,
    Qt::Key_Z,       Qt::Key_1,        Qt::Key_Space,     Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,
    Qt::Key_Backtab, Qt::Key_Up,       Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,
    Qt::Key_PageUp,  Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F1,    Qt::Key_F10,
};

class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(quint32 seed, int events, const QString &pdfPath)
        : random_(seed)
        , left_(events)
        , pdfPath_(pdfPath)
        , trace_(qEnvironmentVariableIntValue("MONKEY_TRACE") != 0)
    {
    }

    int eventsLeft() const { return left_; }
    // Counts the steps taken, for the watchdog's thread.
    const std::atomic<int> &steps() const { return steps_; }
    // What went wrong during the session, if anything.
    const QString &failure() const { return failure_; }
    const QMap<QString, int> &windowsSeen() const { return windowsSeen_; }
    const QMap<QString, int> &actions() const { return actions_; }

    // Drives `table` and its windows until the table is closed; the caller runs the event loop.
    void drive(QWidget *table, const QString &handshakePath)
    {
        table_ = table;
        handshakePath_ = handshakePath;
        failure_.clear();
        ++session_;
        schedule();
    }

private:
    void schedule()
    {
        QTimer::singleShot(0, this, [this, session = session_] {
            if (session == session_)
                step();
        });
    }

    // The menu or modal window whose event loop runs, if any.
    static QWidget *blockingWindow()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::activeModalWidget();
    }

    // One event. The next one is scheduled first: this one may open a modal window and wait in
    // its exec() until a later event closes it. The simulated input itself lets pending events
    // through, the next step's timer among them: a step that comes up that way, in no new menu
    // or modal window, only makes way for the one after it. (It would otherwise act before a
    // window that has just closed has left its exec(), which no user is fast enough to do.)
    void step()
    {
        if (!table_ || !table_->isVisible())
            return; // the table has closed: the session is over
        schedule();
        QWidget *blocking = blockingWindow();
        if (!running_.isEmpty() && (!blocking || running_.last() == blocking))
            return;
        if (handshakeText(handshakePath_) != "OUI" && failure_.isEmpty())
            failure_ = QStringLiteral("the hand-shake file does not say OUI while the table is open (%1 events left)")
                           .arg(left_);
        running_.append(blocking);
        ++steps_;
        if (left_ > 0) {
            --left_;
            act();
        } else {
            windDown();
        }
        running_.removeLast();
    }

    bool chance(int percent) { return int(random_.bounded(100)) < percent; }

    // Counts an action and, with MONKEY_TRACE=1, prints it: step, action, window, point or key.
    void note(const QString &action, QWidget *window, QPoint at = {}, int code = 0, int modifiers = 0)
    {
        ++actions_[action];
        if (trace_)
            std::printf("%d %s %s %d,%d %#x %#x\n", steps_.load(), qPrintable(action),
                        window->metaObject()->className(), at.x(), at.y(), code, modifiers);
    }

    // The window the user can reach now: an open menu, else the modal window on top, else any
    // of the windows that nothing blocks.
    QWidget *reachableWindow()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget *modal = QApplication::activeModalWidget())
            return modal;
        QWidgetList windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            if (window->isVisible() && window->windowHandle()
                && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
                windows.append(window);
        }
        return windows.isEmpty() ? nullptr : windows.at(int(random_.bounded(windows.size())));
    }

    void act()
    {
        QWidget *window = reachableWindow();
        if (!window)
            return;
        ++windowsSeen_[QString::fromLatin1(window->metaObject()->className())];
        // Qt's own file and printer dialogs are only answered.
        if (qobject_cast<QAbstractPrintDialog *>(window) || qobject_cast<QFileDialog *>(window)) {
            answerPlatformDialog(window);
            return;
        }
        if (window->isModal() && chance(7)) {
            answerModal(window, chance(50));
            return;
        }
        const int roll = int(random_.bounded(100));
        if (roll < 30)
            move(window);
        else if (roll < 62)
            click(window);
        else if (roll < 72)
            drag(window);
        else if (roll < 96)
            pressKey(window);
        else
            closeWindow(window);
    }

    // A point of the window, in its own coordinates: half the time inside one of its visible
    // controls, so that small buttons and arrows get their share.
    QPoint randomPoint(QWidget *window)
    {
        QRect area = window->rect();
        if (chance(50)) {
            QList<QWidget *> controls;
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (child->isVisible() && !child->isWindow() && !child->rect().isEmpty())
                    controls.append(child);
            }
            if (!controls.isEmpty()) {
                QWidget *control = controls.at(int(random_.bounded(controls.size())));
                area = QRect(control->mapTo(window, QPoint(0, 0)), control->size()).intersected(window->rect());
            }
        }
        if (area.isEmpty())
            area = window->rect();
        return QPoint(area.left() + int(random_.bounded(area.width())),
                      area.top() + int(random_.bounded(area.height())));
    }

    Qt::KeyboardModifiers randomModifiers()
    {
        const int roll = int(random_.bounded(100));
        if (roll < 60)
            return Qt::NoModifier;
        if (roll < 85)
            return Qt::AltModifier;
        if (roll < 95)
            return Qt::ShiftModifier;
        return Qt::ControlModifier;
    }

    void move(QWidget *window)
    {
        const QPoint at = randomPoint(window);
        note(QStringLiteral("move"), window, at);
        QTest::mouseMove(window->windowHandle(), at);
    }

    void click(QWidget *window)
    {
        const QPointer<QWindow> handle = window->windowHandle();
        const QPoint at = randomPoint(window);
        const int roll = int(random_.bounded(100));
        const Qt::MouseButton button = roll < 85 ? Qt::LeftButton : roll < 95 ? Qt::RightButton : Qt::MiddleButton;
        if (chance(8)) {
            note(QStringLiteral("double-click"), window, at, int(button));
            QTest::mouseDClick(handle, button, Qt::NoModifier, at);
        } else {
            note(QStringLiteral("click"), window, at, int(button));
            QTest::mouseClick(handle, button, Qt::NoModifier, at);
        }
    }

    void drag(QWidget *target)
    {
        const QPointer<QWidget> window = target;
        const QPointer<QWindow> handle = window->windowHandle();
        const QPoint from = randomPoint(window);
        note(QStringLiteral("drag"), window, from);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
        // The press may have opened a window that has since gone, and this one with it.
        const int moves = 1 + int(random_.bounded(4));
        for (int i = 0; i < moves && handle && window && window->isVisible(); ++i)
            QTest::mouseMove(handle, randomPoint(window));
        const bool still = handle && window && window->isVisible();
        QWindow *releaseOn = still ? handle.data() : table_->windowHandle();
        QWidget *releaseOver = still ? window.data() : table_.data();
        QTest::mouseRelease(releaseOn, Qt::LeftButton, Qt::NoModifier, randomPoint(releaseOver));
    }

    // Straight to the window, press and release: QTest::keyClick() lets events through between a
    // modifier key and the key itself, and the window may go in between (a menu that closes).
    void pressKey(QWidget *window)
    {
        const Qt::Key key = kKeys[random_.bounded(int(std::size(kKeys)))];
        const Qt::KeyboardModifiers modifiers = randomModifiers();
        note(QStringLiteral("key"), window, {}, int(key), int(modifiers));
        const char ascii = QTest::keyToAscii(key);
        QString text = ascii ? QString(QLatin1Char(ascii)) : QString();
        if (modifiers & Qt::ShiftModifier)
            text = text.toUpper();
        const QPointer<QWindow> handle = window->windowHandle();
        qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
        if (handle)
            qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
    }

    void closeWindow(QWidget *window)
    {
        note(QStringLiteral("close"), window);
        window->close();
    }

    // Accepts or rejects a modal window; a message box gets its default or its escape button
    // clicked.
    void answerModal(QWidget *window, bool accept)
    {
        note(accept ? QStringLiteral("modal accepted") : QStringLiteral("modal rejected"), window);
        if (auto *box = qobject_cast<QMessageBox *>(window)) {
            QAbstractButton *chosen = accept ? box->defaultButton() : box->escapeButton();
            if (!chosen && !box->buttons().isEmpty())
                chosen = accept ? box->buttons().first() : box->buttons().last();
            if (chosen) {
                chosen->click();
                return;
            }
        }
        if (auto *dialog = qobject_cast<QDialog *>(window))
            accept ? dialog->accept() : dialog->reject();
        else
            window->close();
    }

    void answerPlatformDialog(QWidget *window)
    {
        auto *printDialog = qobject_cast<QPrintDialog *>(window);
        if (printDialog && chance(35)) {
            // Printing onto a PDF file: the file name switches the printer to PDF output. done()
            // rather than accept(), which would take the printer shown in the dialog instead.
            QPrinter *printer = printDialog->printer();
            printer->setOutputFileName(pdfPath_);
            if (printer->outputFormat() == QPrinter::PdfFormat) {
                note(QStringLiteral("printed to PDF"), window);
                printDialog->done(QDialog::Accepted);
                return;
            }
        }
        note(QStringLiteral("printer dialog cancelled"), window);
        qobject_cast<QDialog *>(window)->reject();
    }

    // The events are spent: menus and modal windows are closed, then the table, confirmed.
    void windDown()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (QWidget *modal = QApplication::activeModalWidget()) {
            if (qobject_cast<QMessageBox *>(modal))
                answerModal(modal, true);
            else if (qobject_cast<QAbstractPrintDialog *>(modal))
                qobject_cast<QDialog *>(modal)->reject();
            else
                answerModal(modal, false);
        } else {
            table_->close();
        }
    }

    QRandomGenerator random_;
    int left_;
    std::atomic<int> steps_ = 0;
    QString pdfPath_;
    bool trace_;
    QPointer<QWidget> table_;
    QString handshakePath_;
    int session_ = 0;
    // The blocking window at the start of each step under way, innermost last.
    QList<QWidget *> running_;
    QString failure_;
    QMap<QString, int> windowsSeen_;
    QMap<QString, int> actions_;
};

// The offscreen platform says at every turn that it cannot raise or grab: not the program's
// business, and it would bury the rest.
QtMessageHandler testMessages = nullptr;

void dropPlatformLimits(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testMessages(type, context, message);
}

// Ends the process when the monkey stops moving, so that a window waiting for an answer that never
// comes fails the run with its seed instead of holding it until the test's time runs out.
class Watchdog {
public:
    Watchdog(const std::atomic<int> &steps, quint32 seed)
        : thread_([this, &steps, seed] {
            int last = -1;
            auto lastChange = std::chrono::steady_clock::now();
            while (!done_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const int now = steps;
                if (now != last) {
                    last = now;
                    lastChange = std::chrono::steady_clock::now();
                } else if (std::chrono::steady_clock::now() - lastChange > kLongestStall) {
                    std::fprintf(stderr, "MONKEY_SEED=%u: no event for %lld s after %d steps\n", seed,
                                 static_cast<long long>(kLongestStall.count()), now);
                    std::abort();
                }
            }
        })
    {
    }
    ~Watchdog()
    {
        done_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

QString summary(const QMap<QString, int> &counts)
{
    QStringList items;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        items.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    return items.join(QStringLiteral(", "));
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testMessages = qInstallMessageHandler(dropPlatformLimits); }
    void randomInputKeepsTheProgramWhole();
};

void MonkeyTest::randomInputKeepsTheProgramWhole()
{
    const quint32 seed = environmentNumber("MONKEY_SEED", kDefaultSeed);
    const int events = int(environmentNumber("MONKEY_EVENTS", kDefaultEvents));
    std::printf("MONKEY_SEED=%u MONKEY_EVENTS=%d\n", seed, events);
    std::fflush(stdout);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString handshake = dir.filePath(QStringLiteral("TEMPQZ.TMP"));
    const QString pdf = dir.filePath(QStringLiteral("printout.pdf"));
    Monkey monkey(seed, events, pdf);
    const Watchdog watchdog(monkey.steps(), seed);

    QElapsedTimer clock;
    clock.start();
    int sessions = 0;
    while (monkey.eventsLeft() > 0) {
        ++sessions;
        auto program = std::make_unique<Program>(handshake);
        TableWindow *table = &program->openTable();
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QCOMPARE(handshakeText(handshake), QByteArray("OUI"));

        monkey.drive(table, handshake);
        QApplication::exec(); // until a confirmed closing ends the session
        QVERIFY2(monkey.failure().isEmpty(), qPrintable(monkey.failure()));
        QVERIFY(!table->isVisible());
        QCOMPARE(handshakeText(handshake), QByteArray("NON"));
        program.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible() || window->windowType() == Qt::ToolTip, window->metaObject()->className());
    }
    if (monkey.actions().value(QStringLiteral("printed to PDF")) > 0)
        QVERIFY(QFileInfo(pdf).size() > 0);

    std::printf("%d events in %d sessions, %.1f s\nwindows: %s\nactions: %s\n", events, sessions,
                double(clock.elapsed()) / 1000.0, qPrintable(summary(monkey.windowsSeen())),
                qPrintable(summary(monkey.actions())));
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
