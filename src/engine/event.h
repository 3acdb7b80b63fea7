#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace engine {

using Action = std::function<void()>;

// Calls its listeners in the order they were added. A listener may change the list; that counts from the next raise.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // An empty listener is ignored, so optional actions can be passed straight in.
    void Add(Listener listener) {
        if (listener) entries_.push_back({std::move(listener), std::nullopt});
    }

    // Listens for as long as `owner` lives.
    void Add(const Lifetime& owner, Listener listener) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.Gone(); });
        entries_.push_back({std::move(listener), owner.Token()});
    }

    void Set(Listener listener) {
        Clear();
        Add(std::move(listener));
    }

    void Clear() { entries_.clear(); }

    void operator()(Args... args) const {
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            if (!entry.Gone()) entry.listener(args...);
        }
    }

private:
    struct Entry {
        Listener listener;
        std::optional<std::weak_ptr<void>> owner;

        bool Gone() const { return owner && owner->expired(); }
    };

    std::vector<Entry> entries_;
};

// Runs a stored action, if there is one, and forgets it.
inline void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

}  // namespace engine
