// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/console/quorvik_engine.h"
#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"

class Combatant;
class Item;
class Spell;

// What the two menus of a fight share: they are opened from the combat view over the combatant whose
// turn it is, drawn on the battle's vignette with that combatant in it, and left by handing a choice
// (or nothing) back to the combat view.
class CombatMenu : public rt::Component, public IView {
public:
    IView* lastView = nullptr;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    // Coming back from the information screen keeps the entry the player was on.
    void SetActive(bool act) override;
    // Up and Down walk the list, Exit goes back with nothing chosen; the rest is the menu's own.
    void OnButton(int buttonNumber) final;
    virtual void UpdateView() = 0;
    virtual void SetButtons() = 0;

    // The combatant whose turn it is.
    static Combatant* caster();

protected:
    // The index of the selected entry, which every opening puts back at the top, and the list's length.
    virtual int& Selection() = 0;
    virtual int EntryCount() = 0;
    virtual void PressButton0() = 0;
    // The information screen on the selected entry.
    virtual void ShowSelected() = 0;

    // Clears the windows and puts the caster on the battle's vignette.
    static void DrawCaster();
    // The information screen on one entry, worked out for the caster.
    static void ShowInfo(IInfoObject* shown, Item* parentItem);
    // Hands the choice to the combat view and goes back to it.
    static void Choose(Spell* spell, Item* item);
    static ButtonLabel When(bool shown, const std::string& label) {
        return shown ? ButtonLabel(label) : nullptr;
    }
};
