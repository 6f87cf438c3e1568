// A picture that shows its frames one after another, over and over, resting hidden for a while after each round if
// it is given a rest. One that plays once hides after its last frame. Its layout gives it one picture, "frame", that
// takes each frame in turn, or a picture of each frame, "frame0", "frame1" and so on, that keeps its frame drawn: a
// change of frame then only hides the image inside one picture and shows the one inside another, the pictures
// themselves staying shown.
#pragma once

#include "engine/widgets/picture.h"

class FrameAnimation : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList frames READ frames WRITE setFrames)
    Q_PROPERTY(double timePerTexture MEMBER timePerTexture)
    Q_PROPERTY(double delayTime MEMBER delayTime)
    Q_PROPERTY(bool once MEMBER once)
    Q_PROPERTY(bool steppedByOwner MEMBER steppedByOwner)

public:
    QStringList frames() const { return texture; }
    void setFrames(const QStringList& frames);
    // From the first frame again.
    void restart();
    // Ends it where it is, as if it had played once to its end: it shows nothing until it is restarted.
    void end();
    int currentIndexTexture() const { return m_index; }
    bool isDelay() const { return m_isDelay; }
    // Of one that plays once, after its last frame.
    bool isFinished() const { return m_finished; }
    // Of one stepped by its owner: the frame's time, which an animation that steps itself takes from the clock's frames
    // while it is active, from the frame after it first shows.
    void advance(double seconds);

    double timePerTexture = 0.1;
    double delayTime = 0;
    bool once = false;
    // For the many that an owner keeps in a pool and looks at every frame anyway: each one listening to the clock
    // itself would be one more listener called, and joined and left at every spawn.
    bool steppedByOwner = false;

protected:
    void onCreated() override;
    void onStarted() override { m_begun = true; }
    void onFrame(double seconds) override;

private:
    void show();
    void holdFrames();
    // Whether each frame has a picture of its own.
    bool holdsFrames() const { return !texture.isEmpty() && held.size() >= texture.size(); }

    OptionalRef<Picture> image{this, "frame"};
    Refs<Picture> held{this, "frame"};
    QStringList texture;
    int m_index = 0;
    // Of the pictures of each frame, the one shown, or -1 for none; -2 until they are all set at once.
    int m_shownHeld = -2;
    double m_countTime = 0;
    bool m_isDelay = false;
    bool m_finished = false;
    bool m_begun = false;
};
