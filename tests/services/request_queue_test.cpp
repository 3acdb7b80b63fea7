/*
 * Drives the queue that keeps unsent requests in a file, and checks what it sends, saves and logs.
 * Open writes the stored file and builds the queue on it; the queue hands each text to a callback
 * that notes it in sent and keeps its completion in open; Reply answers that request so that the
 * replay moves on. The last test instead starts the whole game on a prepared charges file.
 */
#include "services/network/request_scheduler.h"
#include "support/game_test.h"

using namespace testing;
using namespace Larkspan;

namespace {

class RequestQueueTest : public GameTest {
protected:
    RequestQueueTest() { OpenMap(); }

    // "broken" cannot be built. Every other request stays open until the test answers it.
    void Open(const std::string& stored) {
        // The queue takes in its file when it is built, so the file has to be in place first.
        platform::ReplaceFile(folder.Path() / "queue", stored);
        log.text.clear();
        queue.emplace("queue", [this](const std::string& text, Completion<bool> done) {
            sent.push_back(text);
            if (text == "broken") throw std::runtime_error("cannot be built");
            open = std::move(done);
        });
    }

    void Reply(bool accepted) {
        Wait(0.1);
        // open is emptied before the call, because the replay may store the next request there as
        // a result of it.
        std::exchange(open, nullptr)(accepted);
        Wait(0.1);
    }

    std::vector<std::string> sent;
    Completion<bool> open;
    std::optional<Network::RequestQueue> queue;
};

TEST_F(RequestQueueTest, NeitherARefusalNorABrokenItemStopsTheReplay) {
    Open(R"({"contents": ["a", "broken", "b", "a"]})");
    queue->Execute();
    // Three answers serve four items, since broken never leaves a request open. Both a's are
    // accepted and go, while broken and b stay: 3 of 4 remain after the first answer, 2 of 4 at
    // the end.
    for (const bool accepted : {true, false, true}) Reply(accepted);
    EXPECT_EQ(DataFile("queue"), R"({"contents":["broken","b"]})");
    EXPECT_EQ(log.text,
              "Schedule execution started...\ncannot be built\nSchedule execution failed: 3/4 remaining\n"
              "Schedule execution failed: 3/4 remaining\nSchedule execution completed: 2/4 remaining\n");
}

TEST_F(RequestQueueTest, AnItemScheduledDuringAReplayIsSavedAtOnceAndSentOnceInItsTurn) {
    Open(R"({"contents": ["old1", "old2"]})");
    queue->Execute();
    // old1 is still unanswered here, so the new item is saved but not yet sent.
    queue->Schedule("new");
    EXPECT_EQ(DataFile("queue"), R"({"contents":["old1","old2","new"]})");
    EXPECT_THAT(sent, ElementsAre("old1"));
    for (int i = 0; i < 3; ++i) Reply(true);
    EXPECT_THAT(sent, ElementsAre("old1", "old2", "new"));
    EXPECT_EQ(DataFile("queue"), R"({"contents":[]})");
}

TEST_F(RequestQueueTest, AnUnreadableFileIsSetAsideAndAnEmptyOneIsNot) {
    // The first three hold no contents and count as empty. Only the last two are set aside, which
    // is why their copies bear the numbers 1 and 2.
    for (const char* stored : {"null", "{}", R"({"contents":null})", R"({"contents":["a)", R"({"contents":[1]})"}) {
        Open(stored);
        EXPECT_EQ(DataFile("queue"), R"({"contents":[]})") << stored;
    }
    EXPECT_EQ(DataFile("queue.damaged-1"), R"({"contents":["a)");
    EXPECT_EQ(DataFile("queue.damaged-2"), R"({"contents":[1]})");
}

// A crash left them held: one that the file has already is not taken in twice.
TEST_F(RequestQueueTest, HeldTextsAreTakenInOnceAndLetGoWhenTheFileHasThem) {
    Prefs().Set("held:queue", R"(["a", "b"])");
    Open(R"({"contents": ["a"]})");
    EXPECT_EQ(DataFile("queue"), R"({"contents":["a","b"]})");
    EXPECT_FALSE(Prefs().Has("held:queue"));
}

// The parser's own message would quote the damaged text, receipts and all.
TEST_F(RequestQueueTest, ADamagedFileIsNotQuotedInTheLog) {
    Open(R"({"contents":["{\"receipt\":\"s3cret)");
    EXPECT_THAT(log.text, AllOf(HasSubstr("set aside"), Not(HasSubstr("s3cret"))));
    EXPECT_THAT(DataFile("queue.damaged-1"), HasSubstr("s3cret"));
}

// Without a backend host the log says so once, not once for each report.
TEST_F(GameTest, APurchaseWhoseReceiptCannotBeReadDoesNotHoldUpTheOthers) {
    Product bad, good;
    bad.receipt = R"({"Store": "s", "TransactionID": "t"})";
    good.receipt = R"({"Store": "s", "TransactionID": "t", "Payload": "p"})";
    // Without a host none of the three can be sent, so all stay queued, the unreadable one and the
    // one with no Payload included.
    platform::ReplaceFile(folder.Path() / "charges.sch",
                          Json{{"contents", {"?", bad.ToJsonText(), good.ToJsonText()}}}.dump());
    Launch();
    Wait(1);
    EXPECT_THAT(log.text, AllOf(HasSubstr("has no Payload"), HasSubstr("completed: 3/3"), Not(HasSubstr("https:"))));
    const std::string notice = "kept until a backendHost is set";
    const size_t first = log.text.find(notice);
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(log.text.find(notice, first + 1), std::string::npos);
}

}  // namespace
