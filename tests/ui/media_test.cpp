/*
 * Drives a running client through pictures, sounds, win overlays, outgoing links, ads and layout
 * helpers, and checks what the player would see or hear. Each test but the mixer's runs on the
 * Media fixture, which opens the client, serves bytes from the sandbox web server and fetches them
 * through PictureCache. Results are read back from drawn pixels, files in the data folder and the
 * calls that the audio and device objects have recorded. The waits between steps place each check
 * just before or just after a change, so a new duration in the client usually means new waits
 * here.
 */
#include "core/string_class.h"
#include "engine/art_provider.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "platform/data_folder.h"
#include "platform/mixer.h"
#include "support/client_test.h"
#include "ui/ads_manager.h"
#include "ui/dialogs/web_view_popup.h"
#include "ui/links.h"
#include "ui/pictures/avatar.h"
#include "ui/pictures/image_loader.h"
#include "ui/pictures/picture_cache.h"
#include "ui/screen/fps_display.h"
#include "ui/sound/audio_manager.h"
#include "ui/utilities.h"
#include "ui/win/top_effect.h"

#include <QBuffer>
#include <QDirIterator>
#include <QStandardPaths>
#include <QtEndian>

using sandbox::WebCall;
using testing::ElementsAre;

namespace {

// The same colour and size must encode to the same bytes each time, since a test compares a cached
// file with a second call of this.
QByteArray png(QColor colour, QSize size = {60, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

class Media : public ClientTest {
protected:
    Media() { openClient(); }

    QString host(const QString& path, const QByteArray& bytes)
    {
        // The handler holds its own copy of the bytes, as it answers long after host() has
        // returned.
        sandbox.web.on(path, [bytes](const WebCall& call) { call.reply(bytes); });
        return sandbox.web.url(path);
    }
    // A null image stands for both a download that ended without a picture and one that did not
    // finish in the time waitUntil() allows.
    QImage fetch(const QString& url)
    {
        const Future<QImage> picture = PictureCache::WWWCacheOrDownload(url);
        return waitUntil([&] { return picture.isReady(); }) ? picture.value() : QImage();
    }
    // A cached picture lies directly in the data folder, named by the MD5 of its whole address, so
    // two addresses never share a copy by having the same file name.
    QString cacheFile(const QString& url) { return dataFolder.filePath(StringClass::md5Hex(url)); }
    // Reads the colour from a fresh 60x60 drawing of the picture's source, not from the screen, so
    // the item's own size and place do not matter.
    static QColor colourOf(const Picture* picture, QPoint at = {20, 20})
    {
        return ArtProvider::current()->draw(picture->source(), {60, 60}).pixelColor(at);
    }
};

TEST_F(Media, APictureIsDownloadedOnceAndARottenCopyIsDropped)
{
    const QString url = host("red.png", png(Qt::red));
    EXPECT_EQ(fetch(url).size(), QSize(60, 40));
    EXPECT_EQ(readFile(cacheFile(url)), png(Qt::red));
    EXPECT_FALSE(fetch(url).isNull());
    // Two fetches and one request: the second picture came from the cache.
    EXPECT_EQ(sandbox.web.requests("red.png").size(), 1);

    // The clock is set ahead of the real time in which the file was written. At 299 hours the copy
    // still counts and at 301 it does not, which puts its lifetime at about 300 hours.
    for (const int hours : {299, 301}) {
        Clock::Instance().setDateTime(QDateTime::currentDateTime().addSecs(hours * 3600));
        EXPECT_EQ(PictureCache::IsAvailable(url), hours == 299);
    }

    // The first fetch meets the rotten bytes and yields nothing, but it must also get rid of them,
    // or the second fetch would fail in the same way.
    writeFileAtomically(cacheFile(url), "rotten");
    EXPECT_TRUE(fetch(url).isNull());
    EXPECT_FALSE(fetch(url).isNull());
}

TEST_F(Media, OnlyAModestPictureFromTheWebIsShownOrCached)
{
    writeFileAtomically(dataFolder.filePath("local.png"), png(Qt::red));
    // Each address fails for a reason of its own: a local scheme, no such page, no picture at all,
    // a vector drawing, a side of 5000 pixels, and a weight above 5 MiB. The heavy one is a valid
    // PNG followed by 5 << 20 = 5,242,880 zero bytes, so its pixels are modest and only its length
    // is not.
    for (const QString& url : {
             "file://" + dataFolder.filePath("local.png"),
             sandbox.web.url("missing.png"),
             host("page", "<html>"),
             host("drawing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"),
             host("wide", png(Qt::red, {5000, 1})),
             host("heavy", png(Qt::red) + QByteArray(5 << 20, 0)),
         }) {
        EXPECT_TRUE(fetch(url).isNull()) << url;
        EXPECT_FALSE(QFile::exists(cacheFile(url))) << url;
    }
}

// Without a picture, HTTPLoadAvatarImage leaves the old source and does not call back, while
// HTTPLoadAvatarRawImage puts in the default avatar and does. The raw form also takes the name of
// a built-in avatar, and then sets it without a call.
TEST_F(Media, TheTwoFormsOfLoadingDifferWhenThereIsNoPicture)
{
    const QString red = host("red.png", png(Qt::red));
    const QString before = "builtin/coin";
    const struct {
        // Both functions have the same signature, so one pointer type holds either.
        decltype(&ImageLoader::HTTPLoadAvatarImage) form;
        QString address;
        // Compared as a prefix, because a downloaded picture gets a source that starts with
        // "held/" and goes on with a part the test does not fix.
        QString source;
        int calls;
    } cases[] = {
        {ImageLoader::HTTPLoadAvatarImage, "", before, 0},
        {ImageLoader::HTTPLoadAvatarImage, sandbox.web.url("missing"), before, 0},
        {ImageLoader::HTTPLoadAvatarImage, red, "held/", 1},
        {ImageLoader::HTTPLoadAvatarRawImage, "", AvatarArt::avatar_default, 1},
        {ImageLoader::HTTPLoadAvatarRawImage, sandbox.web.url("missing"), AvatarArt::avatar_default, 1},
        {ImageLoader::HTTPLoadAvatarRawImage, "avatar_12", AvatarArt::named("avatar_12"), 0},
    };
    for (const auto& each : cases) {
        // It starts hidden, so the check below also proves that both forms make the image visible,
        // even when the load has failed.
        auto* image = show<Picture>(R"(Picture { visible: false; source: "builtin/coin" })");
        int calls = 0;
        // Declared after calls and therefore destroyed before it, as the callback started in this
        // scope refers to that counter.
        RoutineScope scope;
        scope.start(each.form(image, each.address, {image, [&] { ++calls; }}));
        frames(4);
        EXPECT_TRUE(image->isVisible() && image->source().startsWith(each.source)) << each.address;
        EXPECT_EQ(calls, each.calls) << each.address;
    }
}

// A photograph from the web is kept at the size that it is drawn in, once it is drawn, and never enlarged.
TEST_F(Media, APictureFromOutsideIsKeptAtTheSizeItIsShownIn)
{
    // The item measures 60x40 in scene units, and the kept size is in device pixels: at a pixel
    // scale of 2 it would be 120x80. The 600x400 source shrinks to that, while the 30x20 one keeps
    // its own size.
    const QSize shown = (QSizeF(60, 40) * Stage::Instance().pixelScale()).toSize();
    const struct {
        QSize source;
        QSize kept;
    } cases[] = {{{600, 400}, shown}, {{30, 20}, {30, 20}}};
    for (const auto& each : cases) {
        auto* picture = show<Picture>("Picture { width: 60; height: 40; visible: false }");
        QImage image(each.source, QImage::Format_RGB32);
        image.fill(Qt::red);
        picture->setImage(image);
        frames(2);
        // Being hidden, the picture has not been drawn, so the provider must still hold it at full
        // size after two frames.
        EXPECT_EQ(ArtProvider::current()->heldSize(picture->source()), each.source) << "not drawn while hidden";
        picture->setVisible(true);
        frames(2);
        EXPECT_EQ(ArtProvider::current()->heldSize(picture->source()), each.kept) << each.source.width();
        EXPECT_EQ(colourOf(picture), Qt::red);
    }
}

TEST_F(Media, AnEmojiIsKeptOnceDrawnAndABrokenKeptCopyIsDrawnAgain)
{
    const QSize size(37, 37);
    // The file is named by the hex of the emoji's UTF-8 bytes and by its size: F0 9F 8E B2 at
    // 37x37 gives f09f8eb2_37x37.png.
    const QString name = QString("%1_37x37.png").arg(QString::fromLatin1(QString("🎲").toUtf8().toHex()));
    const auto keptCopies = [&] {
        QStringList files;
        // Searches subfolders too, so the test does not depend on how the emoji folder is divided.
        for (QDirIterator found(DataFolder::Instance().filePath("emoji"), {name}, QDir::Files,
                                QDirIterator::Subdirectories);
             found.hasNext();)
            files.append(found.next());
        return files;
    };
    ArtProvider& provider = *ArtProvider::current();
    const QImage drawn = provider.draw("emoji/🎲", size);
    // Has to come before the folder is looked at, as the kept copy is only counted on once keeping
    // has finished.
    provider.finishKeeping();
    ASSERT_EQ(drawn.size(), size);
    ASSERT_EQ(keptCopies().size(), 1);
    const QString kept = keptCopies().first();
    const auto centre = [&](const QImage& image) { return image.pixelColor(size.width() / 2, size.height() / 2); };
    // The damage is done at the end of a pass and met by the next one. The first pass therefore
    // draws from the good copy, the second from an empty file and the third from "rotten"; the
    // last value is written but never drawn from. In each pass the file must be readable again
    // before it is broken.
    for (const QByteArray& broken : {QByteArray(), QByteArray("rotten"), QByteArray()}) {
        const QImage again = provider.draw("emoji/🎲", size);
        provider.finishKeeping();
        EXPECT_EQ(again.size(), size);
        EXPECT_EQ(centre(again), centre(drawn));
        EXPECT_FALSE(QImage(kept).isNull());
        writeFileAtomically(kept, broken);
    }
}

TEST_F(Media, ArtDrawnAheadIsWhatAFreshDrawingShows)
{
    ArtProvider& provider = *ArtProvider::current();
    // This provider has nothing drawn ahead, so its answer to the same request is the measure for
    // the other one.
    ArtProvider fresh;
    for (const auto& [art, size] :
         {std::pair<QString, QSize>{"builtin/coin", {300, 300}}, {"builtin/glow", {512, 288}}}) {
        for (const bool grey : {false, true}) {
            provider.drawAhead(art, size, grey);
            const QString request = ArtProvider::urlOf(art, size, grey).toString().section(u'/', 3);
            QSize ahead, drawn;
            const QImage image = provider.requestImage(request, &ahead, {});
            EXPECT_EQ(image, fresh.requestImage(request, &drawn, {})) << art << grey;
            EXPECT_EQ(ahead, drawn);
        }
    }
}

// The window then draws nothing under such a picture.
TEST_F(Media, APictureThatCoversAllItsPixelsGoesWithoutAnAlphaChannel)
{
    ArtProvider& provider = *ArtProvider::current();
    QImage covering(40, 30, QImage::Format_ARGB32_Premultiplied);
    covering.fill(QColor("#1e88c8"));
    QImage holed = covering;
    // One clear pixel in the last corner of the 40x30 image: a check that looked at a sample, or
    // stopped early, would take this image for a covering one.
    holed.setPixelColor(39, 29, Qt::transparent);
    for (const auto& [image, hasAlpha] : {std::pair{covering, false}, {holed, true}}) {
        const QString art = provider.hold(image);
        const QString request = ArtProvider::urlOf(art, image.size(), false).toString().section(u'/', 3);
        QSize size;
        const QImage shown = provider.requestImage(request, &size, {});
        EXPECT_EQ(shown.hasAlphaChannel(), hasAlpha);
        // The covering picture comes back in a format without alpha, so it is converted to the
        // original's format before the two are compared.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), image) << hasAlpha;
        // Pairs with hold() above.
        provider.release(art);
    }
}

TEST_F(Media, AnAvatarIsRoundAndNeverShowsALatePictureOfItsLastPlayer)
{
    auto* row = show(R"(Row { Avatar { objectName: "web"; width: 96; height: 96 } Avatar { width: 96; height: 96 }
        Avatar { address: "avatar_01"; width: 96; height: 96 } Avatar { address: "avatar_07" } })");
    auto* avatar = findItem<Avatar>(row, "web");
    // This handler does not answer, which leaves the request open until the test replies to it by
    // hand.
    sandbox.web.scriptNext("slow.png", [](const WebCall&) {});
    avatar->setAddress(sandbox.web.url("slow.png"));
    frames(2);
    // While the picture is on its way the avatar shows the default art.
    EXPECT_EQ(avatar->source(), AvatarArt::avatar_default);

    avatar->setAddress(host("blue.png", png(Qt::blue)));
    frames(4);
    // The first address is answered only now, after the avatar has moved on to the blue one. The
    // red picture must be ignored, or one player would appear with another's face.
    sandbox.web.requests("slow.png").last().reply(png(Qt::red));
    frames(4);
    EXPECT_EQ(colourOf(avatar), Qt::blue);
    // In the 60x60 drawing the circle has its centre at 30,30 and a radius of 30. The point 20,20
    // is about 14 away and lies inside it; 1,1 is about 41 away and must be clear.
    EXPECT_EQ(colourOf(avatar, {1, 1}).alpha(), 0);
    shot("avatars");
}

TEST_F(Media, AWinOverlayCountsUpAndASecondWinGetsItsWholeTime)
{
    // Its burst turns and its sparks swell only while it shows; over, they rest where they are, still laid out.
    const QQuickItem* pot = TopEffect::Instance().findChild<QQuickItem*>("pot");
    const QQuickItem* burst = pot->findChild<QQuickItem*>("burst");
    const QQuickItem* spark = pot->findChild<QQuickItem*>("sparks")->childItems().front();
    // Compares the burst's angle across two frames, as a rotation that has merely paused at some
    // angle can't be told from a single reading.
    const auto resting = [&] {
        const double angle = burst->rotation();
        frames(2);
        return burst->rotation() == angle && !tween::isTweening(spark) && spark->scale() == 0;
    };
    EXPECT_TRUE(resting());
    TopEffect::ShowPotEffect(1'500'000);
    wait(0.75);
    EXPECT_FALSE(resting());
    EXPECT_THAT(textOf("winAmount").toStdString(), testing::MatchesRegex(R"(\+[0-9.]+)"));
    // At 0.75 s the number is still on its way up, so any amount may stand here except the final
    // one.
    EXPECT_NE(textOf("winAmount"), "+1.500.000");
    wait(2.4);
    EXPECT_EQ(textOf("winAmount"), "+1.500.000");

    // The first win is 3.15 s old and still on show. The new one must start its time afresh: both
    // are still there 3.2 s later, and gone after another 0.2 s.
    TopEffect::ShowPotEffect(0);
    // This is 2^53 + 1, the first whole number that a double can't hold. If the amount passed
    // through a double while counting, the text would end in 992.
    TopEffect::ShowTrungLonEffect(9'007'199'254'740'993);
    wait(3.2);
    EXPECT_THAT(textsOf("winAmount"), ElementsAre("+0", "+9.007.199.254.740.993"));
    shot("win_two");
    // Side by side they shrink to the overlays' width, and dim the scene beneath them until both are over.
    QQuickItem* overlays = &TopEffect::Instance();
    const QQuickItem* dim = overlays->findChild<QQuickItem*>("effectDim");
    // Maps the rectangle into the overlays' coordinates, so the shrinking is included in the
    // width.
    const auto placed = [&](const char* name) {
        const QQuickItem* effect = overlays->findChild<QQuickItem*>(name);
        return effect->mapRectToItem(overlays, effect->boundingRect());
    };
    const QRectF both = placed("pot").united(placed("trungLon"));
    EXPECT_NEAR(both.width(), overlays->width(), 0.01);
    EXPECT_NEAR(both.center().x(), overlays->width() / 2, 0.01);
    EXPECT_NEAR(placed("pot").right(), placed("trungLon").left(), 0.01);
    EXPECT_DOUBLE_EQ(dim->opacity(), 0.8);
    wait(0.2);
    EXPECT_FALSE(isShown("winAmount"));
    EXPECT_EQ(dim->opacity(), 0);
    EXPECT_TRUE(resting());
    EXPECT_TRUE(burst->isVisible() && spark->isVisible());
    // Each call is heard once, in order, and the win of 0 has its sound like any other.
    EXPECT_THAT(audio->played, ElementsAre("Sound/Jackpot", "Sound/Jackpot", "Sound/BigWin"));

    // A negative amount from a server is no win: nothing shows and nothing is heard.
    TopEffect::ShowTrungSieuLonEffect(-5);
    wait(1);
    EXPECT_FALSE(isShown("winAmount"));
    EXPECT_EQ(audio->played.size(), 3);
}

TEST_F(Media, EveryWinOverlayHasItsTitleInBothLanguages)
{
    for (const QString code : {"en", "ca"}) {
        language = code;
        // The fixture has already opened a client, so it is opened again to take up the language
        // just set.
        openClient();
        show("Backdrop {}");
        QSet<QString> titles;
        for (const auto effect : {TopEffect::ShowPotEffect, TopEffect::ShowThangToEffect, TopEffect::ShowTrungLonEffect,
                                  TopEffect::ShowTrungSieuLonEffect}) {
            effect(48'210'500);
            wait(1.5);
            titles.insert(textOf("winTitle"));
            // The number is the count of different titles so far: en gives win_en_1 to win_en_4. A
            // repeated title would repeat a number as well.
            shot(QString("win_%1_%2").arg(code).arg(titles.size()));
            // With the 1.5 s above this makes 3.5 s, long enough for an overlay to go before the
            // next one shows its title.
            wait(2);
        }
        EXPECT_EQ(titles.size(), 4);
    }
}

TEST_F(Media, NothingIsHeardWhileTheSoundIsOffEvenAfterARestart)
{
    const QByteArray table = R"(Button { objectName: "bet"; text: "Bet"
        UpdatePlaylist { enablePlaylist: "GameTheme"; enableMasterPlaylistVolume: 0.5; disablePlaylist: "MainTheme" } })";
    show(table);
    tap("bet");
    EXPECT_THAT(audio->played, ElementsAre("Sound/ButtonClick"));
    EXPECT_EQ(std::pair(audio->music, audio->musicVolume), std::pair(QString("GameTheme"), 0.5));

    AudioManager::setSoundOn(false);
    openClient();
    QQuickItem* button = show(table);
    tap("bet");
    // Hiding the button hands the music back to MainTheme. The playlist changes even with the
    // sound off, and only the volume stays at 0, so the right music is there when the sound
    // returns.
    button->setVisible(false);
    EXPECT_EQ(std::pair(audio->music, audio->musicVolume), std::pair(QString("MainTheme"), 0.0));
    // Still the one click from before the restart.
    EXPECT_EQ(audio->played.size(), 1);

    QQuickItem* quiet = show("StopPlaylistSound {}");
    wait(1.1);
    AudioManager::setSoundOn(true);
    // Sound is on again, but a visible StopPlaylistSound keeps the music silent; the volume comes
    // back within 1.1 s of its being hidden.
    EXPECT_EQ(audio->musicVolume, 0);
    quiet->setVisible(false);
    wait(1.1);
    EXPECT_EQ(audio->musicVolume, 1);
}

// A group's sounds are the built-in ones until it is given a bundle, and then that bundle's, however often played.
TEST_F(Media, ASoundIsPlayedFromTheBundleThatItsGroupWasLastGiven)
{
    AudioManager::PlaySoundInGroup("Reels", "Spin");
    AudioManager::defineGroup("Reels", "scene/one", "reel_");
    AudioManager::PlaySoundInGroup("Reels", "Spin");
    AudioManager::PlaySoundInGroup("Reels", "Spin");
    // Given without a prefix, so the earlier "reel_" must not linger: Spin now means Spin.wav and
    // not reel_Spin.wav.
    AudioManager::defineGroup("Reels", "scene/two");
    AudioManager::PlaySoundInGroup("Reels", "Spin");
    AudioManager::PlaySoundInGroup("Reels", "Stop");
    EXPECT_THAT(audio->files,
                ElementsAre(":/bundles/builtin/sounds/Spin.wav", ":/bundles/scene/one/sounds/reel_Spin.wav",
                            ":/bundles/scene/one/sounds/reel_Spin.wav", ":/bundles/scene/two/sounds/Spin.wav",
                            ":/bundles/scene/two/sounds/Stop.wav"));
}

TEST(Mixer, LoopsTheMusicUnderTheEffectsAndClipsInsteadOfWrapping)
{
    Mixer mixer;
    // Six bytes are three 16-bit samples, while four are rendered below, so the music has to start
    // over once.
    QByteArray music(6, 0);
    qToLittleEndian<qint16>(std::array<qint16, 3>{1000, 2000, 4000}.data(), 3, music.data());
    mixer.setMusic(music);
    mixer.setMusicVolume(0.5);
    mixer.addEffect("kept", {32700, 10});
    mixer.addEffect("stopped", {1, 1, 1});
    mixer.stopGroup("stopped");
    std::array<qint16, 4> out{};
    mixer.render(out);
    // At half volume the music gives 500, 1000, 2000 and, looped, 500. The first sum is 500 +
    // 32700 = 33200 and is held at 32767, where wrapping would turn it negative; the second is
    // 1000 + 10. The stopped effect adds nothing, or the second would be 1011.
    EXPECT_THAT(out, ElementsAre(32767, 1010, 2000, 500));
}

TEST_F(Media, EachWayOutOpensOnlyItsOwnKindOfAddress)
{
    // None of the ways out may accept these, including a tel address that carries * and # codes.
    // ShowWebView() is called without looking at a result, so its refusal shows only in the empty
    // list of opened addresses below.
    for (const QString url : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "", "tel://*21*855#"}) {
        EXPECT_FALSE(OpenUrlStatic::ApplicationOpenURL(url) || OpenUrlStatic::openStoreLink(url)) << url;
        EXPECT_FALSE(CallUtils::MakeACall(url)) << url;
        WebViewPopup::ShowWebView(url);
    }
    // Now the addresses are well formed but go to the wrong function: a phone number and a store
    // link to the general opener, and a web page to the dialler.
    OpenUrlStatic::ApplicationOpenURL("tel:123");
    OpenUrlStatic::ApplicationOpenURL("market://details?id=app");
    CallUtils::MakeACall("https://example.org");
    EXPECT_THAT(device->openedUrls, ElementsAre());

    OpenUrlStatic::openStoreLink("market://details?id=app");
    // The number loses its leading 0 behind the country code, and its dot and space: "+855" and
    // "012.345 678" become tel:+85512345678.
    CallUtils::MakeACall(CallUtils::addressOf("+855", "012.345 678"));
    WebViewPopup::HideWebView();
    wait(3);
    show(R"(Button { objectName: "help"; OpenUrlUtil { url: "https://example.org/help" } })");
    tap("help");
    wait(0.5);
    EXPECT_THAT(device->openedUrls,
                ElementsAre("market://details?id=app", "tel:+85512345678", "https://example.org/help"));

    // On a device that can't send messages the call returns false, and the player is told what to
    // send and where.
    device->hasSms = false;
    EXPECT_FALSE(SMSUtils::SendSMS("8079", "MK player"));
    waitForText(R"(send "MK player" to 8079)");
}

TEST_F(Media, AWebPageOpensInTheBrowserAndItsPopupComesBackAfterClosing)
{
    for (const QString code : {"ca", "en"}) {
        language = code;
        openClient();
        WebViewPopup::ShowWebView("https://pay.example.org/order?token=1");
        frames(1);
        // Only the host is shown, without the path or the token in the query.
        EXPECT_EQ(textOf("webHost"), "pay.example.org");
        shot("web_page_" + code);
    }
    tap("openInBrowser");
    wait(0.5);
    tap("close");
    wait(0.5);
    EXPECT_FALSE(isShown("webStatus"));

    WebViewPopup::ShowWebView("");
    waitForText("There is no page to show.");
    // One for each of the two pages shown and one for the tap on openInBrowser; the empty address
    // opened nothing.
    EXPECT_EQ(device->openedUrls.size(), 3);
}

TEST_F(Media, OneVideoIsShownWhenItIsReadyUnlessAdsAreOff)
{
    // Counts the videos and lets the test decide when one is ready. It does not call the result
    // function it is given.
    struct CountedAds : Ads {
        bool ready = false;
        int shown = 0;
        bool isReady(const QString&) const override { return ready; }
        void show(const QString&, const std::function<void(Result)>&) override { ++shown; }
    };
    const auto ads = std::make_shared<CountedAds>();
    // Must be in place before ShowAds() is called; the test keeps its own pointer to read the
    // count.
    platform().ads = ads;
    AdsManager::Instance().ShowAds();
    AdsManager::Instance().ShowAds();
    wait(2);
    EXPECT_EQ(ads->shown, 0);
    // Two requests were waiting, yet only one video may follow now that one is ready. The third
    // request comes after ads are switched off and adds nothing.
    ads->ready = true;
    wait(0.6);
    AdsManager::Instance().SetCanShowAds(false);
    AdsManager::Instance().ShowAds();
    EXPECT_EQ(ads->shown, 1);
}

TEST_F(Media, LayoutHelpersActOnTheirItems)
{
    device->unsafe = {128, 30, 64, 30};
    QQuickItem* root = show(R"(Item { anchors.fill: parent
        SafeAreaCanvas { objectName: "safe" }
        Item { id: a; objectName: "a" } Item { id: b; objectName: "b" } Item { id: c; objectName: "c" }
        OSActiveObject { os: OSActiveObject.Android; lstObject: [a] }
        OSActiveObject { os: OSActiveObject.IOS; lstObject: [b] }
        DeactiveObject { objectName: "cover"; objDeactive: c }
        ObjectByPlatform { objectName: "d"; showOnAndroid: false }
        AutoDisable { objectName: "sparks"; Item { objectName: "spark" } }
        UIButton { objectName: "button"; Label { objectName: "caption" } } })");
    const auto item = [&](const char* name) { return findItem(root, name); };
    // The canvas starts at x = 128 and ends at 128 + 1094.4 = 1222.4, while its top stays at 0 in
    // spite of the 30s.
    EXPECT_EQ(QRectF(item("safe")->position(), item("safe")->size()), QRectF(128, 0, 1094.4, 720));
    // A visible cover hides c, and hiding the cover brings c back in the next check. Of the two
    // OSActiveObject lists only a's is switched off.
    EXPECT_FALSE(item("a")->isVisible() || item("c")->isVisible() || item("d")->isVisible());
    item("cover")->setVisible(false);
    EXPECT_TRUE(item("b")->isVisible() && item("c")->isVisible());

    Utilities::Disable(findItem<Control>(root, "button"));
    EXPECT_EQ(item("caption")->opacity(), 0.4);

    FPSDisplay::Instance();
    wait(10);
    // The two figures belong together: 1000 / 25.0 ms = 40 frames a second.
    EXPECT_EQ(textOf("frameRate"), "25.0 ms (40 fps)");
    // Hiding and showing the item starts its time anew, so the 10 s above do not count. The spark
    // still moves after 24 s and is at rest by 25.1 s.
    item("sparks")->setVisible(false);
    item("sparks")->setVisible(true);
    wait(24);
    EXPECT_TRUE(tween::isTweening(item("spark")));
    wait(1.1);
    EXPECT_FALSE(tween::isTweening(item("spark")));
}

} // namespace
