/*
 * Shows a streak ranking for a chosen type and period, or the rules in its place. Tabs set
 * currentType, the picker sets currentSelectTime, and request reads both to load the table.
 * ShowTopStreak must come first, since it fills the period list that the others use.
 */
#include "games/taixiu/tai_xiu_top_streak.h"
#include "views/common/tables/columns.h"

#include "engine/clock.h"
#include "views/common/rankings/medals.h"

namespace {

// The type is held by reference and read when a cell is made, so one set of columns serves both
// lists. The referenced variable must outlive the columns.
Columns<TXM20_Response> streakColumns(const int& type)
{
    using Row = TXM20_Response;
    const auto ofType = [&type](auto ofWins, auto ofLosses) {
        return [&type, ofWins, ofLosses](const Row& row, int) {
            return type == TaiXiuTopStreak::wins ? ofWins(row) : ofLosses(row);
        };
    };
    return {
        medals::rank<Row>(),
        medals::player(&Row::displayName),
        {{"streak", LanguageManager::LoadKey("COLUMN_STREAK"), 2},
         ofType([](const Row& row) { return Cell{.text = QString::number(row.topWin), .bold = true}; },
                [](const Row& row) { return Cell{.text = QString::number(row.topLose), .bold = true}; })},
        {{"staked", LanguageManager::LoadKey("COLUMN_BET"), 3, Qt::AlignRight},
         ofType([](const Row& row) { return columns::moneyCell(row.totalBetWin); },
                [](const Row& row) { return columns::moneyCell(row.totalBetLose); })},
        {{"prize", LanguageManager::LoadKey("COLUMN_PRIZE"), 3, Qt::AlignRight},
         [](const Row& row, int) { return columns::moneyCell(row.reward); }},
    };
}

} // namespace

// Only a reference to currentType is taken here. That member is declared after table and gets its
// value later, so the columns must not read it while they are being built.
TaiXiuTopStreak::TaiXiuTopStreak() : table(this, "table", streakColumns(currentType)) {}

void TaiXiuTopStreak::AwakeView()
{
    tgDayThang->onClick.add(this, [this] {
        setType(wins);
        request();
    });
    tgDayThua->onClick.add(this, [this] {
        setType(losses);
        request();
    });
    tgTheLe->onClick.add(this, &TaiXiuTopStreak::OnBtnTheLeClicked);
    btnTimer->onClick.add(this, [this] { popupSelectTime->setVisible(!popupSelectTime->isVisible()); });
    for (int i = 0; i < lstTimer.size(); ++i)
        lstTimer[i]->onClick.add(this, [this, i] { OnTimerSelected(i); });
}

void TaiXiuTopStreak::ShowTopStreak(int type)
{
    // Built at each opening, so that a popup opened after midnight offers the new day.
    lstTimeString = TaiXiuStreaks::periods(Clock::Instance().dateTime().date());
    for (int i = 0; i < lstTimer.size(); ++i)
        lstTimer[i]->setText(lstTimeString.value(i).title);
    // Sets the type without loading; OnTimerSelected below then sends the single request of an
    // opening, with both choices in place.
    setType(type);
    ShowDialog();
    OnTimerSelected(0);
}

void TaiXiuTopStreak::setType(int type)
{
    // Any value other than wins counts as losses.
    currentType = type == wins ? wins : losses;
    (currentType == wins ? tgDayThang : tgDayThua)->setOn(true);
    StreakTitle->setText(LanguageManager::LoadKey(currentType == wins ? "TX_WIN_STREAK" : "TX_LOSE_STREAK"));
    objTheLe->setVisible(false);
    StreakTitle->setVisible(true);
    table->setVisible(true);
}

void TaiXiuTopStreak::OnTimerSelected(int index)
{
    // The clamp needs a list that is not empty. A button beyond the last period selects the last
    // one.
    currentSelectTime = std::clamp(index, 0, int(lstTimeString.size()) - 1);
    // Puts the date above the hours, as "28-12-2026" over "13h30-23h30".
    txtTimer->setText(lstTimeString.value(currentSelectTime).title.replace(u' ', u'\n'));
    popupSelectTime->setVisible(false);
    request();
}

// Leaves currentType and the period alone and loads nothing; a click on either streak tab brings
// the table back through setType.
void TaiXiuTopStreak::OnBtnTheLeClicked()
{
    tgTheLe->setOn(true);
    objTheLe->setVisible(true);
    StreakTitle->setVisible(false);
    table->setVisible(false);
    popupSelectTime->setVisible(false);
}

void TaiXiuTopStreak::request()
{
    table.load<TXMTopStreakApi>(lstTimeString.value(currentSelectTime).tag, TXMRoomId::Kim, currentType);
}
