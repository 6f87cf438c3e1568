// Service "mis": missions and their gifts.
#pragma once

#include "network/common.h"

// The kinds of a reward line.
namespace GiftType {
constexpr int Money = 0;
constexpr int MoneyK = 1;
constexpr int Exp = 2;
constexpr int Percent = 3;
constexpr int PhoneCard = 14;
} // namespace GiftType

// One line of a reward.
struct Gift {
    int type{};
    int value{};
    QString description;
    // Of a phone card.
    QString cardType;
    QString cardSerial;
    QString cardPin;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (type, value, description, cardType, cardSerial, cardPin))

struct GiftObject {
    int type{};
    int value{};
};
BOOST_DESCRIBE_STRUCT(GiftObject, (), (type, value))

struct GiftPush {
    QString message;
    QList<GiftObject> gift;
};
BOOST_DESCRIBE_STRUCT(GiftPush, (), (message, gift))

struct DailyBaoDanhMissionRequest {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(DailyBaoDanhMissionRequest, (), (userId))

using DailyMissionInfoRequest = DailyBaoDanhMissionRequest;

struct MIS4_Request {
    int type{}; // FacebookAction
};
BOOST_DESCRIBE_STRUCT(MIS4_Request, (), (type))

namespace FacebookAction {
constexpr int Share = 0;
constexpr int Invite = 1;
} // namespace FacebookAction

struct LifeMissionConfirmRequest {
    int id{};
    QString userId;
};
BOOST_DESCRIBE_STRUCT(LifeMissionConfirmRequest, (), (id, userId))

struct DaillyMissionRequest {
    QString userId;
    int point{}; // the threshold whose reward is claimed
};
BOOST_DESCRIBE_STRUCT(DaillyMissionRequest, (), (userId, point))

// One day of the seven-day check-in.
struct DailyMissionItemData {
    qint64 money{};
    qint64 money_k{};   // 0 is none
    qint64 kim_bonus{}; // below 0 is none
    qint64 max_kim_bonus{};
    int exp{}; // 0 is none
    int day{};
    int active{}; // 0 until the day is taken
    QString description;
};
BOOST_DESCRIBE_STRUCT(DailyMissionItemData, (),
                      (money, money_k, kim_bonus, max_kim_bonus, exp, day, active, description))

struct DailyBaoDanhMission {
    int active_day{}; // days taken in this run, which is also the index of the day to take now
    QList<DailyMissionItemData> data;
};
BOOST_DESCRIBE_STRUCT(DailyBaoDanhMission, (), (active_day, data))

struct DailyMissionBaoDanhResponse {
    QString message;
    DailyBaoDanhMission info;
};
BOOST_DESCRIBE_STRUCT(DailyMissionBaoDanhResponse, (), (message, info))

struct Mission {
    QString name;
    int point{};
    int num{};
    int total{};

    bool isDone() const { return num >= total; }
};
BOOST_DESCRIBE_STRUCT(Mission, (), (name, point, num, total))

// A threshold of the day's points, and its rewards.
struct Point {
    QList<Gift> gifts;
    int point{};
    bool status{}; // greys the claim, which still goes
    QString description;
};
BOOST_DESCRIBE_STRUCT(Point, (), (gifts, point, status, description))

struct DailyMissionInfoResponse {
    QList<Mission> missions;
    QList<Point> points;
    int maxPoint{};
    int currentPoint{};
};
BOOST_DESCRIBE_STRUCT(DailyMissionInfoResponse, (), (missions, points, maxPoint, currentPoint))

struct DailyMissionResponse {
    QString message;
    DailyMissionInfoResponse info;
};
BOOST_DESCRIBE_STRUCT(DailyMissionResponse, (), (message, info))

// A life mission's reward; its kind is LifeMissionDataItem's MONEY, MONEYK or BONUS.
struct GiftItem {
    int value{};
    int type{};
    QString description; // the tooltip
};
BOOST_DESCRIBE_STRUCT(GiftItem, (), (value, type, description))

struct LifeMissionDataItem {
    static constexpr int MONEY = 0;
    static constexpr int MONEYK = 1;
    static constexpr int BONUS = 2;

    int id{};
    QString description;
    int point{};   // progress so far
    int num{};     // progress needed
    bool status{}; // the reward can no longer be claimed
    bool active{}; // the reward can be claimed now
    QList<GiftItem> gifts;

    std::optional<GiftItem> getGiftItem(int kind) const
    {
        const auto gift = std::ranges::find(gifts, kind, &GiftItem::type);
        return gift == gifts.end() ? std::nullopt : std::optional(*gift);
    }
};
BOOST_DESCRIBE_STRUCT(LifeMissionDataItem, (), (id, description, point, num, status, active, gifts))

struct LifeMissionConfirmResponse {
    QString message;
    int id{};
    bool active{};
};
BOOST_DESCRIBE_STRUCT(LifeMissionConfirmResponse, (), (message, id, active))
