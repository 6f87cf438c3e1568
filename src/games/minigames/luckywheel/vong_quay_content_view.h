// The wheel's page of the tabbed lobby: the lucky wheel's tile, which opens its window.
#pragma once

#include "hub/tiles/game_download.h"
#include "ui/views/base_content_view.h"

class VongQuayContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return "Vòng Quay"; }

protected:
    void onCreated() override
    {
        auto* tile = GameButton::createFor<GameDownload>({GameEnum::VQMM}, area, "tile");
        tile->setSize({area->width(), area->height()});
        BaseContentView::onCreated();
    }

private:
    Ref<> area{this, "wheelTileArea"};
};
