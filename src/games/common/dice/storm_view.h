// The badge of a storm, a throw of three equal dice: how many players are in it, grey while this player is not.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

class StormView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateStormTotal(int total) { txtNumPlayerBaoBao->setText(QString::number(total)); }
    void SetEnableUserStorm(bool enable) { bg->setGrey(!enable); }

private:
    Ref<Label> txtNumPlayerBaoBao{this, "stormTotal"};
    Ref<Picture> bg{this, "stormPicture"};
};
