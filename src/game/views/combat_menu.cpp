// SPDX-License-Identifier: MIT
#include "game/views/combat_menu.h"

#include "game/combat/combat_view.h"
#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/combatant.h"
#include "game/views/info_view.h"
#include "game/views/list_index.h"

namespace {
rt::SpriteRef BattleVignette() {
    return CombatView::instance ? CombatView::instance->vignetteSprite() : nullptr;
}

void CenterCamera() {
    if (ViewWindowManager::instance) ViewWindowManager::instance->CenterCamera();
}
}  // namespace

void CombatMenu::StartView(IView* lastview) {
    lastView = lastview;
    // The menus keep their index in a static, so it outlives the last opening and may not fit
    // another combatant's list. It has to be reset before UpdateView draws with it.
    Selection() = 0;
    CenterCamera();
    UpdateView();
}

void CombatMenu::SetActive(bool act) {
    if (!act) return;
    CenterCamera();
    UpdateView();
}

Combatant* CombatMenu::caster() { return CombatView::selectedCombatant(); }

void CombatMenu::DrawCaster() {
    ViewWindowManager* windows = ViewWindowManager::instance;
    if (!windows) return;
    // The windows are cleared first, so a menu must call DrawCaster before it draws its own list.
    windows->Reset();
    windows->DrawVignette(BattleVignette());
    if (Combatant* acting = caster()) windows->DrawVignetteCast(3, acting->sprite);
}

void CombatMenu::ShowInfo(IInfoObject* shown, Item* parentItem) {
    Combatant* acting = caster();
    if (!shown || !acting || !InfoView::instance) return;
    InfoView::instance->Setup(shown, acting->sprite, BattleVignette(), acting, parentItem, false);
    GameManager::PushView(InfoView::instance);
}

void CombatMenu::Choose(Spell* spell, Item* item) {
    // The choice is stored before the menu closes, so it is already in place when the combat view
    // takes over again.
    CombatView::SetSpell(spell, item);
    GameManager::PopView();
}

void CombatMenu::OnButton(int buttonNumber) {
    switch (buttonNumber) {
        case 0:
            PressButton0();
            break;
        case 1:
        case 7:
            // An empty list has no valid index to wrap to, so Up and Down do nothing. With four
            // entries, Up on entry 0 asks for -1 and WrapIndex brings it back into the list.
            if (EntryCount() == 0) break;
            Selection() = WrapIndex(Selection() + (buttonNumber == 1 ? -1 : 1), EntryCount());
            UpdateView();
            break;
        case 4:
            ShowSelected();
            break;
        case 6:
            // Exit takes the same path as a real choice, with nulls, so the combat view is told
            // that nothing was picked.
            Choose(nullptr, nullptr);
            break;
        default:
            break;
    }
}
