// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "nrbf/schema.h"

// The record classes of tests/nrbf/interop/SaveRecords.cs, shaped like the game's saved records.
// Header-only so the benchmark and the fuzzer can use it too.
namespace nrbf::sample {

// Builds the table of classes, members and member types that the tests hand to ReadGraph along
// with the bytes of a save. Classes refer to one another by name only, so an entry may mention a
// class that is added further down, as SaveState does with SaveParty. SaveState is the outermost
// class: no other entry mentions it, and all the others are reached from it. The member names here
// are the same strings that the view tests pass to the getters.
inline constexpr const char* kLibrary = "NrbfInterop, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Each call builds a schema of its own. It is filled while still mutable and becomes const in the
// returned pointer, so a caller cannot add classes to it.
inline std::shared_ptr<const Schema> SampleSchema() {
    using namespace type;
    auto schema = std::make_shared<Schema>(kLibrary);
    // Enum arrays and Int32 arrays are different kinds even though both hold integers:
    // encounterStates is read with Enums(), and asking it for Ints() logs an access error.
    schema->Add("SaveState", {{"party", Object("SaveParty")},
                              {"characters", Object("SaveCharacters")},
                              {"map", Object("SaveMap")},
                              {"encounterNames", StringArray()},
                              {"encounterStates", EnumArray("EncounterState")},
                              {"encounterSavedString", StringArray()},
                              {"encounterSavedData", Int32Array()},
                              {"inns", ObjectArray("SaveInn")}});
    schema->Add("SaveParty", {{"gold", Int32()},
                              {"partyCharacter2Name", String()},
                              {"partyCharacter3Name", String()},
                              {"formation", Int32Array()},
                              {"partyPosition", SingleArray()},
                              {"partyRespawnPosition", SingleArray()},
                              {"shipRespawnPosition", SingleArray()},
                              {"lastShip", String()},
                              {"steps", Int32()},
                              {"day", Int32()},
                              {"turnOrder", Int32Array()}});
    // A character sits two steps below the root: the root's "characters" is this record, and its
    // own "characters" is the array.
    schema->Add("SaveCharacters", {{"characters", ObjectArray("SaveCharacter")}});
    // A type here does not promise a value. In the sample save one character has null spells and
    // items but an empty abilities array, and an items array may hold null slots.
    schema->Add("SaveCharacter", {{"name", String()},
                                  {"sprite", String()},
                                  {"spriteOriginal", String()},
                                  {"characterClass", Enum("CharacterClass")},
                                  {"characterClassOriginal", Enum("CharacterClass")},
                                  {"template", String()},
                                  {"templateOriginal", String()},
                                  {"characterName", String()},
                                  {"position", SingleArray()},
                                  {"xp", Int32()},
                                  {"attributeAccuracy", Int32()},
                                  {"attributeStrength", Int32()},
                                  {"attributeAwareness", Int32()},
                                  {"attributeToughness", Int32()},
                                  {"hpFull", Int32()},
                                  {"hpActual", Int32()},
                                  {"spFull", Int32()},
                                  {"spActual", Int32()},
                                  {"spells", StringArray()},
                                  {"items", ObjectArray("SaveItem")},
                                  {"itemWeapon", Int32()},
                                  {"itemShield", Int32()},
                                  {"itemHat", Int32()},
                                  {"itemArmour", Int32()},
                                  {"itemAmulet", Int32()},
                                  {"abilities", EnumArray("Ability")},
                                  {"inspirers", StringArray()}});
    schema->Add("SaveItem",
                {{"name", String()}, {"equipped", Boolean()}, {"charges", Int32()}, {"bonus", Int32()}});
    schema->Add("SaveMap", {{"ships", ObjectArray("SaveShip")},
                            {"currentMap", String()},
                            {"mapDatas", ObjectArray("SaveMapData")}});
    schema->Add("SaveShip", {{"name", String()}, {"position", Int32Array()}, {"chartered", Boolean()}});
    schema->Add("SaveMapData", {{"name", String()}, {"visited", BooleanArray()}});
    // An inn lists its characters as strings, not as SaveCharacter records; only the member name
    // is shared with SaveCharacters.
    schema->Add("SaveInn", {{"name", String()}, {"characters", StringArray()}});
    return schema;
}

}  // namespace nrbf::sample
