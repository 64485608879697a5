// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The biography window: a short fixed biography of Mendeleev beside his portrait. The main window
// shows it without waiting for it (`(new BiographyWindow(this))->show();`); it deletes itself when closed.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tp {

class BiographyWindow : public QDialog {
    Q_OBJECT
public:
    // Give it the main window as parent, so that it stays over it and out of the task bar.
    explicit BiographyWindow(QWidget *parent = nullptr);

    // The text exactly as built, its line breaks being carriage return and line feed.
    QString biographyText() const { return text_; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showPortrait();

    QString text_;
    QLabel *portrait_;
    QPlainTextEdit *textBox_;
    QPushButton *closeButton_; // "fermer"
};

} // namespace tp
