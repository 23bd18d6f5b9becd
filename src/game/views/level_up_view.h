// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/rules/level_up_info.h"
#include "game/views/view_interfaces.h"

class Character;

// One screen per level gained: the rolled gains beside the adventurer, a few rerolls, then OK.
// These views are not scene objects; each lives from its level's gain until it is closed.
class LevelUpView : public IView {
public:
    IView* lastView = nullptr;
    std::optional<LevelUpInfo> levelUpInfo;

    void Setup(Character* character, int level);

    void StartView(IView* lastview) override;
    IView* EndView() override { return lastView; }
    void SetActive(bool act) override;
    void OnButton(int buttonNumber) override;

    // One view per level from newLevel down to oldLevel + 1, so the lowest new level shows first.
    static void PushLevelUps(Character* character, int oldLevel, int newLevel);
    // The views still open or waiting; closed ones are let go when the next level is gained.
    static const std::vector<std::unique_ptr<LevelUpView>>& Views() { return views; }
    // Lets go of every view, shown or not, once nothing leads back to them (a balancing run drops its
    // fights' rewards, and the screens they would have opened, with the rest of the fight).
    static void Discard() { views.clear(); }

private:
    void Update();

    bool closed = false;
    inline static std::vector<std::unique_ptr<LevelUpView>> views;
};
