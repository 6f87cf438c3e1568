// Service "mis": the seven-day check-in by the sandbox's date, the day's point missions counted from what was played,
// the life missions, and the reports of shares and invitations. Each reward is paid once.
#pragma once

#include "network/mis.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class MissionService : public Service {
public:
    explicit MissionService(Sandbox& sandbox);

    QDate today() const;
    // What a player's day is worth so far.
    DailyMissionInfoResponse dailyOf(const Account& account);

private:
    struct CheckIn {
        int activeDay = 0;
        QDate lastDay;
    };
    struct Day {
        QSet<int> claimedPoints;
        int shares = 0;
        int invitations = 0;
    };

    DailyBaoDanhMission checkInOf(const Account& account);
    void checkIn(const Call& call, Account& account);
    void claimPoints(const Call& call, Account& account, const DaillyMissionRequest& request);
    QList<LifeMissionDataItem> lifeOf(const Account& account);
    void claimLife(const Call& call, Account& account, const LifeMissionConfirmRequest& request);
    Day& dayOf(const Account& account) { return m_days[{account.user.userId, today()}]; }
    int playsToday(const Account& account, bool winsOnly) const;

    QHash<QString, CheckIn> m_checkIns;
    std::map<std::pair<QString, QDate>, Day> m_days;
    QHash<QString, QSet<int>> m_claimedLife;
    QHash<QString, int> m_daysCheckedIn;
};

} // namespace sandbox
