// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/encounter_state.h"
#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/scene/field_traits.h"
#include "runtime/scene/scene_object.h"

class Character;
class IEncounterSerializable;

// One page of the epilogue: a picture, figures and a text, shown only when the world calls for it.
// This kind shows while one encounter's state is among `states`, exclusive-or `invertStates`; the
// kinds beside it ask other questions and draw the same way. A page that does not hold closes the
// moment it opens, so the next one follows.
class EndSequenceScreen : public rt::Component, public IView {
public:
    bool showParty = false;
    bool showPlayer = false;
    rt::SceneObject* encounterObject = nullptr;
    std::vector<EncounterState> states;
    bool invertStates = false;
    rt::SpriteRef vignette;
    std::vector<rt::SpriteRef> cast;  // one per vignette cast place
    std::vector<bool> castFlips;
    std::string text;
    std::string tagPlayerName = "[PLAYERNAME]";
    IEncounterSerializable* encounter = nullptr;  // found on encounterObject at start-up
    IView* lastView = nullptr;

    void Started() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    // Any button turns the page.
    void OnButton(int buttonNumber) override;

    // Whether the page is shown now.
    virtual bool Holds();

    template <class T>
    static void Describe(rt::FieldSet<T>& fields) {
        fields.Add("showParty", &EndSequenceScreen::showParty)
            .Add("showPlayer", &EndSequenceScreen::showPlayer)
            .Add("encounterObject", &EndSequenceScreen::encounterObject)
            .Add("states", &EndSequenceScreen::states)
            .Add("invertStates", &EndSequenceScreen::invertStates)
            .Add("vignette", &EndSequenceScreen::vignette)
            .Add("cast", &EndSequenceScreen::cast)
            .Add("castFlips", &EndSequenceScreen::castFlips)
            .Add("text", &EndSequenceScreen::text)
            .Add("tagPlayerName", &EndSequenceScreen::tagPlayerName);
    }

protected:
    // Whether the page reads an encounter, which must then be there.
    virtual bool ReadsEncounter() const { return true; }
    // The state test on one encounter: false for a missing encounter or no states at all.
    static bool StateTest(IEncounterSerializable* watched, const std::vector<EncounterState>& listed,
                          bool invert);
    // The encounter on `object`; an authoring error naming this page when there is none.
    IEncounterSerializable* FindEncounter(rt::SceneObject* object) const;
    // The figure drawn for the player's adventurer, and what the text gets for its tags.
    virtual void DrawFigures();
    virtual std::string Text();
    static Character* Player();
};
