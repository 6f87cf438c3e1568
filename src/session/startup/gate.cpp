#include "session/startup/gate.h"

#include "config/client_configs.h"
#include "core/json_object.h"
#include "core/log_manager.h"
#include "network/location.h"
#include "platform/http.h"
#include "platform/platform.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

const QString checkByPage = QStringLiteral("geo");
const QString countryOfPageCheck = QStringLiteral("tw");

Future<HttpResponse> ask(const QString& root, const QString& path)
{
    return Http::get((root.endsWith(u'/') ? root.chopped(1) : root) + path);
}

template <class Record>
std::optional<Record> recordIn(const HttpResponse& reply, const QString& logLabel)
{
    if (!reply.ok())
        return std::nullopt;
    LogManager::LogNormal(logLabel + QString::fromUtf8(reply.body));
    return json::parseObject<Record>(reply.body);
}

// Null unless the reply holds an IP address, as it goes into a path.
QString addressIn(const HttpResponse& reply)
{
    const QHostAddress address(recordIn<IPConfig>(reply, "CheckIP: ").value_or(IPConfig()).ip);
    return address.isNull() || !address.scopeId().isEmpty() ? QString() : address.toString();
}

Verdict judgeLocation(const HttpResponse& reply)
{
    const auto location = recordIn<LocationConfig>(reply, "CheckLocation: ");
    const QString country = location ? location->countryCode.toLower() : QString();
    if (country.isEmpty())
        return Verdict::LookupFailed;
    if (!clientConfigs().GConfig.alc.contains(country))
        return Verdict::RegionRefused;
    clientConfigs().CountryCode = country;
    return Verdict::Portal;
}

Verdict judgePage(const HttpResponse& reply)
{
    if (!reply.ok())
        return Verdict::LookupFailed;
    const QString page = QString::fromUtf8(reply.body).remove(QRegularExpression(R"(\s+)"));
    LogManager::LogNormal("CheckLocation: " + page);
    const auto hasRow = [&](const QString& country) {
        return page.toLower().contains(QRegularExpression("<tr><td>countrycode</td><td>" + country + "</td></tr>"));
    };
    if (hasRow(countryOfPageCheck))
        return Verdict::Portal;
    return hasRow("[a-z]{2}") ? Verdict::RegionRefused : Verdict::LookupFailed;
}

} // namespace

Routine Gate::checkCountry()
{
    const AppSettings& settings = appSettings();
    const Future<HttpResponse> lookup = ask(settings.ipLookupUrl, "/?format=json");
    const HttpResponse reply = co_await lookup;
    const QString address = addressIn(reply);
    if (address.isEmpty()) {
        m_verdict = reply.ok() ? Verdict::LookupFailed : Verdict::NoAddressLookup;
    } else if (clientConfigs().GConfig.verifyLC == checkByPage) {
        const Future<HttpResponse> page = ask(settings.geoPageUrl, "/en/");
        m_verdict = judgePage(co_await page);
    } else {
        const Future<HttpResponse> location = ask(settings.geoServiceUrl, "/json/" + address);
        m_verdict = judgeLocation(co_await location);
    }
}

Routine Gate::run()
{
    if (!platform().device->isNetworkReachable()) {
        m_verdict = Verdict::NoNetwork;
        co_return;
    }
    LogManager::LogNormal("Get Global Config: " + appSettings().globalConfig);
    const HttpResponse reply = co_await Http::get(appSettings().globalConfig);
    const std::optional<GConfig> config = recordIn<GConfig>(reply, "Global Config: ");
    if (!config) {
        m_verdict = Verdict::NoConfiguration;
        co_return;
    }
    clientConfigs().GConfig = *config;
    if (config->verifyLC.isEmpty())
        m_verdict = Verdict::Portal;
    else
        co_await checkCountry();
}
