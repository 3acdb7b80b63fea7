#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

// The base of whatever a Handle can refer to.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) {}  // a copy is another object
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<void> Token() const { return token_; }

protected:
    ~Lifetime() = default;

private:
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

// A weak reference: it reads as empty once its target is gone, and throws if it is used then.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), token_(target.Token()) {}
    Handle(T* target) : target_(target), token_(target ? target->Token() : std::weak_ptr<void>()) {}

    T* Get() const { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (token_.expired()) throw std::logic_error("an empty handle was used");
        return *target_;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
