/*
 * Keeps the text that was set apart from the text that is laid out. Plain text and markup both go
 * through show(), and updateShown() copies the text to m_shown while the label is visible.
 * setShown() writes it into the fed item before shownChanged() is emitted.
 */
#include "engine/widgets/label.h"

#include <QRegularExpression>

void Label::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) != color)
        emit colorChanged();
}

void Label::show(const QString& text, bool isMarkup)
{
    if (m_isMarkup != isMarkup) {
        // Emptied first, so that no text is ever laid out in the other text's format, seen or not.
        m_text.clear();
        emit textChanged();
        if (!m_shown.isEmpty())
            setShown({});
        m_isMarkup = isMarkup;
        emit markupChanged();
        emit textChanged();
    }
    if (std::exchange(m_text, text) != text)
        emit textChanged();
    updateShown();
}

void Label::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        updateShown();
}

void Label::updateShown()
{
    if (isVisible() && m_shown != m_text)
        setShown(m_text);
}

void Label::setShown(const QString& text)
{
    m_shown = text;
    m_shownIn.write(m_shown);
    emit shownChanged();
}

void Label::setShownIn(QQuickItem* item)
{
    if (m_shownIn.feedAnew(item, "text", m_shown))
        emit shownInChanged();
}

void Label::showMarkup(QString pattern, QStringList values)
{
    // Markup would draw a run of blanks as one.
    static const QRegularExpression furtherBlank("(?<= ) ");
    // Escaping comes first, or the ampersand of &nbsp; would be escaped too. Of three blanks the
    // first stays and the other two become &nbsp;.
    for (QString& value : values)
        value = value.toHtmlEscaped().replace(furtherBlank, "&nbsp;");

    static const QRegularExpression colorTag("<color=([^>]+)>");
    pattern.replace(colorTag, R"(<font color="\1">)").replace("</color>", "</font>");
    // Line breaks are replaced after the places are filled, so those inside values become <br>
    // too.
    show(fillPlaces(pattern, values).replace(u'\n', "<br>"), true);
}
