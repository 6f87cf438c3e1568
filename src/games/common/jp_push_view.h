// The feed of recent jackpot wins that both lobbies show: the server's list when it starts, then a line for each win
// that the server announces, twenty lines at most. Its switch shows and hides it.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/not.h"
#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

#include <QColor>

class JPPushView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorTime MEMBER colorTime)
    Q_PROPERTY(QColor colorName MEMBER colorName)
    Q_PROPERTY(QColor colorGold MEMBER colorGold)

public:
    static constexpr int MAX_ITEM = 20;

    void OnBtnSwitchClicked();

    // In the seven-hour zone of the server, "dd/MM/yyyy HH:mm" in every language.
    static QString ConvertTime(qint64 seconds);
    static QString ColorToHex(const QColor& color) { return color.name(QColor::HexRgb).toUpper(); }

protected:
    void AwakeView() override;
    void StartView() override;

private:
    void OnJackpotHistoryResponse(const QList<HUX50_Response>& rows);
    void OnPushNotifyMessage(const NotifyMessage& notice);
    void addLine(qint64 time, const QString& displayName, const QString& gameName, Money amount);

    Ref<> feed{this, "jackpotFeedPanel"};
    Ref<UIButton> btnSwitch{this, "jackpotFeed"};
    Ref<> scrollContent{this, "jackpotFeedLines"};
    JackpotHistoryApi jackpotHistoryApi{this, &JPPushView::OnJackpotHistoryResponse};
    PushNotifyMessageApi pushNotifyMessageApi{this, &JPPushView::OnPushNotifyMessage};
    Pool<Label> m_lines{"JpPushItem"};

    QColor colorTime{"#b9aed6"};
    QColor colorName{"#bfe3ff"};
    QColor colorGold{"#f5c451"};
};
