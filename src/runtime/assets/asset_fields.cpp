// SPDX-License-Identifier: MIT
#include "runtime/assets/asset_fields.h"

#include <algorithm>
#include <set>

#include "runtime/assets/assets.h"

namespace rt {

namespace {
// A rectangle inside the largest picture there can be, and a scale that draws it at a sensible size.
constexpr FieldRange kRectRange{0,
                                std::max(Assets::kPictureLimits.maxWidth, Assets::kPictureLimits.maxHeight)};
// The lower bound is above zero, so a scale of 0 or less falls outside the range.
constexpr FieldRange kPixelsPerUnitRange{1.0 / 64, 1024};

// A number of the picture's own, checked against its range; the field's range is not the picture's.
template <class Load>
auto Ranged(const FieldRange& range, LoadContext& c, Load load) {
    // The loaders take their range from the context, so the field's own is put aside for the call
    // and put back afterwards; otherwise later values of the field would be checked against the
    // picture's range.
    const FieldRange* fieldRange = c.range;
    c.range = &range;
    auto value = load();
    c.range = fieldRange;
    return value;
}

// Checks each number by itself, not the rectangle against the image: [1000, 0, 100, 16] passes
// here, as does a width of 0, and Assets::LoadSprite refuses them once the image's size is known.
// `rect` is written only when all four numbers are good.
bool ParseRect(const nlohmann::json& r, IntRect& rect, LoadContext& c) {
    if (!r.is_array() || r.size() != 4 || !r[0].is_number_integer() || !r[1].is_number_integer() ||
        !r[2].is_number_integer() || !r[3].is_number_integer()) {
        c.Error("\"rect\" must be [x, y, width, height] in pixels");
        return false;
    }
    int n[4];
    for (size_t i = 0; i < 4; ++i) {
        const auto value = Ranged(kRectRange, c, [&] { return LoadInteger(r[i], c); });
        if (!value) return false;
        n[i] = static_cast<int>(*value);
    }
    rect = IntRect{n[0], n[1], n[2], n[3]};
    return true;
}

// A plain string sets only the file, leaving the defaults of PictureRequest: the whole image,
// pivot (0.5, 0.5) and 16 pixels per unit. In the object form only "file" is required. On false
// the request may be partly filled and must not be used.
bool ParseRequest(const nlohmann::json& j, PictureRequest& request, LoadContext& c) {
    if (j.is_string()) {
        request.file = j.get<std::string>();
        return true;
    }
    if (!j.is_object() || !j.contains("file") || !j["file"].is_string()) {
        c.Error("expected a picture file or {\"file\": ...}, found " + JsonTypeName(j));
        return false;
    }
    // A misspelt key such as "pivots" is an error; otherwise the picture would quietly keep its
    // default.
    static const std::set<std::string> keys = {"file", "rect", "pivot", "ppu"};
    for (auto& [key, value] : j.items())
        if (!keys.count(key)) {
            c.Error("unknown picture key \"" + key + "\"");
            return false;
        }
    request.file = j["file"].get<std::string>();
    if (j.contains("rect")) {
        IntRect rect;
        if (!ParseRect(j["rect"], rect, c)) return false;
        request.rect = rect;
    }
    if (j.contains("pivot")) {
        Vec2 pivot;
        // This Load returns nothing, so a failure shows only as a longer error list.
        const size_t before = c.errors->size();
        FieldTraits<Vec2>::Load(j["pivot"], pivot, c);
        if (c.errors->size() != before) return false;
        request.pivot = pivot;
    }
    if (j.contains("ppu")) {
        const auto ppu = Ranged(kPixelsPerUnitRange, c, [&] { return LoadNumber(j["ppu"], c); });
        if (!ppu) return false;
        request.pixelsPerUnit = static_cast<float>(*ppu);
    }
    return true;
}
}  // namespace

// JSON null clears the field. A malformed request leaves `v` as it was, but a well-formed one
// whose picture cannot be loaded sets it to nullptr. The request is parsed before `assets` is
// checked, so mistakes in the data are reported even where pictures cannot be loaded.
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
