/*
 * Checks how plates are drawn and how an address carries their looks. Plate::lookOf turns a size,
 * radius, rim and lift into a Look, coloured() fills in its colours and Plate::draw makes the
 * picture. A narrow picture widened by stretched() is compared with one drawn at full width, and a
 * Look is sent through PlateProvider::urlOf and read back by lookIn or requestImage.
 */
#include "engine/widgets/plate.h"

#include <gtest/gtest.h>

namespace {

Plate::Look coloured(Plate::Look look)
{
    look.top = QColor(0x6a, 0x4a, 0xb0);
    look.bottom = QColor(0x2a, 0x1b, 0x4a);
    look.line = QColor(0x9a, 0x80, 0xe0);
    // fromRgba keeps the alpha, 0x59 or about 35%, which the QColor constructor from a QRgb would
    // drop.
    look.shadow = QColor::fromRgba(0x59000000);
    return look;
}

// The picture as the plate shows it at that width: its middle column repeated.
QImage stretched(const QImage& picture, int corner, int width)
{
    QImage shown(width, picture.height(), picture.format());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // With corner 20, a picture 42 wide shown at 200 keeps columns 0 to 19, repeats column
            // 20, and takes 180 to 199 from 22 to 41, since 42 - (200 - 180) = 22.
            const int from = x < corner ? x : x >= width - corner ? picture.width() - (width - x) : corner;
            shown.setPixel(x, y, picture.pixel(from, y));
        }
    }
    return shown;
}

// The bounds come from a alone, so b must be at least as large.
int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace

TEST(Plates, AStretchedPictureIsThePlateDrawnAtItsWidth)
{
    struct Case {
        QSize pixels;
        double radius, lineWidth;
        int lift;
    };
    const Case cases[] = {
        {{300, 64}, 14, 2, 4},     // a button
        {{90, 40}, 28, 3, 0},      // a pill, its radius clamped to half its height
        {{400, 30}, 14.5, 2.5, 5}, // fractional pixels
        {{120, 60}, 1, 6, 4},      // a rim wider than the corner
        {{200, 50}, 0, 0, 3},      // square, no rim
        {{40, 300}, 14, 2, 4},     // taller than wide
    };
    for (const Case& each : cases) {
        const Plate::Look look = coloured(Plate::lookOf(each.pixels, each.radius, each.lineWidth, each.lift));
        // Were the look already as wide as the plate, both pictures would be the same drawing and
        // the comparison would prove nothing.
        ASSERT_LT(look.width, each.pixels.width()) << each.pixels.width();
        Plate::Look whole = look;
        whole.width = each.pixels.width();
        const QImage drawn = Plate::draw(whole);
        const QImage shown = stretched(Plate::draw(look), look.corner, whole.width);
        // The rasteriser covers a small corner a few levels differently depending on where it lies.
        EXPECT_LE(largestDifference(drawn, shown), 4) << each.pixels.width() << "x" << each.pixels.height();
        EXPECT_EQ(drawn.height(), each.pixels.height() + each.lift);
    }
}

TEST(Plates, RadiusAndRimAreClampedAndANarrowPlateIsDrawnWhole)
{
    // The radius of 50 is held to half the height, 20; the width of 42 is two such corners and two
    // columns between them.
    const Plate::Look pill = Plate::lookOf({200, 40}, 50, 2, 4);
    EXPECT_EQ(pill.radius, 20);
    EXPECT_EQ(pill.corner, 20);
    EXPECT_EQ(pill.width, 42);

    // Two corners of 14 and two columns already make 30, so nothing is left to stretch: the corner
    // is 0 while the radius stays.
    const Plate::Look narrow = Plate::lookOf({30, 80}, 14, 2, 4);
    EXPECT_EQ(narrow.width, 30);
    EXPECT_EQ(narrow.corner, 0);
    EXPECT_EQ(narrow.radius, 14);

    // The rim of 9 is held to half the height of 6, and a negative lift becomes none.
    EXPECT_EQ(Plate::lookOf({10, 6}, 14, 9, -3).lineWidth, 3);
    EXPECT_EQ(Plate::lookOf({10, 6}, 14, 9, -3).lift, 0);
}

TEST(Plates, TheShadowLiesBelowAndTheRimAroundTheFace)
{
    const Plate::Look look = coloured(Plate::lookOf({200, 40}, 10, 2, 4));
    const QImage picture = Plate::draw(look);
    // This column is just past the rounded corner, so it crosses the straight rim at rows 0 and 39
    // and the shadow in the lift's rows, 40 to 43.
    const int middle = look.corner;
    EXPECT_EQ(picture.pixelColor(middle, 0), look.line);
    EXPECT_EQ(picture.pixelColor(middle, 39), look.line);
    EXPECT_EQ(picture.pixelColor(middle, 42), look.shadow);
    EXPECT_EQ(picture.pixelColor(0, 0).alpha(), 0) << "the corner is rounded";
    const QColor face = picture.pixelColor(middle, 20);
    EXPECT_GT(face.red(), look.bottom.red());
    EXPECT_LT(face.red(), look.top.red());
}

TEST(Plates, TheAddressHoldsTheWholeLookAndOthersAreRefused)
{
    Plate::Look look = coloured(Plate::lookOf({300, 64}, 14.5, 2.5, 4));
    // A translucent colour and fractional sizes would show up any alpha or fraction lost on the
    // way.
    look.top.setAlpha(0x80);
    const QString request = PlateProvider::urlOf(look).toString().mid(QString("image://plate/").size());
    const std::optional<Plate::Look> read = PlateProvider::lookIn(request);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, look);

    // In turn: empty, no width, a colour too few, a negative lift, a colour that is not
    // hexadecimal, too wide, and not a number.
    for (const QString& bad : {QString(), QString("0/64/4/14/2/14/ff/ff/ff/ff"), QString("30/64/4/14/2/14/ff/ff/ff"),
                               QString("30/64/-4/14/2/14/ff/ff/ff/ff"), QString("30/64/4/14/2/14/ff/ff/ff/zz"),
                               QString("99999/64/4/14/2/14/ff/ff/ff/ff"), QString("a/64/4/14/2/14/ff/ff/ff/ff")})
        EXPECT_FALSE(PlateProvider::lookIn(bad)) << bad.toStdString();
    QSize size;
    EXPECT_EQ(PlateProvider().requestImage("nonsense", &size, {}).size(), QSize(1, 1));
}

// What the address asks for is what was drawn ahead for it; once that is let go, it is drawn anew.
TEST(Plates, APlateDrawnAheadIsTheOneThatItsAddressAsksFor)
{
    const Plate::Look look = coloured(Plate::lookOf({300, 64}, 14.5, 2.5, 4));
    const QString request = PlateProvider::urlOf(look).toString().mid(QString("image://plate/").size());
    const QImage drawn = Plate::draw(look);
    PlateProvider provider;
    for (const bool forgotten : {false, true}) {
        provider.drawAhead(look);
        if (forgotten)
            provider.forgetDrawnAhead();
        QSize size;
        EXPECT_EQ(provider.requestImage(request, &size, {}), drawn) << forgotten;
        EXPECT_EQ(size, drawn.size());
    }
}
