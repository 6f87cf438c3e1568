/*
 * Ties each of the two rankings to its own API through feed(): loading sends the request, the
 * reply is cut to the row limit, and errors go to handleErrorMessage.
 */
#include "views/common/rankings/top_player_content_view.h"

#include "network/user.h"

namespace {
// These lists make a row for every item.
constexpr int maxRows = 100;
} // namespace

void TopPlayerContentView::AwakeView()
{
    feed(richest, richestApi);
    feed(levels, levelApi);
}

void TopPlayerContentView::feed(Ranking& list, TopApi& api)
{
    list.follow(api, [](const QList<TopPlayerResponse>& players) { return players.mid(0, maxRows); });
    api.handlerError.add(
        this, [this, &api](const ErrorMessage& error) { handleErrorMessage(api.code(), api.type(), error); });
    // Holds api by reference, so the object passed to feed() has to outlive this handler.
    list->OnLoadData.add(this, [&api] { api.sendRequest(loggedInUser().value_or(User()).userId); });
}
