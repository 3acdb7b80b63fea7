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
// - A text that is held waits among the preferences, and so goes to disk in the commit that keeps what it stands
//   for, until the file has it. A start takes in what a crash left held.
// - A file that cannot be written is tried again every few seconds.
// - One request is under way at a time.
// - A text gets one try a run; one that fails, for whatever reason, does not hold up the rest.
class RequestQueue : public Lifetime {
public:
    // Answers whether the text may leave the queue. It may also throw, or answer with an error.
    using Request = std::function<void(const std::string& text, Completion<bool> done)>;

    RequestQueue(std::string saveFileName, Request request);

    // Keeps a text that is about to be scheduled, so that the commit before its scheduling keeps it too.
    void Hold(const std::string& text);
    void Schedule(const std::string& text, std::function<void(bool)> done = nullptr);

    // Sends what earlier runs left.
    void Execute();

private:
    struct Attempt {
        std::string text;
        std::function<void(bool)> done;
    };

    void Load();
    void Save();
    void Release();
    std::vector<std::string> Held() const;
    void SendNext();
    void Finish(const Outcome<bool>& outcome);

    std::string _savePath;
    std::string heldKey_;  // of the preference that holds texts on their way into the file
    Request _requestFunc;
    std::vector<std::string> contents_;
    std::vector<std::string> leftOver_;
    std::vector<std::string> taken_;  // held texts that the file will have once it is written
    std::deque<Attempt> waiting_;     // the first is under way while `sending_`
    bool sending_ = false;
    bool failing_ = false, retrying_ = false;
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

    void Hold(const T& data) { queue_.Hold(data.ToJsonText()); }
    void Schedule(const T& data) { queue_.Schedule(data.ToJsonText()); }
    void ScheduleAsync(const T& data, const std::function<void(bool)>& done) {
        queue_.Schedule(data.ToJsonText(), done);
    }
    void Execute() { queue_.Execute(); }

private:
    RequestQueue queue_;
};

}  // namespace Larkspan::Network
