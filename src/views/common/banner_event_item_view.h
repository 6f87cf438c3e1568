// One banner of the lobby's carousel: an event's picture, which opens that event when touched.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "network/evn.h"
#include "ui/widgets/ui_button.h"

class BannerEventItemView : public UIButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void InitData(const EventEntity& eventEntity, OwnedCallback<int> clicked);
    const EventEntity& entity() const { return data; }

protected:
    void onCreated() override;

private:
    Routine loadImage(QString imageUrl);
    void LoadImageDone(bool isLoaded);

    Ref<Picture> image{this, "bannerImage"};
    Ref<> objLoading{this, "bannerLoading"};
    Ref<Label> lblTitle{this, "bannerTitle"};
    EventEntity data;
    OwnedCallback<int> onClickedCallback;
};
