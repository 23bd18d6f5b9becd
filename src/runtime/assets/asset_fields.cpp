// SPDX-License-Identifier: MIT
#include "runtime/assets/asset_fields.h"

#include <set>

#include "runtime/assets/assets.h"

namespace rt {

namespace {
bool ParseRequest(const nlohmann::json& j, PictureRequest& request, LoadContext& c) {
    if (j.is_string()) {
        request.file = j.get<std::string>();
        return true;
    }
    if (!j.is_object() || !j.contains("file") || !j["file"].is_string()) {
        c.Error("expected a picture file or {\"file\": ...}, found " + JsonTypeName(j));
        return false;
    }
    static const std::set<std::string> keys = {"file", "rect", "pivot", "ppu"};
    for (auto& [key, value] : j.items())
        if (!keys.count(key)) {
            c.Error("unknown picture key \"" + key + "\"");
            return false;
        }
    request.file = j["file"].get<std::string>();
    if (j.contains("rect")) {
        const auto& r = j["rect"];
        if (!r.is_array() || r.size() != 4 || !r[0].is_number_integer() || !r[1].is_number_integer() ||
            !r[2].is_number_integer() || !r[3].is_number_integer()) {
            c.Error("\"rect\" must be [x, y, width, height] in pixels");
            return false;
        }
        request.rect = IntRect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
    }
    if (j.contains("pivot")) {
        Vec2 pivot;
        const size_t before = c.errors->size();
        FieldTraits<Vec2>::Load(j["pivot"], pivot, c);
        if (c.errors->size() != before) return false;
        request.pivot = pivot;
    }
    if (j.contains("ppu")) {
        if (!j["ppu"].is_number() || j["ppu"].get<float>() <= 0) {
            c.Error("\"ppu\" must be a positive number");
            return false;
        }
        request.pixelsPerUnit = j["ppu"].get<float>();
    }
    return true;
}
}  // namespace

void FieldTraits<SpriteRef>::Load(const nlohmann::json& j, SpriteRef& v, LoadContext& c) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    PictureRequest request;
    if (!ParseRequest(j, request, c)) return;
    if (!c.assets) return c.Error("pictures cannot be loaded here");
    std::string error;
    v = c.assets->LoadSprite(request, &error);
    if (!v) c.Error(error);
}

}  // namespace rt
