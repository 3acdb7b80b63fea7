#pragma once

#include <exception>
#include <functional>
#include <string>
#include <variant>

namespace Larkspan {

// What an asynchronous step ends with: a value or an error.
template <class T>
class Outcome {
public:
    Outcome(T value) : result_(std::move(value)) {}
    Outcome(std::exception_ptr error) : result_(std::move(error)) {}

    // Throws the error, if that is what it holds.
    const T& Get() const {
        if (const auto* error = std::get_if<std::exception_ptr>(&result_)) std::rethrow_exception(*error);
        return std::get<T>(result_);
    }

private:
    std::variant<T, std::exception_ptr> result_;
};

// Called once, on the frame loop.
template <class T>
using Completion = std::function<void(const Outcome<T>&)>;

// Runs a step and captures what it gives or throws.
template <class Step>
auto Attempt(Step step) -> Outcome<decltype(step())> {
    try {
        return step();
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace Larkspan
