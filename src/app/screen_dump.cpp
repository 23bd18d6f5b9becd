// SPDX-License-Identifier: MIT
#include "app/screen_dump.h"

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"

nlohmann::json DumpScreen(rt::Scene& scene) {
    nlohmann::json dump;
    auto* viewComponent = dynamic_cast<rt::Component*>(GameManager::view);
    dump["view"] = viewComponent ? nlohmann::json(viewComponent->TypeName()) : nlohmann::json();
    nlohmann::json buttons = nlohmann::json::array();
    for (SpriteButton* button : QuorvikEngine::buttonsStatic) {
        if (!button) continue;
        buttons.push_back({{"label", button->active ? button->label : ""}, {"active", button->active}});
    }
    dump["buttons"] = buttons;
    nlohmann::json texts = nlohmann::json::object();
    for (rt::TextLabel* label : scene.Root().GetComponentsInChildren<rt::TextLabel>(false)) {
        if (label->enabled && !label->text.empty()) texts[label->Object().Path()] = label->text;
    }
    dump["texts"] = texts;
    if (Party::instance) {
        const rt::Cell cell = Party::instance->GetGridPosition();
        dump["world"] = {{"map", MapManager::GetMapID()}, {"party", {cell.x, cell.y}}};
    }
    return dump;
}
