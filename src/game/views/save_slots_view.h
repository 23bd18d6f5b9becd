// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ui/save_state_preview.h"
#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

// What the new-game and load screens share: the four save slots listed with what each holds, one of
// them selected with Up and Down (wrapping round), and Back to where the screen was opened from.
class SaveSlotsView : public rt::Component, public IView {
public:
    std::vector<std::optional<SaveStatePreview>> previews;
    int selected = 0;
    rt::SpriteRef defaultVignette;  // shown while the selected slot is empty
    IView* lastView = nullptr;

    // The slots are read again each time, so a game saved or set aside meanwhile shows as it is now.
    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

protected:
    // Reads the slots, draws them and, once after a slot file turned out unreadable, says so.
    void ShowSlots();
    void DrawSlots();
    bool SelectedHasPreview() const;

private:
    virtual const std::string& Heading() const = 0;
    virtual void SetButtons() const = 0;
    virtual void OnSlotButton(int buttonNumber) = 0;
};
