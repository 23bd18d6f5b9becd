// SPDX-License-Identifier: MIT
#include "game/encounters/quest/give_items.h"

#include <vector>

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/views/inventory_view.h"
#include "game/world/party.h"

namespace give_items {

namespace {
constexpr int kPersonFigure = 1;
}  // namespace

int Count(const Item* wanted) { return Party::instance ? Party::instance->CountItem(wanted) : 0; }

void Open(const rt::SpriteRef& person, const std::string& name) {
    InventoryView* inventory = InventoryView::instance;
    if (!inventory) return;
    std::vector<rt::SpriteRef> figures(kPersonFigure + 1);
    figures[kPersonFigure] = person;
    inventory->Setup(nullptr, figures, kPersonFigure, name, TextContainer::ButtonGive, true, nullptr);
    GameManager::PushView(inventory);
}

}  // namespace give_items
