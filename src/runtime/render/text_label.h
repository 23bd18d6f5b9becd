// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"
#include "runtime/text/text_layout.h"

namespace rt {

// A text in the pixel font, with rich-text markup, laid out in a box centred on its object.
class TextLabel : public Component {
public:
    TextLabel() : Component(ComponentKind::Text) {}
    std::string text;
    Color color{1, 1, 1, 1};
    Vec2 boxSize{0, 0};                     // scene units; 0 means no limit on that axis
    Vec2 offset{};                          // the box's centre relative to the object, in scene units
    std::string alignment = "left";         // left, center, right
    std::string verticalAlignment = "top";  // top, middle, bottom
    bool wordWrap = true;
    bool richText = true;
    int fontScale = 1;  // font pixels per frame pixel at scale 1
    int sortingOrder = 0;

    static void Describe(FieldSet<TextLabel>& fields);

    // The layout for a given pixel density; recomputed only when something it depends on changes.
    const TextLayout& Layout(float fontPixelsPerUnit) const;

private:
    mutable TextLayout cached_;
    mutable std::string cachedText_;
    mutable float cachedDensity_ = -1;
    mutable Vec2 cachedBox_{};
    mutable std::string cachedAlign_, cachedVAlign_;
    mutable bool cachedWrap_ = false, cachedRich_ = false;
    mutable Color cachedColor_{};
};

}  // namespace rt
