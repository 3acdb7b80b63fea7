#pragma once

#include <nlohmann/json.hpp>

#include "services/network/http.h"

namespace Larkspan::Network {

using Json = nlohmann::ordered_json;

struct ClientResponse {
    HttpResponse Message;

    const std::string& Content() const { return Message.body; }
    bool IsSuccess() const { return Message.status >= 200 && Message.status <= 299; }
};

template <class T>
struct TypedResponse : ClientResponse {
    T Data;
};

// An error that a backend reports in its answer, or a local one in the same form.
struct ErrorResponse {
    Json Error;
    Json Details;
    std::exception_ptr Exception;

    // Details that are not JSON are kept as text.
    static ErrorResponse From(const std::string& error, const std::string& details, std::exception_ptr exception);

    std::string ErrorString() const;
    std::string DetailsString() const;
    std::string ToString() const { return ErrorString() + "\n" + DetailsString(); }
};

// A string's own text; any other value as JSON.
std::string TextOf(const Json& value);

// A JSON text with every receipt payload hidden, for the log.
std::string MaskSecrets(const std::string& text);

// JSON over HTTPS. An answer of any status is a response; only a failed exchange is an error.
class Client {
public:
    static constexpr const char* JsonMediaType = "application/json";
    static constexpr const char* Bearer = "Bearer";
    static constexpr const char* Authorization = "Authorization";

    // Where one is given it takes the errors, and the call completes with nothing.
    using OnError = std::function<void(const ErrorResponse&)>;

    explicit Client(float timeout) : timeout_(timeout) {}

    void SetAuthToken(const std::string& token);

    void PostAsync(const std::string& url, const Json& contents, const std::string& mediaType,
                   Completion<ClientResponse> done) const;
    void PostTextAsync(const std::string& url, const std::string& contents, const std::string& mediaType,
                       Completion<ClientResponse> done) const;
    void GetAsync(const std::string& url, OnError onError, Completion<std::optional<ClientResponse>> done) const;

    // These read the answer as a T, unless it holds an "error".
    template <class T>
    void GetAsync(const std::string& url, OnError onError, Completion<std::optional<TypedResponse<T>>> done) const {
        Get(url, Typed<T>(std::move(onError), std::move(done)));
    }

    template <class T>
    void PostAsync(const std::string& url, const Json& contents, const std::string& mediaType, OnError onError,
                   Completion<std::optional<TypedResponse<T>>> done) const {
        PostAsync(url, contents, mediaType, Typed<T>(std::move(onError), std::move(done)));
    }

private:
    void Get(const std::string& url, Completion<ClientResponse> done) const;
    static bool CheckForError(const std::string& body, const OnError& onError);

    // Completes with what `read` makes of the response; an error goes to `onError` instead, if there is one.
    template <class Result, class Read>
    static Completion<ClientResponse> Guarded(OnError onError, Completion<std::optional<Result>> done, Read read) {
        return [onError = std::move(onError), done = std::move(done), read](const Outcome<ClientResponse>& outcome) {
            done(Attempt([&]() -> std::optional<Result> {
                try {
                    return read(outcome.Get());
                } catch (const std::exception& error) {
                    if (!onError) throw;
                    onError(ErrorResponse::From("Exception", error.what(), std::current_exception()));
                    return std::nullopt;
                }
            }));
        };
    }

    template <class T>
    static Completion<ClientResponse> Typed(OnError onError, Completion<std::optional<TypedResponse<T>>> done) {
        const auto read = [onError](const ClientResponse& response) -> std::optional<TypedResponse<T>> {
            if (CheckForError(response.Content(), onError)) return std::nullopt;
            return TypedResponse<T>{response, Json::parse(response.Content()).template get<T>()};
        };
        return Guarded<TypedResponse<T>>(onError, std::move(done), read);
    }

    float timeout_;
    Headers headers_ = {{"Accept", JsonMediaType}};
};

// Every call to our backend goes through this client.
struct TarnServer {
    static Network::Client& Client();
};

}  // namespace Larkspan::Network
