/*
 * Requests the recent rounds and turns the reply into lists of marks, one map for each round,
 * which the graph nodes hand to their layout. The reply fills the title, the counts and the first
 * three graphs once. The dice lines are built separately from the stored rounds, because the
 * toggles change how they must be drawn.
 */
#include "games/taixiu/tai_xiu_graphs_view.h"

#include "engine/text_format.h"
#include "games/common/dice/dice.h"
#include "games/taixiu/tai_xiu_rules.h"
#include "ui/language_manager.h"

namespace {

// Across the graph in as many steps as it has room for rounds.
double across(qsizetype index)
{
    // The scale is fixed by maxHistory, not by the rounds received, so a short history leaves the
    // right side empty and a full one ends at exactly 1.
    return double(index) / (TaiXiuGraphs::maxHistory - 1);
}

} // namespace

void TaiXiuGraphsView::AwakeView()
{
    for (int i = 0; i < lstCheckbox.size() && i < graphDices.size(); ++i) {
        lstCheckbox[i]->setOn(true);
        // Added after setOn, so it hears only later changes. Hiding one line also alters how the
        // others share their marks, hence the full redraw.
        lstCheckbox[i]->onValueChanged.add(this, [this, i](bool isOn) {
            graphDices[i]->setVisible(isOn);
            showDiceLines();
        });
    }
    // A failed request never reaches TXMHistoryResponse, so the loading sign has to be taken away
    // here as well.
    txmHistoryApi.handlerError.add(this, [this](const ErrorMessage& error) {
        objLoading->setVisible(false);
        handleErrorMessage(txmHistoryApi.code(), txmHistoryApi.type(), error);
    });
}

void TaiXiuGraphsView::ShowGraphs()
{
    ShowDialog();
    objLoading->setVisible(true);
    txmHistoryApi.sendRequest();
}

void TaiXiuGraphsView::TXMHistoryResponse(const QList<TXMHistory>& history)
{
    objLoading->setVisible(false);
    const QList<TaiXiuGraphs::Round> rounds = TaiXiuGraphs::rounds(history);
    const auto side = [](bool isBig) { return LanguageManager::LoadKey(isBig ? "TX_BIG" : "TX_SMALL"); };
    if (rounds.isEmpty()) {
        txtTitle->setText(LanguageManager::LoadKey("TX_GRAPH_EMPTY"));
    } else {
        const TaiXiuGraphs::Round& last = rounds.last();
        txtTitle->setText(fillPlaces(LanguageManager::LoadKey("TX_GRAPH_TITLE"),
                                     {side(last.isBig), QString::number(last.sum), QString::number(last.dice[0]),
                                      QString::number(last.dice[1]), QString::number(last.dice[2])}));
    }

    QVariantList sequence, road, totals;
    int bigCount = 0;
    for (qsizetype i = 0; i < rounds.size(); ++i) {
        const TaiXiuGraphs::Round& round = rounds[i];
        // A bool adds 1 or 0, so this counts the big rounds; the small ones are the remainder.
        bigCount += round.isBig;
        sequence.append(QVariantMap{{"isBig", round.isBig}});
        road.append(
            QVariantMap{{"isBig", round.isBig}, {"value", round.sum}, {"column", round.column}, {"row", round.row}});
        totals.append(
            QVariantMap{{"isBig", round.isBig}, {"value", round.sum}, {"x", across(i)}, {"y", round.sum / 21.0}});
    }
    graphTotal->setMarks(sequence);
    graphTotalBigSmall->setMarks(road);
    graphTotalPoint->setMarks(totals);
    // Kept so that a toggle can redraw the dice without another request, and set before
    // showDiceLines, which reads it.
    m_rounds = rounds;
    showDiceLines();
    lbTai->setText(QString::number(bigCount));
    lbXiu->setText(QString::number(rounds.size() - bigCount));
}

// Dice that show the same value in a round would hide each other's marks: each draws its own slice of one mark, in
// the order of the dice, among those whose lines are shown.
void TaiXiuGraphsView::showDiceLines()
{
    // A die without a toggle in the layout counts as shown.
    const auto isShown = [this](int die) { return die >= lstCheckbox.size() || lstCheckbox[die]->isOn(); };
    QList<QVariantList> dice(dice::count);
    for (qsizetype i = 0; i < m_rounds.size(); ++i) {
        const QList<int>& values = m_rounds[i].dice;
        for (int die = 0; die < dice::count; ++die) {
            // With dice 4, 4 and 2 all shown, the first gets slice 0 of 2, the second slice 1 of 2
            // and the third slice 0 of 1. With the first die switched off, the second gets slice 0
            // of 1 and fills its whole mark.
            int slice = 0;
            int slices = 0;
            for (int other = 0; other < dice::count; ++other) {
                if (values[other] == values[die] && isShown(other)) {
                    slice += other < die;
                    ++slices;
                }
            }
            // A hidden die that matches no shown one has counted no slices; the minimum of 1 keeps
            // a zero out of the layout.
            dice[die].append(QVariantMap{{"value", values[die]},
                                         {"x", across(i)},
                                         {"y", values[die] / double(dice::faces)},
                                         {"slice", slice},
                                         {"slices", std::max(slices, 1)}});
        }
    }
    for (int die = 0; die < graphDices.size() && die < dice::count; ++die)
        graphDices[die]->setMarks(dice[die]);
}
