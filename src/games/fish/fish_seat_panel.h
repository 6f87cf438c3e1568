// A seat's panel beside its gun: who sits there, the player's VIP level, the coins counting to each new figure, the
// bet, and short effects for a big win and a jackpot. The player's own seat is pointed out for a moment. A computer
// player's coins are its own and are only shown here.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"

#include <QPointer>

#include <optional>

class FishSeatPanel : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int seat MEMBER seat NOTIFY seatChanged)

public:
    static constexpr double countSeconds = 0.5;
    static constexpr double highScoreSeconds = 2;
    static constexpr double jackpotSeconds = 3;
    static constexpr double youHereSeconds = 3;

    // `vip` is the player's own level; a computer player has none. The player's own seat is pointed out.
    void SetInfoUser(const QString& name, std::optional<int> vip, Money xu, Money bet, bool isOwn, const QString& tag);
    void SetInfoUserXu(Money xu);
    void SetInfoUserBulletType(Money bet);
    void SetVip(std::optional<int> vip);
    void ShowHighScoreEffect(Money amount);
    void ShowJackpotEffect(Money amount);
    Money GetXu() const { return m_xu; }
    // Where flying coins go. Found once: it is asked for at every hit of a computer player and every win.
    Label* coinLabel() const
    {
        if (!m_coinLabel)
            m_coinLabel = part<Label>("seatCoins");
        return m_coinLabel;
    }

    int seat = 0;

signals:
    void seatChanged();

protected:
    void onDeactivated() override;

private:
    template <class T = QQuickItem>
    T* part(const char* name) const
    {
        return findChild<T*>(name + QString::number(seat));
    }
    void showFor(const char* effect, double seconds, RoutineHandle& hider);

    Money m_xu = 0;
    mutable QPointer<Label> m_coinLabel;
    RoutineHandle m_hideYouHere;
    RoutineHandle m_hideHighScore;
    RoutineHandle m_hideJackpot;
};
