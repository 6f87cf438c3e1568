// Shows or hides items by one of the switches that the server sends with the player:
//
//     ActiveObject { activeConfig: "cashout_bank"; lstObject: [bankTab, bankHint] }
#pragma once

#include "engine/node.h"

#include <QQmlListProperty>

// With no list it switches itself and its children. Having hidden itself it is inactive, and hears of no later change.
class ActiveObject : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The enumerator's name, as a layout cannot refer to one that begins in lower case.
    Q_PROPERTY(QString activeConfig MEMBER m_activeConfig)
    Q_PROPERTY(QQmlListProperty<QQuickItem> lstObject READ lstObject)

public:
    enum ActiveConfigEnum {
        vip,
        cashout,
        money_k,
        ex_money,
        level,
        mission_tab,
        iap,
        none_iap,
        mail_cashout,
        support,
        popup_mission,
        popup_ads,
        notify,
        cashout_card,
        cashout_bank,
        cashin_sms,
        cashin_card,
        daily,
        hotline
    };
    Q_ENUM(ActiveConfigEnum)

    // The switch, together with the one that it depends on.
    static bool isOn(ActiveConfigEnum flag);
    // Every active one applies its switch anew (true) or hides its listed items (false).
    static void UpdateState(bool isLoggedIn);

    QQmlListProperty<QQuickItem> lstObject() { return {this, &m_objects}; }

protected:
    void onCreated() override;
    void onActivated() override { apply(); }

private:
    void apply();
    void showListed(bool isShown);

    QString m_activeConfig;
    QList<QQuickItem*> m_objects;
};
