// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pressable_accessible.h"

#include <QWidget>

namespace tp {

PressableAccessible::PressableAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QStringList PressableAccessible::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void PressableAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        QMetaObject::invokeMethod(widget(), "activate");
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace tp
