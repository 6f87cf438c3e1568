/*
 * Fills the jackpot feed from two sources, the history reply and the pushed notices; both end in
 * addLine, so they look alike and share one limit. The history is requested once, a short delay
 * after StartView. The switch toggles only the panel's visibility, which addLine does not check,
 * so hidden feeds still gain lines.
 */
#include "games/common/jp_push_view.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "ui/language_manager.h"

#include <QTimeZone>

namespace {

constexpr double historyDelay = 0.1;
constexpr int serverOffset = 7 * 3600;

} // namespace

void JPPushView::AwakeView()
{
    btnSwitch->onClick.add(this, &JPPushView::OnBtnSwitchClicked);
}

void JPPushView::StartView()
{
    after(historyDelay, [this] { jackpotHistoryApi.sendRequest(); });
}

void JPPushView::OnBtnSwitchClicked()
{
    feed->setVisible(!feed->isVisible());
}

QString JPPushView::ConvertTime(qint64 seconds)
{
    // The fixed offset keeps the device's own time zone out of the text: second 0 reads
    // "01/01/1970 07:00" everywhere.
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(serverOffset)).toString("dd/MM/yyyy HH:mm");
}

void JPPushView::OnJackpotHistoryResponse(const QList<HUX50_Response>& rows)
{
    for (const HUX50_Response& row : rows)
        addLine(row.time, row.displayName, row.gameName, row.jp);
}

void JPPushView::OnPushNotifyMessage(const NotifyMessage& notice)
{
    // The server's other notices have no winner.
    if (!notice.displayName.isEmpty() && notice.jp > 0)
        addLine(notice.time, notice.displayName, notice.gameName, notice.jp);
}

void JPPushView::addLine(qint64 time, const QString& displayName, const QString& gameName, Money amount)
{
    Label* line = m_lines.spawn(scrollContent);
    line->showMarkup(LanguageManager::LoadKey("TOPJACKPOT"),
                     {ColorToHex(colorTime), ConvertTime(time), ColorToHex(colorName), displayName, gameName,
                      ColorToHex(colorGold), StringClass::FormatFormMoney(amount), serverConfigs().Gold});
    const QList<Label*> lines = m_lines.spawned();
    // Trims from the front of the list after the new line is in: with 22 lines, i = 0 and 1 are
    // despawned and 20 stay.
    for (qsizetype i = 0; i + MAX_ITEM < lines.size(); ++i)
        m_lines.despawn(lines[i]);
}
