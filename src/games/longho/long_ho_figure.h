// The dragon or the tiger beside its hand: it sways, and cheers or weeps at the result.
#pragma once

#include "engine/node.h"

class LongHoFigure : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mood READ mood NOTIFY moodChanged)

public:
    enum Mood { Calm, Winning, Crying };
    Q_ENUM(Mood)

    // The two layers of the figure: whether it sways, and its face.
    void Play(bool sways, Mood mood);
    int mood() const { return m_mood; }

signals:
    void moodChanged();

private:
    Ref<> body{this, "body"};
    Mood m_mood = Calm;
};
