// SPDX-License-Identifier: MIT
#include "runtime/render/text_label.h"

#include <cmath>

namespace rt {

// Registers the label's editable fields and turns its text into a laid-out block on demand. Layout
// converts the box to font pixels, maps the alignment names to enums and caches the result along
// with the inputs that produced it, so an unchanged label isn't laid out again on each draw.
void TextLabel::Describe(FieldSet<TextLabel>& fields) {
    fields.Add("text", &TextLabel::text)
        .Add("color", &TextLabel::color)
        .Add("boxSize", &TextLabel::boxSize, kSceneSizeRange)
        .Add("offset", &TextLabel::offset, kSceneOffsetRange)
        .Add("alignment", &TextLabel::alignment)
        .Add("verticalAlignment", &TextLabel::verticalAlignment)
        .Add("wordWrap", &TextLabel::wordWrap)
        .Add("richText", &TextLabel::richText)
        .Add("fontScale", &TextLabel::fontScale, {1, 16})
        .Add("sortingOrder", &TextLabel::sortingOrder);
}

namespace {
HAlign ToHAlign(const std::string& name) {
    if (name == "center") return HAlign::kCenter;
    if (name == "right") return HAlign::kRight;
    // Unknown names fall back to left, just as vertical ones fall back to top.
    return HAlign::kLeft;
}
VAlign ToVAlign(const std::string& name) {
    if (name == "middle") return VAlign::kMiddle;
    if (name == "bottom") return VAlign::kBottom;
    return VAlign::kTop;
}
}  // namespace

const TextLayout& TextLabel::Layout(float fontPixelsPerUnit) const {
    // Any new input to the layout must be compared here and stored below, or edits to it would
    // show stale text.
    const bool fresh = cachedText_ == text && cachedDensity_ == fontPixelsPerUnit && cachedBox_ == boxSize &&
                       cachedAlign_ == alignment && cachedVAlign_ == verticalAlignment &&
                       cachedWrap_ == wordWrap && cachedRich_ == richText && cachedColor_ == color;
    if (fresh) return cached_;
    TextStyle style;
    // The small addition absorbs float rounding: 31.9995 gives 32, while 31.5 still gives 31.
    style.boxWidth = static_cast<int>(std::floor(boxSize.x * fontPixelsPerUnit + 0.001f));
    style.boxHeight = static_cast<int>(std::floor(boxSize.y * fontPixelsPerUnit + 0.001f));
    style.hAlign = ToHAlign(alignment);
    style.vAlign = ToVAlign(verticalAlignment);
    style.wordWrap = wordWrap;
    style.richText = richText;
    style.color = color;
    cached_ = LayoutText(text, style);
    cachedText_ = text;
    cachedDensity_ = fontPixelsPerUnit;
    cachedBox_ = boxSize;
    cachedAlign_ = alignment;
    cachedVAlign_ = verticalAlignment;
    cachedWrap_ = wordWrap;
    cachedRich_ = richText;
    cachedColor_ = color;
    // The reference points at the cache, so a later call with changed inputs replaces what it
    // shows.
    return cached_;
}

}  // namespace rt
