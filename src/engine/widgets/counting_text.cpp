#include "engine/widgets/counting_text.h"

#include "engine/singleton.h"
#include "engine/widgets/label.h"

#include <QRawFont>
#include <QTextLayout>

#include <private/qquicktextnode_p.h>

#include <array>
#include <optional>

namespace {

// A text item that has never held any text keeps watching the viewport, as if it might be a long text in a flickable,
// and with that every move of any item above it walks that item's whole subtree and marks the text for drawing again.
// An empty text has no lines to pick: it watches nothing. Given text, the item decides again for itself.
void leaveViewportIfEmpty(QQuickItem* text, const QString& shown)
{
    if (text && shown.isEmpty())
        text->setFlag(QQuickItem::ItemObservesViewport, false);
}

// Laid out as a Text item lays out plain text in its default way of drawing, which places glyphs by the font's own
// measures rather than the screen's pixels.
QTextLine layOut(QTextLayout& layout)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

} // namespace

// The glyphs of one font, shaped a character or a pair at a time as they are first asked for.
class CountingGlyphs {
public:
    explicit CountingGlyphs(const QFont& font) : m_font(font)
    {
        QTextLayout layout(QStringLiteral("0"), font);
        const QTextLine line = layOut(layout);
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (!runs.isEmpty())
            raw = runs.first().rawFont();
        isValid = raw.isValid();
        ascent = line.ascent();
        height = line.height();
        m_slotOf.fill(noSlot);
    }

    struct Glyph {
        quint32 index = 0;
        double advance = 0;
        double width = 0; // what the glyph covers, to its far side, which may lie past its advance
        bool usable = false;
    };

    Glyph glyph(QChar c)
    {
        const int slot = slotOf(c);
        if (slot >= 0 && m_slotGlyphs[slot])
            return *m_slotGlyphs[slot];
        const Glyph found = shaped(c);
        if (slot >= 0)
            m_slotGlyphs[slot] = found;
        return found;
    }

    // How far the second glyph of the pair is from the first, kerning included; none where the pair does not shape as
    // the two glyphs alone.
    std::optional<double> step(QChar a, QChar b)
    {
        std::optional<std::optional<double>>* kept = keptStep(a, b);
        if (kept && *kept)
            return **kept;
        const std::optional<double> found = shapedStep(a, b);
        if (kept)
            *kept = found;
        return found;
    }

    // The step of the pair where it is known already, shaped or learned; none where it is not known yet.
    std::optional<std::optional<double>> knownStep(QChar a, QChar b)
    {
        if (std::optional<std::optional<double>>* kept = keptStep(a, b); kept && *kept)
            return *kept;
        if (auto found = m_steps.constFind(key(a, b)); found != m_steps.cend())
            return *found;
        return std::nullopt;
    }

    // Learns the steps of every pair side by side in the text from one layout of it, where it has pairs not yet
    // shaped and shapes as its glyphs alone: a figure of many digits new to the font would otherwise be shaped a pair
    // at a time. A text that does not is left to step(), a pair at a time.
    void learnPairs(const QString& text)
    {
        bool isNew = false;
        for (qsizetype i = 1; i < text.size() && !isNew; ++i)
            isNew = !knows(text[i - 1], text[i]);
        if (!isNew || text.size() < 3)
            return;
        QTextLayout layout(text, m_font);
        const QTextLine line = layOut(layout);
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (runs.size() != 1 || runs.first().rawFont() != raw)
            return;
        const QList<quint32> indexes = runs.first().glyphIndexes();
        const QList<QPointF> positions = runs.first().positions();
        if (indexes.size() != text.size() || positions.size() != text.size())
            return;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const Glyph alone = glyph(text[i]);
            if (!alone.usable || indexes[i] != alone.index || positions[i].y() != positions[0].y())
                return;
        }
        for (qsizetype i = 1; i < text.size(); ++i)
            m_steps.insert(key(text[i - 1], text[i]), positions[i].x() - positions[i - 1].x());
    }

    QRawFont raw;
    bool isValid = false; // the raw font's, asked once
    double ascent = 0;
    double height = 0;

private:
    static quint32 key(QChar a, QChar b) { return quint32(a.unicode()) << 16 | b.unicode(); }

    Glyph shaped(QChar c)
    {
        if (auto found = m_glyphs.constFind(c.unicode()); found != m_glyphs.cend())
            return *found;
        Glyph glyph;
        QTextLayout layout(QString(c), m_font);
        const QTextLine line = layOut(layout);
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (runs.size() == 1 && runs.first().glyphIndexes().size() == 1 && runs.first().rawFont() == raw) {
            glyph = {runs.first().glyphIndexes().first(), line.horizontalAdvance(), line.naturalTextWidth(), true};
        }
        m_glyphs.insert(c.unicode(), glyph);
        return glyph;
    }

    std::optional<double> shapedStep(QChar a, QChar b)
    {
        if (auto found = m_steps.constFind(key(a, b)); found != m_steps.cend())
            return *found;
        std::optional<double> step;
        QTextLayout layout(QString(a) + b, m_font);
        const QTextLine line = layOut(layout);
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (runs.size() == 1 && runs.first().rawFont() == raw) {
            const QList<quint32> indexes = runs.first().glyphIndexes();
            const QList<QPointF> positions = runs.first().positions();
            // A mark set on its letter is moved up or down as well.
            if (indexes == QList<quint32>{glyph(a).index, glyph(b).index} && positions[1].y() == positions[0].y())
                step = positions[1].x() - positions[0].x();
        }
        m_steps.insert(key(a, b), step);
        return step;
    }

    bool knows(QChar a, QChar b)
    {
        const std::optional<std::optional<double>>* kept = keptStep(a, b);
        return (kept && *kept) || m_steps.contains(key(a, b));
    }

    // The first few characters of the Latin-1 block that the font is asked for, such as the digits and separators of
    // a figure, each take a place in small tables in front of the hashes, so that a figure's glyphs and steps are
    // read by index: a counting figure is put together at every frame.
    static constexpr int places = 24;
    static constexpr quint8 noSlot = 0xff;

    int slotOf(QChar c)
    {
        if (c.unicode() >= m_slotOf.size())
            return -1;
        quint8& slot = m_slotOf[c.unicode()];
        if (slot == noSlot && m_slotsTaken < places)
            slot = quint8(m_slotsTaken++);
        return slot == noSlot ? -1 : slot;
    }

    // Where the pair's step is kept once it is known, or none where the pair has no place in the table.
    std::optional<std::optional<double>>* keptStep(QChar a, QChar b)
    {
        const int first = slotOf(a);
        const int second = first < 0 ? -1 : slotOf(b);
        return second < 0 ? nullptr : &m_slotSteps[std::size_t(first * places + second)];
    }

    QFont m_font;
    QHash<char16_t, Glyph> m_glyphs;
    QHash<quint32, std::optional<double>> m_steps;
    std::array<quint8, 256> m_slotOf;
    int m_slotsTaken = 0;
    std::array<std::optional<Glyph>, places> m_slotGlyphs;
    std::array<std::optional<std::optional<double>>, places * places> m_slotSteps;
};

namespace {

// A text in which each ordered pair of the characters, a character with itself too, stands side by side once: the
// characters in turn, each followed by its pairs with those after it, and the first again to close the round.
QString everyPair(const QString& characters)
{
    QString text;
    text.reserve(characters.size() * characters.size() + 1);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        text += characters[i];
        for (qsizetype j = i + 1; j < characters.size(); ++j) {
            text += characters[i];
            text += characters[j];
        }
    }
    if (!characters.isEmpty())
        text += characters.front();
    return text;
}

// The shaped glyphs of every font in use, for the run.
class GlyphCache {
public:
    std::shared_ptr<CountingGlyphs> of(const QFont& font)
    {
        const QString key = font.key();
        auto found = m_fonts.find(key);
        if (found == m_fonts.end())
            found = m_fonts.insert(key, std::make_shared<CountingGlyphs>(font));
        return *found;
    }

private:
    QHash<QString, std::shared_ptr<CountingGlyphs>> m_fonts;
};

} // namespace

CountingText::CountingText(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void CountingText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    compose();
    emit textChanged();
}

void CountingText::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    m_glyphs.reset();
    m_composedText.clear(); // its glyphs were another font's
    compose();
    shapeAhead();
    emit fontChanged();
}

void CountingText::setAhead(const QString& characters)
{
    if (characters == m_ahead)
        return;
    m_ahead = characters;
    shapeAhead();
    emit aheadChanged();
}

QQuickItem* CountingText::follows() const
{
    return m_follows;
}

void CountingText::setFollows(QQuickItem* label)
{
    if (label == m_follows)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_following))
        disconnect(connection);
    m_following.clear();
    m_follows = qobject_cast<Label*>(label);
    if (m_follows) {
        m_following = {connect(m_follows, &Label::shownChanged, this,
                               [this] {
                                   setText(m_follows->shown());
                                   showFallback();
                               }),
                       connect(m_follows, &Label::markupChanged, this, &CountingText::showFallback),
                       connect(m_follows, &QQuickItem::widthChanged, this, &CountingText::fitToLabel)};
        fitToLabel();
        setText(m_follows->shown());
        showFallback();
        sizeLabel();
    }
    emit followsChanged();
}

void CountingText::setFallback(QQuickItem* text)
{
    if (text == m_fallback.item())
        return;
    disconnect(m_fallingBack);
    m_fallback.feed(text, "text");
    m_fallbackShown.clear();
    if (text) {
        m_fallingBack = connect(text, &QQuickItem::implicitWidthChanged, this, &CountingText::sizeLabel);
        m_fallbackShown = m_fallback.read().toString();
        leaveViewportIfEmpty(text, m_fallbackShown);
    }
    fitToLabel();
    showFallback();
    sizeLabel();
    emit fallbackChanged();
}

void CountingText::fitToLabel()
{
    if (!m_follows)
        return;
    setWidth(m_follows->width());
    if (QQuickItem* fallback = m_fallback.item())
        fallback->setWidth(m_follows->width());
}

void CountingText::sizeLabel()
{
    if (QQuickItem* fallback = m_fallback.item(); m_follows && fallback)
        m_follows->setImplicitWidth(m_composed ? implicitWidth() : fallback->implicitWidth());
}

void CountingText::showFallback()
{
    // Markup is never composed: the fallback shows it whatever the glyphs could do.
    if (!m_follows || !m_fallback.item())
        return;
    const QString wanted = m_composed && !m_follows->isMarkup() ? QString() : m_follows->shown();
    if (wanted == m_fallbackShown)
        return;
    m_fallbackShown = wanted;
    m_fallback.write(wanted);
    leaveViewportIfEmpty(m_fallback.item(), wanted);
}

void CountingText::componentComplete()
{
    QQuickItem::componentComplete();
    shapeAhead();
}

void CountingText::shapeAhead()
{
    // The font is bound by the time the layout completes: shaping the one before it would be wasted.
    if (m_ahead.isEmpty() || !isComponentComplete())
        return;
    CountingGlyphs& font = fontGlyphs();
    // One layout of a text in which every pair stands side by side learns them all at once; each pair is then asked
    // for as well, so that one the long layout could not give is shaped by itself.
    font.learnPairs(everyPair(m_ahead));
    for (const QChar first : m_ahead) {
        for (const QChar second : m_ahead)
            font.step(first, second);
    }
}

void CountingText::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void CountingText::setHorizontalAlignment(int alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    place();
    emit alignmentChanged();
}

void CountingText::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        place();
}

CountingGlyphs& CountingText::fontGlyphs()
{
    // A font's key is a text made anew at each call: the glyphs are looked up once for each font that the item is
    // given.
    if (!m_glyphs)
        m_glyphs = Singleton<GlyphCache>::Instance().of(m_font);
    return *m_glyphs;
}

void CountingText::compose()
{
    CountingGlyphs& font = fontGlyphs();
    // Read only, so that the text stays shared with the label's.
    const QString& text = m_text;
    // A count changes its last figures: the glyphs in front of the first that changed stay where they were.
    qsizetype kept = 0;
    for (const qsizetype shorter = std::min(text.size(), m_composedText.size());
         kept < shorter && text[kept] == m_composedText[kept];)
        ++kept;
    // Put together in the pair that the run does not have, the glyphs kept copied from the pair that it has.
    const QList<quint32>& keptIndexes = m_indexes[std::size_t(m_composedIn)];
    const QList<QPointF>& keptPositions = m_positions[std::size_t(m_composedIn)];
    QList<quint32>& indexes = m_indexes[std::size_t(m_composedIn ^ 1)];
    QList<QPointF>& positions = m_positions[std::size_t(m_composedIn ^ 1)];
    indexes.clear();
    positions.clear();
    indexes.reserve(text.size());
    positions.reserve(text.size());
    for (qsizetype i = 0; i < kept; ++i) {
        indexes.append(keptIndexes[i]);
        positions.append(keptPositions[i]);
    }
    // A figure's pairs are known after its first few: its text is laid out whole only where one is not.
    bool learned = false;
    // A blank at either end is laid out apart from the line's width.
    bool usable = font.isValid && (text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace()));
    double x = kept > 0 ? positions.back().x() : 0;
    std::optional<CountingGlyphs::Glyph> last;
    for (qsizetype i = kept; usable && i < text.size(); ++i) {
        const CountingGlyphs::Glyph glyph = font.glyph(text[i]);
        if (!glyph.usable) {
            usable = false;
            break;
        }
        if (i > 0) {
            std::optional<std::optional<double>> known = font.knownStep(text[i - 1], text[i]);
            if (!known && !std::exchange(learned, true)) {
                font.learnPairs(text);
                known = font.knownStep(text[i - 1], text[i]);
            }
            const std::optional<double> step = known ? *known : font.step(text[i - 1], text[i]);
            if (!step) {
                usable = false;
                break;
            }
            x += *step;
        }
        indexes.append(glyph.index);
        positions.append({x, font.ascent});
        last = glyph;
    }
    if (usable && !text.isEmpty()) {
        if (!last)
            last = font.glyph(text.back());
        m_advance = x + last->advance;
        m_naturalWidth = x + last->width;
    } else {
        m_advance = m_naturalWidth = 0;
    }
    // The run is kept and refilled, where a new one would be made and the last freed at every figure.
    if (usable && !text.isEmpty()) {
        m_composedText = text;
        m_composedIn ^= 1;
        // Told by which glyphs it is, rather than compared: the run's raw font is a copy made at each asking.
        if (std::exchange(m_runFont, &font) != &font)
            m_run.setRawFont(font.raw);
        m_run.setGlyphIndexes(indexes);
        m_run.setPositions(positions);
        m_run.setBoundingRect(QRectF(0, 0, m_naturalWidth, font.height));
    } else {
        m_composedText.clear();
        if (!m_run.isEmpty())
            m_run = QGlyphRun();
        m_runFont = nullptr;
    }
    m_lineHeight = font.height;
    m_usable = usable;
    setImplicitSize(m_naturalWidth, std::ceil(m_lineHeight));
    sizeLabel();
    place();
}

void CountingText::place()
{
    const bool composed = m_usable && m_naturalWidth <= width();
    // The layout aligns a line by its glyphs' advances, in its own fixed point of 64ths of a pixel, cutting the width
    // to it and halving the room left towards zero; the part of the last glyph that lies past its advance is not
    // counted, though it counts for the fit.
    const qint64 room = qint64(width() * 64) - qRound64(m_advance * 64);
    double x = 0;
    if (m_alignment & Qt::AlignRight)
        x = room / 64.0;
    else if (m_alignment & Qt::AlignHCenter)
        x = room / 2 / 64.0;
    m_origin = {x, (height() - m_lineHeight) / 2};
    if (std::exchange(m_composed, composed) != composed) {
        showFallback();
        emit composedChanged();
        sizeLabel();
    }
    update();
}

QSGNode* CountingText::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!m_composed || m_run.glyphIndexes().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QQuickTextNode*>(old);
    if (!node)
        node = new QQuickTextNode(this);
    else
        node->deleteContent();
    node->addGlyphs(m_origin, m_run, m_color);
    return node;
}
