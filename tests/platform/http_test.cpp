/*
 * Runs HTTP requests against the sandbox's web server and checks that each ends in an answer, be
 * it a body or an error, within its limits of time and size.
 */
#include "platform/http.h"
#include "support/client_test.h"

namespace {

using sandbox::WebCall;

struct HttpRequests : ClientTest {
    // Waits up to 60 seconds of the test clock. A request that never ends gives an empty response,
    // besides the failure that waitUntil adds.
    HttpResponse fetch(const QString& url, const HttpOptions& options = {})
    {
        const Future<HttpResponse> response = Http::get(url, options);
        return waitUntil([&] { return response.isReady(); }, 60) ? response.value() : HttpResponse();
    }
};

TEST_F(HttpRequests, AlwaysGetAnAnswerAndNameNoAddress)
{
    openClient();
    sandbox.web.on("fine", [](const WebCall& call) { call.reply("hello"); });
    sandbox.web.on("silent", [](const WebCall&) {});
    sandbox.web.on("large", [](const WebCall& call) { call.reply(QByteArray(2000, 'x')); });
    // Promises 100 bytes, sends 4 and hangs up, so a partial body must not pass for a whole one.
    sandbox.web.on("cut", [](const WebCall& call) {
        call.beginReply(100);
        call.sendPart("half");
        call.cut();
    });

    EXPECT_EQ(fetch(sandbox.web.url("fine")).body, "hello");
    // The exact match also proves that the address and its token stay out of the error.
    EXPECT_EQ(fetch(sandbox.web.url("missing?token=abc")).error, "HTTP 404");
    EXPECT_EQ(fetch(sandbox.web.url("silent"), {.timeout = 2}).error, "Timed out");
    EXPECT_EQ(fetch(sandbox.web.url("large"), {.maxBytes = 1000}).error, "Too large");
    EXPECT_FALSE(fetch(sandbox.web.url("cut")).ok());
    EXPECT_FALSE(fetch("file:///etc/hostname").ok());
}

} // namespace
