// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The windows are laid out for a 96-dpi screen, where one pixel is 15 twips (1/1440 inch).

#include <QRect>

namespace tp {

inline constexpr int kScreenTwipsPerPixel = 15;

// A rectangle given in twips, in pixels of the layout.
constexpr QRect fromTwips(int left, int top, int width, int height)
{
    return {left / kScreenTwipsPerPixel, top / kScreenTwipsPerPixel, width / kScreenTwipsPerPixel,
            height / kScreenTwipsPerPixel};
}

} // namespace tp
