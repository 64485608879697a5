// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's life around the main window: one running copy per application directory, the
// hand-shake file through which the course application learns that the table is open, the end
// of the program (the closing question, the end of the desktop session, the system's termination
// signals) and the window's size and presentation mode. main() creates one and runs it.

#include <QObject>
#include <QString>
#include <memory>

class QSessionManager;

namespace tp {

class PresentationMode;
class SingleInstance;
class TableWindow;

class Program : public QObject {
    Q_OBJECT
public:
    // The hand-shake file in the application directory.
    static QString defaultHandshakePath();

    explicit Program(const QString &handshakePath = defaultHandshakePath());
    ~Program() override;

    // The whole run: ends at once when another copy runs from the same directory (that copy comes
    // to the front); otherwise opens the table, shows it and runs the event loop until the end.
    int run();

    // Builds the main window, fitted to the screen and not yet shown, and says "OUI" in the
    // hand-shake file. Every way of closing the window then asks first and ends the program.
    TableWindow &openTable();
    TableWindow &window() const { return *window_; }
    PresentationMode &presentation() const { return *presentation_; }

    // Asks whether to close; true for OK.
    bool confirmClosing();

    // Says "NON" in the hand-shake file and ends the program, without asking: the way every
    // confirmed closing ends, and the way the system ends the program.
    void endProgram();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void commitData(QSessionManager &manager);
    // A program ended by the system (the session closing, a terminal hanging up, an interrupt)
    // ends as a confirmed closing does.
    void endOnTerminationSignals();

    QString handshakePath_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<TableWindow> window_;
    std::unique_ptr<PresentationMode> presentation_;
    bool askingToClose_ = false;
    bool ended_ = false;
};

} // namespace tp
