// SPDX-License-Identifier: MIT
#include "game/console/quorvik_engine.h"
#include "game/encounters/encounter_screen.h"
#include "game/encounters/quest/town/town_quest.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/inventory_view.h"
#include "game/world/party.h"

namespace town_screen {

void Draw(const std::string& text, const Figures& figures) {
    // Clearing comes first, as it would otherwise wipe what the following calls draw.
    encounter_screen::Clear();
    encounter_screen::PartyBlock();
    encounter_screen::Vignette(nullptr);
    for (const auto& [place, picture] : figures) encounter_screen::Figure(place, picture);
    encounter_screen::Text(text);
}

void YesNo() {
    // An argument's position is its button number, counted from 0: Yes is 0, No is 2.
    QuorvikEngine::SetButtons(TextContainer::ButtonYes, nullptr, TextContainer::ButtonNo, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr);
}

void Only4(const std::string& label) {
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, label, nullptr, nullptr, nullptr, nullptr);
}

void ItemsAndOK() {
    QuorvikEngine::SetButtons(nullptr, nullptr, TextContainer::ButtonItems, nullptr, TextContainer::ButtonOK,
                              nullptr, nullptr, nullptr, nullptr);
}

bool GiveToFirstWithRoom(Item* prototype) {
    if (!prototype || !Party::instance) return false;
    // The last argument is false here and true in GiveToLeader: a full pack refuses, and the next
    // member is tried. The loop ends at the first success, so one copy at most is handed out.
    for (Character* member : Party::instance->Members())
        if (member->AddItem(prototype, true, false)) return true;
    return false;
}

void GiveToLeader(Item* prototype) {
    if (!prototype || !Party::instance) return;
    const std::vector<Character*> members = Party::instance->Members();
    if (!members.empty()) members.front()->AddItem(prototype, true, true);
}

void OpenGiveScreen(const rt::SpriteRef& figure, int position, const std::string& name,
                    const std::string& button) {
    InventoryView* inventory = InventoryView::instance;
    // Without an inventory view nothing is pushed, and the calling screen stays on top.
    if (!inventory) return;
    std::vector<rt::SpriteRef> figures(4);
    // Position 2 gives four places with the third filled. A position outside 0 to 3 leaves them
    // all empty, yet is still passed on to Setup.
    if (position >= 0 && position < 4) figures[static_cast<size_t>(position)] = figure;
    inventory->Setup(nullptr, figures, position, name, button, true, nullptr);
    GameManager::PushView(inventory);
}

int CountCarried(const Item* prototype) {
    // A missing item or party counts as 0, so callers can compare counts without checks.
    return prototype && Party::instance ? Party::instance->CountItem(prototype) : 0;
}

}  // namespace town_screen
