// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_opener.h"

#include "card_window.h"
#include "catalogue.h"
#include "main_window_link.h"
#include "zoom.h"

#include <QGuiApplication>
#include <chrono>

namespace tp {

namespace {

// Long enough for the pointer to cross a cell on its way without a card being drawn.
constexpr std::chrono::milliseconds kPointerRest{100};

} // namespace

CardOpener::CardOpener(MainWindowLink &link)
    : QObject(link.mainWidget())
    , link_(link)
{
    rest_.setSingleShot(true);
    rest_.setInterval(kPointerRest);
    connect(&rest_, &QTimer::timeout, this, [this] {
        if (card_)
            card_->prepare(restingOn_);
    });
}

void CardOpener::prepareAfterRest(int z)
{
    restingOn_ = z;
    rest_.start();
}

void CardOpener::prepareWindow()
{
    // Once the window system has the first frame: on a busy processor, the card's preparation
    // would otherwise hold it back.
    QGuiApplication::sync();
    createWindow();
    card_->prepare(catalogue::kFirstZ);
}

void CardOpener::open(int z)
{
    createWindow();
    card_->showModal(z);
}

void CardOpener::createWindow()
{
    // Created once, not yet loaded: each request loads it and shows it.
    if (card_)
        return;
    card_ = new CardWindow(link_, link_.mainWidget());
    zoom::adopt(card_);
}

} // namespace tp
