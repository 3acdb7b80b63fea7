/*
 * Sends requests with the client's headers and reports each result through a completion. Both
 * posts end in PostTextAsync, which logs the exchange with secrets masked; the gets end in Get,
 * which does no logging. For typed calls CheckForError inspects the body before it is read as
 * data, and a failure becomes an ErrorResponse if the caller gave an error handler. Backend
 * callers share one client, so a token set on it goes with their later requests.
 */
#include "services/network/client.h"

#include <algorithm>

#include "engine/engine.h"

namespace Larkspan::Network {
namespace {

constexpr const char* kMask = "***";

struct BackendClient : Client {
    static constexpr float kTimeout = 20;
    BackendClient() : Client(kTimeout) {}
};

std::string Describe(const Headers& headers) {
    std::string text;
    for (const auto& [name, value] : headers) {
        text += (text.empty() ? "" : "; ") + name + ": " + (name == Client::Authorization ? kMask : value);
    }
    return text;
}

}  // namespace

ErrorResponse ErrorResponse::From(const std::string& error, const std::string& details, std::exception_ptr exception) {
    // Asks accept first, because parse would throw on plain text. Details of 404 become a number,
    // while not found stays a string.
    return {error, Json::accept(details) ? Json::parse(details) : Json(details), std::move(exception)};
}

std::string ErrorResponse::ErrorString() const {
    return TextOf(Error);
}

std::string ErrorResponse::DetailsString() const {
    return TextOf(Details);
}

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string MaskSecrets(const std::string& text) {
    // By scanning, not parsing: an answer that echoes the report need not be valid JSON, nor compact.
    constexpr std::string_view member = R"("payload")", blanks = " \t\r\n";
    // Lowered byte by byte, so the length stays the same and positions found here hold in the
    // original text.
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string masked;
    size_t from = 0;
    for (size_t at = 0; (at = lower.find(member, at)) != std::string::npos;) {
        at += member.size();
        size_t value = lower.find_first_not_of(blanks, at);
        // The match may be a value, not a name; without a colon and a string after it, the search
        // goes on.
        if (value == std::string::npos || text[value] != ':') continue;
        value = lower.find_first_not_of(blanks, value + 1);
        if (value == std::string::npos || text[value] != '"') continue;
        // For {"Payload" : "a\"b","x":1} this copies up to the opening quote and adds the mask.
        // The scan then steps over the escaped quote and stops at the closing one, giving
        // {"Payload" : "***","x":1}.
        masked += text.substr(from, value + 1 - from) + kMask;
        from = value + 1;
        while (from < text.size() && text[from] != '"') from += text[from] == '\\' ? 2 : 1;
        // A text that ends in a backslash would leave the position past its end, where substr
        // throws. A value without a closing quote is hidden to the end.
        at = from = std::min(from, text.size());
    }
    return masked + text.substr(from);
}

void Client::SetAuthToken(const std::string& token) {
    if (token.empty()) {
        // Erased, so that no Authorization header with an empty token is sent.
        headers_.erase(Authorization);
    } else {
        headers_[Authorization] = std::string(Bearer) + " " + token;
    }
}

void Client::PostAsync(const std::string& url, const Json& contents, const std::string& mediaType,
                       Completion<ClientResponse> done) const {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    PostTextAsync(url, contents.dump(-1, ' ', false, Json::error_handler_t::replace), mediaType, std::move(done));
}

void Client::PostTextAsync(const std::string& url, const std::string& contents, const std::string& mediaType,
                           Completion<ClientResponse> done) const {
    HttpRequest request{url, headers_, contents, timeout_};
    request.headers["Content-Type"] = mediaType + "; charset=utf-8";
    // Kept until the answer, so that request and response appear in one log entry.
    const std::string sent = fmt::format("POST request sent\nUrl: {}\nHeader: {}\nContents:\n{}\n", url,
                                         Describe(headers_), MaskSecrets(contents));
    Use<HttpTransport>().Send(request, [sent, done = std::move(done)](const Outcome<HttpResponse>& outcome) {
        done(Attempt([&] {
            ClientResponse response{outcome.Get()};
            Log("{}Response:\n{}\n", sent, MaskSecrets(response.Content()));
            if (response.IsSuccess()) {
                Log("POST request succeeded");
            } else {
                LogError("POST request failed");
            }
            return response;
        }));
    });
}

void Client::Get(const std::string& url, Completion<ClientResponse> done) const {
    Use<HttpTransport>().Send({url, headers_, std::nullopt, timeout_},
                              [done = std::move(done)](const Outcome<HttpResponse>& outcome) {
                                  done(Attempt([&] { return ClientResponse{outcome.Get()}; }));
                              });
}

void Client::GetAsync(const std::string& url, OnError onError, Completion<std::optional<ClientResponse>> done) const {
    // Unlike the typed overload, this passes on a body that holds an "error" as an ordinary
    // response.
    Get(url, Guarded<ClientResponse>(std::move(onError), std::move(done),
                                     [](const ClientResponse& response) { return response; }));
}

bool Client::CheckForError(const std::string& body, const OnError& onError) {
    const Json answer = Json::parse(body);
    if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
    // Presence alone decides, so a null error counts too. For {"error":"busy"} the details are
    // null, and ToString gives busy, then null on the next line.
    if (!answer.contains("error")) return false;
    const ErrorResponse error{answer["error"], answer.value("details", Json()), nullptr};
    if (onError) {
        onError(error);
    } else {
        LogError("Unhandled error response: {}", error.ToString());
    }
    return true;
}

Client& TarnServer::Client() {
    return RunState<BackendClient>();
}

}  // namespace Larkspan::Network
