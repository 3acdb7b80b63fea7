/*
 * Runs the game's network code against an HTTPS server in the same process: the reports of
 * purchases, the time, the remote settings and the client class. The server answers on its own
 * threads with the status, body and date that the test has set, and keeps every request it gets.
 * Settings name the server's address and certificate, and are written before the Launch that is to
 * use them. Since requests take real time and the game runs on stepped time, the tests wait in
 * AwaitReally, which advances both.
 */
#include <httplib.h>

#include <future>
#include <regex>
#include <thread>

#include "services/network/client.h"
#include "services/purchases/store.h"
#include "support/game_test.h"

using namespace testing;
using namespace Larkspan;

namespace {

// A real TLS server on loopback, with a certificate for the name "localhost" only.
class NetworkTest : public GameTest {
protected:
    NetworkTest() {
        // The certificate signs itself, so the same file serves the server as its certificate and
        // the client as the authority to trust. The key has no passphrase, as nobody is there to
        // type one.
        const std::string make = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=localhost "
            "-addext subjectAltName=DNS:localhost -out '{0}' -keyout '{0}.key' 2>/dev/null",
            certificate);
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl failed");
        // Writing to a connection that the other side has closed would otherwise end the whole
        // test process.
        std::signal(SIGPIPE, SIG_IGN);
        // Keeps requests to the loopback address away from a proxy named in the environment.
        setenv("no_proxy", "*", 1);
        Serve();
    }

    // On any free port, or on that one again.
    void Serve(int at = 0) {
        // stop makes the listening thread return, and assigning an empty jthread joins it. Only
        // then may emplace destroy the old server, which that thread was using.
        if (server) {
            server->stop();
            listener = std::jthread();
        }
        server.emplace(certificate.c_str(), (certificate + ".key").c_str());
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the lock, so that a stalled request doesn't block Answer. A
            // promise gives out its future once, so a test can stall just one request.
            if (stall) released.get_future().wait();
            const std::scoped_lock lock(mutex);
            requests.push_back(request);
            response.status = status;
            response.set_header("Date", date);
            response.set_content(answer, "application/json");
        };
        // Each connection ends after one request, so none stays open and idle when the server is
        // stopped.
        server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known when Serve returns. A given
        // port is used for a restart, because the settings already hold a URL with it.
        port = at == 0 ? server->bind_to_any_port("127.0.0.1") : at;
        if (at != 0 && !server->bind_to_port("127.0.0.1", at)) throw std::runtime_error("the port is taken");
        listener = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    // The time is taken from the Date header of the answer. With force the game stays behind the
    // curtain until the server has answered. Without it the device's clock steps in.
    void UseTimeServer(bool force) const {
        WriteSettings(Json{
            {"caFile", certificate}, {"networkTimeUrl", Url("/")}, {"remoteSettings", {{"ForceNetworkTime", force}}}}
                          .dump());
    }

    ~NetworkTest() override {
        // The order matters. The game goes first, so that it sends nothing more. Then a stalled
        // handler is released, as stopping the server would otherwise wait for it for ever. Last,
        // stop lets the listening thread return, so that its jthread can be joined.
        Quit();
        released.set_value();
        server->stop();
    }

    // The host is the name in the certificate. The same server under its number fails the check of
    // the name.
    std::string Url(const std::string& path) const { return fmt::format("https://localhost:{}{}", port, path); }

    void Answer(int newStatus, std::string body) {
        // The handlers read both values on the server's threads, and must not see a new status
        // with an old body.
        const std::scoped_lock lock(mutex);
        status = newStatus;
        answer = std::move(body);
    }

    void UseBackend(const std::string& host, bool trusted = true) const {
        Json settings = {{"backendHost", host}};
        // Without the file the client has no reason to trust a certificate that signs itself.
        if (trusted) settings["caFile"] = certificate;
        WriteSettings(settings.dump());
    }

    // Frames go on while real time passes, `step` seconds of game time every few milliseconds.
    void AwaitReally(const std::function<bool()>& done, double step = 0.02) {
        // The limit is in real time, because game time runs as fast as the steps make it. When it
        // is passed, ASSERT leaves just this function and the test goes on to its own checks.
        const auto limit = std::chrono::steady_clock::now() + 60s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << log.text;
            // The sleep gives the other threads time to work, and the frames after it let the game
            // take in what has arrived. A step of 0.5 runs the game about a hundred times as fast
            // as real time, for tests with long waits.
            std::this_thread::sleep_for(5ms);
            Wait(step);
        }
        // A few frames more, for what the game does as a result of the awaited event.
        Wait(0.1);
    }

    void AwaitLog(const std::string& text) {
        // Searches the whole log, so a text left from an earlier step ends the wait at once.
        AwaitReally([&] { return log.text.find(text) != std::string::npos; });
    }

    void Buy() {
        Use<Store>().Purchase("com.quennwick.qv110");
        Wait(0.1);
        Tap("buy");
    }

    // Reads the file and not the game's memory, since the file is what the next start finds.
    size_t Queued() const { return Json::parse(DataFile("charges.sch"))["contents"].size(); }

    std::string certificate = folder.Path() / "localhost.pem";
    // Guards requests, status and answer, which the test and the server's threads share.
    std::mutex mutex;
    std::vector<httplib::Request> requests;
    int status = 200;
    std::string answer = "{}";
    // Far from the game's own clock, which stands in 2024, so that the year tells which of the two
    // was used.
    std::string date = "Sat, 01 Jan 2050 10:00:00 GMT";
    // Atomic, since the handlers read it without the lock.
    std::atomic<bool> stall = false;
    std::promise<void> released;
    int port = 0;
    std::optional<httplib::SSLServer> server;
    // Declared last and so destroyed first: the thread is joined while the server and the mutex it
    // uses still exist.
    std::jthread listener;
};

TEST_F(NetworkTest, AnAcceptedReportHasTheBackendsFormAndLeavesTheQueue) {
    UseBackend(fmt::format("localhost:{}", port));
    OpenMap();
    // An hour after noon shows the form of the date: the report writes 13:05 as 01:05, while
    // log_time holds the full instant.
    driver->MoveClock(3900);  // past 13:05
    Buy();
    AwaitLog("POST request succeeded");
    EXPECT_EQ(Queued(), 0);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, "/api/chargeverify/");
    EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(requests[0].get_header_value("Accept"), "application/json");
    // The order of the keys is checked too, and that quantity and value are written as 1.0 and
    // 5.0. The extinfo list has sixteen entries, with null as the ninth, before the width and
    // height of the screen.
    EXPECT_THAT(
        requests[0].body,
        MatchesRegex(
            R"(\{"platform":"unsupported","game":"emberquay","is_sandbox":false,"data":\{"receipt_data":\{"store":"TestStore",)"
            R"("transaction_id":"[^"]+","payload":".*orderId.*"\},"adjust_device_id":"[0-9a-f]+","fb":\{"bundle_short_version":"3.0",)"
            R"("user_id":"null","advertiser_id":"[0-9a-f]+","advertiser_tracking_enabled":false,"application_tracking_enabled":true,)"
            R"("product_id":"com.quennwick.qv110","product_quantity":1\.0,"product_title":"120 Coins","product_description":"[^"]+",)"
            R"("value_to_sum":5\.0,"log_time":170998950[0-9],"num_items":1,"currency":"USD",)"
            R"("transaction_date":"2024-03-09 01:05:0[0-9]\+[0-9]{4}","extinfo":\["a2",("[^"]*",){7}null,"1920","1080"(,"[^"]*"){5}\]\}\}\})"));
    // The body that was sent contains the receipt. The log shows the same report with the receipt
    // masked.
    EXPECT_THAT(log.text, AllOf(HasSubstr(R"("payload":"***")"), Not(HasSubstr("orderId"))));
}

TEST_F(NetworkTest, ARefusedReportIsSentAgainAtTheNextStart) {
    UseBackend(fmt::format("localhost:{}", port));
    Answer(403, "no such order");
    OpenMap();
    Buy();
    AwaitLog("Schedule execution failed: 1 remaining");
    EXPECT_THAT(log.text, HasSubstr("POST request failed\nno such order"));
    // 25 and the 120 bought: the coins don't depend on the backend's answer.
    EXPECT_EQ(Coins(), 145);

    // A success without a body is enough to take the report off the queue.
    Answer(204, "");
    Launch();
    AwaitLog("Schedule execution completed: 0/1 remaining");
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(NetworkTest, NothingIsSentToAServerThatIsAbsentUntrustedOrMisnamedAndTheLogSaysWhy) {
    OpenMap();
    Buy();
    // Nothing listens at port 1. The second server is the right one but its certificate isn't
    // trusted. The third has a trusted certificate that is for another name than the one asked
    // for.
    const std::tuple<std::string, bool, const char*> cases[] = {
        {"localhost:1", true, "Couldn't connect to server"},
        {fmt::format("localhost:{}", port), false, "self-signed certificate"},
        {fmt::format("127.0.0.1:{}", port), true, "no alternative certificate subject name matches"}};
    for (const auto& [host, trusted, reason] : cases) {
        UseBackend(host, trusted);
        Launch();
        AwaitLog(fmt::format("The report did not reach https://{}/api/chargeverify/: ", host));
        EXPECT_THAT(log.text, AllOf(HasSubstr(reason), Not(HasSubstr("unreachable"))));
        EXPECT_EQ(Queued(), 1);
        // Each start is to be judged by its own lines, not by a reason left from the case before.
        log.text.clear();
    }
    // The two cases that reach the server fail in the TLS handshake, before a request is sent.
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(NetworkTest, AServerThatNeverAnswersTimesOutWhileTheGameGoesOn) {
    UseBackend(fmt::format("localhost:{}", port));
    stall = true;
    OpenMap();
    Buy();
    // The request is hanging by now, and a match can still be started and an item found: waiting
    // for the answer doesn't hold up the frames.
    StartMatch(0);
    FindOne();
    EXPECT_THAT(log.text, Not(HasSubstr("Timeout")));
    AwaitLog("Timeout expired\n" + Url("/api/chargeverify/") + " (Operation timed out");
    EXPECT_EQ(Queued(), 1);
}

TEST_F(NetworkTest, TimeAndSettingsComeFromTheWebAndABadAnswerChangesNothing) {
    WriteSettings(Json{{"caFile", certificate},
                       {"networkTimeUrl", Url("/")},
                       {"remoteSettingsUrl", Url("/settings")},
                       {"remoteSettings", {{"BotIQ", 2}, {"BotUpdateTime", 3}}}}
                      .dump());
    const auto botIq = [] { return Use<RemoteSettings>().GetFloat("BotIQ", 1); };
    // The first body would be valid, so it is the status that rules it out. The last is 2 << 20 =
    // 2,097,152 blanks, stopped by its size.
    const std::tuple<int, std::string, const char*> bad[] = {{500, R"({"BotIQ": 9})", "answered 500"},
                                                             {200, "<html>", "not a JSON object"},
                                                             {200, std::string(2 << 20, ' '), "too large"}};
    for (const auto& [badStatus, body, logged] : bad) {
        Answer(badStatus, body);
        Launch();
        AwaitLog(logged);
        EXPECT_EQ(botIq(), 2);
    }
    Answer(200, R"({"BotIQ": 0.5})");
    Launch();
    // Settings and time come by separate requests that may finish in either order, so the wait is
    // for both. 0.5 is exact as a float and can be compared with ==.
    AwaitReally([&] { return botIq() == 0.5F && Use<NetworkTime>().Now().Format("%Y") == "2050"; });
    // The answer had no BotUpdateTime. Its keys are merged into the cached ones: with the cache
    // replaced, the default of 10 would come back.
    EXPECT_EQ(Use<RemoteSettings>().GetInt("BotUpdateTime", 10), 3);

    // Offline, the cached settings stand, and after five seconds so does the device's clock.
    server->stop();
    Launch();
    EXPECT_EQ(botIq(), 0.5F);
    EXPECT_TRUE(Shows("Connecting"));
    Wait(5.1);
    EXPECT_EQ(Matchmaking::currentTime().Format("%Y"), "2024");
    EXPECT_TRUE(CanTap("accept"));
}

TEST_F(NetworkTest, ATimeServerThatFailsIsAskedAgainAfterGrowingWaitsUntilItAnswers) {
    OpenMap();
    UseTimeServer(true);
    server->stop();
    Launch();
    const auto logged = [&](const char* pattern) {
        const std::regex line(pattern);
        std::vector<std::string> found;
        // Collects the first group of every match. The dot doesn't match a line break, so "(.*)"
        // ends with its line.
        for (std::sregex_iterator match(log.text.begin(), log.text.end(), line), end; match != end; ++match)
            found.push_back(match->str(1));
        return found;
    };
    // The waits double from 2 and stop growing at 60, where 64 would be next. The seventh message
    // comes after 2 + 4 + 8 + 16 + 32 + 60 = 122 seconds of game time, which the larger step
    // brings down to a second or two.
    AwaitReally([&] { return logged("again in ([0-9]+) s").size() == 7; }, 0.5);
    EXPECT_THAT(logged("again in ([0-9]+) s"), ElementsAre("2", "4", "8", "16", "32", "60", "60"));
    EXPECT_THAT(logged("No network time: (.*)"), AllOf(SizeIs(7), Each(HasSubstr("Couldn't connect"))));
    EXPECT_TRUE(Shows("Connecting"));

    // The running game isn't started again: it has to find the server by itself at the next
    // attempt.
    Serve(port);
    AwaitReally([] { return !CloudFader::IsFadeout(); }, 0.5);
    EXPECT_FALSE(Shows("Connecting"));
    EXPECT_EQ(Matchmaking::currentTime().Format("%Y"), "2050");
}

TEST_F(NetworkTest, InAZoneBehindUtcTheLockOutAndTheWeekOutlastARunWithoutTheServer) {
    const TimeZone newYork("America/New_York");
    date = (clock.UtcNow() - 1min).Format("%a, %d %b %Y %T GMT");  // the server's clock and the machine's agree
    OpenMap();
    UseTimeServer(true);
    Launch();
    AwaitReally([] { return !CloudFader::IsFadeout(); });
    // A match that is begun and then quit starts the lock-out.
    StartMatch(0);
    Tap("settings");
    Tap("quit");
    Tap("ok");
    WaitForCurtain();
    // The minutes left in the week. A stored UTC time read as New York's would move them by about
    // 300, far beyond the tolerance of 5 below.
    const auto weekLeft = [] {
        return (Matchmaking::startTime() + WeeklyBoard::kWeek - Matchmaking::currentTime()) / 1min;
    };
    const auto before = weekLeft();

    server->stop();
    // The second run counts by the device's clock from times that the first stored by the
    // server's.
    UseTimeServer(false);
    Launch();
    WaitForCurtain();
    EXPECT_THAT(log.text, HasSubstr("Using system time"));
    EXPECT_NEAR(weekLeft(), before, 5);
    Tap("play");
    // The button to pay shows that the lock-out is still on.
    EXPECT_TRUE(CanTap("payButton"));
}

TEST_F(NetworkTest, TheClientHidesItsTokenAndReportsErrorsOfBothSides) {
    UseBackend("localhost");
    Launch();
    Network::Client client(10);
    client.SetAuthToken("sesame");
    std::string got;
    const auto onError = [&](const Network::ErrorResponse& error) { got = error.ToString(); };
    // Gives the coins of a good answer or the text of an error, whichever comes. The callbacks
    // write to got by reference, so ask returns only after one has done so.
    const auto ask = [&](const std::string& url) {
        got.clear();
        client.PostAsync<std::map<std::string, int>>(url, {}, "application/json", onError, [&](const auto& outcome) {
            if (outcome.Get()) got = std::to_string(outcome.Get()->Data.at("coins"));
        });
        AwaitReally([&] { return !got.empty(); });
        return got;
    };
    Answer(200, R"({"coins": 7})");
    EXPECT_EQ(ask(Url("/")), "7");
    EXPECT_EQ(requests.at(0).get_header_value("Authorization"), "Bearer sesame");
    EXPECT_THAT(log.text, AllOf(HasSubstr("Authorization"), Not(HasSubstr("sesame"))));
    // The status is 200, but an "error" key makes it a failure all the same. Its text is the
    // message, a line break and the details as JSON.
    Answer(200, R"({"error": "denied", "details": [1]})");
    EXPECT_EQ(ask(Url("/")), "denied\n[1]");

    got.clear();
    // No server answers here, so the error is the client's own, and it comes through the same
    // callback with "Exception" as its first line.
    client.GetAsync("https://localhost:1/", onError, [](const auto& outcome) { EXPECT_FALSE(outcome.Get()); });
    AwaitReally([&] { return !got.empty(); });
    EXPECT_THAT(got, AllOf(StartsWith("Exception\n"), HasSubstr("connect")));
}

TEST_F(GameTest, WithNoSettingsNothingReachesTheTransport) {
    // Takes the transport's place and fails the test on any request, naming its URL.
    struct Tripwire : Network::HttpTransport {
        void Send(const Network::HttpRequest& request, Completion<Network::HttpResponse>) override {
            ADD_FAILURE() << request.url;
        }
    } tripwire;
    OpenMap();
    // Has to follow OpenMap, as the transport is provided to the world that is then current.
    World::Current().Provide<Network::HttpTransport>(tripwire);
    Use<NetworkTime>().Request();
    Use<RemoteSettings>().Refresh();
    Use<Store>().Purchase("com.quennwick.qv20");
    Wait(0.1);
    Tap("buy");
    Wait(1);
    EXPECT_THAT(log.text, HasSubstr("kept until a backendHost is set"));
    // The game holds a reference to the tripwire, a local of this test, so it has to end before
    // the test returns.
    Quit();
}

}  // namespace
