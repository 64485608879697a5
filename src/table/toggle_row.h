// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The row of toggles that choose the colouring mode, one per mode of the modes table that has a
// toggle, side by side between the search button and the graphs button. At most one is down;
// putting the one down up leaves the classification without colouring.

#include "colouring_modes.h"

#include <functional>
#include <vector>

class QWidget;

namespace tp {

class GraphicalButton;

class ToggleRow {
public:
    // The toggles on `window`, the one of `initial` down. `chosen` hears each mode that the user
    // chooses with them; ColouringMode::None when they put the one down up.
    ToggleRow(QWidget *window, ColouringMode initial, std::function<void(ColouringMode)> chosen);

    // Puts down the toggle of `mode` and every other up, without a word to `chosen`.
    void show(ColouringMode mode);

    GraphicalButton *toggleFor(ColouringMode mode) const;

private:
    struct Toggle {
        ColouringMode mode;
        GraphicalButton *button;
    };

    // A toggle went up or down, by the user or from here.
    void changed(const Toggle &toggle);
    void repaint();

    std::vector<Toggle> toggles_;
    std::function<void(ColouringMode)> chosen_;
    // Set while the toggles are being brought in line: the toggles' own handlers, raised by
    // those changes, must then do nothing.
    bool updating_ = false;
};

} // namespace tp
