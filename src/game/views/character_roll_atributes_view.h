// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class CharacterTemplate;

// The second screen of a new adventurer: a job of the chosen class (Left/Right) with rolled
// attributes, hit points, spells and starting gear; Reroll as often as wanted.
class CharacterRollAtributesView : public rt::Component, public IView {
public:
    inline static CharacterRollAtributesView* instance = nullptr;
    IView* lastView = nullptr;
    Character* playerCharacter = nullptr;
    rt::SceneObject* characterTemplateFolder = nullptr;
    std::vector<CharacterTemplate*> characterTemplates;
    int selectedJob = 0;
    bool infoView = false;

    void Created() override { instance = this; }
    void Destroyed() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    // Gives the player's adventurer the selected job and fresh rolls for it.
    void RollCharacter();

    static void Describe(rt::FieldSet<CharacterRollAtributesView>& fields);

private:
    CharacterTemplate* SelectedJob() const;
    void UpdateView();
    void ShowJobInfo();
    void RollAttributes(const CharacterTemplate& job);
    void GiveSpellsAndGear(const CharacterTemplate& job);
};
