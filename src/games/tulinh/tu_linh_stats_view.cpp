/*
 * Fetches the four gates' win and loss counts and fills the popup's labels with them. ShowStats
 * opens the popup and starts RequestTop, which waits for the reply, parses it and hands the rows
 * to dataProcess. The figures live in m_shown between openings, so a failed fetch leaves the
 * earlier ones in place.
 */
#include "games/tulinh/tu_linh_stats_view.h"

#include "config/server_configs.h"
#include "core/json.h"
#include "core/log_manager.h"
#include "engine/widgets/label.h"
#include "platform/http.h"
#include "views/common/tables/statistics_address.h"

#include <cmath>

namespace tu_linh_stats {

int placeOf(const QString& name)
{
    // The order fixes each gate's index in Figures and in the label lists; indexOf gives -1 for a
    // stranger, which max lifts to 0.
    static const QStringList names{"thanhlong", "bachho", "huyenvu", "chutuoc"};
    return std::max<int>(int(names.indexOf(name)), 0);
}

QString rateOf(const QString& win, const QString& lose)
{
    bool isWinCount = false;
    bool isLoseCount = false;
    const qint64 won = win.trimmed().toLongLong(&isWinCount);
    const qint64 lost = lose.trimmed().toLongLong(&isLoseCount);
    // In floating point, where two huge counts do not overflow.
    const double played = double(won) + double(lost);
    if (!isWinCount || !isLoseCount || won < 0 || lost < 0 || played <= 0)
        return {};
    // Halves round up: 1 win and 7 losses make 12.5, shown as 13%.
    return QString::number(std::llround(100.0 * double(won) / played)) + "%";
}

Figures apply(Figures shown, const QList<SoiCauData>& rows)
{
    for (const SoiCauData& row : rows)
        shown[placeOf(row.name)] = {row.win, row.lose, rateOf(row.win, row.lose)};
    return shown;
}

} // namespace tu_linh_stats

void TuLinhStatsView::ShowStats()
{
    ShowDialog();
    loading->setVisible(true);
    m_fetch.stop(); // the latest fetch is the one shown
    m_fetch = start(RequestTop());
}

Routine TuLinhStatsView::RequestTop()
{
    const QString address = statisticsAddress(ServerConfigs::BctSoiCau + QString("{token}{user_id}"));
    const HttpResponse reply = co_await Http::get(address);
    // Hidden before the checks, so that a failed reply does not leave it turning.
    loading->setVisible(false);
    // The address carries the token, so only the error is told.
    if (!reply.ok()) {
        LogManager::LogError("Tu Linh statistics: " + reply.error);
        co_return;
    }
    HttpPageResponse response;
    if (!json::read(json::parseValue(reply.body), response)) {
        LogManager::LogError("Tu Linh statistics: the reply is not a page of rows");
        co_return;
    }
    dataProcess(response);
}

void TuLinhStatsView::dataProcess(const HttpPageResponse& response)
{
    // Starting from m_shown keeps the figures of a gate that has no row in this reply.
    m_shown = tu_linh_stats::apply(m_shown, response.rows);
    for (int place = 0; place < int(m_shown.size()); ++place) {
        if (Label* label = wins[place])
            label->setText(m_shown[place].win);
        if (Label* label = loses[place])
            label->setText(m_shown[place].lose);
        if (Label* label = tyles[place])
            label->setText(m_shown[place].rate);
    }
}
