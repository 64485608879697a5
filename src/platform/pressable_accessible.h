// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive technologies see of a control that the program draws itself (an element cell,
// the link to the biography, the card's arrows): its role, and a "press" action that does what
// Enter or a click does, through the widget's invokable activate().

#include <QAccessibleWidget>

namespace tp {

class PressableAccessible : public QAccessibleWidget {
public:
    PressableAccessible(QWidget *widget, QAccessible::Role role);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

} // namespace tp
