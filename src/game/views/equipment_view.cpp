// SPDX-License-Identifier: MIT
#include "game/views/equipment_view.h"

#include <array>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/equip_view.h"
#include "game/views/info_view.h"
#include "game/views/inventory_view.h"
#include "game/views/party_places.h"
#include "game/world/party.h"

using T = TextContainer;

namespace {
// Down walks the slots in this order, Up walks it backwards; both wrap.
constexpr std::array<WearableType, 5> kSlotOrder = {WearableType::Weapon, WearableType::Shield,
                                                    WearableType::Hat, WearableType::Armour,
                                                    WearableType::Amulet};

// Shows the gear of one party member slot by slot and opens the views that change or explain it.
// StartView and SetActive both go through Show, which redraws the whole scene and ends in Update;
// Update alone is enough after a turn to another slot or member. The state is the pair of
// selectedCharacter and selectedEquipment, from which Member and Worn look up the character and
// the item afresh each time. OnButton turns one of the two or pushes the equip, inventory or
// information view, which is set up just before it is pushed.
WearableType SlotAfter(WearableType slot, int step) {
    const int count = static_cast<int>(kSlotOrder.size());
    // A slot that is not in kSlotOrder leaves this at count; the remainder below still brings the
    // result into range.
    int at = 0;
    while (at < count && kSlotOrder[at] != slot) ++at;
    // Adding count before the second remainder keeps a backward step from going negative: Up from
    // Weapon at 0 gives (-1 + 5) % 5 = 4, the Amulet, and Down from the Amulet gives 5 % 5 = 0.
    return kSlotOrder[((at + step) % count + count) % count];
}

// Both branches are spelled as ButtonLabel, and a null label stands for a button that is not
// offered.
ButtonLabel When(bool shown, const std::string& label) {
    return shown ? ButtonLabel(label) : ButtonLabel(nullptr);
}
}  // namespace

void EquipmentView::StartView(IView* lastview) {
    lastView = lastview;
    const int places = Party::instance ? static_cast<int>(Party::instance->characters.size()) : 0;
    // The member chosen on an earlier visit is kept while the index still fits the party. Without
    // a party places is 0, so the index falls back to 0.
    if (selectedCharacter < 0 || selectedCharacter >= places) selectedCharacter = 0;
    selectedEquipment = WearableType::Weapon;
    Show();
}

// Coming back from the equip view, the items or the information keeps the member and the slot.
void EquipmentView::SetActive(bool act) {
    if (act) Show();
}

void EquipmentView::SetSelectedCharacter(int character) {
    selectedCharacter = character;
    if (ViewWindowManager::instance) ViewWindowManager::instance->DrawEquipment(Member(), selectedEquipment);
}

void EquipmentView::Show() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(nullptr);
        windows->DrawParty();
    }
    Update();
}

Character* EquipmentView::Member() const { return party_places::Member(selectedCharacter); }

Item* EquipmentView::Worn() const {
    Character* member = Member();
    // Null means either no member at this index or an empty slot; callers treat both as nothing to
    // show.
    return member ? member->Equipped(selectedEquipment) : nullptr;
}

void EquipmentView::Update() {
    Character* member = Member();
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->DrawCharacterCursor(selectedCharacter, true);
        windows->DrawEquipment(member, selectedEquipment);
    }
    // Equip is offered when the member has something for the slot, even if the slot itself is
    // empty; the information button needs an item that is worn.
    const bool equipable = member && member->HasEquipable(selectedEquipment);
    const bool several = party_places::SeveralMembers();
    QuorvikEngine::SetButtons(When(equipable, T::ButtonEquip), T::ButtonUp, T::ButtonItems,
                              When(several, T::ButtonLeft), When(Worn() != nullptr, T::ButtonInfo),
                              When(several, T::ButtonRight), T::ButtonExit, T::ButtonDown, T::ButtonBack);
}

void EquipmentView::TurnSlot(int step) {
    selectedEquipment = SlotAfter(selectedEquipment, step);
    Update();
}

void EquipmentView::TurnMember(int step) {
    if (!party_places::SeveralMembers()) return;
    // The button on the left passes step 1 and the one on the right -1.
    selectedCharacter = party_places::Next(selectedCharacter, step);
    Update();
}

void EquipmentView::OpenEquip() {
    Character* member = Member();
    // OnButton does not look at the labels, so the conditions that hide a button in Update are
    // tested again here.
    if (!member || !member->HasEquipable(selectedEquipment) || !EquipView::instance) return;
    // Setup comes before the push because the equip view draws the list that Setup gathers.
    EquipView::instance->Setup(selectedCharacter, selectedEquipment);
    GameManager::PushView(EquipView::instance);
}

// The party's packs in the plain inventory; its Exit leads to the map like this view's own.
void EquipmentView::OpenItems() {
    if (!InventoryView::instance) return;
    InventoryView::instance->Setup(GameManager::explorationView, false, nullptr, false, false, 100, 100,
                                   nullptr, false, false, false, false, true, nullptr);
    GameManager::PushView(InventoryView::instance);
}

void EquipmentView::OpenInfo() {
    Item* worn = Worn();
    if (!worn || !InfoView::instance) return;
    InfoView::instance->Setup(worn, nullptr, nullptr, Member(), worn, false);  // the party's cell
    GameManager::PushView(InfoView::instance);
}

void EquipmentView::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 1:
        case 7:
            TurnSlot(buttonNumber == 1 ? -1 : 1);
            break;
        case 3:
        case 5:
            TurnMember(buttonNumber == 3 ? 1 : -1);
            break;
        case 0:
            OpenEquip();
            break;
        case 2:
            OpenItems();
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
