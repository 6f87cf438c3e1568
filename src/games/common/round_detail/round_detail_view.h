// The detail of one round of a two-sided game: its result, every bet on each side, and arrows through the strip.
// A game derives from it to ask its own service, and answers with showDetail or detailFailed.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "games/common/round_detail/round_detail.h"
#include "games/common/round_detail_request.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/tables/table.h"

class RoundDetailView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    RoundDetailView();

    // Asks for the round again, even when it has been seen.
    void ShowRound(const RoundDetailRequest& request);
    // Steps that many rounds through the strip: to older rounds when negative. Nothing while a detail is on its way.
    void OnBtnNavigationClicked(int places);

protected:
    void AwakeView() override;

    virtual void requestDetail(const QString& /*roundId*/, int /*moneyType*/) {}
    const RoundDetailRequest& request() const { return m_request; }
    // The reply to the last request; none for one that lacks its result or a side.
    void showDetail(int moneyType, const std::optional<RoundDetail>& detail);
    void detailFailed();

private:
    void load(const QString& roundId);
    void draw(const RoundDetail& detail);

    Ref<Label> txtRoundId{this, "roundTitle"};
    Refs<Picture> lstResultImage{this, "outcome"};
    Ref<Label> scoreFirst{this, "firstScore"};
    Ref<Label> scoreSecond{this, "secondScore"};
    Ref<Label> txtTotalBetBig{this, "firstStaked"};
    Ref<Label> txtTotalRefundBig{this, "firstRefunded"};
    Ref<Label> txtTotalBetSmall{this, "secondStaked"};
    Ref<Label> txtTotalRefundSmall{this, "secondRefunded"};
    Ref<Label> lblBestWin{this, "bestWin"};
    // A game whose detail does not step leaves them out.
    OptionalRef<UIButton> btnPrevious{this, "previousRound"};
    OptionalRef<UIButton> btnNext{this, "nextRound"};
    Table<round_detail::BetPair> scrollHistory;

    RoundDetailRequest m_request;
    QString m_shownRound;
    bool canChangePage = true;
    // By money type and round.
    QHash<std::pair<int, QString>, RoundDetail> dictHistory;
};
