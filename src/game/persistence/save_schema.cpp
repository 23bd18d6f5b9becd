// SPDX-License-Identifier: MIT
#include "game/persistence/save_schema.h"

#include "game/persistence/bestiary_file.h"
#include "game/persistence/save_records.h"

const std::shared_ptr<const nrbf::Schema>& SaveSchema() {
    static const std::shared_ptr<const nrbf::Schema> schema = [] {
        auto built = std::make_shared<nrbf::Schema>(kSaveLibrary);
        built->Add(kBestiaryClass, {{kBestiaryMonsters, nrbf::type::StringArray()}});
        AddSaveStateClasses(*built);
        return built;
    }();
    return schema;
}
