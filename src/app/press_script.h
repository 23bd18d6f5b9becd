// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/math.h"
#include "runtime/input/input.h"

// One thing a script does in a frame.
struct ScriptAction {
    enum class Kind { PressButton, Key, Click, Screenshot, Dump, Window, Fullscreen } kind = Kind::PressButton;
    int button = 0;        // PressButton
    rt::Key key{};         // Key
    rt::Vec2 point{};      // Click, in frame pixels; Window, the new width and height
    std::string file;      // Screenshot, Dump
};

// Scripted input by frame number: keypad presses (key down and up in one frame, so the button
// clicks), other keys, pointer clicks and screenshots along the way.
class PressScript {
public:
    // "4,0,8" presses one button per frame from frame 1; "4@10,0@20" at the given frames.
    std::optional<std::string> AddPressList(const std::string& list);
    // Lines: "press 4 0 8", "wait 30", "key escape", "type Mira" (one key a frame), "click X Y",
    // "screenshot FILE", "dump FILE", "window WxH" (resize the window), "fullscreen" (on or off),
    // "# note".
    std::optional<std::string> AddScript(const std::string& text, const std::string& fileName);

    const std::vector<ScriptAction>* At(int frame) const;
    int LastFrame() const { return actions_.empty() ? 0 : actions_.rbegin()->first; }

private:
    void Add(int frame, ScriptAction action);
    std::map<int, std::vector<ScriptAction>> actions_;
    int cursor_ = 1;  // the frame the next script line acts on
};
