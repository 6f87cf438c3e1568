// A received-money panel that a game owns: it fades in, stays, and fades out.
#pragma once

#include "engine/widgets/label.h"

class PopUpReceiveMoney : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Whether the message shows in the counting label, which puts a short line together from glyphs shaped once,
    // rather than in the label that lays it out and wraps it.
    Q_PROPERTY(bool counted READ isCounted NOTIFY countedChanged)

public:
    // A message of one short line, such as an amount won, is put together; any other, or none (for a caller that
    // fills "lbContent" itself), is laid out.
    void ShowReceiveMoney(const QString& message, double delay)
    {
        constexpr double fadeTime = 0.3;
        const bool counted = !message.isEmpty() && message.size() <= countedLength && !message.contains(u'\n');
        (counted ? txtAmount : txtMoneyReceive)->setText(message);
        if (std::exchange(m_isCounted, counted) != counted)
            emit countedChanged();
        tween::killAll(this);
        tween::fadeTo(this, 1, fadeTime).onComplete([this, delay] { tween::fadeTo(this, 0, fadeTime).delay(delay); });
    }

    bool isCounted() const { return m_isCounted; }

signals:
    void countedChanged();

private:
    // Well inside the plate's widest line, so that a counted message never needs the wrap.
    static constexpr qsizetype countedLength = 24;

    Ref<Label> txtMoneyReceive{this, "lbContent"};
    Ref<Label> txtAmount{this, "lbAmount"};
    bool m_isCounted = true; // as most messages are, so that the first changes no label's visibility
};
