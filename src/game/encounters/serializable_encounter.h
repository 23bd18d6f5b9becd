// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/encounter_serializable.h"
#include "game/encounters/encounter_view.h"

// A saved encounter without an extra number or text: those read 0 and empty and ignore writes. It is
// saved under its scene object name.
class SerializableEncounter : public EncounterView<IEncounterSerializable> {
public:
    int savedData() const override { return 0; }
    void savedData(int) override {}
    std::string savedString() const override { return ""; }
    void savedString(const std::string&) override {}
    std::string encounterIdentifier() const override;
};

// A saved encounter whose state is whether it is still on the map: `active` while its object is shown,
// `inactive` once it has hidden itself; writing shows it for `active` and hides it for anything else.
class VisibleEncounter : public SerializableEncounter {
public:
    EncounterState state() const override;
    void state(EncounterState newState) override;

protected:
    // The state a new game gives an encounter authored as present or absent.
    static EncounterState FromDefault(bool defaultState);
};
