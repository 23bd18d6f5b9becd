// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Creature;

// What the game keeps in the player's data folder. The bestiary lists every kind of monster the
// player has defeated, across all games, so it lives in a file of its own beside the saved games.
class SaveManager : public rt::Component {
public:
    // The bestiary file, in the data folder; empty when the scene has no data folder.
    inline static std::string bestiaryPath;
    // Catalogue templates, sorted by name; none until the first load or addition, so a game that never
    // loaded it cannot overwrite the file with an empty list.
    inline static std::optional<std::vector<Creature*>> bestiary;

    void Created() override;
    void Started() override;

    // Lists the template a defeated creature (a template or a fighting copy) was made from. False when
    // there is no creature, no template of its name, or the template is listed already.
    static bool AddToBestiary(const Creature* creature);
    // Rewrites the file with the listed names; a failure is logged and the list kept in memory.
    static void SaveBestiary();
    // Replaces the list with the file's: false when there is no file, and for an unreadable one, which
    // is moved aside, never deleted. Names no template has any more are left out.
    static bool LoadBestiary();

    // The option flags and volumes in the stored preferences, kept across games and runs.
    static void SaveSettings();
    static void LoadSettings();

    static void Describe(rt::FieldSet<SaveManager>&) {}

private:
    static bool Listed(const Creature* creature);
    static void SetBestiaryFileAside(const std::string& problem);

    // An unreadable bestiary that could not be moved aside stays, and is never written over.
    inline static bool keepBestiaryFile = false;
};
