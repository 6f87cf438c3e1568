/*
 * Shows the popup the layout has set when the button is clicked; with none set, or once it is
 * destroyed, a click does nothing.
 */
#include "games/slots/offline/lobby_all_game_view.h"

void LobbyAllGameView::setPopUp(QQuickItem* popUp)
{
    if (m_popUp == popUp)
        return;
    m_popUp = popUp;
    emit popUpChanged();
}

void LobbyAllGameView::onCreated()
{
    btnOpen->onClick.add(this, &LobbyAllGameView::OnButtonClicked);
}

void LobbyAllGameView::onActivated()
{
    objAds->setVisible(true);
}

void LobbyAllGameView::OnButtonClicked()
{
    if (m_popUp)
        m_popUp->setVisible(true);
}
