// One cell of a reel: the picture of a symbol, the highlight of a winning line, and the pulse that marks it.
#pragma once

#include "engine/widgets/picture.h"

class SymbolView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHighlighted READ isHighlighted NOTIFY highlightChanged)
    Q_PROPERTY(bool isFreeSpin READ isFreeSpin NOTIFY pictureChanged)

public:
    // What the owning machine gives a cell: its picture, and a pooled effect for a wild, bonus, scatter or jackpot.
    struct Owner {
        std::function<QString(int symbol, bool isFreeSpin)> pictureOf;
        std::function<QQuickItem*(int symbol)> effectOf;
        int symbolCount = 0; // what a random face draws from
    };

    void setOwner(const Owner* owner) { m_owner = owner; }
    void SetImage(int symbol, bool isFreeSpin);
    void RandomSymbol(int maxIndex);
    void ShowEffectHighlight();
    void ShowEffectTween();
    void ClearEffect();

    int symbol() const { return m_symbol; }
    bool isHighlighted() const { return m_isHighlighted; }
    bool isFreeSpin() const { return m_isFreeSpin; }

signals:
    void highlightChanged();
    void pictureChanged();

private:
    void showLit(bool isLit);

    Ref<Picture> image{this, "symbol"};
    Ref<QQuickItem> plain{this, "plain"};
    Ref<QQuickItem> lit{this, "lit"};
    const Owner* m_owner = nullptr;
    int m_symbol = -1;
    bool m_isHighlighted = false;
    bool m_isPulsing = false; // since the last ClearEffect
    bool m_isFreeSpin = false;
};
