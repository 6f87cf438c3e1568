#include "games/fish/screen_fit.h"

#include <gtest/gtest.h>

namespace {

// The canvas as the fish scene measures it: a world unit is 72 of its pixels.
fish::ScreenMetrics measure(QSizeF canvas)
{
    fish::ScreenMetrics metrics;
    metrics.Init(canvas, {1 / 72.0, 1 / 72.0});
    return metrics;
}

TEST(FishScreenFit, BackdropGunsAndTopLabelsByTheCanvasShape)
{
    struct Case {
        QSizeF canvas;
        double scaleX, scaleY, background;
        std::optional<double> topLabel;
        double gunAt4;
    };
    const Case cases[] = {
        {{1280, 720}, 1, 1, 1, 1, 4},
        // As tall as the design: everything grows with the width, and the guns stay.
        {{1560, 720}, 1.21875, 1, 1.21875, 1.21875, 4},
        // Taller: the backdrop grows with the height, the top labels keep theirs, the guns are drawn in.
        {{1280, 960}, 1, 4 / 3.0, 4 / 3.0, std::nullopt, 3},
        // Within a hundredth of the design height counts as the design height.
        {{1400, 727}, 1.09375, 727 / 720.0, 1.09375, 1.09375, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canvas.width() << "x" << c.canvas.height());
        const fish::ScreenMetrics metrics = measure(c.canvas);
        EXPECT_TRUE(metrics.isOperation);
        EXPECT_DOUBLE_EQ(metrics.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(metrics.scaleY, c.scaleY);
        EXPECT_DOUBLE_EQ(metrics.backgroundScale(), c.background);
        EXPECT_EQ(metrics.topLabelScale().has_value(), c.topLabel.has_value());
        if (c.topLabel) {
            EXPECT_DOUBLE_EQ(*metrics.topLabelScale(), *c.topLabel);
        }
        EXPECT_DOUBLE_EQ(metrics.gunX(4), c.gunAt4);
        EXPECT_DOUBLE_EQ(metrics.camWidth, c.canvas.width() / 72);
        EXPECT_DOUBLE_EQ(metrics.camHeight, c.canvas.height() / 72);
        EXPECT_EQ(metrics.canvasWidth, c.canvas.width());
    }
}

TEST(FishScreenFit, MeasuresOnce)
{
    fish::ScreenMetrics metrics = measure({1560, 720});
    metrics.Init({1280, 960}, {1, 1});
    EXPECT_DOUBLE_EQ(metrics.scaleX, 1.21875);
    EXPECT_DOUBLE_EQ(metrics.camHeight, 10);
}

} // namespace
