// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "game/encounters/quest/town/encounter_vosk_browd.h"
#include "game/encounters/quest/town/encounter_vosk_gannia.h"
#include "game/encounters/quest/town/encounter_vosk_umbert.h"
#include "game/encounters/quest/town/encounter_vosk_zora.h"
#include "game/encounters/quest/town/journal/journal_vosk_ashes.h"
#include "game/encounters/quest/town/journal/journal_vosk_jotham.h"
#include "game/encounters/quest/town/journal/journal_vosk_skeleton_amulet.h"
#include "game/encounters/quest/town/journal/journal_vosk_trusted_friend.h"
#include "game/encounters/quest/town/journal/journal_vosk_zora.h"
#include "game/town_quests_fixture.h"
#include "support/authoring_error.h"

namespace {

using State = EncounterState;

// What a note shows in one state of its quest: listed, done, picture, text and icon.
struct NoteRow {
    // Expect sets this state before it reads the other columns, and shows it as a number when a
    // check fails.
    State state;
    bool active;
    bool completed;
    // The name given to the picture, compared with the sprite's source; an empty string would
    // stand for no picture at all.
    std::string vignette;
    std::string text;
    std::string icon;
};

// Journal notes made as scene data makes them, with every picture and text named after its field.
class TownJournalTest : public TownQuestsFixture {
protected:
    // Makes a new child of the scene root and puts the note on it, using the type name for the
    // object as well. The note is not activated here, so a test can fill its fields first and
    // activate it when it wants to see the check for its quest.
    template <class T>
    T& Entry(const std::string& type) {
        auto& entry = Made<T>(scene.Root().AddChild(type), type);
        return entry;
    }
    static rt::SpriteRef Named(const std::string& name) { return Picture(name); }

    // A missing sprite becomes an empty string, so a wrong row fails as a readable mismatch
    // instead of following a null reference.
    static std::string Source(const rt::SpriteRef& sprite) { return sprite ? sprite->source : ""; }
    // Walks the table in order, moves the quest to the state of the row and then reads the note
    // again. The setter is passed in because the progress belongs to the quest's class, so the
    // note follows it without a quest object in the scene. A failed check does not stop the walk,
    // and the trace tells which state it belongs to.
    void Expect(IJournalEntry& entry, const std::function<void(State)>& setState,
                const std::vector<NoteRow>& table) {
        for (const NoteRow& row : table) {
            SCOPED_TRACE(static_cast<int>(row.state));
            setState(row.state);
            EXPECT_EQ(entry.active(), row.active);
            EXPECT_EQ(entry.completed(), row.completed);
            EXPECT_EQ(Source(entry.vignette()), row.vignette);
            // Both arguments are null, so the descriptions of these notes have to manage without
            // them.
            EXPECT_EQ(entry.GetDescription(nullptr, nullptr), row.text);
            EXPECT_EQ(Source(entry.GetIcon()), row.icon);
        }
    }
};

TEST_F(TownJournalTest, AshesFollowsUmbert) {
    auto& entry = Entry<JournalVoskAshes>("JournalVoskAshes");
    // Each field gets a name of its own, so two pictures mixed up inside the note show as a wrong
    // name in the table.
    entry.spriteCastleVignette = Named("castle");
    entry.spriteCaveVignette = Named("cave");
    entry.spriteDungeonVignette = Named("dungeon");
    entry.spriteUmbert = Named("umbert");
    entry.spriteSkeleton = Named("skeleton");
    entry.spriteTomb = Named("tomb");
    entry.textTalked = "talked";
    entry.textFound = "found";
    entry.textDelivered = "delivered";
    entry.textDone = "done";
    EXPECT_EQ(entry.GetLabel(), "Ashes to Ashes");
    EXPECT_EQ(entry.GetLongLabel(), "Ashes to Ashes");
    // In state none the note is not listed but still answers with the talked page, so callers have
    // to ask active() before showing it. A finished quest stays listed and is marked completed as
    // well.
    Expect(entry, EncounterVoskUmbert::Set,
           {{State::none, false, false, "castle", "talked", "umbert"},
            {State::talked, true, false, "castle", "talked", "umbert"},
            {State::found, true, false, "cave", "found", "skeleton"},
            {State::itemDelivered, true, false, "dungeon", "delivered", "tomb"},
            {State::done, true, true, "castle", "done", "umbert"}});
}

TEST_F(TownJournalTest, JothamFollowsGannia) {
    auto& entry = Entry<JournalVoskJotham>("JournalVoskJotham");
    entry.spriteBuoyanceVignette = Named("shop");
    entry.spriteGannia = Named("gannia");
    entry.spriteJotham = Named("jotham");
    entry.textTalked = "talked";
    entry.textDone = "done";
    EXPECT_EQ(entry.GetLabel(), "Jotham's Fine Wares");
    // Only the icon and the text change at the end, when Jotham takes Gannia's place; the shop
    // stays as the picture throughout.
    Expect(entry, EncounterVoskGannia::Set,
           {{State::none, false, false, "shop", "talked", "gannia"},
            {State::talked, true, false, "shop", "talked", "gannia"},
            {State::done, true, true, "shop", "done", "jotham"}});
}

TEST_F(TownJournalTest, TheSkeletonAmuletIsListedFromTheGuardsFirstWord) {
    auto& entry = Entry<JournalVoskSkeletonAmulet>("JournalVoskSkeletonAmulet");
    entry.spriteBuoyanceVignette = Named("town");
    entry.spriteFrozenRoomVignette = Named("ice");
    entry.spriteBedroomVignette = Named("bedroom");
    entry.spriteGuard = Named("guard");
    entry.spriteCrystal = Named("crystal");
    entry.spriteAlnwick = Named("alnwick");
    entry.textGuardTalked = "guard";
    entry.textAlnwickAccepted = "accepted";
    entry.textAlnwickFound = "found";
    entry.textAlnwickRescued = "rescued";
    entry.textAlnwickDone = "done";
    EXPECT_EQ(entry.GetLabel(), "The Skeleton Amulet");
    // Neither the guard nor Alnwick has been spoken to yet, and the checks below show that either
    // one is enough to list the note.
    EXPECT_FALSE(entry.active());
    // The guard stays at talked for the whole table, because Expect moves only Alnwick. That is
    // why the row for none is already active here, unlike in the other notes.
    EncounterVoskGuard::Set(State::talked);
    Expect(entry, EncounterVoskAlnwick::Set,
           {{State::none, true, false, "town", "guard", "guard"},
            {State::talked, true, false, "town", "guard", "guard"},
            {State::accepted, true, false, "bedroom", "accepted", "alnwick"},
            {State::found, true, false, "ice", "found", "crystal"},
            {State::rescued, true, false, "ice", "rescued", "crystal"},
            {State::done, true, true, "bedroom", "done", "alnwick"}});
    // The table leaves Alnwick at done and the guard at talked, so both are taken back before
    // Alnwick is tried on his own.
    EncounterVoskGuard::Set(State::none);
    EncounterVoskAlnwick::Set(State::none);
    EXPECT_FALSE(entry.active());
    EncounterVoskAlnwick::Set(State::talked);
    EXPECT_TRUE(entry.active());
}

TEST_F(TownJournalTest, ATrustedFriendFollowsBrowd) {
    auto& entry = Entry<JournalVoskTrustedFriend>("JournalVoskTrustedFriend");
    entry.spriteBuoyanceVignette = Named("town");
    entry.spriteCaveVignette = Named("cave");
    entry.spriteBrowd = Named("browd");
    entry.spriteMule = Named("mule");
    entry.textTalked = "talked";
    entry.textRescued = "rescued";
    entry.textDone = "done";
    EXPECT_EQ(entry.GetLabel(), "A Trusted Friend");
    // The rescue is the one step that shows the cave and the mule; before and after it the note
    // shows the town and Browd.
    Expect(entry, EncounterVoskBrowd::Set,
           {{State::none, false, false, "town", "talked", "browd"},
            {State::talked, true, false, "town", "talked", "browd"},
            {State::rescued, true, false, "cave", "rescued", "mule"},
            {State::done, true, true, "town", "done", "browd"}});
}

TEST_F(TownJournalTest, ZorasNoteFollowsHerRescue) {
    auto& entry = Entry<JournalVoskZora>("JournalVoskZora");
    entry.spriteCaveVignette = Named("cave");
    entry.spriteCemeteryVignette = Named("cemetery");
    entry.spriteZora = Named("zora");
    entry.textTalked = "talked";
    entry.textDone = "done";
    // The other notes answer with a built-in title while this field is left alone; a label set
    // from outside is returned as it is.
    entry.label = "Set in the scene";
    EXPECT_EQ(entry.GetLabel(), "Set in the scene");
    // The icon is the same in all rows, so progress shows in the picture and the text only.
    Expect(entry, EncounterVoskZora::Set,
           {{State::none, false, false, "cave", "talked", "zora"},
            {State::talked, true, false, "cave", "talked", "zora"},
            {State::done, true, true, "cemetery", "done", "zora"}});
}

TEST_F(TownJournalTest, ANoteOnAQuestTheWorldDoesNotHoldIsAnAuthoringMistake) {
    auto& note = Entry<JournalVoskTrustedFriend>("JournalVoskTrustedFriend");
    // The fixture has reset the progress, but no Browd has been made in this scene. Activation
    // looks for the quest's encounter and names the note's object in the message when it finds
    // none.
    EXPECT_EQ(AuthoringErrorOf([&] { scene.Activate(note.Object()); }),
              "No quest encounter for journal entry JournalVoskTrustedFriend");
    Quest<EncounterVoskBrowd>("EncounterVoskBrowd");
    // The same note is activated a second time, so a failed activation must leave it fit to be
    // tried again. An empty string means that no mistake was reported.
    EXPECT_EQ(AuthoringErrorOf([&] { scene.Activate(note.Object()); }), "");
}

}  // namespace
