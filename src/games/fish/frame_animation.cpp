#include "games/fish/frame_animation.h"

void FrameAnimation::onCreated()
{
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

void FrameAnimation::show()
{
    const bool shown = !m_isDelay && !m_finished && !texture.isEmpty();
    if (holdsFrames()) {
        for (int i = 0; i < held.size(); ++i)
            held[i]->setVisible(shown && i == m_index);
        return;
    }
    for (int i = 0; i < held.size(); ++i)
        held[i]->setVisible(false);
    if (!image)
        return;
    image->setVisible(shown);
    if (!texture.isEmpty())
        image->setSource(texture[m_index]);
}

void FrameAnimation::onFrame(double seconds)
{
    if (texture.isEmpty() || m_finished)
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
