/*
 * Emits pooled pictures and flies each from its birth to its end. A routine times the births and
 * adds to m_live; onFrame ages that list, moves and fades the pictures and gives each back when
 * its life is over, listening to frames only while some live. Stopping the routine therefore
 * leaves living particles to finish, whereas deactivation takes them back at once. Two drivers
 * replay such systems, one at random places between waits, the other on a period counted in frame
 * time.
 */
#include "games/fish/particles.h"

#include "engine/clock.h"
#include "engine/geometry.h"
#include "games/fish/screen_fit.h"

#include <numbers>

namespace fish {

void ParticleSystem::onCreated()
{
    // Each is drawn at the largest size and scaled to its own, so that any idle one that wore the sprite is taken as
    // it is, its picture neither looked up nor drawn again. Nothing follows a particle's place, scale or opacity, and
    // they are alike among themselves.
    m_particles.stackByZ();
    m_particles.putsBackUnfollowed();
}

void ParticleSystem::onStarted()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::onDeactivated()
{
    m_particles.despawnAll();
    m_live.clear();
    disableFrames();
}

void ParticleSystem::Play()
{
    m_emitting.stop();
    m_emitting = start(emission());
}

void ParticleSystem::Stop()
{
    m_emitting.stop();
}

Routine ParticleSystem::emission()
{
    // The floor keeps the loop moving when emitEvery is 0 or negative. The first birth comes at
    // once: a duration of 1 with 0.25 between gives four, at 0, 0.25, 0.5 and 0.75.
    const double every = std::max(emitEvery, 0.01);
    for (double played = 0; duration <= 0 || played < duration; played += every) {
        emitOne();
        co_await seconds(every);
    }
}

void ParticleSystem::emitOne()
{
    if (sprites.isEmpty())
        return;
    const QString sprite = sprites[m_next++ % sprites.size()];
    const double size = m_random.real(minSize, maxSize);
    // At least 1, so the scale below never divides by zero. With sizes 20 to 30 it is 30, and a
    // particle of size 24 is scaled by 0.8.
    const double drawn = std::max({minSize, maxSize, 1.0});
    Picture* picture = m_particles.spawnLike(this, [&sprite](const Picture& idle) { return idle.source() == sprite; });
    picture->setSource(sprite);
    picture->setSize({drawn, drawn});
    scaleUnfollowed(picture, std::max(size, 0.0) / drawn);
    fadeUnfollowed(picture, startOpacity);
    Particle particle{.picture = picture, .bornInFrame = Clock::Instance().frameCount()};
    particle.from = QPointF(m_random.real(-jitter.x(), jitter.x()), m_random.real(-jitter.y(), jitter.y()));
    const double heading = (direction + m_random.real(-spread, spread)) * std::numbers::pi / 180;
    const double distance = m_random.real(minDistance, maxDistance);
    particle.life = std::max(m_random.real(minLife, maxLife), 0.05);
    particle.to = particle.from + QPointF(std::cos(heading), std::sin(heading)) * distance;
    // A fade longer than the life is cut to it, so it starts at birth; a fade of 0 puts its start
    // at the end of the life, which show is never given.
    particle.fadeFrom = particle.life - std::clamp(fadeTime, 0.0, particle.life);
    show(particle, toQt(this, {}));
    m_live.push_back(particle);
    // onFrame turns the frames off when the list runs empty, so each birth asks for them again.
    enableFrames();
}

void ParticleSystem::onFrame(double seconds)
{
    const qint64 frame = Clock::Instance().frameCount();
    const QPointF centre = toQt(this, {});
    const auto ended = [&](Particle& particle) {
        if (!particle.picture)
            return true;
        // One born in this frame's work starts its flight at the next frame, as a tween would.
        if (particle.bornInFrame == frame)
            return false;
        particle.age += seconds;
        if (particle.age >= particle.life) {
            m_particles.despawn(particle.picture);
            return true;
        }
        show(particle, centre);
        return false;
    };
    std::erase_if(m_live, ended);
    if (m_live.empty())
        disableFrames();
}

void ParticleSystem::show(const Particle& particle, QPointF centre)
{
    // Eased out as a move is by default: fast at first, slowing to its end; the fade likewise.
    static const QEasingCurve easing(Ease::OutQuad);
    const double flown = easing.valueForProgress(std::clamp(particle.age / particle.life, 0.0, 1.0));
    const QPointF at = particle.from + (particle.to - particle.from) * flown;
    moveUnfollowed(particle.picture,
                   toQt(centre, at) - QPointF(particle.picture->width(), particle.picture->height()) / 2);
    if (particle.age > particle.fadeFrom) {
        // Not zero below the line: onFrame shows only ages under the life, and this age is past
        // fadeFrom. With a life of 1 and a fade from 0.5, age 0.75 is halfway, eased to 0.75,
        // leaving a quarter of startOpacity.
        const double fading = (particle.age - particle.fadeFrom) / (particle.life - particle.fadeFrom);
        fadeUnfollowed(particle.picture, startOpacity * (1 - easing.valueForProgress(std::min(fading, 1.0))));
    }
}

void PS::onCreated()
{
    if (!ps)
        ps = findChild<ParticleSystem*>();
}

void PS::onActivated()
{
    // Each time it shows it starts afresh.
    enumerator.stop();
    enumerator = start(wander());
}

void PS::onDeactivated()
{
    if (ps)
        ps->Stop();
    enumerator.stop();
}

Routine PS::wander()
{
    while (true) {
        // The wait comes before each play, so with the 5 seconds of playing, starts lie 10 to 15
        // seconds apart.
        co_await seconds(m_random.real(minWait, maxWait));
        QSizeF screen = parentItem() ? parentItem()->size() : QSizeF();
        if (Constant* constant = Constant::instance(); constant && constant->metrics().isOperation)
            screen = {constant->metrics().canvasWidth, constant->metrics().canvasHeight};
        const int halfWidth = int(screen.width()) / 2;
        const int halfHeight = int(screen.height()) / 2;
        setLocalPosition(
            this, QPointF(m_random.between(-halfWidth, halfWidth - 1), m_random.between(-halfHeight, halfHeight - 1)));
        // Going round again leads back to the wait, so a missing system does not make the loop
        // spin.
        if (!ps)
            continue;
        ps->Stop();
        ps->Play();
        co_await seconds(playSeconds);
        // Needed for a system whose duration is 0, which would otherwise emit until the next
        // round.
        ps->Stop();
    }
}

void PlayParticleByTime::onCreated()
{
    for (const QVariant& value : pars)
        if (auto* system = qobject_cast<ParticleSystem*>(value.value<QObject*>()))
            m_systems.append(system);
    if (pars.isEmpty())
        for (ParticleSystem* system : findChildren<ParticleSystem*>())
            m_systems.append(system);
    enableFrames();
}

void PlayParticleByTime::onFrame(double seconds)
{
    countTime += seconds;
    if (countTime < timePlayParticle)
        return;
    // Time past the period is dropped, not carried over, so plays are at least timePlayParticle
    // apart.
    countTime = 0;
    for (ParticleSystem* system : m_systems)
        if (system)
            system->Play();
}

} // namespace fish
