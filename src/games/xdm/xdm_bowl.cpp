/*
 * Animates the bowl through tweens run by coroutines. One handle, m_animation, holds either the
 * shake or the reveal, so starting one stops the other, and its continuation is how the caller
 * learns that the step is over.
 */
#include "games/xdm/xdm_bowl.h"

#include "ui/sound/audio_manager.h"

void XdmBowl::onGameNewRound()
{
    cover->setVisible(true);
    cover->setOpacity(1);
    setOffset(cover, {});
}

void XdmBowl::onGameBetting()
{
    // The routine stops before the tweens are killed, so it can start no new one afterwards.
    m_animation.stop();
    tween::killAll(group);
    tween::killAll(cover);
    onGameNewRound();
    group->setScale(1);
    group->setRotation(0);
    setOffset(group, {});
    group->setVisible(true);
}

void XdmBowl::newRound(Action then)
{
    onGameNewRound();
    m_animation.stop();
    m_animation = start(shake(std::move(then)));
}

Routine XdmBowl::shake(Action then)
{
    co_await tween::scaleTo(group, 0.85, durationEffect);
    AudioManager::PlaySound(SoundGroup::Sound, SoundType::ShakeDices);
    // Twenty turns of 0.1 s fill the 2 s wait below.
    tween::rotateTo(group, 10, 0.1).loops(20, true);
    co_await seconds(2);
    tween::killAll(group);
    group->setRotation(0);
    tween::scaleTo(group, 1, durationEffect);
    runIfSet(then);
}

void XdmBowl::setResult(const QList<int>& faces, Action then)
{
    for (int i = 0; i < coins.size(); ++i) {
        // A missing face reads as -1 and hides its coin.
        const int face = faces.value(i, -1);
        coins[i]->setVisible(face == 0 || face == 1);
        coins[i]->setSource(face == 1 ? "xdm/coin_one" : "xdm/coin_zero");
    }
    group->setScale(1);
    m_animation.stop();
    m_animation = start(reveal(std::move(then)));
}

Routine XdmBowl::reveal(Action then)
{
    co_await tween::offsetTo(cover, {0, cover->width() / 2}, durationEffect);
    co_await tween::fadeTo(cover, 0, durationEffect);
    runIfSet(then);
}
