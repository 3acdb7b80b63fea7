#pragma once

#include <mutex>

#include "engine/engine.h"

namespace Larkspan {

// The base of a component T that is found in the scene, or else made at its first use and kept across scenes.
template <class T>
class Singleton : public Component {
public:
    ~Singleton() override { shared_._isShuttingDown = true; }

    static bool IsAlive() { return !RunState<Shared>()._isShuttingDown; }

    // Null once any T has been destroyed.
    static T* Instance() {
        if (!IsAlive()) {
            LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.", T::kTypeName);
            return nullptr;
        }
        auto& shared = RunState<Shared>();
        const std::scoped_lock lock(shared.Lock);
        for (const Node* root : World::Current().Roots()) {
            if (shared._instance) break;
            if (const std::vector<T*> found = root->All<T>(); !found.empty()) shared._instance = found.front();
        }
        if (!shared._instance) {
            Node& node = World::Current().AddRoot(fmt::format("{}(Singleton)", T::kTypeName), 0);
            node.KeepAcrossScenes();
            shared._instance = node.Add<T>();
        }
        return shared._instance.Get();
    }

private:
    struct Shared {
        bool _isShuttingDown = false;
        std::mutex Lock;
        Handle<T> _instance;
    };

    Shared& shared_ = RunState<Shared>();
};

}  // namespace Larkspan
