#include "views/common/tables/statistics_address.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "network/user.h"

namespace {

QString playerId()
{
    return loggedInUser() ? loggedInUser()->userId : QString();
}

} // namespace

QString webToken()
{
    return StringClass::md5Hex(serverConfigs().TOKEN_PREFIX + playerId());
}

QString statisticsAddress(const QString& pattern, GameKey game, int page)
{
    const std::pair<QString, QString> parameters[] = {
        {"user_id", playerId()},
        {"game_id", GameHelper::GetGameId(game.game)},
        {"sub", QString::number(game.index)},
        {"subgameid", QString::number(game.index)},
        {"page", QString::number(page)},
    };
    QString address = QString(pattern).replace("{token}", "?token=" + webToken());
    for (const auto& [name, value] : parameters)
        address.replace(u'{' + name + u'}', u'&' + name + u'=' + QUrl::toPercentEncoding(value));
    return serverConfigs().APIDomain + address;
}
