// A tile of the slot hall that opens a popup over the hall, and carries a mark of what watching a video earns,
// shown each time the tile is.
#pragma once

#include "engine/node.h"
#include "engine/ref.h"
#include "ui/widgets/ui_button.h"

class LobbyAllGameView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // What the tile's button opens; the layout that holds the tile names it.
    Q_PROPERTY(QQuickItem* popUp READ popUp WRITE setPopUp NOTIFY popUpChanged)

public:
    QQuickItem* popUp() const { return m_popUp; }
    void setPopUp(QQuickItem* popUp);

    void OnButtonClicked();

signals:
    void popUpChanged();

protected:
    void onCreated() override;
    void onActivated() override;

private:
    Ref<UIButton> btnOpen{this, "coinShop"};
    Ref<> objAds{this, "shopVideoMark"};
    QPointer<QQuickItem> m_popUp;
};
