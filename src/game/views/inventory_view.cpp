// SPDX-License-Identifier: MIT
#include "game/views/inventory_view.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/info_view.h"
#include "game/views/spell_target_selector_view.h"
#include "game/world/party.h"

using T = TextContainer;

namespace {
// Runs the item screen for packs, shops, loot piles and encounters. A Setup stores the mode and
// must come before StartView, which builds the list of places from it and draws. OnButton turns
// key numbers into selection moves, equipping, information or a transfer, and Update then redraws
// figures, inventory and key labels together. Drawing, labels and actions find the character and
// item through Selected and ItemOf, which give null when an index points at nothing.
ButtonLabel When(bool shown, const std::string& label) {
    return shown ? ButtonLabel(label) : ButtonLabel(nullptr);
}
}  // namespace

void InventoryView::Setup(IView* exitTo, bool, std::vector<Item*>* stash, bool isShop, bool isLoot, int sell,
                          int buy, rt::SpriteRef stashPicture, bool, bool, bool, bool, bool destroyItems,
                          rt::SpriteRef vignetteSprite) {
    exitView = exitTo;
    stashItems = stash;
    shop = isShop;
    loot = isLoot;
    sellRate = sell;
    buyRate = buy;
    stashSprite = std::move(stashPicture);
    vignette = std::move(vignetteSprite);
    destroyItemAfterGiveDrop = destroyItems;
    // A transfer flag left over from an earlier opening would make the next SetActive(true) try to
    // move an item.
    encounter = exit = selectTargetGiveDrop = false;
}

void InventoryView::Setup(IView* exitTo, std::vector<rt::SpriteRef> figures, int figurePosition,
                          std::string figureName, std::string figureButton, bool destroyItems,
                          rt::SpriteRef vignetteSprite) {
    encounter = true;
    exitView = exitTo;
    encounterSprites = std::move(figures);
    targetPosition = figurePosition;
    targetName = std::move(figureName);
    targetButton = std::move(figureButton);
    destroyItemAfterGiveDrop = destroyItems;
    vignette = std::move(vignetteSprite);
    // With no stash and neither pile mode set, EndView and KeepPile leave an earlier caller's pile
    // alone.
    stashItems = nullptr;
    shop = loot = exit = selectTargetGiveDrop = false;
    stashSprite = nullptr;
}

void InventoryView::StartView(IView* lastview) {
    lastView = lastview;
    // This is a copy, so the pile can be appended below without joining the party.
    characters = Party::instance ? Party::instance->characters : std::vector<Character*>{};
    const int places = static_cast<int>(characters.size());
    // The last selection is kept if that place is still filled. The test runs before the pile is
    // appended, so an old pile index falls back to 0: with three places, index 3 fails 3 >= 3.
    if (selectedCharacter < 0 || selectedCharacter >= places || !characters[selectedCharacter])
        selectedCharacter = 0;
    selectedItemId = 0;
    if (loot || shop) {
        characters.push_back(emptyCharacterForDrop);
        // The pile is worked on as a copy of the caller's vector, and KeepPile writes it back
        // after a transfer.
        emptyCharacterForDrop->inventory = stashItems ? *stashItems : std::vector<Item*>{};
        emptyCharacterForDrop->sprite = stashSprite;
        selectedCharacter = static_cast<int>(characters.size()) - 1;
    } else {
        emptyCharacterForDrop->inventory = {};
        emptyCharacterForDrop->sprite = nullptr;
    }
    Redraw();
}

// Untaken loot does not outlive the screen; a shop keeps what was not bought.
IView* InventoryView::EndView() {
    if (loot) {
        // The reset comes before the inventory is replaced below, while the leftovers are still in
        // it.
        emptyCharacterForDrop->ResetInventory();
        if (stashItems) stashItems->clear();
    }
    emptyCharacterForDrop->inventory = {};
    return exit ? exitView : lastView;
}

void InventoryView::SetActive(bool act) {
    // Returning from any other view passes here, not just from the target selector. Without a
    // pending transfer, CompleteTransfer still clamps the item index, which matters when the last
    // item of a pack has been used up, and redraws.
    if (act) CompleteTransfer();
}

void InventoryView::Redraw() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(vignette);
    }
    Update();
}

Character* InventoryView::Selected() const {
    return selectedCharacter >= 0 && selectedCharacter < static_cast<int>(characters.size())
               ? characters[selectedCharacter]
               : nullptr;
}

Item* InventoryView::ItemOf(Character* character) const {
    // For an empty pack index 0 already fails 0 >= 0, so the result is null.
    if (!character || selectedItemId < 0 || selectedItemId >= static_cast<int>(character->inventory.size()))
        return nullptr;
    return character->inventory[selectedItemId];
}

bool InventoryView::IsPile(const Character* character) const {
    // The mode is tested too, because the same character is the receiver of drops and encounter
    // gifts when there is no pile.
    return (loot || shop) && character && character == emptyCharacterForDrop;
}

// The pile's picture over cast slot 5, for the screens opened from a shop or a loot pile.
std::vector<rt::SpriteRef> InventoryView::PileSprites() const {
    std::vector<rt::SpriteRef> sprites(6);
    sprites[5] = stashSprite;
    return sprites;
}

void InventoryView::Update() {
    Character* character = Selected();
    const bool pile = PileSelected();
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->DrawParty();
        if (encounter)
            for (int pos = 0; pos < static_cast<int>(encounterSprites.size()); ++pos)
                windows->DrawEnemySprite(pos, encounterSprites[pos]);
        // Enemy figures count from 0 while the cursor counts cast slots, so figure 2 here and slot
        // 5 below are the same spot (2 + 3).
        if (loot || shop) windows->DrawEnemySprite(2, stashSprite);
        if (pile)
            windows->DrawTargetSelectorCursor(5, true);
        else
            windows->DrawCharacterCursor(selectedCharacter, true);
        // Goods in the pile show what the party would pay, goods in a pack what it would get.
        const int rate = shop && pile ? buyRate : sellRate;
        windows->DrawInventory(character, selectedItemId, false, false, false, false, false, shop, rate,
                               pile && loot, pile && shop, pile);
    }
    SetButtons(character, ItemOf(character));
}

// Worn items come off; usable ones are used before wearable ones are put on.
std::optional<EquipButtonState> InventoryView::Button0(Character* character, Item* item) const {
    // Pile items must be taken or bought before they can be worn or used. An empty result blanks
    // the button and makes PressButton0 do nothing.
    if (!character || !item || IsPile(character)) return std::nullopt;
    if (character->IsEquipped(item)) return EquipButtonState::Unequip;
    if (character->CanUse(item, false, false, false, false, false)) return EquipButtonState::Use;
    if (character->CanEquip(item)) return EquipButtonState::Equip;
    return std::nullopt;
}

std::string InventoryView::TransferButton(Character* character, Item* item) const {
    if (!character) return "";
    // Outside shop and loot the label depends on the pack having something in it, not on the item
    // passed in.
    if (!loot && !shop) return character->inventory.empty() ? "" : T::ButtonGiveDrop;
    if (!item) return "";
    if (loot) return IsPile(character) ? T::ButtonGive : T::ButtonGiveDrop;
    if (!IsPile(character)) return T::ButtonGiveSell;
    const int gold = Party::instance ? Party::instance->gold : 0;
    // The exact price is enough: at a price of 50, 50 gold offers Buy and 49 leaves the button
    // blank.
    return gold >= item->getShopValue(buyRate) ? T::ButtonBuy : "";
}

void InventoryView::SetButtons(Character* character, Item* item) {
    const std::optional<EquipButtonState> state = Button0(character, item);
    if (state) equipButtonState = *state;
    const ButtonLabel button0 = state ? ButtonLabel(EquipButtonLabel(*state)) : nullptr;
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        // An empty state never equals Equip, so character and item are both non-null when they are
        // compared.
        if (GameManager::compareViewEnabled && state == EquipButtonState::Equip)
            windows->DrawCompareWindow(character->CompareItem(item));
        else
            windows->RemoveCompareWindow();
    }
    const std::string transfer = TransferButton(character, item);
    const bool items = character && !character->inventory.empty();
    const bool sides = characters.size() >= 2;
    // The position of each label is the key number that OnButton receives, from 0 to 8, so the two
    // must change together.
    QuorvikEngine::SetButtons(button0, When(items, T::ButtonUp), When(!transfer.empty(), transfer),
                              When(sides, T::ButtonLeft), When(items, T::ButtonInfo),
                              When(sides, T::ButtonRight), When(exitView != nullptr, T::ButtonExit),
                              When(items, T::ButtonDown), When(!loot, T::ButtonBack));
}

void InventoryView::SelectItem(int step) {
    Character* character = Selected();
    const int count = character ? static_cast<int>(character->inventory.size()) : 0;
    // The remainder of a negative number is negative in C++, hence the added count: from item 0 of
    // 4, step -1 gives (-1 + 4) % 4 = 3. The guard also avoids dividing by zero.
    if (count > 0) selectedItemId = ((selectedItemId + step) % count + count) % count;
    Update();
}

// Empty places are passed over; the pile, when there is one, is a place like the others.
void InventoryView::SelectCharacter(int step) {
    const int count = static_cast<int>(characters.size());
    if (count == 0) return;
    // At most one full round is made, so a list of empty places cannot loop forever. With places
    // A, none, C, a step of 1 from A lands on C.
    for (int tried = 0; tried < count; ++tried) {
        selectedCharacter = ((selectedCharacter + step) % count + count) % count;
        if (characters[selectedCharacter]) break;
    }
    // The old index belonged to another pack.
    selectedItemId = 0;
    Update();
}

void InventoryView::PressButton0() {
    Character* character = Selected();
    Item* item = ItemOf(character);
    const std::optional<EquipButtonState> state = Button0(character, item);
    if (!state) return;
    equipButtonState = *state;
    switch (equipButtonState) {
        case EquipButtonState::Equip:
            character->Equip(item, false);
            Update();
            break;
        case EquipButtonState::Unequip:
            character->UnEquip(item);
            Update();
            break;
        case EquipButtonState::Use:
            // Special items act at once on their holder; others carry a spell whose target is
            // chosen in a pushed view.
            if (item->specialUseItem) {
                item->UseSpecial(character);
            } else if (SpellTargetSelectorView::instance) {
                SpellTargetSelectorView::instance->Setup(
                    item->spell, character, item,
                    loot || shop ? PileSprites() : std::vector<rt::SpriteRef>{});
                GameManager::PushView(SpellTargetSelectorView::instance);
            }
            break;
    }
}

void InventoryView::ShowInfo() {
    Character* character = Selected();
    Item* item = ItemOf(character);
    if (!item || !InfoView::instance) return;
    InfoView::instance->Setup(item, nullptr, nullptr, character, item, false);
    GameManager::PushView(InfoView::instance);
}

void InventoryView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            PressButton0();
            break;
        case 1:
            SelectItem(-1);
            break;
        case 7:
            SelectItem(1);
            break;
        case 2:
            // This only opens the selector; the item moves in CompleteTransfer once this view is
            // active again.
            ChooseReceiver();
            break;
        case 3:
            // Place numbers run against the cast slots (slot = 2 - place), so Left raises the
            // place number.
            SelectCharacter(1);
            break;
        case 5:
            SelectCharacter(-1);
            break;
        case 4:
            ShowInfo();
            break;
        case 6:
            if (!exitView) break;
            // EndView reads this flag to choose between exitView and lastView, so it is set before
            // the view is popped.
            exit = true;
            GameManager::PopView();
            break;
        case 8:
            // A loot pile is left through Exit; Back is neither labelled nor obeyed.
            if (loot) break;
            exit = false;
            GameManager::PopView();
            break;
        default:
            break;
    }
}
