#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/outcome.h"

namespace Larkspan::Network {

// Texts that must reach a server, kept in a file of the data folder until they have.
//
// - A text is in the file before its first try, and leaves it only after a true answer.
// - One request is under way at a time.
// - A text gets one try a run; one that fails, for whatever reason, does not hold up the rest.
class RequestQueue : public Lifetime {
public:
    // Answers whether the text may leave the queue. It may also throw, or answer with an error.
    using Request = std::function<void(const std::string& text, Completion<bool> done)>;

    RequestQueue(std::string saveFileName, Request request);

    void Schedule(const std::string& text, std::function<void(bool)> done = nullptr);

    // Sends what earlier runs left.
    void Execute();

private:
    struct Attempt {
        std::string text;
        std::function<void(bool)> done;
    };

    void Load();
    void Save() const;
    void SendNext();
    void Finish(const Outcome<bool>& outcome);

    std::string _savePath;
    Request _requestFunc;
    std::vector<std::string> contents_;
    std::vector<std::string> leftOver_;
    std::deque<Attempt> waiting_;  // the first is under way while `sending_`
    bool sending_ = false;
};

// The same for items that have `ToJsonText()` and `T::FromJsonText(text)`.
template <class T>
class RequestScheduler {
public:
    RequestScheduler(std::string saveFileName, std::function<void(const T&, Completion<bool>)> requestFunc)
        : queue_(std::move(saveFileName),
                 [requestFunc = std::move(requestFunc)](const std::string& text, const Completion<bool>& done) {
                     requestFunc(T::FromJsonText(text), done);
                 }) {}

    void Schedule(const T& data) { queue_.Schedule(data.ToJsonText()); }
    void ScheduleAsync(const T& data, const std::function<void(bool)>& done) {
        queue_.Schedule(data.ToJsonText(), done);
    }
    void Execute() { queue_.Execute(); }

private:
    RequestQueue queue_;
};

}  // namespace Larkspan::Network
