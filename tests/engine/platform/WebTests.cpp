/*
 * Sends real requests to servers on this device and checks what comes back, what is refused and
 * what ends with its owner. Get starts the coroutine Fetch as a task and pumps until its response
 * is there, so a test reads like blocking code. The servers record what reached them, which shows
 * whether a refused request was ever sent. The last tests need no server and check address
 * handling alone.
 */
#include "support/WebTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Takes the request by value, so the coroutine's frame keeps its own copy while it waits. What
// response points to must outlive the task.
Task<> Fetch(WebRequest request, std::optional<WebResponse>* response) {
    *response = co_await Web::Get(request);
}

class WebRequests : public WebTest {
protected:
    WebResponse Get(WebRequest request) {
        std::optional<WebResponse> response;
        Start(Fetch(std::move(request), &response));
        EXPECT_TRUE(PumpUntil([&] { return response.has_value(); }));
        // Throws if the pumping gave up before a response came, which ends the test there.
        return response.value();
    }
};

TEST_F(WebRequests, CarryHeadersOutAndAnyStatusAndBodyBack) {
    // The given length keeps the zero byte and what follows it.
    const std::string body("a\0b", 3);
    server.Answer(418, body);
    const WebRequest request{server.Url("/tea?cups=2"), {{"X-Milk", "none"}}};

    for (const WebResponse& response : {Get(request), Web::GetBlocking(request)}) {
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.status, 418);
        EXPECT_EQ(response.body, body);
    }
    EXPECT_EQ(server.Requests().at(0).target, "/tea?cups=2");
    EXPECT_EQ(server.Requests().at(0).get_header_value("X-Milk"), "none");
    EXPECT_EQ(Web::RequestsInFlight(), 0);
}

TEST_F(WebRequests, GiveUpOnSilenceAndOnTooLargeABody) {
    server.NeverAnswer();
    EXPECT_THAT(Get({.url = server.Url(), .timeout = 0.2f}).error, HasSubstr("Timeout"));

    server.Answer(200, "12345");
    // The limit itself is allowed: five bytes pass at 5 and fail at 4.
    EXPECT_EQ(Get({.url = server.Url(), .maxBodySize = 5}).body, "12345");
    EXPECT_THAT(Get({.url = server.Url(), .maxBodySize = 4}).error, HasSubstr("too large"));
}

TEST_F(WebRequests, EndWithTheirOwnerAndHoldUpNeitherOthersNorQuitting) {
    LoopbackServer silent;
    silent.NeverAnswer();
    std::optional<WebResponse> never;
    std::optional<TaskOwner> caller(std::in_place);
    // This request belongs to caller and the next one to the test, so resetting caller must end
    // one and leave the other in flight.
    caller->StartTask(Fetch({.url = silent.Url(), .timeout = 60}, &never));
    Start(Fetch({.url = silent.Url(), .timeout = 60}, &never));
    ASSERT_TRUE(PumpUntil([&] { return silent.Requests().size() == 2; }));

    EXPECT_EQ(Get({server.Url()}).status, 404);
    EXPECT_EQ(Web::RequestsInFlight(), 2);

    const SystemClock real;
    const double start = real.Seconds();
    caller.reset();
    EXPECT_EQ(Web::RequestsInFlight(), 1);
    Quit();
    // Far below the timeouts of 60 seconds, so quitting did not wait for the silent server.
    EXPECT_LT(real.Seconds() - start, 5);
    EXPECT_FALSE(never);
}

TEST_F(WebRequests, RefuseOtherProtocolsForgedHeadersAndUnknownCertificates) {
    // The file really exists, so a refusal below is not merely a file that was not found.
    ASSERT_FALSE(ReplaceFile(dataFolder.Path() / "private", "private"));
    const std::string file = "file://" + (dataFolder.Path() / "private").string();
    EXPECT_TRUE(Get({file}).IsNetworkError());
    // Sent as it stands, the line break in the value would begin a second header, X-B.
    EXPECT_TRUE(Get({server.Url(), {{"X-A", "1\r\nX-B: 2"}}}).IsNetworkError());
    EXPECT_TRUE(server.Requests().empty());

    server.Handle([file](auto&, httplib::Response& response) { response.set_redirect(file); });
    EXPECT_TRUE(Get({server.Url()}).IsNetworkError());

    const LoopbackServer impostor(LoopbackServer::Protocol::HttpsWithUnknownCertificate);
    EXPECT_THAT(Get({impostor.Url()}).error, HasSubstr("certificate"));
    // The connection fails over the certificate before any request has been sent.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(WebRequests, KeepTheirAuthorizationFromAnotherHost) {
    LoopbackServer elsewhere;
    elsewhere.Answer(200, "there");
    // The first redirect stays on the same server, where the header goes along. The second leads
    // to elsewhere, where it must be gone.
    server.Handle([&](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(request.path == "/first" ? "/second" : elsewhere.Url());
    });

    EXPECT_EQ(Get({server.Url("/first"), {{"Authorization", "Bearer x"}}}).body, "there");
    EXPECT_TRUE(server.Requests().at(1).has_header("Authorization"));
    EXPECT_FALSE(elsewhere.Requests().at(0).has_header("Authorization"));
}

TEST(WebAddresses, OnlyHttpsAndThisDeviceAreConfidential) {
    for (const char* url :
         {"https://a.example", "HTTPS://a.example/", "http://127.0.0.1:80/x", "http://localhost", "http://[::1]:8/"}) {
        EXPECT_TRUE(Web::IsConfidential(url)) << url;
    }
    // The host has to be parsed, not searched for: text before @ is a user name and text after # a
    // fragment, so both of those addresses lead to a.example.
    for (const char* url : {"http://a.example", "http://127.0.0.1.a.example", "http://127.0.0.1@a.example",
                            "http://localhost.a.example", "http://a.example#@localhost", "a.example/https://", ""}) {
        EXPECT_FALSE(Web::IsConfidential(url)) << url;
    }
}

TEST(WebAddresses, EncodedTextStaysOneSegment) {
    // Encoding goes byte by byte, so é becomes two codes. Two dots alone are encoded although a
    // dot is otherwise kept, as a path would read them as one level up.
    EXPECT_EQ(PercentEncode("a-1._~/?&=# %é"), "a-1._~%2F%3F%26%3D%23%20%25%C3%A9");
    EXPECT_EQ(PercentEncode(".."), "%2E%2E");
}

} // namespace
} // namespace engine
