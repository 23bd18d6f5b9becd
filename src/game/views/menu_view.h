// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/views/view_interfaces.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// The options: music and sound volumes, the game's option flags and, during a game, the return to
// the title without saving. Every change takes effect at once; the settings are stored on leaving.
class MenuView : public rt::Component, public IView, public IViewWithAlert {
public:
    inline static MenuView* instance = nullptr;
    IView* lastView = nullptr;
    int musicVolume = 100;
    int soundVolume = 100;
    int selected = 0;
    bool exitGame = false;
    bool canExit = false;
    rt::SpriteRef musicSprite;
    rt::SpriteRef soundSprite;
    rt::SpriteRef exitSprite;
    rt::SpriteRef fastCombatSprite;
    rt::SpriteRef compareViewSprite;
    rt::SpriteRef pathfindingSprite;
    rt::SpriteRef autosaveSprite;
    rt::SpriteRef mapSprite;

    void Created() override { instance = this; }
    void Destroyed() override;

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;
    void SetResponse(bool response) override;

    static void Describe(rt::FieldSet<MenuView>& fields);

private:
    int LastLine() const { return canExit ? 7 : 6; }
    bool FromTitle() const;
    std::string LineText(int line) const;
    const rt::SpriteRef& LineIcon(int line) const;
    void UpdateView();
    void SetButtons() const;
    void ChangeVolume(int step);
    void Toggle();
    void AskToExit();
};
