// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/press_script.h"
#include "runtime/assets/assets.h"
#include "runtime/audio/audio_system.h"
#include "runtime/graphics/image.h"
#include "runtime/input/pointer.h"
#include "runtime/render/renderer.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/storage/preferences.h"
#include "runtime/tilemap/tile_library.h"

namespace rt {
class Camera;
class Platform;
}  // namespace rt

// One run of the game: loads the content into a scene and drives it frame by frame on a platform.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();

    // Loads palette and scene and starts it; returns every problem found (empty when all is well).
    std::vector<std::string> Load();
    // After Load: every picture of the data folder that loading did not use, checked as the game
    // would check it on use (the gallery's samples, art kept for later); the problems found.
    std::vector<std::string> CheckOtherPictures();
    // After a clean Load: the checks of the world as a whole (world_check.h); the problems found.
    std::vector<std::string> CheckWorld();
    // One frame: input, script, update, render, present. False once the game should end. Without
    // `render` the frame is neither drawn nor presented (a soak that plays faster than it looks).
    bool Frame(rt::Platform& platform, bool render = true);
    // Frames until the window closes, the game quits or the frame limit is reached; returns the exit code.
    int Run(rt::Platform& platform, std::optional<int> frameLimit);
    // After the last frame: writes the --screenshot and --dump asked for; returns the exit code.
    int Finish();

    rt::Scene& GetScene() { return *scene_; }
    rt::AudioSystem& Audio() { return audio_; }
    rt::Preferences& Preferences() { return *preferences_; }
    const std::string& DataDir() const { return options_.dataDir; }
    const rt::Image& LastFrame() const { return frame_; }
    // How the last frame maps scene units to pixels (what a dump needs to tell what is on screen).
    const rt::FrameMapping& Mapping() const { return mapping_; }
    int FrameNumber() const { return frameNumber_; }
    int ScriptLength() const { return script_.LastFrame(); }
    // Scripted input: the --press list and the --script file.
    std::optional<std::string> AddScript(const std::string& pressList, const std::string& scriptFile);
    bool WriteScreenshot(const std::string& file, std::string* error) const;
    // The frame as a new PNG in the screenshots folder of the user's data: the file, or none and why not.
    std::optional<std::string> KeepScreenshot(std::string* error) const;
    bool WriteDump(const std::string& file, std::string* error) const;

private:
    void RunScript(int frame, rt::FrameMapping& mapping, rt::Platform& platform);
    void RunAfterRender(int frame);
    // Keeps a screenshot and tells the player where it went: on the console, and through the platform.
    void ReportScreenshot(rt::Platform& platform) const;
    rt::FrameMapping CurrentMapping(rt::Platform& platform, const rt::Camera& camera) const;

    AppOptions options_;
    std::unique_ptr<rt::PersistentFiles> files_;
    std::unique_ptr<rt::Preferences> preferences_;
    std::unique_ptr<rt::Assets> assets_;
    rt::AudioSystem audio_;
    rt::ComponentRegistry registry_;
    rt::TileLibrary tiles_;  // outlives the scene, whose tile maps point into it
    std::unique_ptr<rt::Scene> scene_;
    rt::Camera* camera_ = nullptr;
    rt::PointerRouter pointer_;
    rt::Renderer renderer_;
    rt::Image frame_;
    rt::FrameMapping mapping_;
    PressScript script_;
    int frameNumber_ = 0;
};
