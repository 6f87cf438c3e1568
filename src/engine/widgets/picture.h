// A picture on the screen: art by name (see art_provider.h), or an image from outside.
#pragma once

#include "engine/geometry.h"
#include "engine/widgets/drawn_at_size.h"
#include "engine/widgets/fed_property.h"

#include <QImage>
#include <QUrl>

class Picture : public DrawnAtSize {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool grey READ isGrey WRITE setGrey NOTIFY greyChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)
    // The image that loads the address: its source is written from here as that changes.
    Q_PROPERTY(QQuickItem* shownIn READ shownIn WRITE setShownIn NOTIFY shownInChanged)

public:
    ~Picture() override;

    QString source() const { return m_source; }
    void setSource(const QString& art);
    void setImage(const QImage& image);

    bool isGrey() const { return m_grey; }
    void setGrey(bool grey);

    QUrl url() const { return m_url; }

    QQuickItem* shownIn() const { return m_shownIn.item(); }
    void setShownIn(QQuickItem* image);

    // Shows or hides the image that shows the art alone, for a picture that stays shown while it shows nothing: the
    // image has no children, and its showing has no art to choose again, as the picture's own would. A picture without
    // an image of its own is shown or hidden itself, and must then be as bare: see showUnfollowed().
    void setImageShown(bool shown) { showUnfollowed(imageOrSelf(), shown); }
    bool isImageShown() const { return imageOrSelf()->isVisible(); }

    // Has the art drawn on a thread at the size that the picture is shown in, for when this picture or a like one
    // shows it; see ArtProvider::drawAhead().
    void drawAhead() const override;

signals:
    void sourceChanged();
    void greyChanged();
    void urlChanged();
    void shownInChanged();

protected:
    void drawAtSize() override;

private:
    QQuickItem* imageOrSelf() const
    {
        QQuickItem* image = shownIn();
        return image ? image : const_cast<Picture*>(this);
    }
    QSize shownPixels() const;
    void releaseImage();

    // What the address was last made of.
    struct Drawn {
        QString source;
        QSize pixels{-1, -1};
        bool grey = false;
        bool operator==(const Drawn&) const = default;
    };

    QString m_source;
    QString m_heldImage;
    Drawn m_drawn;
    QUrl m_url;
    FedProperty m_shownIn;
    bool m_grey = false;
};
