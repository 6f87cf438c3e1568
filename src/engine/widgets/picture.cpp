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

// A picture from outside, and the address of art, are chosen for the size that the picture is shown in.
void Picture::drawAtSize()
{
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
    if (std::exchange(m_url, url) == url)
        return;
    m_shownIn.write(m_url);
    emit urlChanged();
}

void Picture::setShownIn(QQuickItem* image)
{
    if (m_shownIn.feedAnew(image, "source", m_url))
        emit shownInChanged();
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
