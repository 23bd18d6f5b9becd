// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "game/views/view_interfaces.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/cell.h"

// A ship lying on a water cell. The party boards it by walking onto its cell; until its captain has
// been paid it only serves as a step to land or to another ship. Once chartered it stays the party's
// for good and sails over any water, following the party cell by cell. The map manager keeps its
// state with the map data, so it is not a saved encounter of its own.
class Ship : public EncounterView<IEncounter>, public IViewWithAlert {
public:
    rt::Cell position{};
    bool defaultChartered = false;
    int charterCost = 50;
    std::string charterText;               // the captain's offer; tagCost stands for the price
    std::string charterTextNotEnoughGold;  // the refusal, with the same placeholder
    rt::SpriteRef charterVignette;
    rt::SpriteRef charterCaptain;  // stands in vignette cast place 5, facing the party
    bool isChartering = false;     // the offer is open in the alert
    rt::SceneObject* optionalDeactivateableObjectAfterChartering = nullptr;  // e.g. a "for hire" sign
    std::string tagCost = "[GOLD]";

    void Started() override;

    bool chartered() const { return chartered_; }
    // The optional object follows, so a new game or a loaded map shows it exactly while unchartered.
    void chartered(bool value);

    rt::SpriteRef GetSprite() const;
    // Onto the cell containing a scene position.
    void SetPosition(const rt::Vec3& newPosition);
    // Onto a cell, drawn at its centre.
    void SetPosition(const rt::Cell& newPosition);
    rt::Cell GetPosition() const { return position; }
    // As after a new game.
    void Reset() { chartered(defaultChartered); }

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetResponse(bool response) override;

    // A text with every occurrence of tagCost replaced by the price.
    std::string WithCost(const std::string& text) const;

    static void Describe(rt::FieldSet<Ship>& fields);

protected:
    void Show() override;

private:
    void ShowNotEnoughGold();
    void OfferCharter();

    bool chartered_ = false;
};
