// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/encounters/quest/town/encounter_vosk_alnwick.h"
#include "game/encounters/quest/town/encounter_vosk_browd.h"
#include "game/encounters/quest/town/encounter_vosk_gannia.h"
#include "game/encounters/quest/town/encounter_vosk_grave.h"
#include "game/encounters/quest/town/encounter_vosk_guard.h"
#include "game/encounters/quest/town/encounter_vosk_jotham.h"
#include "game/encounters/quest/town/encounter_vosk_lich.h"
#include "game/encounters/quest/town/encounter_vosk_mule.h"
#include "game/encounters/quest/town/encounter_vosk_phylactery.h"
#include "game/encounters/quest/town/encounter_vosk_umbert.h"
#include "game/encounters/quest/town/encounter_vosk_zora.h"
#include "game/encounters_fixture.h"

// The town's quests on a screen with a party, each made as scene data makes it; every text names its
// quest and state, so a test reads which one is shown.
class TownQuestsFixture : public EncountersFixture {
protected:
    // The quests' progress is class-wide; a scene that does not hold a quest leaves it as it was.
    void SetUp() override {
        EncountersFixture::SetUp();
        // Static members outlive the fixture object, so without these lines one test would start
        // with the progress of the test before it. A quest with a static state of its own that
        // joins these tests has to be added here too.
        EncounterVoskAlnwick::staticState = EncounterVoskGuard::staticState = EncounterState::none;
        EncounterVoskPhylactery::staticState = EncounterVoskBrowd::staticState = EncounterState::none;
        EncounterVoskMule::staticState = EncounterVoskGannia::staticState = EncounterState::none;
        EncounterVoskJotham::staticState = EncounterVoskGrave::staticState = EncounterState::none;
        EncounterVoskUmbert::staticState = EncounterVoskLich::staticState = EncounterState::none;
        EncounterVoskZora::staticState = EncounterState::none;
    }
    // Makes a quest encounter from its type name and derives the shorter name by cutting off the
    // prefix: "EncounterVoskBrowd" gives "Browd". The prefix is counted and not compared, so 13
    // characters go whatever they are, and a type name shorter than that makes substr throw
    // std::out_of_range.
    template <class T>
    T& Quest(const std::string& type) {
        return MakeEncounter<T>(type, type.substr(std::string("EncounterVosk").size()));
    }
    // Each call makes another Alnwick, so a test calls this once and keeps the reference. The
    // chest and the two positions are left for the test to set, since not every test needs them.
    EncounterVoskAlnwick& Alnwick() {
        auto& alnwick = Quest<EncounterVoskAlnwick>("EncounterVoskAlnwick");
        alnwick.spriteAlnwick = Picture("alnwick");
        alnwick.spriteSveta = Picture("sveta");
        alnwick.spriteChest = Picture("chest");
        alnwick.textStateNone = "A: none";
        alnwick.textStateTalked = "A: talked";
        // The active state has two pages, and storyState tells which of them is shown, 0 for this
        // one and 1 for the next.
        alnwick.textStateActive1 = "A: page 1";
        alnwick.textStateActive2 = "A: page 2";
        alnwick.textStateAccepted = "A: accepted";
        alnwick.textStateFound = "A: found";
        alnwick.textStateRescued = "A: rescued";
        alnwick.textStateDone = "A: done";
        return alnwick;
    }
    EncounterVoskGuard& Guard() {
        auto& guard = Quest<EncounterVoskGuard>("EncounterVoskGuard");
        guard.spriteGuard = Picture("guard");
        guard.spriteGuardArcher = Picture("archer");
        guard.textStateNone = "G: none";
        guard.textStateTalked = "G: talked";
        // This is the text for the state itemDelivered, which Alnwick's thanks bring about.
        guard.textStateDelivered = "G: delivered";
        guard.textStateDone = "G: done";
        return guard;
    }
    EncounterVoskPhylactery& Phylactery() {
        auto& crystal = Quest<EncounterVoskPhylactery>("EncounterVoskPhylactery");
        crystal.spriteCrystal = Picture("crystal");
        crystal.textStateNone = "P: none";
        // Only these two texts are needed, although the crystal can also reach done, where its
        // object is hidden after a load.
        crystal.textStateTalked = "P: talked";
        return crystal;
    }
};
