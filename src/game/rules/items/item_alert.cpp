// SPDX-License-Identifier: MIT
#include "game/rules/items/item_alert.h"

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/views/alert_view.h"

// OK only closes the alert: the screen that asked for the item's use gets no answer to act on.
void ItemAlert::Show(const std::string& text, std::vector<rt::SpriteRef> cast) {
    AlertView* alert = AlertView::instance;
    if (!alert || !GameManager::GetView()) return;
    alert->Setup(true, text, nullptr, nullptr, nullptr, std::move(cast), false,
                 TextContainer::ButtonOK.c_str());
    GameManager::PushView(alert);
}
