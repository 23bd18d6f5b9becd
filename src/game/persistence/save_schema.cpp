// SPDX-License-Identifier: MIT
#include "game/persistence/save_schema.h"

#include "game/persistence/bestiary_file.h"
#include "game/persistence/save_records.h"

// Builds the one schema that every reader and writer shares, and the decode options that go with
// it. The static local runs the lambda on the first call only, so both sets of classes are
// registered before the pointer turns const and nothing can be added afterwards.
const std::shared_ptr<const nrbf::Schema>& SaveSchema() {
    static const std::shared_ptr<const nrbf::Schema> schema = [] {
        auto built = std::make_shared<nrbf::Schema>(kSaveLibrary);
        built->Add(kBestiaryClass, {{kBestiaryMonsters, nrbf::type::StringArray()}});
        AddSaveStateClasses(*built);
        return built;
    }();
    return schema;
}

nrbf::DecodeOptions SaveDecodeOptions(std::string rootClass) {
    nrbf::DecodeOptions options;
    options.rootClass = std::move(rootClass);
    options.maxArrayLength = kMaxSavedArrayLength;
    options.maxArrayLengthReason =
        "no array of a saved game is longer; the longest, a map's visited flags, has one per cell, and "
        "4096 x 4096 cells are far more than any map of the game has";
    return options;
}
