/*
 * Builds the campaign record that the key exchange sends, either from fixed defaults or from the
 * query of a link. A deferred link's target is stored first and then parsed from the settings, so
 * a later run whose target names no channel can still use it. The result lands in the client
 * configuration, where its presence or absence decides which record the request carries.
 */
#include "session/connection/campaign.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

#include <QRegularExpression>

namespace {

const QString storedLinkKey = QStringLiteral("UTMFB");
const QString platformName = QStringLiteral("android");

struct LinkValue {
    const char* name;
    const char* settingsKey;
    QString UTMData::*member;
};

// Ties a name in the link to its settings key and its field; the utm names are stored under a
// prefixed key.
constexpr LinkValue linkValues[] = {
    {"channel", "channel", &UTMData::channel},
    {"sub_channel", "sub_channel", &UTMData::sub_channel},
    {"utm_source", "tarno_utm_source", &UTMData::utm_source},
    {"utm_campaign", "tarno_utm_campaign", &UTMData::utm_campaign},
    {"utm_medium", "tarno_utm_medium", &UTMData::utm_medium},
    {"utm_term", "tarno_utm_term", &UTMData::utm_term},
    {"utm_content", "tarno_utm_content", &UTMData::utm_content},
};

// Not QUrlQuery: the server wants names and values undecoded, and cut at a second "=".
std::optional<QMap<QString, QString>> queryOf(const QString& link)
{
    // Only the text between the first and second "?" counts. "x?channel=a&utm_term=b=c" gives
    // channel "a" and utm_term "b".
    const QStringList pieces = link.split(u'?');
    if (pieces.size() < 2)
        return std::nullopt;
    QMap<QString, QString> query;
    for (const QString& part : pieces[1].split(u'&')) {
        const QStringList pair = part.split(u'=');
        // One bad part rejects the whole link. This covers "x?" and a trailing "&" too, as both
        // leave an empty part that splits into a single piece.
        if (pair.size() < 2 || query.contains(pair[0]))
            return std::nullopt;
        query.insert(pair[0], pair[1].isEmpty() ? "" : pair[1]);
    }
    return query;
}

} // namespace

UTMData defaultCampaign()
{
    UTMData data;
    // Visits the described members and blanks just the QString ones. The channel, platform and
    // device values have to follow, or this loop would wipe them.
    boost::mp11::mp_for_each<json::detail::Members<UTMData>>([&](auto member) {
        if constexpr (std::is_same_v<decltype(data.*member.pointer), QString&>)
            data.*member.pointer = ""; // sent as empty texts, not as null
    });
    data.channel = "korvan";
    data.sub_channel = serverConfigs().SubChanel.isEmpty() ? "default" : serverConfigs().SubChanel;
    data.platform = platformName;
    data.device_id = platform().device->facts().uniqueId;
    return data;
}

std::optional<UTMData> campaignFromLink(const QString& link)
{
    LogManager::LogNormal("Parsing utmdata facebook: " + link);
    const auto query = queryOf(link);
    if (!query)
        return std::nullopt;

    // These channels stand unless the link names its own in the loop below.
    UTMData data{
        .listQuere = *query, .channel = "ostrevan", .sub_channel = serverConfigs().SubChanel, .platform = platformName};
    SettingsStore& store = SettingsStore::Instance();
    for (const auto& [name, settingsKey, member] : linkValues) {
        // The inner assignment fills the record and hands the same text to the settings. Names
        // that the link lacks leave their stored values alone.
        if (query->contains(name))
            store.setText(settingsKey, data.*member = query->value(name));
    }
    store.save();
    return data;
}

void acceptDeferredLink(QString target)
{
    if (target.isEmpty())
        return;
    SettingsStore& store = SettingsStore::Instance();
    // A plain search of the text, so "sub_channel" matches as well. A target without the word is
    // not stored, and the link kept earlier is parsed instead.
    if (target.contains(u"channel")) {
        store.setText(storedLinkKey, target.remove(QRegularExpression(R"(\s+)")));
        store.save();
    }
    // With no link ever stored, the request falls back to the default record.
    if (!store.hasKey(storedLinkKey)) {
        clientConfigs().UTMDataFacebook.reset();
        return;
    }
    // A stored link that cannot be parsed leaves the current campaign as it was and logs no
    // install event.
    if (const std::optional<UTMData> data = campaignFromLink(store.text(storedLinkKey))) {
        clientConfigs().UTMDataFacebook = data;
        platform().social->logAppEvent("App Install", 1, data->listQuere);
        LogManager::LogNormal(QString::fromUtf8(json::serialize(*data)));
    }
}
