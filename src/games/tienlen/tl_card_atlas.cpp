/*
 * Draws the picture listed for a card id, and empties the image when the id is unlisted.
 */
#include "games/tienlen/tl_card_atlas.h"

#include "engine/widgets/picture.h"
#include "ui/bundles/load_asset_bundle.h"

void TLCardAtlas::show(Picture* image, int cardId) const
{
    if (hasCard(cardId))
        LoadAssetBundle::LoadSprite(image, m_bundle, m_cards.value(QString::number(cardId)).toString());
    else
        image->setSource({});
}
