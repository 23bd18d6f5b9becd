// SPDX-License-Identifier: MIT
#include "game/ui/text_with_shadow.h"

#include "runtime/core/log.h"

// Keeps a text and its shadow in step, where either may be missing. The main text keeps its rich
// tags, while the shadow gets a copy with them stripped.
void TextWithShadow::SetText(const char* textToSet) {
    const std::string shown = textToSet ? textToSet : "";
    if (text) text->text = shown;
    if (textShadow) textShadow->text = StripRichTagsFromStr(textToSet);
    else if (!textToSet) StripRichTagsFromStr(textToSet);  // still report the missing text
}

void TextWithShadow::SetColor(const rt::Color& color) {
    // The shadow is left alone, so it keeps its own colour.
    if (text) text->color = color;
}

void TextWithShadow::SetActive(bool active) {
    if (text) text->enabled = active;
    if (textShadow) textShadow->enabled = active;
}

std::string TextWithShadow::StripRichTagsFromStr(const char* richStr) {
    if (!richStr) {
        rt::Log::Error("[Common]**ERR @ StripRichTagsFromStr: the text is missing (null string)");
        return "";
    }
    const std::string_view input(richStr);
    std::string result;
    result.reserve(input.size());
    bool inTag = false;
    for (char c : input) {
        if (inTag) {
            // Everything from '<' through the next '>' is dropped, so "<b>Hi</b>" becomes "Hi".
            // Without a closing '>' the rest of the text is dropped too.
            inTag = c != '>';
        } else if (c == '<') {
            inTag = true;
        } else {
            result.push_back(c);
        }
    }
    return result;
}
