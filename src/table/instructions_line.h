// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The line of instructions on the empty end of the seventh period's row: one sentence, the
// chemist's name in it a link to his biography.

class QWidget;

namespace tp {

class LinkLabel;

// Builds the line on `window` and returns its link.
LinkLabel *buildInstructionsLine(QWidget *window);

} // namespace tp
