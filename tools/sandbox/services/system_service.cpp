/*
 * Turns three web calls into pushes to the game's clients. Starting and ending maintenance also
 * edit the list of stopped games inside the reply that KeyExchangeService holds, so the state
 * outlasts the push, while an announced text is pushed once and not kept.
 */
#include "sandbox/services/system_service.h"

#include "network/sys.h"
#include "sandbox/services/key_exchange_service.h"

namespace sandbox {
namespace {

QStringList gamesIn(const WebCall& call)
{
    // Empty parts are dropped, so a missing parameter gives an empty list and "txm,,pkm" gives two
    // ids.
    return call.parameter("games").split(u',', Qt::SkipEmptyParts);
}

} // namespace

SystemService::SystemService(Sandbox& sandbox) : Service(sandbox)
{
    WebServer& web = sandbox.web;
    web.on("system/maintenance", [this](const WebCall& call) {
        beginMaintenance(gamesIn(call), call.parameter("message"));
        call.reply("{}");
    });
    web.on("system/maintenance-end", [this](const WebCall& call) {
        endMaintenance(gamesIn(call));
        call.reply("{}");
    });
    web.on("system/message", [this](const WebCall& call) {
        announce(call.parameter("text"));
        call.reply("{}");
    });
}

void SystemService::beginMaintenance(const QStringList& gameIds, const QString& message)
{
    QList<QString>& stopped = sandbox.service<KeyExchangeService>().reply.stopGameIds;
    for (const QString& game : gameIds) {
        // Ignoring case keeps "TXM" from being listed beside "txm"; repeating a call adds nothing.
        if (!stopped.contains(game, Qt::CaseInsensitive))
            stopped.append(game);
    }
    sandbox.game.push("sys", maintenanceType, SYS10_Response{.gameIds = gameIds, .message = message});
}

void SystemService::endMaintenance(const QStringList& gameIds)
{
    QList<QString>& stopped = sandbox.service<KeyExchangeService>().reply.stopGameIds;
    // Matches without case, as when adding; an id that is not listed is passed over.
    for (const QString& game : gameIds)
        stopped.removeIf([&](const QString& each) { return each.compare(game, Qt::CaseInsensitive) == 0; });
    sandbox.game.push("sys", maintenanceEndType, SYS11_Response{.gameIds = gameIds});
}

void SystemService::announce(const QString& message)
{
    sandbox.game.push("sys", messageType, ServerMessage{message});
}

} // namespace sandbox
