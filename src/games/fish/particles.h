// Effects made of small pictures that drift out from a point and fade: bubbles rising, sparkles bursting. A system
// plays for a while or until stopped; one that wanders plays now here, now there; one on a timer plays its systems
// again and again. Their draws are their own, so the game's draws stay as they would be without them.
#pragma once

#include "engine/pool.h"
#include "engine/random.h"
#include "engine/widgets/picture.h"

#include <QPointer>

namespace fish {

class ParticleSystem : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Each particle wears one of these, in turn.
    Q_PROPERTY(QStringList sprites MEMBER sprites)
    Q_PROPERTY(double emitEvery MEMBER emitEvery)
    // Seconds of one play; 0 plays until stopped.
    Q_PROPERTY(double duration MEMBER duration)
    Q_PROPERTY(double minSize MEMBER minSize)
    Q_PROPERTY(double maxSize MEMBER maxSize)
    Q_PROPERTY(double minLife MEMBER minLife)
    Q_PROPERTY(double maxLife MEMBER maxLife)
    // How far a particle goes in its life, in pixels.
    Q_PROPERTY(double minDistance MEMBER minDistance)
    Q_PROPERTY(double maxDistance MEMBER maxDistance)
    // Degrees counter-clockwise from the right, and how far either side of it a particle may head.
    Q_PROPERTY(double direction MEMBER direction)
    Q_PROPERTY(double spread MEMBER spread)
    // How far from the centre a particle may be born, in pixels.
    Q_PROPERTY(QPointF jitter MEMBER jitter)
    Q_PROPERTY(double startOpacity MEMBER startOpacity)
    // Seconds at the end of its life in which a particle fades out.
    Q_PROPERTY(double fadeTime MEMBER fadeTime)
    Q_PROPERTY(bool playOnAwake MEMBER playOnAwake)

public:
    // From the start, whether playing or not.
    void Play();
    // Nothing more is born; those that live fade as they would.
    void Stop();
    bool isPlaying() const { return m_emitting.isRunning(); }
    int particleCount() const { return m_particles.spawnedCount(); }

    QStringList sprites;
    double emitEvery = 0.25;
    double duration = 0;
    double minSize = 20;
    double maxSize = 30;
    double minLife = 1;
    double maxLife = 1;
    double minDistance = 100;
    double maxDistance = 100;
    double direction = 90;
    double spread = 0;
    QPointF jitter;
    double startOpacity = 1;
    double fadeTime = 0.5;
    bool playOnAwake = false;

protected:
    void onCreated() override;
    void onStarted() override;
    void onDeactivated() override;
    void onFrame(double seconds) override;

private:
    // One that lives: it goes out from where it was born to where it ends, slowing as it goes, and fades at the end.
    struct Particle {
        QPointer<Picture> picture;
        QPointF from;
        QPointF to;
        double life = 0;
        double fadeFrom = 0; // the age at which it starts to fade
        double age = 0;
        qint64 bornInFrame = 0;
    };

    Routine emission();
    void emitOne();
    // Given the system's centre in its own coordinates, read once for its particles.
    void show(const Particle& particle, QPointF centre);

    Pool<Picture> m_particles{"SeaParticle"};
    // Those alive, stepped together at each frame: a tween of its own for each one's flight and fade would cost two
    // tweens a particle, each with its own memory to bring back at every frame.
    std::vector<Particle> m_live;
    Random m_random{7};
    RoutineHandle m_emitting;
    int m_next = 0;
};

// Plays its particle system at a random spot of the screen for 5 seconds, every 5 to 10 seconds, while it shows.
class PS : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Its first particle system when not given.
    Q_PROPERTY(fish::ParticleSystem* ps MEMBER ps)

public:
    static constexpr double minWait = 5;
    static constexpr double maxWait = 10;
    static constexpr double playSeconds = 5;

    QPointer<ParticleSystem> ps;

protected:
    void onCreated() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    Routine wander();

    Random m_random{1};
    RoutineHandle enumerator;
};

// Plays its particle systems every so many seconds while it shows.
class PlayParticleByTime : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Its own particle systems, those placed inside it, when not given.
    Q_PROPERTY(QVariantList pars MEMBER pars)
    Q_PROPERTY(double timePlayParticle MEMBER timePlayParticle)

public:
    QVariantList pars;
    double timePlayParticle = 1;

protected:
    void onCreated() override;
    void onFrame(double seconds) override;

private:
    QList<QPointer<ParticleSystem>> m_systems;
    double countTime = 0;
};

} // namespace fish
