// A picture on the screen: art by name (see art_provider.h), or an image from outside.
#pragma once

#include "engine/widgets/drawn_at_size.h"

#include <QImage>
#include <QUrl>

class Picture : public DrawnAtSize {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool grey READ isGrey WRITE setGrey NOTIFY greyChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY urlChanged)

public:
    ~Picture() override;

    QString source() const { return m_source; }
    void setSource(const QString& art);
    void setImage(const QImage& image);

    bool isGrey() const { return m_grey; }
    void setGrey(bool grey);

    QUrl url() const { return m_url; }

    // Has the art drawn on a thread at the size that the picture is shown in, for when this picture or a like one
    // shows it; see ArtProvider::drawAhead().
    void drawAhead() const override;

signals:
    void sourceChanged();
    void greyChanged();
    void urlChanged();

protected:
    void drawAtSize() override;

private:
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
    bool m_grey = false;
};
