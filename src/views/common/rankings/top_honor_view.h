// The honour list that the game server keeps for a game. It opens once the list has arrived.
#pragma once

#include "controllers/api/top.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

class TopHonorView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    TopHonorView();

    // Does nothing for an empty game id.
    void ShowTopHonorByGameId(const QString& gameId, const QString& subGameId);

private:
    void onHonours(const QList<TopHonorResponse>& rows);

    Table<TopHonorResponse> table;
    std::optional<TopHonorApi> topHonorApi;
};
