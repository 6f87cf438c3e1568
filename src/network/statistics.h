// Replies of the statistics web API: histories and rankings.
#pragma once

#include "core/json.h"
#include "core/money.h"

template <class Row>
struct WebPage {
    int page{};      // from 0
    int totalPage{}; // 0 counts as 1
    QList<Row> rows;

    BOOST_DESCRIBE_CLASS(WebPage, (), (page, totalPage, rows), (), ())
};

struct SlotGameHistoryData {
    QString round_id;
    QString time;
    QString bet_type; // the lines played, separated by "|"
    Money bet_value{};
    Money win_money{};
};
BOOST_DESCRIBE_STRUCT(SlotGameHistoryData, (), (round_id, time, bet_type, bet_value, win_money))

struct MiniGameHistoryData {
    QString betType;
    Money bet{};
    QString result;
    Money win{};
    QString match_id;
    QString time;
};
BOOST_DESCRIBE_STRUCT(MiniGameHistoryData, (), (betType, bet, result, win, match_id, time))

// An honoured win or a jackpot, as the server formatted it.
struct TopHonorJackpotData {
    QString time;
    QString service;
    QString display_name;
    QString total_win;
};
BOOST_DESCRIBE_STRUCT(TopHonorJackpotData, (), (time, service, display_name, total_win))

// A place on the rich-players board.
struct DaiPhuResponse {
    int stt{};
    QString display_name;
    QString total_vip_point;
    QString gift;
    QString value;
    QString gift_url;
};
BOOST_DESCRIBE_STRUCT(DaiPhuResponse, (), (stt, display_name, total_vip_point, gift, value, gift_url))

// A place in the event ranking.
struct TopKorvanData {
    QString stt;
    QString display_name;
    QString total_vip_point;
    QString gift;
    QString value;
};
BOOST_DESCRIBE_STRUCT(TopKorvanData, (), (stt, display_name, total_vip_point, gift, value))

// A row of the Tu Linh statistics.
struct SoiCauData {
    QString win;
    QString lose;
    QString name;
};
BOOST_DESCRIBE_STRUCT(SoiCauData, (), (win, lose, name))

using HttpPageResponse = WebPage<SoiCauData>;

// A movement of the player's money in the account history, as the server words it.
struct UserHistoryEntity {
    QString time;
    QString service;
    QString match_id;
    QString bet_value;
    QString info; // a transfer's other party
};
BOOST_DESCRIBE_STRUCT(UserHistoryEntity, (), (time, service, match_id, bet_value, info))

using UserHistoryData = WebPage<UserHistoryEntity>;
