// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_shop.h"

#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/exploration_view.h"
#include "game/views/inventory_view.h"
#include "game/world/map.h"
#include "game/world/party.h"
#include "runtime/scene/scene.h"

namespace {
// A trader who knows the gold touch deals at the items' full value both ways.
constexpr int kMidasRate = 100;
}  // namespace

// Registers with the map, if one is set, and draws the first stock in either case.
void EncounterShop::Started() {
    if (map) map->AddShop(this);
    Populate();
}

std::optional<std::string> EncounterShop::ExplorationButtonText() {
    if (ExplorationView::instance) ExplorationView::instance->SetBannerText(shopName);
    return TextContainer::ButtonShop;
}

// What the party bought belongs to it now; only the wares still held here make way for the new stock.
void EncounterShop::Populate() {
    rt::Scene& scene = GetScene();
    for (Item* item : items)
        if (item && item->Object().Parent() == &Object()) scene.Destroy(item->Object());
    items.clear();
    for (int k = 0; k < DataManager::shopItemCount; ++k) {
        Item* item = ItemManager::GetRandomItem(level, level, groups);
        // An empty roll is not repeated, so the shop may hold fewer wares than shopItemCount.
        if (!item) continue;
        // The parent marks a ware as the shop's own; the next Populate destroys just the items
        // still found under this object.
        item->Object().SetParent(Object());
        items.push_back(item);
    }
}

void EncounterShop::Show() {
    // Tells SetActive that trading was opened. Without it, coming back from the trade would open
    // the trade again and the party could not leave.
    started = true;
    InventoryView* trade = InventoryView::instance;
    if (!trade) return;
    const bool midas = Party::instance && Party::instance->HasAbility(Ability::midas);
    // Without the ability the shop's own rates apply, 35 and 100 unless the fields say otherwise.
    const int sell = midas ? kMidasRate : sellRate;
    const int buy = midas ? kMidasRate : buyRate;
    // The stock is passed by address, so the trading view can work on the shop's own list.
    trade->Setup(GameManager::explorationView, false, &items, true, false, sell, buy, shopkeeperSprite, false,
                 false, false, false, true, vignette);
    GameManager::PushView(trade);
}

void EncounterShop::SetActive(bool act) {
    if (!act) return;
    if (started)
        Close();
    else
        StartView(lastView);
}

// Clears the flag as the view ends, so the shop is not left marked as trading between visits.
IView* EncounterShop::EndView() {
    started = false;
    return lastView;
}
