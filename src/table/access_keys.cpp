// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access_keys.h"

#include "graphical_button.h"

#include <QApplication>
#include <QShortcut>
#include <algorithm>

namespace tp {

namespace {

// Each access key of the window's buttons, with its buttons in the order of creation.
QList<std::pair<QKeySequence, QList<QAbstractButton *>>> buttonsByKey(QWidget *window)
{
    QList<std::pair<QKeySequence, QList<QAbstractButton *>>> byKey;
    for (QAbstractButton *button : window->findChildren<GraphicalButton *>(Qt::FindDirectChildrenOnly)) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        const auto known = std::find_if(byKey.begin(), byKey.end(),
                                        [&key](const auto &entry) { return entry.first == key; });
        if (known == byKey.end())
            byKey.append({key, {button}});
        else
            known->second.append(button);
    }
    return byKey;
}

} // namespace

void shareAccessKeys(QWidget *window)
{
    for (const auto &[key, buttons] : buttonsByKey(window)) {
        if (buttons.size() < 2)
            continue;
        for (QAbstractButton *button : buttons)
            button->setShortcut(QKeySequence());
        auto *shortcut = new QShortcut(key, window);
        QObject::connect(shortcut, &QShortcut::activated, window, [group = buttons] {
            const auto focused = std::find(group.begin(), group.end(), QApplication::focusWidget());
            const qsizetype next = focused == group.end() ? 0 : (focused - group.begin() + 1) % group.size();
            group[next]->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

} // namespace tp
