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
// The person is figure 1 of the handing-over picture, and receives there.
constexpr int kPersonFigure = 1;
}  // namespace

// Opens the party's packs with another person as receiver, and finds out afterwards whether a
// wanted item was handed over. Nothing reports the gift directly: GiveItems counts the item before
// opening and again in Returned. Without a party or a wanted item the count is 0.
int Count(const Item* wanted) { return Party::instance && wanted ? Party::instance->CountItem(wanted) : 0; }

void Open(const rt::SpriteRef& person, const std::string& name) {
    InventoryView* packs = InventoryView::instance;
    if (!packs) return;
    std::vector<rt::SpriteRef> figures(kPersonFigure + 1);
    figures[kPersonFigure] = person;
    packs->Setup(nullptr, std::move(figures), kPersonFigure, name, TextContainer::ButtonGive, true, nullptr);
    GameManager::PushView(packs);
}

}  // namespace give_items

void GiveItems::Open(const Item* wanted, const rt::SpriteRef& person, const std::string& name) {
    if (!InventoryView::instance) return;
    wanted_ = wanted;
    // The baseline has to be taken before the packs open and items can leave them.
    countBefore = give_items::Count(wanted);
    inventoryMode = true;
    give_items::Open(person, name);
}

bool GiveItems::Returned() {
    const bool wasOpen = inventoryMode;
    inventoryMode = false;
    // With 3 carried before, 2 now gives true and 3 gives false. The flag is already cleared, so a
    // second call gives false.
    return wasOpen && give_items::Count(wanted_) < countBefore;
}
