// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/render/sprite.h"

class Combatant;
class Item;

// A screen of the game. Exactly one is current; it gets the keypad's button numbers.
class IView {
public:
    virtual ~IView() = default;
    virtual void StartView(IView* lastview) = 0;
    virtual IView* EndView() = 0;
    virtual void SetActive(bool act) = 0;
    virtual void OnButton(int buttonNumber) = 0;
};

// A view that works on one party member, handed along as views are pushed and popped.
class IViewSelectedCharacter {
public:
    virtual ~IViewSelectedCharacter() = default;
    virtual void SetSelectedCharacter(int selectedCharacter) = 0;
    virtual int GetSelectedCharacter() = 0;
};

// A view that asks a question through the alert and gets the answer back.
class IViewWithAlert {
public:
    virtual ~IViewWithAlert() = default;
    virtual void SetResponse(bool response) = 0;
};

class ISelectableTarget {
public:
    virtual ~ISelectableTarget() = default;
    virtual rt::SpriteRef GetIcon() = 0;
};

class IViewWithTargetSelector {
public:
    virtual ~IViewWithTargetSelector() = default;
    virtual void SetTarget(ISelectableTarget* target) = 0;
};

// Anything the information screen can show.
class IInfoObject {
public:
    virtual ~IInfoObject() = default;
    virtual std::string GetLabel() = 0;
    virtual std::string GetLongLabel() = 0;
    virtual std::string GetDescription(Combatant* combatant, Item* item) = 0;
    virtual rt::SpriteRef GetIcon() = 0;
};
