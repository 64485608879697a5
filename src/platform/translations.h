// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of Qt's own dialogs (printer set-up, file and message boxes) in the user's language:
// Qt's translation, then the program's own for what Qt's leaves in English.

namespace tp {

// Installs both translations for the user's locale into the running application. Those found
// nowhere are left out: the dialogs then speak English but work.
void installTranslations();

} // namespace tp
