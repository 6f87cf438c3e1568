/*
 * Drives one seat by filling, showing and hiding widgets that the layout already holds; onCreated
 * puts them in their resting state and later calls change them. The result, the balance change and
 * the chat bubble each run as a routine with a handle of its own, so restarting one leaves the
 * other two running. The hand is a fixed row of card views, and a card counts as held while its
 * view is visible.
 */
#include "games/tienlen/tlmn_player_view.h"

#include "core/string_class.h"
#include "games/tienlen/tlmn_table.h"

void TLMNPlayerView::onCreated()
{
    // Taken once here; the hand methods walk this list, so before this has run they find no cards.
    m_handCards = handCardRefs.all();
    for (QQuickItem* hidden : std::initializer_list<QQuickItem*>{lbWinMoney, animToiTrang, animWin, animThuaCong,
                                                                 animThua, groupChat, iconChat, imgCountDown})
        hidden->setVisible(false);
    HideHandCard();
    UpdateCardCounter(0);
    ClearUser();
}

void TLMNPlayerView::UpdateUser(const QString& name, Money balance)
{
    cacheUsername = name;
    objNoAvatar->setVisible(false);
    objAvatar->setVisible(true);
    lbName->setText(name);
    lbGold->setText(StringClass::FormatFormMoney(balance));
}

void TLMNPlayerView::ClearUser()
{
    objNoAvatar->setVisible(true);
    objAvatar->setVisible(false);
}

void TLMNPlayerView::HideHandCard()
{
    for (TLCardView* card : m_handCards)
        card->setVisible(false);
}

void TLMNPlayerView::UnselectAllCard()
{
    for (TLCardView* card : m_handCards) {
        if (card->isSelected())
            card->UnselectCard();
    }
}

void TLMNPlayerView::DisableSelectAllCard()
{
    for (TLCardView* card : m_handCards)
        card->SetCanSelect(false);
}

void TLMNPlayerView::UpdateCardCounter(int count)
{
    // The counter's background is tested for both optional widgets, so a layout that has it needs
    // the count label as well.
    if (m_isOwn || !bgCardCounter)
        return;
    bgCardCounter->setVisible(count > 0);
    lbCardCounter->setText(count > 0 ? QString::number(count) : QString());
}

void TLMNPlayerView::StartCountdownTime(int remainingMs, int turnMs)
{
    tweenCD.kill();
    imgCountDown->setValue(1);
    imgCountDown->setVisible(true);
    // The time left is kept between 0 and a whole turn: 12000 ms left of a 10000 ms turn runs for
    // 10 seconds, a negative rest for 0. The bar starts full whatever part of the turn is left.
    const double duration = std::max(0, std::min(remainingMs, turnMs)) / 1000.0;
    tweenCD = tween::value(imgCountDown, 1, 0, duration, [this](double fill) { imgCountDown->setValue(fill); })
                  .ease(Ease::Linear)
                  .onComplete([this] { DisableCountdownTime(); });
}

void TLMNPlayerView::DisableCountdownTime()
{
    tweenCD.kill();
    imgCountDown->setVisible(false);
}

void TLMNPlayerView::ShowWinLose(const TLM11_Push& result)
{
    UnselectAllCard();
    DisableSelectAllCard();
    QQuickItem* effect = result.winner ? (result.toi_trang_type > 0 ? animToiTrang : animWin)
                                       : (result.victory_type == 3 ? animThuaCong : animThua);
    // A stopped showEffect never reaches the line that hides its widget, so all four are hidden
    // before the next one starts.
    for (QQuickItem* each : std::initializer_list<QQuickItem*>{animToiTrang, animWin, animThuaCong, animThua})
        each->setVisible(false);
    m_effect.stop();
    m_effect = start(showEffect(effect));
}

Routine TLMNPlayerView::showEffect(QQuickItem* effect)
{
    effect->setVisible(true);
    co_await seconds(4);
    effect->setVisible(false);
}

void TLMNPlayerView::BalanceChange(Money amount, Money lastBalance)
{
    lbWinMoney->setText(TLMNText::balanceChange(amount));
    lbWinMoney->setColor(amount >= 0 ? QColor("#3ecf8e") : QColor("#ff6b74"));
    lbGold->setText(StringClass::FormatFormMoney(lastBalance));
    m_winMoney.stop();
    m_winMoney = start(showWinMoney());
}

Routine TLMNPlayerView::showWinMoney()
{
    // Ends a scale tween left by an earlier run before the scale goes back to 0, so that two do
    // not pull on the label at once.
    tween::killAll(lbWinMoney);
    lbWinMoney->setScale(0);
    lbWinMoney->setVisible(true);
    co_await tween::scaleTo(lbWinMoney, 1, 0.3);
    co_await seconds(3);
    co_await tween::scaleTo(lbWinMoney, 0, 0.2);
    lbWinMoney->setVisible(false);
}

void TLMNPlayerView::ShowChatText(const QString& text, const QStringList& icons)
{
    // Both bubbles are reset whichever is needed next: the last message may have used the other
    // one, and its stopped routine no longer hides it.
    m_bubble.stop();
    for (QQuickItem* bubble : std::initializer_list<QQuickItem*>{groupChat, iconChat}) {
        tween::killAll(bubble);
        bubble->setVisible(false);
    }
    if (const std::optional<int> number = TLMNText::iconNumber(text)) {
        // Icons count from 1 in the text and from 0 in the list, so "|3|" takes entry 2.
        iconChatSprite->setSource(icons.value(*number - 1));
        m_bubble = start(showBubble(iconChat));
        return;
    }
    lbChatText->setText(text);
    m_bubble = start(showBubble(groupChat));
}

Routine TLMNPlayerView::showBubble(QQuickItem* bubble)
{
    bubble->setOpacity(0);
    bubble->setVisible(true);
    co_await tween::fadeTo(bubble, 1, 0.2);
    co_await seconds(3);
    co_await tween::fadeTo(bubble, 0, 0.2);
    bubble->setVisible(false);
}

void TLMNPlayerView::ShowHandCard(const QList<int>& ids, bool endOfGame, const TLCardAtlas& atlas)
{
    for (int index = 0; index < m_handCards.size(); ++index) {
        TLCardView* card = m_handCards[index];
        // Ids beyond the number of card views are not shown. Views beyond the ids are only hidden
        // and their data is left alone, which is why cardWithId asks for visibility too.
        if (index < ids.size()) {
            card->SetData(ids[index], atlas);
            card->placeAt(handPosition(index));
            card->setVisible(true);
        } else {
            card->setVisible(false);
        }
    }
    if (endOfGame)
        UpdateCardCounter(-1);
}

void TLMNPlayerView::closeUp()
{
    // Counts shown cards only: if views 0, 2 and 5 are visible they move to places 0, 1 and 2, at
    // x -19, 56 and 131.
    int place = 0;
    for (TLCardView* card : m_handCards) {
        if (card->isVisible())
            card->placeAt(handPosition(place++));
    }
}

TLCardView* TLMNPlayerView::cardWithId(int cardId) const
{
    const auto found = std::ranges::find_if(
        m_handCards, [cardId](const TLCardView* card) { return card->isVisible() && card->cardId() == cardId; });
    return found == m_handCards.end() ? nullptr : *found;
}
