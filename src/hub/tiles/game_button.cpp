/*
 * Takes the button's look from the game's registry entry, its state from the downloads and its
 * marks from each pot list. onCreated() subscribes to download changes and pots only if describe()
 * finds an entry; later status changes go through refresh(), which emits changed() for the
 * layout's bindings.
 */
#include "hub/tiles/game_button.h"

#include "hub/push_handler.h"

QString GameButton::nameFor(GameKey key, const QString& prefix)
{
    const GameEntry* entry = Games::find(key);
    const QString game = entry && !entry->controlName.isEmpty() ? entry->controlName : GameHelper::nameOf(key.game);
    return prefix + game + (key.index ? "_" + QString::number(key.index) : "");
}

bool GameButton::describe()
{
    const GameEntry* entry = Games::find(key());
    if (!entry)
        return false;
    setText(entry->displayTitle());
    m_icon = entry->icon();
    m_color = entry->color;
    refresh();
    return true;
}

void GameButton::onBuiltAhead()
{
    UIButton::onBuiltAhead();
    describe();
}

void GameButton::onCreated()
{
    UIButton::onCreated();
    if (!describe()) {
        setVisible(false);
        return;
    }

    onClick.add(this, &GameButton::OnDownloadClicked);
    GameDownloads::Instance().onChanged.add(this, [this](GameKey changedKey) {
        if (changedKey == key())
            refresh();
    });
    GameDownloads::checkVersion(key());
    PushHandler::followAll(this, bindTo(this, &GameButton::OnHuUpdate));
}

void GameButton::refresh()
{
    m_status = GameDownloads::status(key());
    emit changed();
}

void GameButton::OnHuUpdate(const HuAll_Response& pots)
{
    const SLOPot_Response* pot = potOf(pots, key());
    objSuKien->setVisible(pot && pot->isEvent);
    // A list without the game hides the event mark but leaves the win rate and the pots as they
    // were.
    if (!pot)
        return;
    if (winRate)
        winRate->setText(pot->winRate >= 1 ? "Win:\n" + QString::number(pot->winRate, 'f', 2) + u'%' : QString());
    // Pairs from the end: with two labels and amounts for levels 0 to 2, the last label gets level
    // 2 and the first gets level 1. Surplus labels at the front are left alone.
    const int paired = std::min(int(pot->money.size()), potValues.size());
    for (int fromEnd = 1; fromEnd <= paired; ++fromEnd)
        potValues[potValues.size() - fromEnd]->countTo(pot->money[pot->money.size() - fromEnd]);
}
