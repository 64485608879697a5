// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Answers a modal window from inside the event loop that shows it: once a window of type W is
// the active modal widget, `answer` runs on it and must close it. answered() tells afterwards
// whether the answer ran to its end, so that a failed check inside it cannot leave an exec()
// waiting. Nothing runs if no such window came up while the object lived.

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace tp {

template <typename W>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(W &)> answer)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, answer = std::move(answer)] {
            W *window = nullptr;
            const auto up = [&] { return (window = qobject_cast<W *>(QApplication::activeModalWidget())) != nullptr; };
            if (!QTest::qWaitFor(up, 5000))
                return;
            answer(*window);
            answered_ = true;
        });
        timer_.start(0);
    }
    ModalAnswer(const ModalAnswer &) = delete;
    ModalAnswer &operator=(const ModalAnswer &) = delete;

    bool answered() const { return answered_; }

private:
    QTimer timer_;
    bool answered_ = false;
};

} // namespace tp
