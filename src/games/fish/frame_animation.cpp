#include "games/fish/frame_animation.h"

void FrameAnimation::onCreated()
{
    if (!steppedByOwner)
        enableFrames();
    holdFrames();
    show();
}

void FrameAnimation::setFrames(const QStringList& frames)
{
    // A net that the pool brings back is most often given the frames that it held.
    if (texture != frames) {
        texture = frames;
        holdFrames();
    }
    restart();
}

void FrameAnimation::holdFrames()
{
    m_shownHeld = -2;
    if (holdsFrames())
        for (int i = 0; i < texture.size(); ++i)
            held[i]->setSource(texture[i]);
}

void FrameAnimation::restart()
{
    m_index = 0;
    m_countTime = 0;
    m_isDelay = false;
    m_finished = false;
    show();
}

void FrameAnimation::end()
{
    m_finished = true;
    show();
}

void FrameAnimation::show()
{
    const bool shown = !m_isDelay && !m_finished && !texture.isEmpty();
    if (holdsFrames()) {
        // Each image shown or hidden tells its tree and has itself drawn again: only the two that change are told.
        const int now = shown ? m_index : -1;
        if (m_shownHeld == -2) {
            for (int i = 0; i < held.size(); ++i)
                held[i]->setImageShown(i == now);
        } else if (now != m_shownHeld) {
            if (m_shownHeld >= 0)
                held[m_shownHeld]->setImageShown(false);
            if (now >= 0)
                held[now]->setImageShown(true);
        }
        m_shownHeld = now;
        return;
    }
    m_shownHeld = -2;
    for (int i = 0; i < held.size(); ++i)
        held[i]->setImageShown(false);
    if (!image)
        return;
    image->setVisible(shown);
    if (!texture.isEmpty())
        image->setSource(texture[m_index]);
}

void FrameAnimation::onFrame(double seconds)
{
    advance(seconds);
}

void FrameAnimation::advance(double seconds)
{
    // As the clock's frames would: not before the frame after its first showing.
    if (!m_begun || !isActive() || texture.isEmpty() || m_finished)
        return;
    m_countTime += seconds;
    if (m_isDelay) {
        if (m_countTime > delayTime) {
            m_isDelay = false;
            m_countTime = 0;
            show();
        }
        return;
    }
    if (m_countTime < timePerTexture)
        return;
    m_countTime = 0;
    if (++m_index < texture.size())
        return show();
    if (once) {
        m_index = int(texture.size()) - 1;
        m_finished = true;
        return show();
    }
    m_index = 0;
    m_isDelay = delayTime > 0;
    show();
}
