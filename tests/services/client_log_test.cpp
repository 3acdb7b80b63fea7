/*
 * Checks that MaskSecrets replaces the value of each payload key with three stars and leaves the
 * rest of the text as it was.
 */
#include "services/network/client.h"
#include "support/game_test.h"

using namespace testing;
using Larkspan::Network::MaskSecrets;

namespace {

// A backend may echo the report in any layout, so the payload is hidden in each.
TEST(ClientLog, HidesEveryReceiptPayloadHoweverItIsWritten) {
    // An escaped quote does not end the value, and a text cut short is masked to its end. The last
    // case stays unchanged: payload_size is another key, and the other payload is a value.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"payload":"s3cret","store":"s"})", R"({"payload":"***","store":"s"})"},
        {R"({ "payload" : "s3cret" })", R"({ "payload" : "***" })"},
        {"{\n  \"Payload\":\n  \"s3cret\"\n}", "{\n  \"Payload\":\n  \"***\"\n}"},
        {R"({"payload":"{\"orderId\":\"s3cret\"}","a":1})", R"({"payload":"***","a":1})"},
        {R"([{"payload":"s3cret"},{"payload":"s3cret"}])", R"([{"payload":"***"},{"payload":"***"}])"},
        {R"({"payload":"s3cret)", R"({"payload":"***)"},
        {R"({"payload_size":4,"note":"payload"})", R"({"payload_size":4,"note":"payload"})"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(MaskSecrets(text), logged) << text;
}

}  // namespace
