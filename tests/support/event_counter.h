// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Counts the events of one type that a widget receives, once installed as its event filter.

#include <QEvent>
#include <QObject>

namespace tp {

class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type type)
        : type_(type)
    {
    }

    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            ++count;
        return false;
    }

private:
    QEvent::Type type_;
};

} // namespace tp
