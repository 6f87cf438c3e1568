// The bowl and plate of mini Xoc Dia: it shakes at a round's start and lifts its cover over the four coins at a result.
#pragma once

#include "engine/widgets/picture.h"

class XdmBowl : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double durationEffect = 0.3;

    // Resting states: covered on the plate; covered in place with any animation stopped; covered again after a result.
    void onGameNewRound();
    void onGameBetting();
    void onFinishResult() { onGameNewRound(); }
    // The shake, then the continuation, which runs as the bowl settles back.
    void newRound(Action then);
    // Faces 0 and 1 of the four coins; the continuation runs once the cover is off.
    void setResult(const QList<int>& faces, Action then);

private:
    Routine shake(Action then);
    Routine reveal(Action then);

    Ref<> group{this, "bowlGroup"};
    Ref<> cover{this, "cover"};
    Refs<Picture> coins{this, "coin"};
    RoutineHandle m_animation;
};
