#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "services/outcome.h"

namespace Larkspan::Network {

using Headers = std::map<std::string, std::string>;

struct HttpRequest {
    std::string url;
    Headers headers;
    std::optional<std::string> body;  // with one it is a POST, without one a GET
    float timeout = 0;                // seconds, for the whole exchange
};

struct HttpResponse {
    int status = 0;
    Headers headers;  // names in lower case
    std::string body;
};

struct TimeoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The request could not be sent or answered: no route, no trust in the server, or an answer that is too large.
struct RequestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// HTTPS only, with the certificate and the host name verified. It never blocks the frame loop.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Send(const HttpRequest& request, Completion<HttpResponse> done) = 0;
};

}  // namespace Larkspan::Network
