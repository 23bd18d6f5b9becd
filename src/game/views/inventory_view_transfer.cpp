// SPDX-License-Identifier: MIT
// Handing the selected item over: the receiver is chosen in the target selector, and the item moves
// (with the gold for it in a shop) when the selector hands the choice back.
#include <algorithm>

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/text_replace.h"
#include "game/views/inventory_view.h"
#include "game/views/select_target_view.h"
#include "game/world/party.h"

using T = TextContainer;
using Label = SelectTargetView::Label;

namespace {
// The three party places stand in cast slots 2, 1, 0; a full pack is listed but cannot receive.
void ListMembers(const std::vector<Character*>& characters, bool buying,
                 std::vector<ISelectableTarget*>& targets, std::vector<Label>& labels,
                 std::vector<Label>& buttons) {
    for (int place = 0; place < 3 && place < static_cast<int>(characters.size()); ++place) {
        Character* member = characters[place];
        const int slot = 2 - place;
        targets[slot] = member;
        if (!member) continue;
        const int count = static_cast<int>(member->inventory.size());
        const int size = member->GetInventorySize();
        labels[slot] = member->Label() + " (" + std::to_string(count) + "/" + std::to_string(size) + ")";
        if (count < size) buttons[slot] = buying ? T::ButtonBuy : T::ButtonInventoryGive;
    }
}

// The shop or the floor, in slot 5; a quest's item is listed greyed, with the reason, and cannot go.
void ListDropOrSale(const Item& item, bool selling, Label& label, Label& button) {
    if (item.KeptByParty()) {
        label = selling ? T::InventoryQuestItemSellLabel : T::InventoryQuestItemDropLabel;
        return;
    }
    label = selling ? T::InventorySellLabel : T::InventoryDropLabel;
    button = selling ? T::ButtonSell : T::ButtonInventoryDrop;
}
}  // namespace

void InventoryView::ChooseReceiver() {
    Character* giver = Selected();
    Item* item = ItemOf(giver);
    if (!giver || !item || !SelectTargetView::instance) return;
    const bool buying = shop && IsPile(giver);
    const bool selling = shop && !IsPile(giver);
    const bool taking = loot && IsPile(giver);

    std::vector<ISelectableTarget*> targets(SelectTargetView::kSlots, nullptr);
    std::vector<Label> labels(SelectTargetView::kSlots), buttons(SelectTargetView::kSlots);
    std::vector<rt::SpriteRef> extras;
    ListMembers(characters, buying, targets, labels, buttons);
    if (encounter) {
        extras.resize(SelectTargetView::kSlots);
        for (int i = 0; i < static_cast<int>(encounterSprites.size()) && 3 + i < SelectTargetView::kSlots;
             ++i)
            extras[3 + i] = encounterSprites[i];
        const int slot = targetPosition + 3;
        if (slot >= 0 && slot < SelectTargetView::kSlots) {
            targets[slot] = emptyCharacterForDrop;
            labels[slot] = targetName;
            buttons[slot] = targetButton;
        }
    } else if (buying || taking) {
        extras = PileSprites();
    } else {
        targets[5] = emptyCharacterForDrop;
        ListDropOrSale(*item, selling, labels[5], buttons[5]);
    }

    SelectTargetView* selector = SelectTargetView::instance;
    selector->Setup(targets,
                    ReplaceAll(T::InventorySelectorLabel, T::InventorySelectorItemTag, item->itemName),
                    labels, buttons, true, extras, vignette);
    const int giverSlot = 2 - selectedCharacter;
    selector->originalCharacterId = buying || taking ? 5 : giverSlot;
    providerCharacter = giver;
    GameManager::PushView(selector);
    target = nullptr;
    selectTargetGiveDrop = true;
    if (encounter)
        selector->SetSelectedTarget(targetPosition + 3, true, true);
    else if (buying || taking)
        selector->SetSelectedTarget(2, true, true);
    else if (selling)
        selector->SetSelectedTarget(5, true, true);
    else
        selector->SetSelectedTarget(giverSlot, false, true);
}

// Dropped, sold or handed to a figure, the item leaves for good (a quest's item only to a figure);
// otherwise the very same item object changes packs, past the receiver's capacity if need be.
void InventoryView::Transfer(Character* receiver) {
    Character* provider = providerCharacter;
    Item* item = selectedItemId >= 0 && selectedItemId < static_cast<int>(provider->inventory.size())
                     ? provider->inventory[selectedItemId]
                     : nullptr;
    if (!item) return;
    Party* party = Party::instance;
    if (receiver == emptyCharacterForDrop && provider != emptyCharacterForDrop) {
        if (!encounter && item->KeptByParty()) return;
        if (shop && party) party->gold += item->getShopValue(sellRate);
        provider->RemoveItem(item, destroyItemAfterGiveDrop);
        return;
    }
    provider->RemoveItem(item, false);
    if (shop && provider == emptyCharacterForDrop && party) party->gold -= item->getShopValue(buyRate);
    receiver->AddItem(item, false, true);
}

// The caller's pile follows what left it, so a shop keeps the stock that was not bought.
void InventoryView::KeepPile() {
    if ((loot || shop) && stashItems) *stashItems = emptyCharacterForDrop->inventory;
}

void InventoryView::CompleteTransfer() {
    if (selectTargetGiveDrop && providerCharacter) {
        if (auto* receiver = dynamic_cast<Character*>(target)) Transfer(receiver);
        KeepPile();
        const auto provider = std::find(characters.begin(), characters.end(), providerCharacter);
        if (provider != characters.end()) selectedCharacter = static_cast<int>(provider - characters.begin());
    }
    selectTargetGiveDrop = false;
    Character* character = Selected();
    const int count = character ? static_cast<int>(character->inventory.size()) : 0;
    if (selectedItemId > count - 1) selectedItemId = count - 1;
    if (selectedItemId < 0) selectedItemId = 0;
    Redraw();
}
