// The detail of one Long Ho round: both hands, the figures cheering or weeping, and every bet on each side.
#pragma once

#include "controllers/api/his.h"
#include "games/common/round_detail/round_detail_view.h"
#include "games/longho/long_ho_figure.h"

class LongHoRoundDetail : public RoundDetailView {
    Q_OBJECT
    QML_ELEMENT

public:
    // The reply has no winner; the round that was tapped knows it.
    static RoundDetail detailOf(const LHOHistory& reply, const RoundHistory& round);

protected:
    void requestDetail(const QString& roundId, int moneyType) override;

private:
    Routine playFigures(bool dragonWon);

    Ref<LongHoFigure> longAnim{this, "dragon"};
    Ref<LongHoFigure> hoAnim{this, "tiger"};
    // A new one for each request, so that an answer to an earlier one is not heard.
    std::optional<LHOHistoryDetailApi> historyApi;
};
