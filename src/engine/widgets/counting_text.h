// One line of plain text made of a few characters that come back again and again, such as an amount that counts: each
// character, and each pair of them side by side, is shaped once for its font, and a new text is put together from
// those glyphs rather than laid out anew. It draws them as Qt's own text draws the same line, glyph for glyph.
//
// A text that cannot be put together so (a character from another font, one that joins with its neighbour) or that is
// wider than the item is not drawn: `composed` is false, and a full text item is to show it instead.
#pragma once

#include "engine/widgets/fed_property.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPointer>
#include <QQuickItem>

#include <array>
#include <memory>

class CountingGlyphs;
class Label;

class CountingText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight; the line is always centred from top to bottom.
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment WRITE setHorizontalAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool composed READ composed NOTIFY composedChanged)
    // Characters whose glyphs, and every pair of them, are shaped as soon as the font is known, so that a text made of
    // them, such as a round number that comes every few seconds, never waits for a pair's first shaping.
    Q_PROPERTY(QString ahead READ ahead WRITE setAhead NOTIFY aheadChanged)
    // A label whose shown text this shows, followed as it changes, and whose width it takes: for a figure that changes
    // at every frame, that is cheaper than bindings.
    Q_PROPERTY(QQuickItem* follows READ follows WRITE setFollows NOTIFY followsChanged)
    // The full text item that shows the label's text where this cannot: given the label's width too, and the label's
    // implicit width is that of whichever of the two shows the text. Its text is written from here, and only as what
    // it is to show changes: empty while the glyphs show the label's plain text.
    Q_PROPERTY(QQuickItem* fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)

public:
    explicit CountingText(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int horizontalAlignment() const { return m_alignment; }
    void setHorizontalAlignment(int alignment);
    bool composed() const { return m_composed; }
    QString ahead() const { return m_ahead; }
    void setAhead(const QString& characters);
    QQuickItem* follows() const;
    void setFollows(QQuickItem* label);
    QQuickItem* fallback() const { return m_fallback.item(); }
    void setFallback(QQuickItem* text);

    // The glyphs of the line as they are drawn, in the item's coordinates; empty when it is not composed.
    const QGlyphRun& glyphs() const { return m_run; }
    // Where the run is drawn from: the top left of the line's box.
    QPointF origin() const { return m_origin; }

signals:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void alignmentChanged();
    void composedChanged();
    void aheadChanged();
    void followsChanged();
    void fallbackChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void componentComplete() override;

private:
    void compose();
    void shapeAhead();
    CountingGlyphs& fontGlyphs(); // those of the font in use, looked up once
    void place();
    void fitToLabel();
    void sizeLabel();
    void showFallback();

    QString m_text;
    QString m_ahead;
    QPointer<Label> m_follows;
    FedProperty m_fallback; // its text
    QList<QMetaObject::Connection> m_following;
    QMetaObject::Connection m_fallingBack;
    QString m_fallbackShown; // what the fallback was last given
    QFont m_font;
    std::shared_ptr<CountingGlyphs> m_glyphs; // those of m_font
    QColor m_color = Qt::black;
    int m_alignment = Qt::AlignLeft;
    bool m_usable = false; // every character shaped alone, and every pair
    bool m_composed = false;
    QGlyphRun m_run;
    const CountingGlyphs* m_runFont = nullptr; // whose raw font the run has
    // What the run shows, and its glyphs and their places, which the next text keeps as far as it is the same. The
    // run shares the lists that it was given, and the drawing's copy of the run holds them until the next drawing: a
    // text is put together in the other pair, which nothing holds by then, rather than in a copy of the shared one.
    QString m_composedText;
    std::array<QList<quint32>, 2> m_indexes;
    std::array<QList<QPointF>, 2> m_positions;
    int m_composedIn = 0;      // which pair the run has
    double m_advance = 0;      // to the pen's place after the last glyph
    double m_naturalWidth = 0; // to the far side of the last glyph
    double m_lineHeight = 0;
    QPointF m_origin;
};
