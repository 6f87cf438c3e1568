// A text on the screen. It is plain unless setMarkup() is called, so nothing from outside is ever read as markup.
#pragma once

#include "engine/node.h"
#include "engine/text_format.h"
#include "engine/widgets/fed_property.h"

#include <QColor>

class Label : public Node {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isMarkup READ isMarkup NOTIFY markupChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The text to lay out: the text while the label can be seen, and what it last showed while it can't, so that a
    // hidden label that keeps changing costs no layout until it is shown.
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    // The text item that lays out what the label shows: its text is written from here as that changes.
    Q_PROPERTY(QQuickItem* shownIn READ shownIn WRITE setShownIn NOTIFY shownInChanged)

public:
    QString text() const { return m_text; }
    void setText(const QString& text) { show(text, false); }

    // The pattern is ours and may hold <b>, <i> and <color=name>; the values are escaped before they fill its places.
    template <class... Values>
    void setMarkup(const QString& pattern, const Values&... values)
    {
        showMarkup(pattern, {toText(values)...});
    }
    void showMarkup(QString pattern, QStringList values);
    bool isMarkup() const { return m_isMarkup; }

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    QString shown() const { return m_shown; }

    QQuickItem* shownIn() const { return m_shownIn.item(); }
    void setShownIn(QQuickItem* item);

signals:
    void textChanged();
    // Apart from the text, so that a label that counts does not ask each time how to lay itself out.
    void markupChanged();
    void colorChanged();
    void shownChanged();
    void shownInChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void show(const QString& text, bool isMarkup);
    void updateShown();
    void setShown(const QString& text);

    QString m_text;
    QString m_shown;
    FedProperty m_shownIn;
    QColor m_color = Qt::white;
    bool m_isMarkup = false;
};
