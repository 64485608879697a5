// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The search window: the names of the 103 elements in alphabetical order. Choosing a name shows
// the element in the main window's sample cell and opens its card, exactly as the pointer moving
// over its cell and a click on it would.
//
// The main window shows it modally (`SearchWindow search(link); search.exec();`) and keeps a pointer to it while
// it is open: the card, as it loads, asks the main window to close the search window
// (MainWindowLink::closeSearchWindow), which does so with unload().

#include <QDialog>

class QListWidget;
class QPushButton;

namespace tp {

class MainWindowLink;

class SearchWindow : public QDialog {
    Q_OBJECT
public:
    // Without a parent, the window belongs to the main window, over which it is modal.
    explicit SearchWindow(MainWindowLink &link, QWidget *parent = nullptr);

    // Closes the window; harmless when it is already closed.
    void unload();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillList();
    // True when the key was taken (Enter); every other key is left to the list.
    bool listKeyPressed(int key);

    // Shows the element whose name is selected and opens its card; nothing when none matches.
    void displayChosen();

    MainWindowLink &link_;
    QListWidget *names_;
    QPushButton *showButton_;   // "&Afficher"
    QPushButton *cancelButton_; // "A&nnuler"
};

} // namespace tp
