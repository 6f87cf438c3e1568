/*
 * Requests a game's honour list and opens the popup when the answer arrives. The loading indicator
 * goes up with the request and comes down in onHonours.
 */
#include "views/common/rankings/top_honor_view.h"

#include "network/user.h"
#include "ui/dialog_manager.h"
#include "views/common/rankings/medals.h"

namespace {

Columns<TopHonorResponse> honourColumns()
{
    using Row = TopHonorResponse;
    // The note is appended after rank, player and amount, and is not set off for the first three
    // rows.
    return medals::winners(&Row::displayName, &Row::money, medals::Others::NumberWithRibbon)
           << columns::text("note", LanguageManager::LoadKey("COLUMN_NOTE"), &Row::note, 4);
}

} // namespace

TopHonorView::TopHonorView() : table(this, "table", honourColumns()) {}

void TopHonorView::ShowTopHonorByGameId(const QString& gameId, const QString& subGameId)
{
    if (gameId.isEmpty())
        return;
    DialogManager::ShowLoading(true);
    // A new controller does not hear the answer for the game that was asked for before.
    topHonorApi.emplace(this, &TopHonorView::onHonours);
    // A logged-out player can ask too; the request then carries the default user's id.
    topHonorApi->sendRequest(loggedInUser().value_or(User()).userId, gameId, subGameId);
}

void TopHonorView::onHonours(const QList<TopHonorResponse>& rows)
{
    // Filled before the popup opens, so that the rows of an earlier game are not seen first.
    table.show(rows);
    ShowDialog();
    DialogManager::ShowLoading(false);
}
