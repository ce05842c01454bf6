#pragma once

#include <mutex>
#include <string>

#include "engine/Engine.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

namespace game::Core::Model {

// The second singleton base: its instance is found in the loaded scenes, or made on demand as an
// object that survives scene changes. T names itself with a static kFullTypeName.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        const std::scoped_lock lock(_lock);
        if (T* alive = _instance.get()) return alive;
        engine::Engine* e = engine::Engine::current();
        if (e == nullptr) return nullptr;
        T* found = nullptr;
        for (engine::Scene* scene : {e->scenes().active(), &e->persistentScene()}) {
            if (scene != nullptr && found == nullptr) found = scene->findObjectOfType<T>(true);
        }
        if (found == nullptr) {
            engine::Scene* home = &e->persistentScene();
            engine::GameObject& object = home->createObject("(singleton) " + std::string(T::kFullTypeName));
            found = &object.addComponent<T>();
        }
        _instance = found;
        return found;
    }

    void onDestroy() override { applicationIsQuitting = true; }

    static inline bool applicationIsQuitting = false;

  private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
};

}  // namespace game::Core::Model
