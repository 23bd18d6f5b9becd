// SPDX-License-Identifier: MIT
#include "game/views/equip_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/info_view.h"
#include "game/views/party_places.h"

using T = TextContainer;

// Gathers the pack items that fit one slot of a member and lets the player wear one of them or
// none. Setup has to run before the view is pushed, because it fills the list that StartView and
// Update draw. OnButton then moves the selection, shows the selected item's information, or
// applies the choice to the member and closes the view.
void EquipView::Setup(int selectedCharacterID, WearableType type) {
    selectedCharacter = selectedCharacterID;
    // With an empty list, index 0 equals items.size(), so the selection starts on "(none)".
    selectedItemId = 0;
    itemType = type;
    items.clear();
    equipped = -1;
    Character* member = Member();
    if (!member) return;
    for (Item* item : member->inventory) {
        if (!item || item->type != type || !member->CanEquip(item)) continue;
        // The index is taken before the push, so it is the one this item is about to get: with two
        // items already listed, equipped becomes 2.
        if (member->isEquipped(item)) equipped = static_cast<int>(items.size());
        items.push_back(item);
    }
}

void EquipView::StartView(IView* lastview) {
    lastView = lastview;
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(nullptr);
        windows->DrawParty();
    }
    Update();
}

void EquipView::SetActive(bool act) {
    // StartView leaves the list and the selection alone, so coming back from the information keeps
    // the chosen item.
    if (act) StartView(lastView);
}

Character* EquipView::Member() const { return party_places::Member(selectedCharacter); }

void EquipView::Update() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->DrawCharacterCursor(selectedCharacter, true);
        windows->DrawEquip(std::vector<IWindowItem*>(items.begin(), items.end()), selectedItemId, equipped);
    }
    QuorvikEngine::SetButtons(T::ButtonEquip, T::ButtonUp, nullptr, nullptr,
                              NoneSelected() ? ButtonLabel(nullptr) : ButtonLabel(T::ButtonInfo), nullptr,
                              T::ButtonExit, T::ButtonDown, T::ButtonBack);
}

// The list and its "(none)" entry form one ring.
void EquipView::TurnItem(int step) {
    const int entries = static_cast<int>(items.size()) + 1;
    // In C++ the remainder keeps the sign of the dividend, so entries is added before the second
    // one. With three items there are 4 entries, and Up from 0 gives (-1 + 4) % 4 = 3, the
    // "(none)" entry.
    selectedItemId = ((selectedItemId + step) % entries + entries) % entries;
    Update();
}

void EquipView::Choose() {
    if (Character* member = Member()) {
        if (NoneSelected())
            member->UnEquip(itemType);
        else
            member->Equip(items[selectedItemId], false);
    }
    GameManager::PopView();
}

void EquipView::OpenInfo() {
    // "(none)" has the index items.size(), so this check also keeps the access below inside the
    // list.
    if (NoneSelected() || !InfoView::instance) return;
    Item* item = items[selectedItemId];
    InfoView::instance->Setup(item, nullptr, nullptr, Member(), item, false);  // the party's cell
    GameManager::PushView(InfoView::instance);
}

void EquipView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 1:
        case 7:
            TurnItem(buttonNumber == 1 ? -1 : 1);
            break;
        case 0:
            Choose();
            break;
        case 4:
            OpenInfo();
            break;
        case 6:
            GameManager::ExitToExploration(lastView);
            break;
        case 8:
            GameManager::PopView();
            break;
        default:
            break;
    }
}
