// The detail of one Tai Xiu round: its dice, and every player's bet on big and on small.
#pragma once

#include "controllers/api/his.h"
#include "games/common/round_detail/round_detail_view.h"

class TaiXiuRoundDetail : public RoundDetailView {
    Q_OBJECT
    QML_ELEMENT

public:
    // None when the reply lacks its dice, or they are no throw.
    static std::optional<RoundDetail> detailOf(const HIS2_Response& reply);

protected:
    void requestDetail(const QString& roundId, int moneyType) override;

private:
    // A new one for each request, so that an answer to an earlier one is not heard.
    std::optional<TXMHistoryDetailApi> historyApi;
};
