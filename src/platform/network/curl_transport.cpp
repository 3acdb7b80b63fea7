/*
 * Runs HTTPS requests on a worker thread and hands the results to the thread that calls Poll. A
 * Transfer moves from waiting_, filled by Send, to Work's own running list and then to finished_,
 * which Poll empties. Splicing moves list nodes and leaves the Transfer in place, so the pointers
 * that curl holds into it stay valid. mutex_ covers the two shared lists; the running list belongs
 * to the worker alone.
 */
#include "platform/network/curl_transport.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace platform {

using namespace Larkspan;
using namespace Larkspan::Network;

struct CurlTransport::Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    HttpResponse response;
    CURLcode result = CURLE_OK;
    char reason[CURL_ERROR_SIZE] = {};  // curl's own account of a failure, which names the host, port or certificate
    Completion<HttpResponse> done;

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
        std::string& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than came makes curl stop with CURLE_WRITE_ERROR, which Finish
        // reports as too large. With 1,048,000 bytes held, another 1,000 would pass the limit of
        // 1,048,576 and are refused.
        if (body.size() + count > kLargestAnswer) return 0;
        body.append(bytes, count);
        return count;
    }

    HttpResponse Finish() {
        const std::string why = reason[0] != '\0' ? reason : curl_easy_strerror(result);
        if (result == CURLE_OPERATION_TIMEDOUT) throw TimeoutError(why);
        if (result == CURLE_WRITE_ERROR) throw RequestError("the answer is too large");
        if (result != CURLE_OK) throw RequestError(why);
        // Any status counts as an answer, 404 included; only a failed exchange throws.
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            // HTTP header names ignore case, so they are stored in lower case, as WebTime looks up
            // "date". A repeated header keeps its last value.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            response.headers[name] = header->value;
        }
        return response;
    }
};

CurlTransport::CurlTransport(std::string caFile) : caFile_(std::move(caFile)) {}

CurlTransport::~CurlTransport() {
    if (!multi_) return;
    // The worker uses multi_ until it is joined, so the cleanup comes last. The wake-up spares a
    // wait of up to a minute. Requests still under way are dropped without a call to done.
    worker_.request_stop();
    curl_multi_wakeup(multi_);
    worker_.join();
    curl_multi_cleanup(multi_);
}

void CurlTransport::Send(const HttpRequest& request, Completion<HttpResponse> done) {
    // Tested without the lock, so Send belongs on one thread.
    if (!multi_) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    for (const auto& [name, value] : request.headers) {
        transfer->headers.reset(
            curl_slist_append(transfer->headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    // curl verifies the certificate and the host name, and follows no redirect, unless it is told otherwise.
    CURL* easy = transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(request.timeout * 1000));
    // curl does not copy this list, so the transfer owns it until the exchange is over.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->response.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->reason);
    if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
    // A body turns the GET into a POST. curl copies it, since the request may be gone by the time
    // the worker sends it.
    if (request.body) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());

    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(transfer));
    // A wake-up sent while the worker is busy ends its next poll at once, so the new transfer is
    // not left waiting.
    curl_multi_wakeup(multi_);
}

void CurlTransport::Work(const std::stop_token& stop) {
    constexpr int kIdleWait = 60'000;  // milliseconds; curl shortens it while a transfer runs
    Transfers running;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex_);
            for (const auto& transfer : waiting_) curl_multi_add_handle(multi_, transfer->easy.get());
            running.splice(running.end(), waiting_);
        }
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            // The result is read before the handle is removed, since the removal invalidates the
            // message.
            const auto transfer =
                std::ranges::find(running, message->easy_handle, [](const auto& t) { return t->easy.get(); });
            (*transfer)->result = message->data.result;
            curl_multi_remove_handle(multi_, (*transfer)->easy.get());
            const std::scoped_lock lock(mutex_);
            finished_.splice(finished_.end(), running, transfer);
        }
        curl_multi_poll(multi_, nullptr, 0, kIdleWait, nullptr);
    }
    // Handles have to leave multi_ before they are cleaned up, which happens when the running list
    // is destroyed.
    for (const auto& transfer : running) curl_multi_remove_handle(multi_, transfer->easy.get());
}

void CurlTransport::Poll() {
    Transfers finished;
    {
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
    }
    // The lock is released by now, so done may call Send.
    for (const auto& transfer : finished) transfer->done(Attempt([&] { return transfer->Finish(); }));
}

}  // namespace platform
