// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "game/managers/text_container.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/field_set.h"

class Character;

// What the inn shows about the selected patron.
enum class InnState { description = 0, stats = 1, items = 2 };

// An inn where companions outside the party wait: the player reads about them, looks at their gear and
// recruits them. A full party sends a companion back to his own inn to make room. The guest list is
// saved apart from the encounters, so the inn itself keeps no saved state.
class EncounterInn : public EncounterView<IEncounter>, public IViewWithTargetSelector {
public:
    static constexpr int MAXPATRONS = 3;

    std::string innName;
    std::string buttonText = TextContainer::ButtonGo;
    rt::SpriteRef vignette;
    std::vector<Character*> patrons;
    std::string textIfEmpty;
    int selectedPatron = 0;
    InnState state = InnState::description;
    bool hideIfEmpty = false;
    rt::SpriteRenderer* spriteRenderer = nullptr;

    void Created() override;
    void Started() override { SetVisibility(); }

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void StartView(IView* lastview) override;
    IView* EndView() override;
    void OnButton(int buttonNumber) override;
    void SetTarget(ISelectableTarget* target) override;

    void ReturnCharacter(Character* character);
    void RemoveCharacter(Character* character);
    bool IsPatron(const Character* character) const;
    void SetVisibility();
    void Reset() { SetVisibility(); }

    static void Describe(rt::FieldSet<EncounterInn>& fields);

protected:
    void Show() override;

private:
    Character* Selected() const;
    bool HasPatrons() const;
    void ShowSelected();
    void SetButtons();
    void Recruit();
    void AskWhoLeaves(Character* candidate);
    void Toggle(InnState shown);
    void Browse(int step);
};
