// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/game_run.h"

// The main text window of a dump; "" when it shows nothing.
inline std::string MainText(const nlohmann::json& dump) {
    const char* const path = "/WindowScreen/MainText/Text";
    return dump["texts"].contains(path) ? dump["texts"][path].get<std::string>() : "";
}

// The nine labels of a dump, "" for a button without a function.
inline std::vector<std::string> Labels(const nlohmann::json& dump) {
    std::vector<std::string> labels;
    for (const auto& button : dump["buttons"]) labels.push_back(button["label"].get<std::string>());
    return labels;
}

// A scripted session of the real game whose screens are each recorded as a dump and a screenshot, in
// frames of their own, so a test can read them and a person look at them.
class RecordedRun : public ::testing::Test {
protected:
    // The script lines that record the screen the lines before it leave.
    std::string Record(const std::string& screen) {
        screens.push_back(screen);
        return "wait 1\ndump " + game.Path(screen + ".json").string() + "\nwait 1\nscreenshot " +
               game.Path(screen + ".png").string() + "\nwait 1\n";
    }
    // Copies the screenshots into the folder the environment variable names, if it names one.
    void KeepShots(const char* variable, const std::string& prefix = "") const {
        const char* keep = std::getenv(variable);
        if (!keep || !*keep) return;
        std::filesystem::create_directories(keep);
        for (const std::string& screen : screens)
            std::filesystem::copy_file(game.Path(screen + ".png"),
                                       std::filesystem::path(keep) / (prefix + screen + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }

    GameRun game;
    std::vector<std::string> screens;
};
