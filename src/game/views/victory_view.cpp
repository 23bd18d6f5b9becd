// SPDX-License-Identifier: MIT
#include "game/views/victory_view.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/inventory_view.h"
#include "game/world/party.h"

using T = TextContainer;

namespace {
// The chest and the gold share this one figure place, so at most one of them is drawn.
constexpr int kSpoilsFigure = 2;
constexpr int kLootRate = 100;
}  // namespace

// Call this before the view starts, since StartView pays out from these values. The loot list is
// borrowed, not copied, so it must outlive this screen and the loot screen opened from it.
void VictoryView::Setup(bool victory, int goldFound, std::vector<Item*>* loot, IView* returnView,
                        int experienceEach) {
    won = victory;
    gold = goldFound;
    items = loot;
    lastView = returnView;
    experience = experienceEach;
}

// Pays the gold and experience as well as showing the result, so a second call would pay twice.
// Coming back to the screen therefore goes through SetActive, which only redraws.
void VictoryView::StartView(IView* lastview) {
    // A return view given to Setup wins over the view that pushed this one.
    if (!lastView) lastView = lastview;
    if (!won) {
        text = T::CombatResolutionLost;
        UpdateView();
        return;
    }
    if (gold > 0 && Party::instance) Party::instance->gold += gold;
    // The text must be set before RewardMembers, which appends to it. Its lines begin with their
    // own newline, so a blank line separates the spoils from the level messages.
    text = SpoilsText() + "\n";
    // The level-up screens are on top now; this one draws itself when it is current again.
    if (RewardMembers()) return;
    UpdateView();
}

// Gold picks the opening and loot the ending: 50 gold without loot gives
// CombatResolutionGoldFound, "50" and CombatResolutionGoldFound2.
std::string VictoryView::SpoilsText() const {
    if (gold > 0)
        return T::CombatResolutionGoldFound + std::to_string(gold) +
               (HasLoot() ? T::CombatResolutionGoldFound2Treasure : T::CombatResolutionGoldFound2);
    return HasLoot() ? T::CombatResolutionTreasureFound : T::CombatResolutionWon;
}

// The dead gain nothing, but lose their effects like everyone else.
bool VictoryView::RewardMembers() {
    if (!Party::instance) return false;
    bool levelled = false;
    for (Character* member : Party::instance->Members()) {
        member->RemoveEffects(false);
        // Members who reach no new level add no line, but the loop goes on so that everyone is
        // handled.
        if (!member->GainExperience(experience, false)) continue;
        levelled = true;
        text += "\n" + member->Label() + T::CombatResolutionLevelGained;
    }
    return levelled;
}

void VictoryView::SetActive(bool act) {
    if (act) UpdateView();
}

// Draws from stored state alone and changes none of it, so it can be repeated freely.
void VictoryView::UpdateView() {
    if (ViewWindowManager* windows = ViewWindowManager::instance) {
        windows->CenterCamera();
        windows->Reset();
        windows->DrawVignette(nullptr);
        windows->DrawParty();
        windows->DrawText(text);
        // Loot comes first: a win with both loot and gold shows the chest, and the gold is told
        // only in the text.
        if (won && HasLoot())
            windows->DrawEnemySprite(kSpoilsFigure, chestSprite);
        else if (won && gold > 0)
            windows->DrawEnemySprite(kSpoilsFigure, goldSprite);
    }
    QuorvikEngine::SetButtons(nullptr, nullptr, nullptr, nullptr, T::ButtonOK, nullptr, nullptr, nullptr,
                              nullptr);
}

// Button 4 is the place of the OK label, the fifth argument of SetButtons. Without loot, or
// without an inventory view to show it, OK simply closes this screen.
void VictoryView::OnButton(int buttonNumber) {
    if (buttonNumber != 4) return;
    if (won && HasLoot() && InventoryView::instance) {
        OpenLoot();
        return;
    }
    GameManager::PopView();
}

// The loot screen leads straight back to where the fight came from, and destroys what the party left.
void VictoryView::OpenLoot() {
    InventoryView* loot = InventoryView::instance;
    loot->Setup(lastView, false, items, false, true, kLootRate, kLootRate, chestSprite, false, false, false,
                false, true, nullptr);
    GameManager::PushView(loot);
}
