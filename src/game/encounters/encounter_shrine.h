// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/encounters/encounter_interfaces.h"
#include "game/encounters/encounter_view.h"
#include "game/managers/text_container.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/field_set.h"

// A shrine whose priest heals and restores the whole party, the fallen too, for a tribute in gold and a
// day spent at prayer. It remembers nothing between visits.
class EncounterShrine : public EncounterView<IEncounter> {
public:
    rt::SpriteRef vignetteSprite;
    rt::SpriteRef priestSprite;
    int tribute = 0;

    bool IsImmediate() override { return false; }
    std::optional<std::string> ExplorationButtonText() override { return TextContainer::ButtonHeal; }
    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterShrine>& fields);

protected:
    void Show() override;

private:
    bool CanPay() const;
    void Pay();
    void ShowBlessing();
};
