// The longest winning and losing runs of the Tai Xiu players, by play period, as type 20 of "txm" lists them.
#pragma once

#include "network/txm.h"
#include "sandbox/services/play_log.h"

namespace sandbox {

class TaiXiuStreaks {
public:
    // The date, and 1 from half past one in the afternoon on, else 0.
    static QString tagOf(qint64 unixTime);

    void record(const PlayedRound& round, qint64 unixTime);
    // The longest first; type 0 the winning runs, 1 the losing ones.
    QList<TXM20_Response> list(const QString& tag, int type) const;

private:
    struct Streak {
        int length = 0;
        Money staked = 0;
        int best = 0;
        Money bestStaked = 0; // during the best

        void extend(Money stake);
        void end() { length = 0, staked = 0; }
    };
    struct Run {
        QString displayName;
        Streak wins;
        Streak losses;
    };
    QHash<QString, QHash<QString, Run>> m_runs; // by tag, then by player
};

} // namespace sandbox
