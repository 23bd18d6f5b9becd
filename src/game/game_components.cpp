// SPDX-License-Identifier: MIT
#include "game/game_components.h"

#include "game/audio/audio_manager.h"
#include "game/combat/combat_components.h"
#include "game/combat/strategy.h"
#include "game/combat/strategy_better_move.h"
#include "game/console/camera_scaler.h"
#include "game/console/console_notice.h"
#include "game/console/key_help_page.h"
#include "game/console/quit_button.h"
#include "game/console/quorvik_engine.h"
#include "game/console/scanline_transparency_button.h"
#include "game/console/sprite_button.h"
#include "game/encounters/encounter_components.h"
#include "game/encounters/puzzle/puzzle_components.h"
#include "game/encounters/quest/town/town_quest_components.h"
#include "game/encounters/quest/wild/wild_quest_components.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/persistence/persistence_components.h"
#include "game/rules/rules_components.h"
#include "game/ui/text_with_shadow.h"
#include "game/ui/window_components.h"
#include "game/ui/write_manager.h"
#include "game/world/world_components.h"
#include "runtime/scene/component_registry.h"

namespace {
// Passes one registry through a series of functions, each tying component types to the strings
// that scene data uses for them. RegisterGameComponents is the single entry point: it first runs
// the two local functions, which name their types directly, then one function for each subsystem.
// The strings are the link to the scenes, so they have to change together with the scene data and
// not merely with a class name.
void RegisterConsoleComponents(rt::ComponentRegistry& registry) {
    registry.Register<QuorvikEngine>("QuorvikEngine");
    registry.Register<SpriteButton>("SpriteButton");
    registry.Register<QuitButton>("QuitButton");
    registry.Register<KeyHelpPage>("KeyHelpPage");
    registry.Register<ConsoleNotice>("ConsoleNotice");
    registry.Register<ScanlineTransparencyButton>("ScanlineTransparencyButton");
    registry.Register<CameraScaler>("CameraScaler");
    // These two types come from game/ui, not game/console, yet they are registered here and not
    // through a ui function.
    registry.Register<TextWithShadow>("TextWithShadow");
    registry.Register<WriteManager>("WriteManager");
}

void RegisterManagerComponents(rt::ComponentRegistry& registry) {
    registry.Register<GameManager>("GameManager");
    registry.Register<DataManager>("DataManager");
    // GameManager has two scene fields of type Strategy, so a scene must be able to name
    // strategies as components.
    registry.Register<Strategy>("Strategy");
    registry.Register<StrategyBetterMove>("StrategyBetterMove");
    registry.Register<AudioManager>("AudioManager");
}
}  // namespace

// A new type needs a line in a function reached from here; including its header alone does not
// make it available to scenes.
void RegisterGameComponents(rt::ComponentRegistry& registry) {
    RegisterConsoleComponents(registry);
    RegisterManagerComponents(registry);
    RegisterRulesComponents(registry);
    RegisterWindowComponents(registry);
    RegisterWorldComponents(registry);
    RegisterEncounterComponents(registry);
    RegisterPuzzleComponents(registry);
    RegisterWildQuestComponents(registry);
    RegisterPersistenceComponents(registry);
    RegisterCombatComponents(registry);
    RegisterTownQuestComponents(registry);
    // Each subsystem adds its components here, one call per subsystem.
}
