// One seat of the Tien Len table: who sits there, the hand, the turn timer, the balance change, the result and the
// chat bubbles.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/progress_bar.h"
#include "games/tienlen/tl_card_view.h"
#include "network/tlm.h"

class TLMNPlayerView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The player's own seat, set in the layout: it shows no card counter, and its cards can be chosen.
    Q_PROPERTY(bool isOwn MEMBER m_isOwn)

public:
    bool isOwn() const { return m_isOwn; }

    void UpdateUser(const QString& name, Money balance);
    // The seat looks empty; the name and balance stay behind it.
    void ClearUser();

    void HideHandCard();
    void UnselectAllCard();
    void DisableSelectAllCard();
    // At most 0 hides it; the own seat never shows it.
    void UpdateCardCounter(int count);
    void StartCountdownTime(int remainingMs, int turnMs);
    void DisableCountdownTime();
    void ShowWinLose(const TLM11_Push& result);
    void BalanceChange(Money amount, Money lastBalance);
    // The bubble of a chat message: an icon for a marked number that is one of the icons, else the text.
    void ShowChatText(const QString& text, const QStringList& icons);
    // Shows these faces in the hand, in order, and hides the other cards.
    void ShowHandCard(const QList<int>& ids, bool endOfGame, const TLCardAtlas& atlas);
    // Lays the shown cards out again one beside the other, as they would lie after some have gone.
    void closeUp();

    const QList<TLCardView*>& handCards() const { return m_handCards; }
    // The first shown card of the hand with that id, or null.
    TLCardView* cardWithId(int cardId) const;
    QQuickItem* handHolder() const { return handCardHolder; }
    QQuickItem* dealSpot() const { return tranGetDealCardHolder; }

    // Where the card at that index lies in the hand.
    static QPointF handPosition(int index) { return {75.0 * index - 19, 0}; }

protected:
    void onCreated() override;

private:
    Routine showBubble(QQuickItem* bubble);
    Routine showEffect(QQuickItem* effect);
    Routine showWinMoney();

    Ref<> objNoAvatar{this, "emptySeat"};
    Ref<> objAvatar{this, "seatTaken"};
    Ref<Label> lbName{this, "seatName"};
    Ref<Label> lbGold{this, "seatGold"};
    Ref<Label> lbWinMoney{this, "seatWinMoney"};
    Ref<> handCardHolder{this, "hand"};
    Refs<TLCardView> handCardRefs{this, "handCard"};
    Ref<ProgressBar> imgCountDown{this, "turnTimer"};
    Ref<> tranGetDealCardHolder{this, "playedFrom"};
    OptionalRef<> bgCardCounter{this, "cardCounter"};
    OptionalRef<Label> lbCardCounter{this, "cardCount"};
    Ref<> animToiTrang{this, "instantWin"};
    Ref<> animWin{this, "win"};
    Ref<> animThuaCong{this, "lostWithoutPlaying"};
    Ref<> animThua{this, "lose"};
    Ref<> groupChat{this, "chatBubble"};
    Ref<Label> lbChatText{this, "chatBubbleText"};
    Ref<> iconChat{this, "iconBubble"};
    Ref<Picture> iconChatSprite{this, "iconBubblePicture"};

    QList<TLCardView*> m_handCards;
    Tween tweenCD;
    RoutineHandle m_bubble; // a new message ends only this
    RoutineHandle m_effect;
    RoutineHandle m_winMoney;
    QString cacheUsername;
    bool m_isOwn = false;
};
