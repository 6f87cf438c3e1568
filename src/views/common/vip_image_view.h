// The badge of a VIP level. It is hidden at level 0.
#pragma once

#include "engine/widgets/picture.h"

class VipImageView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The badge follows the logged-in player.
    Q_PROPERTY(bool isUser MEMBER isUser)

public:
    static constexpr int pictureCount = 10;

    // A level above the last picture shows that picture.
    void ShowVipImage(int level);

protected:
    void onCreated() override;
    void onActivated() override { followUser(); }

private:
    void followUser();

    Ref<Picture> vipImage{this, "vipImage"};
    bool isUser = false;
};
