// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/views/equip_button_state.h"
#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Item;

// The one screen where items change hands outside combat: the members' packs with equip, use and
// information, giving and dropping, selling to and buying from a shop, taking from a loot pile, and
// handing an item to a figure of an encounter. The other side of every transfer is one scene
// character outside the party, which holds the pile in shop and loot mode.
class InventoryView : public rt::Component,
                      public IView,
                      public IViewSelectedCharacter,
                      public IViewWithTargetSelector {
public:
    inline static InventoryView* instance = nullptr;
    IView* lastView = nullptr;
    IView* exitView = nullptr;  // where Exit leads; none: no Exit
    Character* emptyCharacterForDrop = nullptr;
    rt::SpriteRef vignette;  // none: the picture of the party's cell
    int selectedCharacter = 0;
    int selectedItemId = 0;
    // The caller's pile, kept up to date as items leave it; none: an empty pile.
    std::vector<Item*>* stashItems = nullptr;
    bool shop = false;
    bool loot = false;
    int sellRate = 100;
    int buyRate = 100;
    rt::SpriteRef stashSprite;
    bool encounter = false;
    std::string targetName;
    std::string targetButton;
    int targetPosition = 0;  // among the encounter's figures; cast slot targetPosition + 3
    std::vector<rt::SpriteRef> encounterSprites;
    bool selectTargetGiveDrop = false;
    ISelectableTarget* target = nullptr;
    bool exit = false;
    Character* providerCharacter = nullptr;
    std::vector<Character*> characters;  // the party's places, then the pile in shop and loot mode
    EquipButtonState equipButtonState = EquipButtonState::Equip;
    bool destroyItemAfterGiveDrop = true;

    // Plain, shop or loot mode. The combat and situation flags are taken for the callers' sake only.
    void Setup(IView* exitTo, bool combat, std::vector<Item*>* stash, bool isShop, bool isLoot, int sell,
               int buy, rt::SpriteRef stashPicture, bool isEnemyAvailable, bool isEnemyTouch, bool canSummon,
               bool canTeleport, bool destroyItems, rt::SpriteRef vignetteSprite);
    // Encounter mode: a figure of the encounter receives an item.
    void Setup(IView* exitTo, std::vector<rt::SpriteRef> figures, int figurePosition, std::string figureName,
               std::string figureButton, bool destroyItems, rt::SpriteRef vignetteSprite);
    void RemoveEncounerSprites() { encounterSprites = {}; }

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetSelectedCharacter(int character) override { selectedCharacter = character; }
    int GetSelectedCharacter() override { return selectedCharacter; }
    void SetTarget(ISelectableTarget* chosen) override { target = chosen; }

    static void Describe(rt::FieldSet<InventoryView>& fields) {
        fields.Add("emptyCharacterForDrop", &InventoryView::emptyCharacterForDrop);
    }

private:
    // Drawing and the keypad (inventory_view.cpp).
    void Redraw();
    void Update();
    void SetButtons(Character* character, Item* item);
    std::string TransferButton(Character* character, Item* item) const;
    std::optional<EquipButtonState> Button0(Character* character, Item* item) const;
    void PressButton0();
    void ShowInfo();
    void SelectItem(int step);
    void SelectCharacter(int step);

    // Where the selection stands.
    Character* Selected() const;
    Item* ItemOf(Character* character) const;
    bool IsPile(const Character* character) const;
    bool PileSelected() const { return IsPile(Selected()); }
    std::vector<rt::SpriteRef> PileSprites() const;

    // Handing an item over (inventory_view_transfer.cpp).
    void ChooseReceiver();
    void CompleteTransfer();
    void Transfer(Character* receiver);
    void KeepPile();
};
