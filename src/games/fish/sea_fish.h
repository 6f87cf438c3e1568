// One swimming fish: its record, its hit points, and how it moves: along a swim path, or straight along its own x
// axis. A freeze holds it, a slowing hit halves its speed for a while. Its look has two states, swimming (its tail
// beats as fast as it swims, not at all while frozen) and dead (it turns belly up, spins and fades), and a hit makes
// it flinch.
#pragma once

#include "engine/geometry.h"
#include "engine/widgets/picture.h"
#include "games/fish/fish_art.h"
#include "network/fis.h"

#include <limits>
#include <memory>
#include <optional>

class CatmullRom;
class QQuickScale;

// Puts an item of the sea, which is not anchored and whose place nothing follows, with its centre at that place in
// world units, given its parent's centre and its own half size, read once for the many items placed together; it is
// moved without Qt's notifications: see moveUnfollowed(). The offset that a spawn or a path gave it is taken back the
// first time, which `offsetCleared` then records, so that the item's offset is not looked up again at every frame;
// whatever gives it one again sets that back to false.
void placeUnfollowedAt(QQuickItem* item, QPointF place, bool& offsetCleared, QPointF parentCentre, QPointF halfSize);

class SeaFish : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double slowSeconds = 10;

    // The path is in pixels, from the sea's centre; without one the fish swims straight on.
    void SetFishGame(float deltaRotate, const fis::Fish& record, std::shared_ptr<const CatmullRom> path);

    const fis::Fish& record() const { return fish; }
    bool isDead() const { return m_stage == 1; }
    // Come into the sea and still alive: what bullets may hit and the computer players may aim at.
    bool isInSight() const { return entered && !isDead(); }
    // The sea's own time, so that a fish frozen or slowed swims on from where it was. The step keeps the fish's
    // place and tail as numbers; showStep() puts on screen what the steps since the last one left, once a frame. A
    // dead fish's step keeps only its death at the sea's pace.
    void step(bool frozen, double stepSeconds);
    // Asks for the memory that a step and its showing read of the fish, for the sea to ask of all its fish before it
    // steps them.
    void prepareStep() const;
    void showStep();
    // The same, given the centre of the sea that it swims in, for the sea's steps that show every fish together.
    void showStep(QPointF parentCentre);
    // A hit: HP goes down, the fish grows a little; true when it is at zero or below.
    bool takeHit(bool slowing);
    // Plays the coin sound, and for a big fish the blast and the multiplier's call too.
    void die();
    void slow() { slowTime = slowSeconds; }
    // The sea keeps its idle fish shown, each showing nothing: a spawn and a despawn show and hide only the image
    // inside the fish's picture, rather than its whole tree.
    void showBody(bool shown) { body->setImageShown(shown); }
    bool isBodyShown() const { return body->isImageShown(); }
    void mirror();
    // A called boss grows in and stands still for that long, frozen time not counted.
    void makeEntrance(double standSeconds);

    // How near a bullet must come, in world units. The sea asks it of every fish at every step: the size comes from
    // the kind's, kept when the fish is given it, so that only the scale is read of Qt's part of the fish. Kept up by a
    // signal, the scale would cost each of the fish's signals more than it saves, the fish then having a connection to
    // look through.
    double radius() const { return m_halfSize.x() * (2 * 0.38 / fish::worldUnit) * scale(); }
    // Whether the fish was last that kind, at that kind's size: spawned as it again, its picture need not be made anew.
    bool looksLike(const fis::Fish& record) const;
    // Where it heads, as a rotation of the item; the item itself is turned by the tail's beat as well.
    double heading() const { return m_heading; }
    // Where the fish is, in world units, as of its last step.
    QPointF place() const { return m_place; }

    // The look's state: 0 swimming, 1 dead.
    int stage() const { return m_stage; }
    double speedFactor() const { return multiSpeed; }

    // What every step reads and writes lies together at the front, so that a step brings back as little of the fish
    // as it can after the window is drawn.
    int HP = 0;
    float runSpeed = 3;
    bool entered = false;  // has been inside the sea's edge
    double outsideFor = 0; // seconds spent outside it
    double standFor = 0;   // of a called boss

protected:
    void onCreated() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void damage();
    // A hit's grow goes by the fish's time and its blink by the clock's; a death's spin by the clock's, its grow and
    // fade by the fish's. One tween on the fish carries each, so that a frame steps one tween a fish rather than two
    // or three: the part that goes by the clock reads the clock's ticks since the tween was made, as a tween of the
    // picture's own would have counted them, the picture never being slowed.
    void showFlinch(double fraction);
    void showDeath(double fraction);
    // The fish's own rotation carries the tail's beat, so that a frame changes the one item rather than its picture
    // too: the picture, flipped about its centre, turned by the tail is the fish turned by the tail, reversed by a
    // single flip, and then flipped.
    // The flips are written to the picture's transform itself: through a binding each cost a script's run, and by
    // name a lookup and a conversion.
    void showFlips();
    // Sizes the picture to the fish, and centres the flips on it.
    void fitPicture();
    // Nothing follows a fish's turn: see moveUnfollowed().
    void showTurn() { turnUnfollowed(this, shownAngle()); }
    double shownAngle() const { return m_heading + m_shownTail * m_flipX * m_flipY; }

    int m_stage = 0;
    int m_flipX = -1;
    int m_flipY = 1;
    // What the last step set, until it is shown.
    bool m_tailDue = false;
    bool m_flipDue = false;
    bool m_placeDue = false;
    bool m_offsetCleared = false;
    double m_tailBeat = 0; // the tail's phase at the last step that beat it
    double m_beat = 0;     // the tail's phase
    double m_heading = 0;
    // What the heading gave at the last step: the flip that it wants, and its way in world units of one.
    double m_headingSeen = std::numeric_limits<double>::quiet_NaN();
    int m_headingFlipY = 1;
    QPointF m_way;
    double m_shownTail = 0; // degrees, as the picture would be turned
    QPointF m_place;
    QPointF m_halfSize;     // of the kind that it was last given, which alone sets its size
    double m_timeScale = 1; // as last given to its tweens
    double slowTime = 0;
    double multiSpeed = 1;
    Tween path;

    fis::Fish fish;
    float deltaRotate = 0;
    double startScale = 1;
    Ref<Picture> body{this, "body"};
    // Of the last hit.
    Tween m_flinch;
    // What the last hit's and the death's tweens need between their steps. Each part reads where it starts from at
    // its first showing, as a tween to a value does. Made at the first hit or death and kept for the fish's later
    // lives, they lie apart from the fish, whose every step reads it whole.
    struct Looks {
        struct Flinch {
            qint64 at = 0; // the clock's ticks
            double grownTo = 1;
            std::optional<double> grownFrom;
            std::optional<double> dimmed;
            bool blinked = false;
        } flinch;
        struct Death {
            qint64 at = 0; // the clock's ticks
            double spunTo = 0;
            double grownTo = 1;
            std::optional<double> spunFrom;
            std::optional<double> grownFrom;
            std::optional<double> fadedFrom;
            bool spun = false;
            bool grown = false;
        } death;
    };
    Looks& looks();
    std::unique_ptr<Looks> m_looks;
    QQuickScale* m_flips = nullptr;       // the picture's, which it owns
    const fish::FishArt* m_art = nullptr; // the look that it was last given

public:
    // When the fish dies or leaves: whoever aims at it lets go.
    Event<> OnClearTarget;
};
