#include "sandbox/services/config_service.h"

#include "network/location.h"

namespace sandbox {

ConfigService::ConfigService(Sandbox& sandbox) : Service(sandbox)
{
    document = {.linkOTPAndroid = "https://example.com/authenticator",
                .fbLiveChat = "https://example.com/support",
                .fbGroup = "https://example.com/group",
                .offer = true,
                .app = {.android = {{"app.portal", "1.0.0", "https://example.com/update"}}},
                .HotLineBank = "0235550101",
                .LinkFanpageBank = "https://example.com/bank",
                .smsFee = 1000,
                .minCashIn = 50'000,
                .minCashInText = "50.000"};

    WebServer& web = sandbox.web;
    web.on("global.json", [this](const WebCall& call) { call.replyRecord(global); });
    web.on("config.json", [this](const WebCall& call) { call.replyRecord(servedDocument()); });
    web.on("ip/", [this](const WebCall& call) { call.replyRecord(IPConfig{address}); });
    web.on("geo/json/*", [this](const WebCall& call) { call.replyRecord(LocationConfig{country}); });
    web.on("geo/en/", [this](const WebCall& call) {
        call.reply("<table>\n<tr>\n  <td>Country Code</td> <td>" + country.toUtf8() + "</td>\n</tr>\n</table>");
    });
}

HTTPConfig ConfigService::servedDocument() const
{
    HTTPConfig served = document;
    served.domain = "127.0.0.1";
    served.port = sandbox.game.port();
    served.captcha = sandbox.web.url("captcha");
    served.countryConfigUrl = sandbox.web.url("countries.json");
    served.otpUrl = sandbox.web.url("otp");
    served.statUrl = sandbox.web.url("stat/");
    return served;
}

} // namespace sandbox
