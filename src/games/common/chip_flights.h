// The pool of a table's chips, and the work of spawning, launching and returning them, spread over frames: a payout
// may move hundreds of chips at once, and doing it all in one frame would stall it. At most `perFrame` chips are
// spawned, sent off or returned in a frame; the rest follow in the next ones, so that chips stream out.
#pragma once

#include "engine/pool.h"
#include "games/common/chip_sprite.h"

#include <deque>

class ChipFlights {
public:
    static constexpr int perFrame = 32;

    // The work stops with the owner.
    explicit ChipFlights(QObject* owner);

    Pool<ChipSprite>& pool() { return m_pool; }
    // Queues work that touches that many chips.
    void schedule(int chips, std::function<void()> work);
    // Back to the pool, later; it is invisible until then.
    void giveBack(ChipSprite* chip);
    // Every chip back to the pool, and the queued work dropped.
    void reset();
    bool isBusy() const { return !m_work.empty(); }

private:
    struct Work {
        int chips;
        std::function<void()> run;
    };

    void onFrame();

    Pool<ChipSprite> m_pool;
    std::deque<Work> m_work;
};
