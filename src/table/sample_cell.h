// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sample cell beside the key: the element of the cell under the pointer, or reached by the
// keyboard, large, with its number, molar mass, symbol and name where its cell has them.

class QLabel;
class QWidget;

namespace tp {

class SampleCell {
public:
    // Builds it on `window`, showing its design captions until an element is shown.
    explicit SampleCell(QWidget *window);

    void show(int z);
    // The symbol's own face: asking for Arial fills the font database, so it comes with the
    // window's first frame.
    void useSymbolFont();

private:
    QLabel *number_ = nullptr;
    QLabel *mass_ = nullptr;
    QLabel *symbol_ = nullptr;
    QLabel *name_ = nullptr;
};

} // namespace tp
