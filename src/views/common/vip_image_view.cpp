#include "views/common/vip_image_view.h"

#include "core/broadcast.h"
#include "network/user.h"

void VipImageView::onCreated()
{
    Broadcast::RegisterUpdateUserInfo(this, &VipImageView::followUser);
}

void VipImageView::ShowVipImage(int level)
{
    if (level > 0)
        vipImage->setSource("builtin/vip/vip_" + QString::number(std::min(level, pictureCount)));
    setVisible(level > 0);
}

void VipImageView::followUser()
{
    if (isUser)
        ShowVipImage(loggedInUser() ? loggedInUser()->vip : 0);
}
