// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/tilemap/cell.h"

// A ship lying on a water cell. The party boards it by walking onto its cell and, once it is
// chartered, sails it over any water; the ship follows the party cell by cell.
class Ship : public rt::Component {
public:
    rt::Cell position{};
    bool defaultChartered = false;

    void Started() override;

    bool chartered() const { return chartered_; }
    void chartered(bool value) { chartered_ = value; }

    rt::SpriteRef GetSprite() const;
    // Onto the cell containing a scene position.
    void SetPosition(const rt::Vec3& newPosition);
    // Onto a cell, drawn at its centre.
    void SetPosition(const rt::Cell& newPosition);
    rt::Cell GetPosition() const { return position; }
    // As after a new game.
    void Reset() { chartered_ = defaultChartered; }

    static void Describe(rt::FieldSet<Ship>& fields) {
        fields.Add("defaultChartered", &Ship::defaultChartered);
    }

private:
    bool chartered_ = false;
};
