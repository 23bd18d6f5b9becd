// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "game/views/view_interfaces.h"
#include "runtime/core/event.h"

// Something on the map that reacts when the party reaches it, and is a screen of its own once opened.
class IEncounter : public IView {
public:
    // Opens the moment the party steps into it, instead of being offered on button 4.
    virtual bool IsImmediate() = 0;
    // The label exploration offers on button 4 while the party stands on it; none leaves the button off.
    virtual std::optional<std::string> ExplorationButtonText() = 0;
};

// A place the party walks through (a damaging swamp, a cold cave): told when the party comes in,
// takes a step inside and leaves.
class IArea {
public:
    virtual ~IArea() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OnMove() = 0;
};

using EncounterEvent = rt::Event<IEncounter*>;
using AreaEvent = rt::Event<IArea*>;
