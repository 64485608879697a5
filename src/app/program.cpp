// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "app_dir.h"
#include "artwork.h"
#include "numbers.h"
#include "presentation_mode.h"
#include "single_instance.h"
#include "table_window.h"
#include "zoom.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tp {

namespace {

int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    // Only async-signal-safe work here: the event loop does the rest. The code it interrupted may
    // be about to read errno.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

// The hand-shake file while it says "OUI", for the exit handler. Never destroyed: the handler
// may run after the program's static objects are gone.
QString *handshakeSayingOui = nullptr;

// Every way out that still runs code says "NON": among them the platform's own ending of the
// process when it loses its display (the X server dying ends it through exit()).
void sayClosedAtExit()
{
    if (handshakeSayingOui && !handshakeSayingOui->isEmpty())
        writeHandshake(*handshakeSayingOui, "NON");
}

// From now on the program's exit says "NON" in the file at `path`, unless told otherwise with an
// empty path.
void sayClosedOnExit(const QString &path)
{
    if (!handshakeSayingOui) {
        handshakeSayingOui = new QString;
        std::atexit(sayClosedAtExit);
    }
    *handshakeSayingOui = path;
}

QIcon programIcon()
{
    QIcon icon;
    for (int side : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(artwork(QStringLiteral(":/icons/app.svg"), QSize(side, side))));
    return icon;
}

// Qt's question icon is drawn for 32 pixels: enlarged by the presentation mode or a dense screen,
// it blurs. Ours is drawn at the size and resolution it is shown at.
void drawQuestionIcon(QMessageBox &box, qreal factor, qreal screenRatio)
{
    const int side = nearest(32 * factor);
    const QImage icon = artwork(QStringLiteral(":/icons/question.svg"), QSize(side, side), screenRatio);
    // The one label of the box that shows a picture.
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            label->setPixmap(QPixmap::fromImage(icon));
    }
}

} // namespace

QString Program::defaultHandshakePath()
{
    return appFilePath(applicationDirectory(), QString::fromLatin1(kHandshakeFileName));
}

Program::Program(const QString &handshakePath)
    : handshakePath_(handshakePath)
{
}

Program::~Program()
{
    // Gone, this program no longer speaks for its file.
    if (handshakeSayingOui && *handshakeSayingOui == handshakePath_)
        sayClosedOnExit(QString());
}

int Program::run()
{
    // A second start from the same folder brings the running table to the front and ends.
    instance_ = std::make_unique<SingleInstance>(applicationDirectory());
    if (!instance_->claim())
        return 0;
    // Before "OUI" is written: from then on a termination signal ends the program as a closing does.
    endOnTerminationSignals();
    TableWindow &table = openTable();
    instance_->raiseOnRequest(table);
    table.show();
    return QApplication::exec();
}

TableWindow &Program::openTable()
{
    window_ = std::make_unique<TableWindow>();
    window_->setWindowIcon(programIcon());
    // Each step goes on whatever the previous one achieved: a hand-shake file that cannot be
    // written leaves the table working.
    sayClosedOnExit(handshakePath_);
    writeHandshake(handshakePath_, "OUI");
    presentation_ = std::make_unique<PresentationMode>(*window_);
    // Every way of closing the window comes through here: "Fermer", the close box, the system.
    window_->installEventFilter(this);

    // The end of the session closes the table like any other way of closing it; should the
    // program end without coming through here, the course application is still told.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &Program::commitData);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        writeHandshake(handshakePath_, "NON");
        sayClosedOnExit(QString());
    });
    return *window_;
}

bool Program::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_.get() || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    if (!ended_ && !confirmClosing()) {
        event->ignore();
        return true;
    }
    event->accept();
    endProgram();
    return true;
}

bool Program::confirmClosing()
{
    // A second request while the question is on screen waits for its answer.
    if (askingToClose_)
        return false;
    const QScopedValueRollback<bool> asking(askingToClose_, true);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Fermer"), QStringLiteral("Quitter la classification ?"),
                    QMessageBox::Ok | QMessageBox::Cancel, window_.get());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annuler"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    if (const qreal factor = zoom::factor(window_.get()); factor * window_->devicePixelRatioF() != 1)
        drawQuestionIcon(box, factor, window_->devicePixelRatioF());
    return box.exec() == QMessageBox::Ok;
}

void Program::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    // The program ends even when the file cannot be written.
    writeHandshake(handshakePath_, "NON");
    sayClosedOnExit(QString());
    // Every window goes at once: hidden, not closed, so that none of them runs closing code of
    // its own, and none keeps the program alive. Leaving the event loops ends the program.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void Program::commitData(QSessionManager &manager)
{
    // The end of the session: asked like any other closing where the session lets us ask, and
    // closed without asking where it does not.
    if (ended_)
        return;
    if (manager.allowsInteraction()) {
        if (!confirmClosing()) {
            manager.cancel();
            return;
        }
        manager.release();
    }
    endProgram();
}

void Program::endOnTerminationSignals()
{
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // Emptied, or the notifier would fire again at every pass of the event loop.
        char bytes[16];
        while (::read(terminationPipe[0], bytes, sizeof bytes) > 0) { }
        endProgram();
    });

    struct sigaction action { };
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace tp
