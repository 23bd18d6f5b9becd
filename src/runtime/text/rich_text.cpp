// SPDX-License-Identifier: MIT
#include "runtime/text/rich_text.h"

#include <optional>

#include "runtime/core/hex_color.h"
#include "runtime/text/utf8.h"

namespace rt {

namespace {

// Turns marked-up UTF-8 into characters that each carry their own colour and boldness.
// ParseRichText walks the bytes once: at a "<" it asks MatchTag for a known tag, which changes the
// StyleState and leaves no character behind; all else is decoded and stamped with the style of
// that moment.
enum class TagKind { kColor, kEndColor, kBold, kEndBold };

struct Tag {
    TagKind kind;
    size_t length;  // bytes, brackets included
    Color color;
};

// The tag that text starts with, if it is one this engine knows.
std::optional<Tag> MatchTag(std::string_view text) {
    // 17 bytes. Looking no further for ">" keeps a text full of lone "<" from being searched to
    // its end each time.
    constexpr size_t kLongestTag = sizeof("<color=#rrggbbaa>") - 1;
    const size_t close = text.substr(0, kLongestTag).find('>');
    if (close == std::string_view::npos) return std::nullopt;
    // Skips the first byte unseen; the caller has checked that it is "<".
    const std::string_view inner = text.substr(1, close - 1);
    const size_t length = close + 1;
    if (inner == "b") return Tag{TagKind::kBold, length, {}};
    if (inner == "/b") return Tag{TagKind::kEndBold, length, {}};
    if (inner == "/color") return Tag{TagKind::kEndColor, length, {}};
    constexpr std::string_view kColorPrefix = "color=#";
    if (inner.substr(0, kColorPrefix.size()) != kColorPrefix) return std::nullopt;
    if (const auto color = ParseHexColor(inner.substr(kColorPrefix.size()))) {
        return Tag{TagKind::kColor, length, *color};
    }
    return std::nullopt;
}

class StyleState {
public:
    // The default colour lies at the bottom of the stack and is never popped, so Styled can rely
    // on back().
    explicit StyleState(Color base) : colors_{base} {}

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::kColor:
                colors_.push_back(tag.color);
                break;
            case TagKind::kEndColor:
                if (colors_.size() > 1) colors_.pop_back();
                break;
            case TagKind::kBold:
                // Counted, so in "<b>x<b>y</b>z</b>" the z is still bold.
                ++boldDepth_;
                break;
            case TagKind::kEndBold:
                if (boldDepth_ > 0) --boldDepth_;
                break;
        }
    }
    RichChar Styled(char32_t c) const { return {c, colors_.back(), boldDepth_ > 0}; }

private:
    std::vector<Color> colors_;
    int boldDepth_ = 0;
};

}  // namespace

std::vector<RichChar> ParseRichText(std::string_view utf8, Color defaultColor, bool markup) {
    std::vector<RichChar> out;
    // Bytes are an upper bound for the characters.
    out.reserve(utf8.size());
    StyleState style(defaultColor);
    for (size_t pos = 0; pos < utf8.size();) {
        if (markup && utf8[pos] == '<') {
            if (const auto tag = MatchTag(utf8.substr(pos))) {
                style.Apply(*tag);
                pos += tag->length;
                continue;
            }
        }
        // Also reached by a "<" that opens no known tag, which becomes an ordinary character.
        const char32_t c = NextCodePoint(utf8, pos);
        if (c != U'\r') out.push_back(style.Styled(c));
    }
    return out;
}

}  // namespace rt
