// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/input/input.h"
#include "runtime/scene/routines.h"
#include "runtime/scene/scene_object.h"

namespace rt {

class Assets;
class Preferences;
class PersistentFiles;
class ComponentRegistry;
class AudioSystem;
class TileLibrary;
class TriggerWorld;

// What a scene reaches outside itself; the app fills these in before loading.
struct SceneServices {
    Assets* assets = nullptr;
    Preferences* preferences = nullptr;
    PersistentFiles* files = nullptr;
    const ComponentRegistry* registry = nullptr;
    AudioSystem* audio = nullptr;
    const TileLibrary* tiles = nullptr;
};

// The scene: a root object, the frame's input, timed routines, and the lifecycle of components.
class Scene {
public:
    explicit Scene(SceneServices services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    SceneObject& Root() { return *root_; }
    SceneObject* Find(std::string_view path) { return root_->Find(path); }
    const SceneServices& Services() const { return services_; }
    Input& GetInput() { return input_; }
    rt::Routines& GetRoutines() { return routines_; }
    // Trigger contacts; stepped by Tick, and by game code right after it moves something.
    TriggerWorld& Triggers() { return *triggers_; }

    // Calls Created on every component beneath `object` (scene order), then Started if the scene runs.
    void Activate(SceneObject& object);
    // Calls Started on every component; once per scene.
    void Start();
    bool IsStarted() const { return started_; }

    // One frame: every enabled, active component's Update, then due routines, then trigger contacts,
    // then destruction.
    void Tick(float deltaSeconds);

    // Deep copy of `source` and its components under `parent`; created (and started) at once.
    SceneObject& Instantiate(const SceneObject& source, SceneObject& parent);
    // Destroys the object and its children after the current frame.
    void Destroy(SceneObject& object);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    void FlushDestroyed();

    SceneServices services_;
    std::unique_ptr<SceneObject> root_;
    Input input_;
    rt::Routines routines_;
    std::vector<SceneObject*> destroyQueue_;
    bool started_ = false;
    bool quitRequested_ = false;
    std::unique_ptr<TriggerWorld> triggers_;
};

}  // namespace rt
