// SPDX-License-Identifier: MIT
#include "app/screen_dump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "game/combat/combat_view.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/game_manager.h"
#include "game/rules/combatant.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/scene.h"

namespace {
// Views that are scene components go by their registered type; the others (the level-up view) by
// their class, so that the dump names whatever view is current.
nlohmann::json ViewName(IView* view) {
    if (!view) return nullptr;
    // A view need not be a component, and the cast then gives null. A component with an empty type
    // name goes on to the class name as well.
    if (auto* component = dynamic_cast<rt::Component*>(view); component && !component->TypeName().empty())
        return component->TypeName();
    // typeid of the dereferenced view gives its actual class rather than IView; this needs a real
    // object, which the null test above ensures.
    const std::type_info& type = typeid(*view);
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so a class inside a namespace is named as briefly as one
    // outside.
    if (const size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

const char* StateName(CombatState state) {
    switch (state) {
        case CombatState::StartCombatant:
            return "StartCombatant";
        case CombatState::Turn:
            return "Turn";
        case CombatState::EndCombatant:
            return "EndCombatant";
        case CombatState::SelectTarget:
            return "SelectTarget";
    }
    return "";
}

// A fight as a script needs it to choose its next press: the state, whose turn it is (an index,
// since several monsters may share a name) and everyone's hit points and cell.
nlohmann::json Fight() {
    if (!CombatView::instance || !CombatView::combatEncounter || CombatView::combatants.empty())
        return nullptr;
    nlohmann::json combatants = nlohmann::json::array();
    // The order of CombatView::combatants is kept, so an index into that list fits this array as
    // well.
    for (Combatant* c : CombatView::combatants) {
        const GridPos cell = CombatView::GetMapPosition(c);
        combatants.push_back({{"name", c->Label()},
                              {"party", c->isPlayer()},
                              {"hp", c->hpActual},
                              {"hpFull", c->hpFull},
                              {"cell", {cell.x, cell.y}}});
    }
    nlohmann::json fight = {{"state", StateName(CombatView::instance->combatState)},
                            {"selected", CombatView::selectedCombatantID},
                            {"combatants", combatants}};
    // The key is left out when no combatant is selected.
    if (Combatant* selected = CombatView::selectedCombatant()) fight["selectedName"] = selected->Label();
    return fight;
}

bool OnScreen(const rt::TextLabel& label, const rt::FrameMapping& mapping) {
    // One point decides for the whole text: the label's offset, carried from its object to the
    // world and on to frame pixels. In a frame 288 wide, x may run from 0 to just under 288.
    const rt::Vec2 centre = label.Object().WorldTransform().Apply(label.offset.x, label.offset.y);
    const rt::Vec2 pixel = mapping.ToFrame(centre.x, centre.y);
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < mapping.width && pixel.y < mapping.height;
}
}  // namespace

nlohmann::json DumpScreen(rt::Scene& scene, const rt::FrameMapping& mapping) {
    nlohmann::json dump;
    dump["view"] = ViewName(GameManager::view);
    // Made an array up front, because a json value left at its default would be written as null if
    // there were no buttons.
    nlohmann::json buttons = nlohmann::json::array();
    for (SpriteButton* button : QuorvikEngine::buttonsStatic) {
        if (!button) continue;
        // An inactive button still gets an entry, with an empty label, so the ones after it keep
        // their places.
        buttons.push_back({{"label", button->active ? button->label : ""}, {"active", button->active}});
    }
    dump["buttons"] = buttons;
    nlohmann::json texts = nlohmann::json::object();
    for (rt::TextLabel* label : scene.Root().GetComponentsInChildren<rt::TextLabel>(false)) {
        // Texts are filed by object path, so if a path occurs twice the later text replaces the
        // earlier one.
        if (label->enabled && !label->text.empty() && OnScreen(*label, mapping))
            texts[label->Object().Path()] = label->text;
    }
    dump["texts"] = texts;
    if (Party::instance) {
        const rt::Cell cell = Party::instance->GetGridPosition();
        dump["world"] = {{"map", MapManager::GetMapID()}, {"party", {cell.x, cell.y}}};
    }
    // The "combat" key is present only during a fight, so a reader can test for the key alone.
    if (nlohmann::json fight = Fight(); !fight.is_null()) dump["combat"] = fight;
    return dump;
}
