// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_source.h"
#include "runtime/input/pointer.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/component_registry.h"

namespace rt {

void RegisterRuntimeComponents(ComponentRegistry& registry) {
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<TextLabel>("TextLabel");
    registry.Register<Camera>("Camera");
    registry.Register<PointerArea>("PointerArea");
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace rt
