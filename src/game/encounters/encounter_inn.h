// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;

// An inn where companions wait to be recruited. For now: its guest list, which companions leave and
// return to.
class EncounterInn : public rt::Component {
public:
    std::vector<Character*> patrons;

    void ReturnCharacter(Character* character);
    void RemoveCharacter(Character* character);
    bool IsPatron(const Character* character) const;

    static void Describe(rt::FieldSet<EncounterInn>& fields);
};
