// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/encounters/end/end_sequence_screen.h"

enum class logicalOperator { and_ = 0, or_ = 1 };

namespace rt {
template <>
struct EnumNames<logicalOperator> {
    static constexpr std::pair<logicalOperator, const char*> values[] = {{logicalOperator::and_, "and"},
                                                                         {logicalOperator::or_, "or"}};
};
}  // namespace rt

// The closing page: always shown.
class EndSequenceCreditScreen : public EndSequenceScreen {
public:
    bool Holds() override { return true; }

protected:
    bool ReadsEncounter() const override { return false; }
};

// A companion's page: shown while that companion travels with the party.
class EndSequenceScreenCharacterInParty : public EndSequenceScreen {
public:
    Character* character = nullptr;

    bool Holds() override;

    static void Describe(rt::FieldSet<EndSequenceScreenCharacterInParty>& fields);

protected:
    bool ReadsEncounter() const override { return false; }
};

// A page that asks two encounters, and wants both answers or either.
class EndSequenceScreenTwoEncounters : public EndSequenceScreen {
public:
    rt::SceneObject* encounterObject2 = nullptr;
    std::vector<EncounterState> states2;
    bool invertStates2 = false;
    logicalOperator combineOperator = logicalOperator::and_;
    IEncounterSerializable* encounter2 = nullptr;

    void Started() override;
    bool Holds() override;

    static void Describe(rt::FieldSet<EndSequenceScreenTwoEncounters>& fields);
};

// The page of the companion who left to raise a child: shown on the state test when the quest of
// `encounterObject` names her, and she stands in the picture and the text instead of the player.
class EndSequenceScreenVeselin : public EndSequenceScreen {
public:
    std::string tagPregnantNPC = "[CHAR]";
    int pregnantNPCPosition = 2;

    bool Holds() override;

    static void Describe(rt::FieldSet<EndSequenceScreenVeselin>& fields);

protected:
    void DrawFigures() override;
    std::string Text() override;

private:
    Character* Companion() const;
};
