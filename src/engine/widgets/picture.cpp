#include "engine/widgets/picture.h"

#include "engine/art_provider.h"
#include "engine/stage.h"

Picture::~Picture()
{
    releaseImage();
}

void Picture::setSource(const QString& art)
{
    if (m_source == art)
        return;
    releaseImage();
    m_source = art;
    emit sourceChanged();
    polish();
}

void Picture::setImage(const QImage& image)
{
    const QString art = image.isNull() ? QString() : ArtProvider::current()->hold(image);
    setSource(art);
    m_heldImage = art;
}

void Picture::setGrey(bool grey)
{
    if (std::exchange(m_grey, grey) == grey)
        return;
    emit greyChanged();
    polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

// Drawing waits for the polish, so that a picture is drawn once, at its final size, and only when it can be seen.
void Picture::updatePolish()
{
    if (!isActive())
        return;
    if (!std::exchange(m_followsStage, true))
        Stage::Instance().onResized.add(this, &Picture::polish);
    const QSize pixels = shownPixels();
    // A picture from outside is kept at the size that it is drawn in from now on, not at the size that it came in.
    if (!m_heldImage.isEmpty())
        ArtProvider::current()->shrinkHeld(m_heldImage, pixels);
    // Showing again, or moving, changes nothing that the address is made of; making it anew would cost a text format
    // and a parse for each of the many pictures that a turning reel hides and shows.
    const Drawn drawn{m_source, pixels, m_grey};
    if (std::exchange(m_drawn, drawn) == drawn)
        return;
    const QUrl url = m_source.isEmpty() || pixels.isEmpty() ? QUrl() : ArtProvider::urlOf(m_source, pixels, m_grey);
    if (std::exchange(m_url, url) != url)
        emit urlChanged();
}

void Picture::drawAhead() const
{
    if (ArtProvider* provider = ArtProvider::current(); provider && !m_source.isEmpty())
        provider->drawAhead(m_source, shownPixels(), m_grey);
}

QSize Picture::shownPixels() const
{
    return (size() * Stage::Instance().pixelScale()).toSize();
}

void Picture::releaseImage()
{
    if (m_heldImage.isEmpty())
        return;
    if (ArtProvider* provider = ArtProvider::current())
        provider->release(m_heldImage);
    m_heldImage.clear();
}
