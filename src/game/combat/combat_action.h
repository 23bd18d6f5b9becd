// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class CombatActionObject;

// One step of a fight after a decision: a pause, a flying projectile, an area flash. Steps wait in the
// combat view's queue and only the head plays. A timed step counts down in Tick; an instantaneous one
// does its work and ends inside its own StartAction.
class CombatAction {
public:
    virtual ~CombatAction() = default;

    CombatActionObject* nextAction = nullptr;          // started when this one ends; nothing sets it yet
    CombatActionObject* combatActionObject = nullptr;  // the carrier, remembered at start

    // Takes the keypad away, since a fight accepts no input while a step plays, and keeps the carrier.
    virtual void StartAction(CombatActionObject* actionObject);
    virtual void Tick(float deltaSeconds);
    void EndAction();
};

// The scene object that carries one queued step: it owns the step and ticks it every frame.
class CombatActionObject : public rt::Component {
public:
    CombatActionObject* nextAction = nullptr;  // kept for scene data; the queue decides what follows
    std::unique_ptr<CombatAction> action;
    bool running = false;

    void Update(float deltaSeconds) override;
    // A carrier destroyed while still queued leaves an empty entry, which the queue drops in turn.
    void Destroyed() override;
    virtual void StartAction();
    // Leaves the queue; the object goes after the frame and the next step starts at once.
    void EndAction();

    static void Describe(rt::FieldSet<CombatActionObject>& fields);
};
