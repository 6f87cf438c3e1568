#include "sandbox/services/config_service.h"

#include "network/location.h"

namespace sandbox {

ConfigService::ConfigService(Sandbox& sandbox) : Service(sandbox)
{
    document = {.offer = true,
                .app = {.android = {{"app.portal", "1.0.0"}}},
                .HotLineBank = "0235550101",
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
    // So that no link of the sandbox leads off this machine.
    web.on("pages/*", [](const WebCall& call) {
        // Everything after the first slash of the path is taken as the page's name, and it is
        // escaped because it is written into HTML.
        call.reply(
            "<!DOCTYPE html><title>Sandbox</title><p>This page of the sandbox stands in for the portal's page \"" +
            call.path.section(u'/', 1).toHtmlEscaped().toUtf8() + "\".</p>");
    });
}

QString ConfigService::pageUrl(const QString& name) const
{
    return sandbox.web.url("pages/" + name);
}

HTTPConfig ConfigService::servedDocument() const
{
    // Works on a copy, so that document keeps its empty links and they are filled in afresh each
    // time.
    HTTPConfig served = document;
    // A link that is already set is kept, and only an empty one is pointed at a sandbox page. The
    // server addresses further down are overwritten whatever document holds.
    const auto link = [this](QString& member, const QString& page) {
        if (member.isEmpty())
            member = pageUrl(page);
    };
    link(served.linkOTPAndroid, "authenticator");
    link(served.fbLiveChat, "support");
    link(served.fbGroup, "group");
    link(served.LinkFanpageBank, "bank");
    for (HTTPAppConfig& entry : served.app.android)
        link(entry.url, "update");
    served.domain = "127.0.0.1";
    served.port = sandbox.game.port();
    served.captcha = sandbox.web.url("captcha");
    served.countryConfigUrl = sandbox.web.url("countries.json");
    served.otpUrl = sandbox.web.url("otp");
    served.statUrl = sandbox.web.url("stat/");
    return served;
}

} // namespace sandbox
