#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "services/network/http.h"

namespace platform {

// HTTPS on a thread of its own, since even a handshake takes longer than a frame. Neither the thread nor curl is
// started before the first request.
class CurlTransport : public Larkspan::Network::HttpTransport {
public:
    static constexpr size_t kLargestAnswer = 1 << 20;

    // An empty `caFile` trusts the system's authorities.
    explicit CurlTransport(std::string caFile);
    CurlTransport(const CurlTransport&) = delete;
    ~CurlTransport() override;

    void Send(const Larkspan::Network::HttpRequest& request,
              Larkspan::Completion<Larkspan::Network::HttpResponse> done) override;

    // Completes the finished requests. Call it on the frame loop.
    void Poll();

private:
    struct Transfer;
    using Transfers = std::list<std::unique_ptr<Transfer>>;

    void Work(const std::stop_token& stop);

    std::string caFile_;
    void* multi_ = nullptr;
    std::mutex mutex_;  // guards both lists
    Transfers waiting_, finished_;
    std::jthread worker_;
};

}  // namespace platform
