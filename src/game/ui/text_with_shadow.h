// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/core/math.h"
#include "runtime/render/text_label.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

// A text drawn over a dark copy of itself; the copy never shows markup.
class TextWithShadow : public rt::Component {
public:
    rt::TextLabel* text = nullptr;
    rt::TextLabel* textShadow = nullptr;

    // A null text is a caller's mistake: both labels go empty and the error is logged.
    void SetText(const char* textToSet);
    void SetText(const std::string& textToSet) { SetText(textToSet.c_str()); }
    void SetColor(const rt::Color& color);
    void SetActive(bool active);

    static std::string StripRichTagsFromStr(const char* richStr);
    static std::string StripRichTagsFromStr(const std::string& richStr) { return StripRichTagsFromStr(richStr.c_str()); }

    static void Describe(rt::FieldSet<TextWithShadow>& fields) {
        fields.Add("text", &TextWithShadow::text).Add("textShadow", &TextWithShadow::textShadow);
    }
};
