// A row of the level mails: the level's title and text, and its mark.
#pragma once

#include "engine/widgets/label.h"
#include "network/tml.h"

class LevelItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const Mail& mail, int index);

private:
    Ref<Label> txtMailTitle{this, "levelTitle"};
    Ref<Label> txtMailContent{this, "levelText"};
    Ref<> objActive{this, "levelReached"};
};
