#include "games/fish/particles.h"

#include "engine/stage.h"
#include "games/fish/screen_fit.h"

#include <numbers>

namespace fish {

void ParticleSystem::onStarted()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::onDeactivated()
{
    m_particles.despawnAll();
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
    // An idle particle that last wore the sprite at as many pixels is taken where there is one: its picture is drawn
    // and shown as it is, where another would look its picture up again, and the sizes in use keep theirs held.
    const double scale = Stage::Instance().pixelScale();
    const QSize pixels = (QSizeF(size, size) * scale).toSize();
    Picture* particle = m_particles.spawnLike(this, [&sprite, pixels, scale](const Picture& idle) {
        return idle.source() == sprite && (idle.size() * scale).toSize() == pixels;
    });
    particle->setSource(sprite);
    particle->setSize({size, size});
    particle->setOpacity(startOpacity);
    const QPointF from(m_random.real(-jitter.x(), jitter.x()), m_random.real(-jitter.y(), jitter.y()));
    setLocalPosition(particle, from);
    const double heading = (direction + m_random.real(-spread, spread)) * std::numbers::pi / 180;
    const double distance = m_random.real(minDistance, maxDistance);
    const double life = std::max(m_random.real(minLife, maxLife), 0.05);
    tween::moveTo(particle, from + QPointF(std::cos(heading), std::sin(heading)) * distance, life).ease(Ease::OutQuad);
    const double fade = std::clamp(fadeTime, 0.0, life);
    tween::fadeTo(particle, 0, fade).delay(life - fade).onComplete([this, particle = QPointer<Picture>(particle)] {
        m_particles.despawn(particle);
    });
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
        co_await seconds(m_random.real(minWait, maxWait));
        QSizeF screen = parentItem() ? parentItem()->size() : QSizeF();
        if (Constant* constant = Constant::instance(); constant && constant->metrics().isOperation)
            screen = {constant->metrics().canvasWidth, constant->metrics().canvasHeight};
        const int halfWidth = int(screen.width()) / 2;
        const int halfHeight = int(screen.height()) / 2;
        setLocalPosition(
            this, QPointF(m_random.between(-halfWidth, halfWidth - 1), m_random.between(-halfHeight, halfHeight - 1)));
        if (!ps)
            continue;
        ps->Stop();
        ps->Play();
        co_await seconds(playSeconds);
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
    countTime = 0;
    for (ParticleSystem* system : m_systems)
        if (system)
            system->Play();
}

} // namespace fish
