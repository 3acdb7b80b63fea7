/*
 * Turns a purchase into a JSON report, posts it to the backend and reduces the result to true or
 * false. Send has RequestData gather the receipt, the attribution id and the device facts, then
 * posts the report, and Accepted turns the response or error into the answer for done. Only a
 * success status gives true. A receipt that lacks a needed member makes Send throw before anything
 * is posted, and done is then not called.
 */
#include "services/purchases/charge_log_request.h"

#include "core/build_settings.h"
#include "services/analytics/analytics.h"
#include "services/analytics/sdks.h"
#include "services/network/client.h"
#include "services/purchases/device_helper.h"

// The members, their order and their odd forms are what the backend reads.
namespace Larkspan {
namespace {

using Network::Json;

// Kept as run state, so that the missing host is logged once a run and not once a report.
struct HostlessNotice {
    bool given = false;
};

// An absent value becomes a JSON null, so its member or array place is still sent.
Json OrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

std::string GetPlatformString() {
    const std::string system = Use<DeviceBridge>().OperatingSystem();
    return system == "android" || system == "ios" ? system : "unsupported";
}

Json ReceiptData(const Product& product) {
    // A receipt that is not JSON gives a discarded value that contains nothing, so it fails below
    // as having no Store. The message names the product and the member but does not quote the
    // receipt.
    const Json receipt = Json::parse(product.receipt, nullptr, false);
    const auto member = [&](const char* name) {
        if (!receipt.contains(name))
            throw std::runtime_error(fmt::format("the receipt of {} has no {}", product.id, name));
        return Network::TextOf(receipt[name]);
    };
    const std::string store = member("Store"), transactionId = member("TransactionID"), payload = member("Payload");
    return {{"store", store}, {"transaction_id", transactionId}, {"payload", payload}};
}

// The facts are told apart only by their place in the array, so a new one in the middle would
// shift those after it. An unknown fact is sent as null for the same reason.
Json ExtInfo() {
    using D = DeviceHelper;
    Json facts = Json::array();
    for (const D::Fact& fact : std::initializer_list<D::Fact>{
             "a2", D::PackageName(), D::PackageVersionCode(), D::ShortVersionName(), D::OSVersion(),
             D::DeviceModelName(), D::Locale(), D::TimeZoneAbbreviation(), D::CarrierName(),
             std::to_string(int(Screen().x)), std::to_string(int(Screen().y)), D::ScreenDensity(),
             std::to_string(D::CPUCores()), fmt::format("{}", D::TotalDiskSpace()),
             fmt::format("{}", D::RemainingDiskSpace()), D::TimeZone()}) {
        Log("{}", fact.value_or("null"));
        facts.push_back(OrNull(fact));
    }
    return facts;
}

// On the 12-hour clock, without AM or PM, then "+" and ten-thousandths of a second.
std::string TransactionDate(DateTime now) {
    // At 15:04:05.1234567 the time part is 03:04:05+1234, as the division drops the rest. The
    // padding keeps four digits: 5 milliseconds give 0050.
    return fmt::format("{}+{:04}", now.Format("%Y-%m-%d %I:%M:%S"), (now.ticks % 1s) / 100us);
}

Json FacebookPurchaseDataDataFB(const Product& product) {
    // Without a user the report carries the text "null", unlike the optional members, which become
    // a JSON null.
    const std::string userId = Use<SocialSdk>().UserId();
    // Read once, so that log_time and transaction_date describe the same instant.
    const DateTime now = Use<Clock>().UtcNow();
    return {{"bundle_short_version", OrNull(DeviceHelper::ShortVersionName())},
            {"user_id", userId.empty() ? "null" : userId},
            {"advertiser_id", OrNull(Analytics::AdvertiserId())},
            {"advertiser_tracking_enabled", Analytics::TrackingEnabled()},
            {"application_tracking_enabled", true},
            {"product_id", product.id},
            {"product_quantity", 1.0},
            {"product_title", product.title},
            {"product_description", product.description},
            {"value_to_sum", product.price},
            {"log_time", int32_t(now.SinceUnixEpoch() / 1s)},
            {"num_items", 1},
            {"currency", product.currency},
            {"transaction_date", TransactionDate(now)},
            {"extinfo", ExtInfo()}};
}

Json RequestData(const Product& product) {
    // Read first, so a bad receipt throws before the device facts are collected and logged.
    const Json receipt = ReceiptData(product);
    const Json data = {{"receipt_data", receipt},
                       {"adjust_device_id", OrNull(Use<AttributionSdk>().DeviceId())},
                       {"fb", FacebookPurchaseDataDataFB(product)}};
    return {{"platform", GetPlatformString()}, {"game", "emberquay"}, {"is_sandbox", false}, {"data", data}};
}

// No standard exception leaves this function: each failure is logged and answered with false. The
// two network errors are caught ahead of std::exception, which would otherwise take them too.
bool Accepted(const std::string& url, const Outcome<Network::ClientResponse>& outcome) {
    try {
        const Network::ClientResponse& response = outcome.Get();
        // The body of a refusal goes through MaskSecrets before it is logged.
        if (!response.IsSuccess()) LogError("{}", Network::MaskSecrets(response.Content()));
        return response.IsSuccess();
    } catch (const Network::TimeoutError& error) {
        LogWarning("Timeout expired\n{} ({})", url, error.what());
    } catch (const Network::RequestError& error) {
        LogWarning("The report did not reach {}: {}", url, error.what());
    } catch (const std::exception& error) {
        LogError("{}", url);
        LogError("{}", error.what());
    }
    return false;
}

}  // namespace

void ChargeLogRequest::Send(const Product& product, Completion<bool> done) {
    const std::string& host = Use<BuildSettings>().backendHost;
    const std::string url = "https://" + host + "/api/chargeverify/";
    // Built before the host is checked, so an unreadable receipt throws even when no host is set.
    const Json report = RequestData(product);
    if (host.empty()) {
        // Every queued report comes here at each start, so once a run is enough.
        if (!std::exchange(RunState<HostlessNotice>().given, true))
            Log("Purchase reports are kept until a backendHost is set");
        // Answers before Send returns, so the caller must cope with done running inside the call;
        // RequestQueue does, as it finishes on a later frame.
        done(false);
        return;
    }
    // The callback has its own copy of url and takes over done, because both locals may be gone
    // when the response arrives.
    Network::TarnServer::Client().PostAsync(
        url, report, Network::Client::JsonMediaType,
        [url, done = std::move(done)](const Outcome<Network::ClientResponse>& outcome) {
            done(Accepted(url, outcome));
        });
}

}  // namespace Larkspan
