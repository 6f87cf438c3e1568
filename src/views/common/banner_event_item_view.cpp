/*
 * Fills a banner in two steps: InitData() stores the event and puts up the loading look with
 * picture and title both hidden, then loadImage() ends in LoadImageDone(), which uncovers exactly
 * one of the two.
 */
#include "views/common/banner_event_item_view.h"

#include "core/log_manager.h"
#include "ui/pictures/picture_cache.h"

void BannerEventItemView::onCreated()
{
    UIButton::onCreated();
    // The id is read at the click, not captured now, so a banner that InitData() fills again
    // reports its latest event.
    onClick.add(this, [this] { onClickedCallback(data.event_id); });
}

void BannerEventItemView::InitData(const EventEntity& eventEntity, OwnedCallback<int> clicked)
{
    data = eventEntity;
    onClickedCallback = std::move(clicked);
    lblTitle->setText(data.item.sub_title.isEmpty() ? data.item.title : data.item.sub_title);
    objLoading->setVisible(true);
    image->setVisible(false);
    lblTitle->setVisible(false);
    LogManager::LogNormal("eventEntity.imageUrl: " + data.imageUrl);
    start(loadImage(data.imageUrl));
}

// A picture that cannot be had leaves the banner's own face, which names the event.
Routine BannerEventItemView::loadImage(QString imageUrl)
{
    QImage picture;
    if (!imageUrl.isEmpty())
        picture = co_await PictureCache::WWWCacheOrDownload(imageUrl);
    if (!picture.isNull())
        image->setImage(picture);
    LoadImageDone(!picture.isNull());
}

void BannerEventItemView::LoadImageDone(bool isLoaded)
{
    objLoading->setVisible(false);
    image->setVisible(isLoaded);
    lblTitle->setVisible(!isLoaded);
}
