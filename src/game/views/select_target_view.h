// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// Chooses one target among the seven cast slots of the vignette: who receives an item, or which
// companion leaves the party at the inn. The asking view hears the choice through
// IViewWithTargetSelector when the selector closes; none means the choice was cancelled.
class SelectTargetView : public rt::Component, public IView, public IViewSelectedCharacter {
public:
    using Label = std::optional<std::string>;
    static constexpr int kSlots = 7;

    IView* lastView = nullptr;
    rt::SpriteRef vignetteSprite;
    int selectedTargetId = 0;
    int originalCharacterId = 0;  // the one who acts, marked by the selection cursor
    ISelectableTarget* selectedTarget = nullptr;
    std::vector<ISelectableTarget*> targets;  // one per cast slot, empty slots allowed
    std::vector<Label> targetLabels;          // none: the slot is not listed
    std::vector<Label> targetButtonLabes;     // none: the slot's target cannot be chosen
    std::string text;
    std::vector<rt::SpriteRef> extraSprites;  // pictures over cast slots, entries may be missing
    bool allowReturn = true;
    inline static SelectTargetView* instance = nullptr;
    bool cursorVisible = true;

    // Missing label lists (empty vectors) leave every slot without a label.
    void Setup(const std::vector<ISelectableTarget*>& selectableTargets, std::string textLead,
               const std::vector<Label>& selectableTargetLabels,
               const std::vector<Label>& selectableTargetButtonLabels, bool canReturn,
               std::vector<rt::SpriteRef> sprites, rt::SpriteRef vignette);
    void SetSelectedTarget(int target, bool update, bool visible);

    void Created() override { instance = this; }

    void StartView(IView* lastview) override;
    IView* EndView() override;
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetSelectedCharacter(int character) override;
    int GetSelectedCharacter() override { return originalCharacterId; }

    static void Describe(rt::FieldSet<SelectTargetView>&) {}

private:
    void Update();
    std::string MainText() const;
    void Move(int step);
    int TargetCount() const;
    ISelectableTarget* TargetAt(int slot) const;
    Label ButtonLabelAt(int slot) const;
};
