/*
 * Answers the "mis" requests and keeps players' progress in memory by user id. A claim first
 * rebuilds the player's current view with checkInOf(), dailyOf() or lifeOf() and is checked
 * against it; then it is noted and paid, and the reply goes out before the Ledger's push. Plays
 * are not counted here but read from the PlayLog under "TXM". Days are UTC dates of the sandbox's
 * clock, so points and their claims start afresh when that date changes.
 */
#include "sandbox/services/mission_service.h"

#include "core/string_class.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/play_log.h"

namespace sandbox {
namespace {

constexpr int runLength = 7;
constexpr int notYet = 5;
constexpr int claimedBefore = 6;

// Takes an index from 0 to 6, while the day shown is one higher: index 3 is day 4 and brings
// 40'000 money and 4'000 money_k. A kim_bonus of -1 stands for no bonus, so it must not be added
// to a sum as it is.
DailyMissionItemData rewardOfDay(int index)
{
    DailyMissionItemData day{.money = 10'000 * (index + 1), .kim_bonus = -1, .day = index + 1};
    if (index == 3 || index == 6)
        day.money_k = 1'000 * (index + 1);
    if (index == 2)
        day.exp = 20;
    if (index == 6)
        day.kim_bonus = 5'000;
    day.description = index == 6 ? "The seventh day doubles the luck." : "Come back tomorrow for more.";
    return day;
}

// The point value is also the key by which a claim is looked up and remembered, so no two
// thresholds may share one.
struct Threshold {
    int point;
    QList<Gift> gifts;
};
const QList<Threshold> thresholds{
    {20, {{.type = GiftType::Money, .value = 5'000}}},
    {50, {{.type = GiftType::Money, .value = 15'000}, {.type = GiftType::Exp, .value = 10, .description = "EXP"}}},
    {100,
     {{.type = GiftType::Money, .value = 40'000},
      {.type = GiftType::MoneyK, .value = 2'000},
      {.type = GiftType::Percent, .value = 5, .description = "Next top-up bonus"}}},
};
// Equals both the last threshold and the sum of the points in dailyOf(): 30 + 30 + 20 + 10 + 10.
// Change them together.
constexpr int maxPoint = 100;

// lifeOf() measures id 2 by days checked in and every other id by plays, so a new kind of goal
// needs its own case there.
struct LifeGoal {
    int id;
    QString description;
    int target;
    QList<GiftItem> gifts;
};

} // namespace

MissionService::MissionService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<DailyBaoDanhMissionRequest>(
        "mis", 0, [this](const Call& call, Account& account, const auto&) { call.reply(checkInOf(account)); });
    sandbox.game.onPlayer<DailyBaoDanhMissionRequest>(
        "mis", 1, [this](const Call& call, Account& account, const auto&) { checkIn(call, account); });
    sandbox.game.onPlayer<DailyMissionInfoRequest>(
        "mis", 2, [this](const Call& call, Account& account, const auto&) { call.reply(dailyOf(account)); });
    sandbox.game.onPlayer<DailyMissionInfoRequest>(
        "mis", 3, [this](const Call& call, Account& account, const auto&) { call.reply(lifeOf(account)); });
    sandbox.game.onPlayer<MIS4_Request>("mis", 4, [this](const Call& call, Account& account, const MIS4_Request& r) {
        if (r.type != FacebookAction::Share && r.type != FacebookAction::Invite)
            return call.fail(GameServer::refused, "Unknown action");
        // Both branches are lvalues, so the stored counter itself goes up. Repeated reports keep
        // counting, but dailyOf() caps them at the mission's total of 1.
        ++(r.type == FacebookAction::Share ? dayOf(account).shares : dayOf(account).invitations);
        call.reply(OkResponse{true});
    });
    sandbox.game.onPlayer<LifeMissionConfirmRequest>("mis", 5, std::bind_front(&MissionService::claimLife, this));
    sandbox.game.onPlayer<DaillyMissionRequest>("mis", 6, std::bind_front(&MissionService::claimPoints, this));
}

QDate MissionService::today() const
{
    return QDateTime::fromSecsSinceEpoch(sandbox.time.unixTime(), Qt::UTC).date();
}

// Not a pure read: it resets a broken or finished run before describing it. With a last check-in
// on the 1st, the run goes on when asked on the 2nd and starts again at 0 on the 3rd.
DailyBaoDanhMission MissionService::checkInOf(const Account& account)
{
    CheckIn& state = m_checkIns[account.user.userId];
    // A missed day, or a finished run, starts a new run.
    const bool isBroken = state.lastDay.isValid() && state.lastDay.daysTo(today()) > 1;
    // A full run stays on show for the rest of its seventh day and is cleared from the next day
    // on.
    const bool isFinished = state.activeDay >= runLength && state.lastDay != today();
    if (isBroken || isFinished)
        state.activeDay = 0;
    DailyBaoDanhMission mission{.active_day = state.activeDay};
    for (int i = 0; i < runLength; ++i) {
        DailyMissionItemData day = rewardOfDay(i);
        day.active = i < state.activeDay ? 1 : 0;
        mission.data.append(day);
    }
    return mission;
}

void MissionService::checkIn(const Call& call, Account& account)
{
    // Must come before activeDay is used, as it may set it back to 0. Afterwards activeDay can be
    // 7 only if the last check-in was today, which is refused below, so the index into the seven
    // days stays within 0 to 6.
    const DailyBaoDanhMission before = checkInOf(account);
    CheckIn& state = m_checkIns[account.user.userId];
    if (state.lastDay == today())
        return call.fail(claimedBefore, "You have checked in today already");
    const DailyMissionItemData day = before.data.value(state.activeDay);
    Ledger& ledger = sandbox.service<Ledger>();
    const QString note = "Day " + QString::number(day.day);
    // The max() turns the -1 of a day without a bonus into 0. Day 7 pays 70'000 + 5'000 = 75'000
    // here.
    ledger.move(account, MoneyType::Main, day.money + std::max<qint64>(day.kim_bonus, 0), "Check-in", note);
    ledger.move(account, MoneyType::Second, day.money_k, "Check-in", note);
    ++state.activeDay;
    state.lastDay = today();
    // Counts check-ins over all runs and is not reset with activeDay, so a missed day does not set
    // back life mission 2.
    ++m_daysCheckedIn[account.user.userId];
    call.reply(
        DailyMissionBaoDanhResponse{"You checked in for day " + QString::number(day.day) + ".", checkInOf(account)});
    ledger.push(account);
}

// Counts plays, not distinct rounds, and takes their day in UTC to match today(). The log keeps a
// limited number of plays per player, which also limits this count.
int MissionService::playsToday(const Account& account, bool winsOnly) const
{
    int count = 0;
    for (const PlayLog::OwnPlay& own : sandbox.service<PlayLog>().playsOf(account.user.userId, "TXM")) {
        const QDate day = QDateTime::fromSecsSinceEpoch(own.round.time, Qt::UTC).date();
        if (day == today() && (!winsOnly || own.play.win > 0))
            ++count;
    }
    return count;
}

DailyMissionInfoResponse MissionService::dailyOf(const Account& account)
{
    const Day& day = dayOf(account);
    DailyMissionInfoResponse info{.maxPoint = maxPoint};
    // Points are all or nothing: 9 of 10 rounds add 0, 10 add 30. Progress is capped for display,
    // so 14 rounds show as 10 of 10.
    const auto add = [&info](const QString& name, int point, int num, int total) {
        info.missions.append({name, point, std::min(num, total), total});
        if (num >= total)
            info.currentPoint += point;
    };
    add("Chơi 10 ván Tài Xỉu", 30, playsToday(account, false), 10);
    add("Thắng 3 ván Tài Xỉu", 30, playsToday(account, true), 3);
    add("Nạp tiền trong ngày", 20, 0, 1);
    add("Share the game", 10, day.shares, 1);
    add("Mời bạn bè chơi", 10, day.invitations, 1);
    for (const Threshold& threshold : thresholds) {
        // Open means reached and not yet claimed. The row carries the opposite, so a claimed
        // threshold and one out of reach have the same flag. This loop needs the final
        // currentPoint and so must follow all add() calls.
        const bool isOpen = info.currentPoint >= threshold.point && !day.claimedPoints.contains(threshold.point);
        info.points.append({threshold.gifts, threshold.point, !isOpen, {}});
    }
    return info;
}

void MissionService::claimPoints(const Call& call, Account& account, const DaillyMissionRequest& request)
{
    const DailyMissionInfoResponse info = dailyOf(account);
    const auto threshold = std::ranges::find(thresholds, request.point, &Threshold::point);
    if (threshold == thresholds.end())
        return call.fail(GameServer::refused, "There is no such reward");
    // Checked before the points, so that a repeated claim is answered as claimed whatever the
    // total is.
    if (dayOf(account).claimedPoints.contains(request.point))
        return call.fail(claimedBefore, "You have claimed this reward today already");
    if (info.currentPoint < request.point)
        return call.fail(notYet, "Collect " + QString::number(request.point) + " points first");
    // Noted before dailyOf() is called again for the reply, which thus shows the threshold as
    // closed.
    dayOf(account).claimedPoints.insert(request.point);
    Ledger& ledger = sandbox.service<Ledger>();
    ledger.pay(account, threshold->gifts, "Missions", QString::number(request.point) + " points");
    call.reply(DailyMissionResponse{"You received the reward of " + QString::number(request.point) + " points.",
                                    dailyOf(account)});
    ledger.push(account);
}

QList<LifeMissionDataItem> MissionService::lifeOf(const Account& account)
{
    // The log keeps at most 100 plays per player and game, just enough for goal 3 with its target
    // of 100. A smaller limit there would put that goal out of reach.
    const int rounds = int(sandbox.service<PlayLog>().playsOf(account.user.userId, "TXM").size());
    const QList<LifeGoal> goals{
        {1, "Chơi 5 ván Tài Xỉu", 5, {{20'000, LifeMissionDataItem::MONEY, "20.000 to start with"}}},
        {2,
         "Điểm danh 2 ngày",
         2,
         {{10'000, LifeMissionDataItem::MONEY, "For coming back"},
          {1'000, LifeMissionDataItem::MONEYK, "A gem bonus"}}},
        {3,
         "Chơi 100 ván Tài Xỉu",
         100,
         {{100'000, LifeMissionDataItem::MONEY, "A hundred rounds"}, {5'000, LifeMissionDataItem::BONUS, "A bonus"}}},
    };
    const QSet<int>& claimed = m_claimedLife[account.user.userId];
    QList<LifeMissionDataItem> items;
    for (const LifeGoal& goal : goals) {
        const int progress = goal.id == 2 ? m_daysCheckedIn.value(account.user.userId) : rounds;
        const bool isDone = progress >= goal.target;
        const bool isClaimed = claimed.contains(goal.id);
        items.append({goal.id, goal.description, std::min(progress, goal.target), goal.target, isClaimed,
                      isDone && !isClaimed, goal.gifts});
    }
    return items;
}

void MissionService::claimLife(const Call& call, Account& account, const LifeMissionConfirmRequest& request)
{
    const QList<LifeMissionDataItem> items = lifeOf(account);
    const auto item = std::ranges::find(items, request.id, &LifeMissionDataItem::id);
    if (item == items.end())
        return call.fail(GameServer::refused, "There is no such mission");
    // Must precede the check of active, which is false for a claimed mission too and would have it
    // answered as unfinished.
    if (item->status)
        return call.fail(claimedBefore, "You have claimed this mission already");
    if (!item->active)
        return call.fail(notYet, "Finish the mission first");
    m_claimedLife[account.user.userId].insert(item->id);
    Ledger& ledger = sandbox.service<Ledger>();
    // Every gift type but MONEYK goes to the main balance, BONUS included: mission 3 moves 100'000
    // and then 5'000 there.
    for (const GiftItem& gift : item->gifts)
        ledger.move(account, gift.type == LifeMissionDataItem::MONEYK ? MoneyType::Second : MoneyType::Main, gift.value,
                    "Missions", item->description);
    call.reply(
        LifeMissionConfirmResponse{"You received the reward of \"" + item->description + "\".", item->id, false});
    ledger.push(account);
}

} // namespace sandbox
