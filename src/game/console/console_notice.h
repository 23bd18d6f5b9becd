// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

namespace rt {
class SceneObject;
class TextLabel;
}  // namespace rt

// A short message across the foot of the display (where a screenshot went), which goes away by
// itself after a few seconds and takes no input: the game goes on under it.
class ConsoleNotice : public rt::Component {
public:
    rt::SceneObject* panel = nullptr;  // shown while there is a message
    rt::TextLabel* title = nullptr;
    rt::TextLabel* text = nullptr;  // shown as given: a path is not rich text
    float seconds = 4;

    inline static ConsoleNotice* instance = nullptr;

    ~ConsoleNotice() override;
    void Created() override;
    void Started() override;
    void Update(float deltaSeconds) override;

    // Nothing happens in a scene without a notice.
    static void Show(const std::string& titleText, const std::string& message);
    bool Showing() const;
    // `path` with its lines broken after a '/' so that none is longer than `columns`, where it can be;
    // a name longer than a line is left for the label to split.
    static std::string FoldPath(const std::string& path, int columns);

    static void Describe(rt::FieldSet<ConsoleNotice>& fields);

private:
    void Hide();
    float left_ = 0;
};
