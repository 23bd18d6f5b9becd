// SPDX-License-Identifier: MIT
#include "app/screen_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"

namespace {
// Views that are scene components go by their registered type; the others (the level-up view) by
// their class, so that the dump names whatever view is current.
nlohmann::json ViewName(IView* view) {
    if (!view) return nullptr;
    if (auto* component = dynamic_cast<rt::Component*>(view); component && !component->TypeName().empty())
        return component->TypeName();
    const std::type_info& type = typeid(*view);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

bool OnScreen(const rt::TextLabel& label, const rt::FrameMapping& mapping) {
    const rt::Vec2 centre = label.Object().WorldTransform().Apply(label.offset.x, label.offset.y);
    const rt::Vec2 pixel = mapping.ToFrame(centre.x, centre.y);
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < mapping.width && pixel.y < mapping.height;
}
}  // namespace

nlohmann::json DumpScreen(rt::Scene& scene, const rt::FrameMapping& mapping) {
    nlohmann::json dump;
    dump["view"] = ViewName(GameManager::view);
    nlohmann::json buttons = nlohmann::json::array();
    for (SpriteButton* button : QuorvikEngine::buttonsStatic) {
        if (!button) continue;
        buttons.push_back({{"label", button->active ? button->label : ""}, {"active", button->active}});
    }
    dump["buttons"] = buttons;
    nlohmann::json texts = nlohmann::json::object();
    for (rt::TextLabel* label : scene.Root().GetComponentsInChildren<rt::TextLabel>(false)) {
        if (label->enabled && !label->text.empty() && OnScreen(*label, mapping))
            texts[label->Object().Path()] = label->text;
    }
    dump["texts"] = texts;
    if (Party::instance) {
        const rt::Cell cell = Party::instance->GetGridPosition();
        dump["world"] = {{"map", MapManager::GetMapID()}, {"party", {cell.x, cell.y}}};
    }
    return dump;
}
