// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_source.h"
#include "runtime/input/pointer.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/component_registry.h"
#include "runtime/tilemap/tilemap.h"
#include "runtime/tilemap/tilemap_renderer.h"
#include "runtime/triggers/trigger_area.h"

namespace rt {

// Fills a registry with the built-in component types, under the names that scene data uses for
// them. Each call also runs the type's Describe to collect its fields, and needs a default
// constructor to build from. Registering a name again later replaces its entry.
void RegisterRuntimeComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TextLabel>("TextLabel");
    registry.Register<Camera>("Camera");
    registry.Register<PointerArea>("PointerArea");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Tilemap>("Tilemap");
    registry.Register<TilemapRenderer>("TilemapRenderer");
    registry.Register<TriggerArea>("TriggerArea");
    registry.Register<TriggerBody>("TriggerBody");
}

}  // namespace rt
