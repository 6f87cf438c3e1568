// The statistics of the four gates, fetched from the statistics web API each time the popup is shown: how often each
// gate won and lost of late, and the share of its wins.
#pragma once

#include "engine/widgets/label.h"
#include "network/statistics.h"
#include "ui/views/ui_pop_up.h"

#include <array>

namespace tu_linh_stats {

struct GateFigures {
    QString win;
    QString lose;
    QString rate; // empty where it is no number
};
using Figures = std::array<GateFigures, 4>;

// The place of a row's gate; any other name is the first place.
int placeOf(const QString& name);
// The wins in whole percent of the rounds, empty when the two are no counts or none were played.
QString rateOf(const QString& win, const QString& lose);
// The rows over what was shown; a later row of a place replaces an earlier one.
Figures apply(Figures shown, const QList<SoiCauData>& rows);

} // namespace tu_linh_stats

class TuLinhStatsView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // Asks anew each time.
    void ShowStats();

private:
    Routine RequestTop();
    void dataProcess(const HttpPageResponse& response);

    Ref<> loading{this, "loading"};
    Refs<Label> wins{this, "win"};
    Refs<Label> loses{this, "lose"};
    Refs<Label> tyles{this, "rate"};
    tu_linh_stats::Figures m_shown;
    RoutineHandle m_fetch;
};
