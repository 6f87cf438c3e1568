/*
 * Translates the server's codes into games and passes them to the downloads' marks. Beginning and
 * ending touch just the games named, while replacing swaps the whole list in the server
 * configuration.
 */
#include "session/connection/maintenance.h"

#include "config/server_configs.h"
#include "hub/game_downloads.h"

namespace maintenance {
namespace {

QList<GameEnum> gamesOf(const QStringList& gameIds)
{
    QList<GameEnum> games;
    for (const QString& code : gameIds) {
        if (const std::optional<GameEnum> game = GameHelper::GetGameEnumFromId(code))
            games.append(*game);
    }
    return games;
}

void mark(const QList<GameEnum>& games, bool isUnderMaintenance)
{
    for (const GameEnum game : games)
        GameDownloads::SetGameMaintenance(game, isUnderMaintenance);
}

} // namespace

void begin(const QStringList& gameIds)
{
    mark(gamesOf(gameIds), true);
}

void end(const QStringList& gameIds)
{
    mark(gamesOf(gameIds), false);
}

void replace(const QStringList& gameIds)
{
    // The list goes in before the update, which is handed no games of its own.
    serverConfigs().ListGameMaintenance = gamesOf(gameIds);
    GameDownloads::UpdateGameMaintenance();
}

} // namespace maintenance
