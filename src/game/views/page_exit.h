// SPDX-License-Identifier: MIT
#pragma once

#include "game/managers/game_manager.h"
#include "game/views/view_interfaces.h"

// The two ways out of a reference page: Exit (button 6) jumps to `exitView`, past the views between,
// when the page has one; Back (button 8) steps back once. Other buttons do nothing here.
inline void LeavePage(int buttonNumber, IView* exitView, IView*& lastView) {
    const bool exit = buttonNumber == 6 && exitView;
    if (exit) lastView = exitView;
    if (exit || buttonNumber == 8) GameManager::PopView();
}
