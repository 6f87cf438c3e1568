// Fixed texts that several features show.
#pragma once

#include "config/server_configs.h"

namespace GameMessage {

// {0} is the missing amount.
inline QString NotEnoughMoneyToGoRoom()
{
    // Read on each call, unlike the constants below, so the text follows a currency name that is
    // set later. With "Gem" it says "Nạp thêm {0} Gem", and the caller still has to fill in {0}.
    const QString& currency = serverConfigs().Gold;
    return "Không đủ " + currency + " để vào bàn. Nạp thêm {0} " + currency + " để tiếp tục chiến!";
}

inline const QString KickFromRoomPush = "Đại gia đã bị trục xuất khỏi phòng vì tội quá đẹp trai";
inline const QString CashoutConfirm = "Đại gia có xác nhận muốn đổi quà?";
inline const QString FBShareTitle = "Palvex";
inline const QString FBShareContent = "Vào Palvex, chơi bài hay, đập hũ mỏi tay";
inline const QString FBShareFriend = "Trẫm đang đập hũ ở đây. Gan nhào vô!";
inline const QString ForceLogout = "Tài khoản của bạn đã được đăng nhập ở thiết bị khác.";

} // namespace GameMessage
