#include "drive/driver.h"
#include "engine/stage.h"
#include "engine/widgets/counting_text.h"
#include "engine/widgets/label.h"
#include "support/kit_test.h"

#include <QQuickWindow>

namespace {

class CountingLabels : public KitTest {
protected:
    struct Drawn {
        QImage window;
        QSizeF implicit;
        bool composed = false;
    };
    // The window as it shows the label alone, made of that layout, with that text.
    Drawn drawn(const QByteArray& layout, const QString& text)
    {
        auto* label = show<Label>(layout);
        label->setText(text);
        frames(1);
        CountingText* glyphs = glyphsOf(label);
        const Drawn seen{Stage::Instance().canvas()->window()->grabWindow(),
                         {label->implicitWidth(), label->implicitHeight()},
                         glyphs && glyphs->composed()};
        Node::destroyTree(label);
        frames(1);
        return seen;
    }

    CountingText* glyphsOf(Label* label) { return label->findChild<CountingText*>(); }
};

TEST_F(CountingLabels, DrawEveryFigureAsALabelDoesPixelForPixel)
{
    struct Case {
        QByteArray look;
        QString text;
        bool composed;
    };
    const Case cases[] = {
        {"size: 22; width: 190; color: Theme.gold", "100.000.000", true},
        {"size: 22; width: 190; color: Theme.gold", "1.234.567.890", true},
        {"size: 30; bold: true; color: Theme.gold", "7.777", true}, // as wide as the figure
        {"size: 20; width: 160; align: Text.AlignRight", "-45.010", true},
        {"size: 26; width: 151.5; align: Text.AlignHCenter", "9,5K", true}, // the K reaches past its advance
        {"size: 20; width: 160; align: Text.AlignRight", "12,5K", true},
        {"size: 24; width: 200; color: '#7fd0ff'", "x2 (1/4)", true},
        {"size: 24; width: 200", "5 Tie\u0302\u0301n", false},               // marks set on their letter
        {"size: 22; width: 90; color: Theme.gold", "1.234.567.890", false},  // shrunk to the width
        {"size: 22; width: 40; color: Theme.gold", "1.234.567.890", false},  // and cut short
        {"size: 22; width: 190; color: Theme.gold", "12 \U0001FA99", false}, // a character from another font
    };
    // Fonts of their own, so that every pair of the figure is learnt ahead, from the one layout of all the pairs.
    const Case ahead[] = {
        {"size: 23; width: 190", "1.234.567.890", true},
        {"size: 27; bold: true; width: 220; align: Text.AlignRight", "98.765,43", true},
    };
    const auto compare = [this](const Case& each, const QByteArray& counted) {
        const Drawn label = drawn("Label { x: 40.25; y: 31; " + each.look + " }", each.text);
        const Drawn counting = drawn("CountingLabel { x: 40.25; y: 31; " + each.look + counted + " }", each.text);
        EXPECT_EQ(counting.implicit, label.implicit) << each.text.toStdString();
        EXPECT_EQ(counting.composed, each.composed) << each.text.toStdString();
        EXPECT_TRUE(label.window == counting.window) << each.text.toStdString() << " as " << each.look.toStdString();
    };
    for (const Case& each : cases)
        compare(each, {});
    for (const Case& each : ahead)
        compare(each, "; ahead: '0123456789.,'");
}

TEST_F(CountingLabels, ALabelOfItsOwnWidthTakesEachNewFiguresAsALabelDoes)
{
    // One label through figures that grow, shrink, count on from the one before and pass through one that cannot be
    // composed, as a reward that shows a new figure at each kill; each is drawn as a Label made for it alone. Before
    // some a longer figure comes and goes unseen, as a count may pass two figures between drawings.
    auto* label = show<Label>("CountingLabel { x: 40.25; y: 31; size: 30; bold: true }");
    const QString figures[] = {"7", "1.234.567", "1.234.589", "12", "5 Tie\u0302\u0301n", "98.765", "98.712", "1"};
    for (const QString& figure : figures) {
        if (figure.size() > 2)
            label->setText(figure + "0");
        label->setText(figure);
        frames(1);
        const QImage counting = Stage::Instance().canvas()->window()->grabWindow();
        const QSizeF size = label->size();
        label->setVisible(false);
        const Drawn alone = drawn("Label { x: 40.25; y: 31; size: 30; bold: true }", figure);
        label->setVisible(true);
        EXPECT_EQ(size, alone.implicit) << figure.toStdString();
        EXPECT_TRUE(counting == alone.window) << figure.toStdString();
    }
}

TEST_F(CountingLabels, ComposeWhatFitsAndHandTheRestToAWholeText)
{
    auto* label = show<Label>("CountingLabel { size: 22; width: 120 }");
    CountingText* glyphs = glyphsOf(label);
    ASSERT_TRUE(glyphs);
    const auto read = [this] {
        QStringList seen;
        for (const Driver::Text& text : driver.texts())
            seen.append(text.text);
        return seen;
    };

    label->setText("1.500");
    frames(1);
    EXPECT_TRUE(glyphs->composed());
    EXPECT_EQ(read(), QStringList{"1.500"}) << "read once, from the glyphs";
    // Qt leaves a text that never held any watching the viewport, which has every move of the label walk its items.
    EXPECT_FALSE(glyphs->fallback()->flags() & QQuickItem::ItemObservesViewport) << "the empty whole text";

    label->setText("1.234.567.890.123");
    frames(1);
    EXPECT_FALSE(glyphs->composed()) << "wider than the label";
    EXPECT_EQ(read(), QStringList{"1.234.567.890.123"});

    label->setText("2.000");
    frames(1);
    EXPECT_TRUE(glyphs->composed()) << "back once it fits again";
    EXPECT_EQ(read(), QStringList{"2.000"});

    label->setMarkup("<b>{0}</b>", "3.000");
    frames(1);
    EXPECT_FALSE(glyphs->isVisible()) << "markup is always laid out";
    EXPECT_EQ(read(), QStringList{"3.000"});

    label->setText({});
    frames(1);
    EXPECT_TRUE(read().isEmpty());
}

} // namespace
