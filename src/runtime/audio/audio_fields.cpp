// SPDX-License-Identifier: MIT
#include "runtime/audio/audio_fields.h"

#include "runtime/audio/audio_library.h"

namespace rt {

// Turns a clip name in JSON into a shared clip through the load context's audio library. Null
// clears the field without an error; a non-string value or a missing library is reported and
// leaves the field unchanged, while an unknown name is reported with the field already set to
// null.
void FieldTraits<AudioClipPtr>::Load(const nlohmann::json& j, AudioClipPtr& v, LoadContext& c) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return c.Error("expected the name of a tune or sound, found " + JsonTypeName(j));
    if (!c.audio) return c.Error("no audio library to find '" + j.get<std::string>() + "' in");
    v = c.audio->Find(j.get<std::string>());
    if (!v) c.Error("no tune or sound named '" + j.get<std::string>() + "'");
}

}  // namespace rt
