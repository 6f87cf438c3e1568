/*
 * Walks through the gallery's five pages in four runs of language and window size, and checks that
 * visible content stays within the bottom and right edges of its container.
 */
#include "drive/gallery/gallery_view.h"
#include "hub/screens.h"
#include "support/client_test.h"
#include "ui/layers.h"

#include <QQuickWindow>

namespace {

using Gallery = ClientTest;

TEST_F(Gallery, EveryPageFitsEveryWindowInBothLanguages)
{
    const std::pair<QString, QSize> runs[] = {
        {"en", {1280, 720}}, {"ca", {1280, 720}}, {"ca", {1600, 720}}, {"en", {1024, 768}}};
    for (const auto& [code, size] : runs) {
        language = code;
        openClient();
        initBundles();
        Stage::Instance().window().resize(size);
        // Checked before registering, and again on each run, so a registration must not outlast
        // the next openClient.
        EXPECT_FALSE(Screens::has("gallery"));
        GalleryView::registerScreen();
        Screens::open("gallery");
        wait(1);
        for (const QString page : {"Controls", "Displays", "Lists", "Motions", "Messages"}) {
            tap("gallery" + page);
            wait(1.5);
            shot(QString("gallery_%1_%2_%3").arg(code).arg(size.width()).arg(page));
            for (QQuickItem* content : driver.find("contents")->childItems()) {
                // Hidden items are skipped, so what gets measured is the page that the tap has
                // brought up.
                if (content->isVisible()) {
                    EXPECT_LE(content->childrenRect().bottom(), content->height()) << page;
                    EXPECT_LE(content->childrenRect().right(), content->width()) << page;
                }
            }
        }
        tap("winPot");
        EXPECT_TRUE(waitForText("12.450.000"));
    }
}

} // namespace
