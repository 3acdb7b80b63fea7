/*
 * Keeps texts in memory in contents_, mirrors them to a JSON file and sends them one after
 * another. Schedule and Execute append attempts to waiting_; SendNext hands the front one to the
 * request function, and Finish takes the answer on a later frame, drops a sent text from
 * contents_, saves and starts the next. A Save that succeeds ends in Release, which takes out of
 * the preferences what the file now has. The constructor loads first, because Execute sends only
 * what Load put in leftOver_.
 */
#include "services/network/request_scheduler.h"

#include <nlohmann/json.hpp>

#include "services/list_extension.h"

namespace Larkspan::Network {
namespace {

constexpr float kRetryInterval = 5;  // seconds, as the save file waits

}  // namespace

// The key is built from _savePath, since saveFileName has been moved from by then; this relies on
// _savePath being declared before heldKey_.
RequestQueue::RequestQueue(std::string saveFileName, Request request)
    : _savePath(std::move(saveFileName)), heldKey_("held:" + _savePath), _requestFunc(std::move(request)) {
    Load();
}

std::vector<std::string> RequestQueue::Held() const {
    // Text that does not parse gives a discarded value, which is no array, so the result is an
    // empty list and not an exception.
    const auto list = nlohmann::json::parse(Prefs().GetString(heldKey_), nullptr, false);
    std::vector<std::string> texts;
    if (list.is_array()) {
        for (const auto& text : list) {
            if (text.is_string()) texts.push_back(text);
        }
    }
    return texts;
}

void RequestQueue::Hold(const std::string& text) {
    std::vector<std::string> texts = Held();
    texts.push_back(text);
    Prefs().Set(heldKey_, nlohmann::json(texts).dump());
}

// Once the file has them, the held texts go with the next commit.
void RequestQueue::Release() {
    // With nothing held, taken_ is emptied all the same. A text scheduled without Hold would
    // otherwise stay in it, and a later Hold of an equal text would be released before its own
    // Schedule.
    if (!Prefs().Has(heldKey_)) {
        taken_.clear();
        return;
    }
    std::vector<std::string> texts = Held();
    // Each taken text removes one equal entry: with A held twice and scheduled once, one A stays
    // held.
    for (const std::string& taken : std::exchange(taken_, {}))
        ListExtension::RemoveFirst(texts, [&](const std::string& text) { return text == taken; });
    if (texts.empty()) {
        Prefs().Delete(heldKey_);
    } else {
        Prefs().Set(heldKey_, nlohmann::json(texts).dump());
    }
}

void RequestQueue::Load() {
    try {
        if (const auto text = Use<Files>().ReadData(_savePath)) {
            // Without exceptions, since the parser's message would quote the text, receipts and all.
            const auto data = nlohmann::json::parse(*text, nullptr, false);
            if (data.is_discarded()) throw std::runtime_error("it is not JSON");
            // A null document or one without "contents" means an empty queue. Any other shape
            // throws here or in the conversion below, and the file is set aside.
            const auto list = data.is_null() ? data : data.value("contents", nlohmann::json());
            if (!list.is_null()) contents_ = list.get<std::vector<std::string>>();
        }
    } catch (const std::exception& error) {
        LogError("{} cannot be read and is set aside: {}", _savePath, error.what());
        Use<Files>().SetAside(_savePath);
    }
    // A crash came after the commit that held them and before the file was written.
    size_t takenIn = 0;
    for (const std::string& text : Held()) {
        // With A in the file and A and B held, only B is added, but both go into taken_, so the
        // Save below releases both.
        if (std::ranges::find(contents_, text) == contents_.end()) {
            contents_.push_back(text);
            ++takenIn;
        }
        taken_.push_back(text);
    }
    if (takenIn > 0) Log("{} takes in {} from the saved game", _savePath, takenIn);
    // Copied before anything can be scheduled, so Execute leaves out this run's texts, which have
    // attempts of their own.
    leftOver_ = ListExtension::Clone(contents_);
    Save();
}

void RequestQueue::Save() {
    try {
        const std::string text = nlohmann::json{{"contents", contents_}}.dump();
        // An unchanged file is not written again, but Release still runs, since the file has the
        // texts either way.
        if (Use<Files>().ReadData(_savePath) != text) Use<Files>().WriteData(_savePath, text);
    } catch (const std::exception& error) {
        // The queue in memory carries on, and what is held stays held.
        if (!std::exchange(failing_, true)) LogError("Cannot save, and will try again: {}", error.what());
        // At most one retry is pending, however many saves fail in the meantime.
        if (!std::exchange(retrying_, true)) {
            World::Current().Post(
                [self = Handle(*this)] {
                    if (!self) return;
                    // Cleared before the new Save, so that another failure can post the next
                    // retry. If an ordinary Save has succeeded since, failing_ is false and
                    // nothing is left to do.
                    self->retrying_ = false;
                    if (self->failing_) self->Save();
                },
                kRetryInterval);
        }
        return;
    }
    if (std::exchange(failing_, false)) Log("{} is saved again", _savePath);
    Release();
}

// The text enters contents_ and taken_ before Save, so that one write stores it and releases its
// held copy before the request starts.
void RequestQueue::Schedule(const std::string& text, std::function<void(bool)> done) {
    contents_.push_back(text);
    taken_.push_back(text);
    Save();
    waiting_.push_back({text, [this, done = std::move(done)](bool sent) {
                            if (!sent) LogError("Schedule execution failed: {} remaining", contents_.size());
                            if (done) done(sent);
                        }});
    SendNext();
}

void RequestQueue::Execute() {
    const size_t count = leftOver_.size();
    if (count == 0) return;
    Log("Schedule execution started...");
    // Emptying leftOver_ makes a second Execute return at once.
    for (size_t index = 0; std::string & text : std::exchange(leftOver_, {})) {
        // The remaining number is the whole of contents_, this run's texts included. With three
        // left over and only the second failing, the log says 2/3 at the failure and 1/3 at the
        // end.
        waiting_.push_back({std::move(text), [this, count, last = ++index == count](bool sent) {
                                if (!sent)
                                    LogError("Schedule execution failed: {}/{} remaining", contents_.size(), count);
                                if (last) Log("Schedule execution completed: {}/{} remaining", contents_.size(), count);
                            }});
    }
    SendNext();
}

void RequestQueue::SendNext() {
    if (sending_ || waiting_.empty()) return;
    sending_ = true;
    // Always on a later frame, so that answers that come at once do not nest.
    const auto finishLater = [self = Handle(*this)](const Outcome<bool>& outcome) {
        World::Current().Post([self, outcome] {
            if (self) self->Finish(outcome);
        });
    };
    try {
        // The reference to the text stays good while the request runs: appending to a deque does
        // not move its elements, and only Finish removes the front.
        _requestFunc(waiting_.front().text, finishLater);
    } catch (const std::exception&) {
        finishLater(std::current_exception());
    }
}

void RequestQueue::Finish(const Outcome<bool>& outcome) {
    const Attempt attempt = std::move(waiting_.front());
    waiting_.pop_front();
    // Cleared before done runs, so a Schedule called from done can start the next request itself;
    // the SendNext at the end then finds sending_ set and returns.
    sending_ = false;
    bool sent = false;
    try {
        sent = outcome.Get();
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    if (sent) {
        ListExtension::RemoveFirst(contents_, [&](const std::string& text) { return text == attempt.text; });
        Save();
    }
    attempt.done(sent);
    SendNext();
}

}  // namespace Larkspan::Network
