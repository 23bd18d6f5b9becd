// SPDX-License-Identifier: MIT
#include "game/encounters/quest/give_items.h"

#include <vector>

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/views/inventory_view.h"
#include "game/world/party.h"

namespace {
// The person is figure 1 of the handing-over picture, and receives there.
constexpr int kPersonFigure = 1;

int Carried(const Item* item) { return Party::instance && item ? Party::instance->CountItem(item) : 0; }
}  // namespace

void GiveItems::Open(const Item* wanted, const rt::SpriteRef& person, const std::string& name) {
    InventoryView* packs = InventoryView::instance;
    if (!packs) return;
    wanted_ = wanted;
    countBefore = Carried(wanted);
    inventoryMode = true;
    std::vector<rt::SpriteRef> figures(kPersonFigure + 1);
    figures[kPersonFigure] = person;
    packs->Setup(nullptr, std::move(figures), kPersonFigure, name, TextContainer::ButtonGive, true, nullptr);
    GameManager::PushView(packs);
}

bool GiveItems::Returned() {
    const bool wasOpen = inventoryMode;
    inventoryMode = false;
    return wasOpen && Carried(wanted_) < countBefore;
}
