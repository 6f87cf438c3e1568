// Service "mni": moves of the lucky wheel and the lucky card of the slot bonus games, collecting, and the push that
// a bonus game timed out. Results travel as JSON text in `content`.
#pragma once

#include "network/common.h"

struct MNI1_Request {
    QString miniGameId;
    int roomId{};
    QString content = QStringLiteral("{}");
};
BOOST_DESCRIBE_STRUCT(MNI1_Request, (), (miniGameId, roomId, content))

struct MNI2_Request {
    QString miniGameId;
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(MNI2_Request, (), (miniGameId, roomId))

struct MNI1_Response {
    QString miniGameId;
    QString content;
};
BOOST_DESCRIBE_STRUCT(MNI1_Response, (), (miniGameId, content))

struct MNI1_VQMM_Response {
    bool isGold{};
    Money win{};
    Money money{};
    int result{}; // the sector the wheel stops on
    QString resultDes;
    bool finish{};
    int turn{};
};
BOOST_DESCRIBE_STRUCT(MNI1_VQMM_Response, (), (isGold, win, money, result, resultDes, finish, turn))

struct MNI1_LuckyCard_Response {
    Money totalWin{};
    QString result; // the card drawn, by its name
    bool finish{};
    bool canReward{};
};
BOOST_DESCRIBE_STRUCT(MNI1_LuckyCard_Response, (), (totalWin, result, finish, canReward))

struct MNI2_Response {
    QString miniGameId;
    QString content;
};
BOOST_DESCRIBE_STRUCT(MNI2_Response, (), (miniGameId, content))

struct MNI2_LuckyCard_Response {
    Money money{};
};
BOOST_DESCRIBE_STRUCT(MNI2_LuckyCard_Response, (), (money))

struct MiniGameTimeout {
    QString gameId; // the service code of the game; compare it lower-cased
    int roomId{};
    QString miniGameId;
};
BOOST_DESCRIBE_STRUCT(MiniGameTimeout, (), (gameId, roomId, miniGameId))
