// The table's card pictures: which picture shows the card of each id. The scene holds the list, so that which id is
// which card is fixed by the server and the pictures, never by the code.
#pragma once

#include "engine/node.h"

#include <QVariantMap>

class Picture;

class TLCardAtlas : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The bundle of the pictures, and the picture of each id by its decimal text: "0" is the back.
    Q_PROPERTY(QString bundle MEMBER m_bundle)
    Q_PROPERTY(QVariantMap cards MEMBER m_cards)

public:
    static constexpr int back = 0;

    // False, and no picture, for an id that the atlas lacks.
    bool hasCard(int cardId) const { return m_cards.contains(QString::number(cardId)); }
    void show(Picture* image, int cardId) const;

private:
    QString m_bundle;
    QVariantMap m_cards;
};
