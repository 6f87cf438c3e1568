/*
 * Shows a round's detail and steps through the strip's rounds. Opening a round or stepping to one
 * not yet cached goes through load, which locks the arrows and calls the game's requestDetail; the
 * game must answer with showDetail or detailFailed, as only these unlock them. Details that arrive
 * are cached by money type and round, and draw fills the popup from either source.
 */
#include "games/common/round_detail/round_detail_view.h"

#include "core/string_class.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

namespace {

using round_detail::BetPair;

// The four columns of one side's bet.
void addSide(Columns<BetPair>& list, const QString& side, std::optional<TXMBetSlot> BetPair::*member)
{
    using Make = std::function<Cell(const TXMBetSlot&)>;
    // Builds one column for the side that member points to, so the same four definitions serve
    // both sides. The side's name prefixes the column's, as in "firstBet" and "secondBet", which
    // keeps the two sets apart.
    const auto column = [&](const char* name, const char* title, int weight, Qt::AlignmentFlag align, Make make) {
        const auto cell = [member, make](const BetPair& pair, int) {
            // The shorter side has no bet on the later lines and gets a blank cell there.
            return (pair.*member) ? make(*(pair.*member)) : Cell();
        };
        list.append({{side + name, LanguageManager::LoadKey(title), weight, align}, cell});
    };
    column("Time", "COLUMN_TIME", 2, Qt::AlignHCenter,
           [](const TXMBetSlot& bet) { return Cell{columns::serverTime(bet.timeCreated, "dd/MM\nHH:mm")}; });
    column("Player", "COLUMN_PLAYER", 3, Qt::AlignHCenter,
           [](const TXMBetSlot& bet) { return Cell{round_detail::shortName(bet.displayName)}; });
    column("Refund", "COLUMN_REFUND", 3, Qt::AlignRight,
           [](const TXMBetSlot& bet) { return columns::moneyCell(bet.refund); });
    column("Bet", "COLUMN_BET", 3, Qt::AlignRight, [](const TXMBetSlot& bet) { return columns::moneyCell(bet.bet); });
}

Columns<BetPair> betColumns()
{
    Columns<BetPair> list;
    addSide(list, "first", &BetPair::first);
    addSide(list, "second", &BetPair::second);
    return list;
}

} // namespace

RoundDetailView::RoundDetailView() : scrollHistory(this, "bets", betColumns()) {}

void RoundDetailView::AwakeView()
{
    if (btnPrevious)
        btnPrevious->onClick.add(this, [this] { OnBtnNavigationClicked(-1); });
    if (btnNext)
        btnNext->onClick.add(this, [this] { OnBtnNavigationClicked(1); });
}

void RoundDetailView::ShowRound(const RoundDetailRequest& request)
{
    m_request = request;
    m_shownRound = request.round.roundId;
    txtRoundId->setText("#" + m_shownRound);
    ShowDialog();
    load(m_shownRound);
}

void RoundDetailView::OnBtnNavigationClicked(int places)
{
    // The strip is a QPointer, which turns null when the strip is destroyed; the arrows then do
    // nothing.
    if (!canChangePage || !m_request.strip)
        return;
    // Looked up by id at each step, because the strip may have gained or dropped rounds since the
    // popup opened. At either end there is no neighbour and the shown round stays.
    const std::optional<RoundHistory> next = round_detail::neighbour(m_request.strip->rounds(), m_shownRound, places);
    if (!next)
        return;
    m_shownRound = next->roundId;
    txtRoundId->setText("#" + m_shownRound);
    // A cached round is drawn at once, without a request and without locking the arrows.
    if (const auto cached = dictHistory.constFind({m_request.moneyType, m_shownRound}); cached != dictHistory.cend())
        draw(*cached);
    else
        load(m_shownRound);
}

void RoundDetailView::load(const QString& roundId)
{
    // Locked before the request goes out, so that an answer given within the call would still
    // leave the arrows unlocked.
    canChangePage = false;
    scrollHistory.showLoading();
    requestDetail(roundId, m_request.moneyType);
}

void RoundDetailView::showDetail(int moneyType, const std::optional<RoundDetail>& detail)
{
    canChangePage = true;
    // A reply without a usable detail leaves an empty list and is not cached, so stepping back to
    // that round asks again.
    if (!detail) {
        scrollHistory.show({});
        return;
    }
    // Stored under the reply's own round, even when another is now shown.
    dictHistory.insert({moneyType, detail->roundId}, *detail);
    // ShowRound does not wait for a pending reply, so an answer may belong to a round or money
    // type that is no longer shown.
    if (moneyType == m_request.moneyType && detail->roundId == m_shownRound)
        draw(*detail);
    else
        scrollHistory.showFailed(); // the round that was asked for did not come
}

void RoundDetailView::detailFailed()
{
    canChangePage = true;
    scrollHistory.showFailed();
}

void RoundDetailView::draw(const RoundDetail& detail)
{
    txtRoundId->setText("#" + detail.roundId);
    for (int i = 0; i < lstResultImage.size(); ++i) {
        // Pictures beyond the outcome are hidden: three dice in a layout of five pictures leave
        // two hidden.
        lstResultImage[i]->setVisible(i < detail.outcome.size());
        lstResultImage[i]->setSource(detail.outcome.value(i));
    }
    scoreFirst->setText(detail.score);
    // Both labels get the same score, but only the winning side's is visible.
    scoreFirst->setVisible(detail.firstSideWon);
    scoreSecond->setText(detail.score);
    scoreSecond->setVisible(!detail.firstSideWon);
    txtTotalBetBig->setText(StringClass::FormatFormMoney(round_detail::staked(detail.first)));
    txtTotalRefundBig->setText(StringClass::FormatFormMoney(round_detail::refunded(detail.first)));
    txtTotalBetSmall->setText(StringClass::FormatFormMoney(round_detail::staked(detail.second)));
    txtTotalRefundSmall->setText(StringClass::FormatFormMoney(round_detail::refunded(detail.second)));
    // Set apart, so that a name cannot run into its amount.
    lblBestWin->setVisible(!detail.bestName.isEmpty());
    lblBestWin->setMarkup(LanguageManager::LoadKey("ROUND_BEST_WIN"), round_detail::shortName(detail.bestName),
                          StringClass::FormatFormMoney(detail.bestWin));
    scrollHistory.show(round_detail::pairs(detail));
}
