#include "games/fish/frame_animation.h"

void FrameAnimation::onCreated()
{
    enableFrames();
    show();
}

void FrameAnimation::setFrames(const QStringList& frames)
{
    texture = frames;
    restart();
}

void FrameAnimation::restart()
{
    m_index = 0;
    m_countTime = 0;
    m_isDelay = false;
    m_finished = false;
    if (image)
        show();
}

void FrameAnimation::show()
{
    image->setVisible(!m_isDelay && !texture.isEmpty());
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
        image->setVisible(false);
        return;
    }
    m_index = 0;
    m_isDelay = delayTime > 0;
    show();
}
