/*
 * Lays the latest rounds over a fixed set of dots and hides the spare ones.
 */
#include "games/common/outcome_strip.h"

void OutcomeStrip::onCreated()
{
    for (OutcomeDot* dot : lstHistory.all())
        dot->onClick.add(this, [this, dot] { onRoundClicked.fire(dot->round()); });
    InitHistory({});
}

void OutcomeStrip::InitHistory(const QList<RoundHistory>& history)
{
    m_rounds = history.last(std::min<qsizetype>(history.size(), lstHistory.size()));
    for (int i = 0; i < lstHistory.size(); ++i) {
        lstHistory[i]->Init(m_rounds.value(i), i == m_rounds.size() - 1);
        lstHistory[i]->setVisible(i < m_rounds.size());
        // Must follow Init, which makes the dot tappable again; this also stops the newest dot's
        // pulse.
        if (!m_clickable)
            lstHistory[i]->DisableClicked();
    }
}
