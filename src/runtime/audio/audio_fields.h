// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/audio/audio_clip.h"
#include "runtime/scene/field_traits.h"

namespace rt {

// A clip field names a tune or a sound of data/audio: "town", "hit".
template <>
struct FieldTraits<AudioClipPtr> : PlainCopy<AudioClipPtr> {
    static std::string Name() { return "audio clip"; }
    static void Load(const nlohmann::json& j, AudioClipPtr& v, LoadContext& c);
};

}  // namespace rt
