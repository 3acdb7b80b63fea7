/*
 * Writes events as lines of JSON appended to one file, where "service" tells which interface an
 * event came through. The file is opened and closed for each line, so no descriptor is held
 * between events. Methods that take a callback answer it through a task posted to World, after the
 * call itself has returned; this object must outlive those tasks.
 */
#include "platform/standins/journal.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

using Larkspan::EventParameters;

void Journal::Append(const char* service, const std::string& name,
                     const std::optional<EventParameters>& parameters) const {
    std::error_code missing;
    // The size is tested before the new line is added, so the file can pass 524288 bytes by one
    // line. A file that does not exist yet sets the error code and skips the rename.
    if (const uintmax_t size = fs::file_size(file_, missing); !missing && size > kLargest) {
        fs::rename(file_, file_.string() + ".old", missing);
    }
    std::string line =
        Larkspan::ToJsonText({{"time", Use<Clock>().UtcNow().Format("%FT%TZ")}, {"service", service}, {"event", name}});
    // Goes in before the closing brace: {"event":"x"} becomes {"event":"x","parameters":{...}}.
    if (parameters) line.insert(line.size() - 1, R"(,"parameters":)" + Larkspan::ToJsonText(*parameters));
    // A line that a full disk refuses is not worth troubling the game for.
    line += '\n';
    if (const int file = open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); file >= 0) {
        [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
        close(file);
    }
}

void Journal::Send(const std::string& name, const EventParameters& parameters) {
    Append("analytics", name, parameters);
}

void Journal::Initialize(Action done) {
    World::Current().Post([this, done = std::move(done)] {
        initialized_ = true;
        done();
    });
}

void Journal::ActivateApp() {
    Append("social", "activate_app", std::nullopt);
}

void Journal::LogAppEvent(const std::string& name, const std::optional<EventParameters>& parameters) {
    Append("social", name, parameters);
}

void Journal::TrackEvent(const std::string& token, const EventParameters& callbackParameters) {
    Append("attribution", token, callbackParameters);
}

void Journal::SetDeviceToken(const std::string& /*token*/) {
    // The token itself stays out of the file.
    Append("attribution", "push_token_set", std::nullopt);
}

void Journal::Request(Answer answer) {
    World::Current().Post([this, answer = std::move(answer)] { answer(save_.Id("advertising"), false, ""); });
}

void Journal::RequestToken(Larkspan::Completion<std::string> done) {
    World::Current().Post([this, done = std::move(done)] {
        tokenReceived();
        done(save_.Id("push"));
    });
}

}  // namespace platform
