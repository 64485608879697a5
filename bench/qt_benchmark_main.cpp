// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the benchmark programs that need no more than a Qt application around them.

#include "budget.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return budget::runBenchmarks(argc, argv);
}
