/*
 * Runs chip work at once when it is small and nothing waits, and otherwise queues it for the frame
 * handler, which takes items in order until the frame's share is used up.
 */
#include "games/common/chip_flights.h"

#include "engine/clock.h"

ChipFlights::ChipFlights(QObject* owner)
{
    Clock::Instance().onFrame.add(owner, [this](double) { onFrame(); });
}

void ChipFlights::schedule(int chips, std::function<void()> work)
{
    // What fits in this frame's share is done at once.
    if (m_work.empty() && chips <= perFrame / 2) {
        // The empty queue is a condition so that small work cannot overtake what was scheduled
        // before it.
        work();
        return;
    }
    m_work.push_back({chips, std::move(work)});
}

void ChipFlights::giveBack(ChipSprite* chip)
{
    chip->setOpacity(0);
    QPointer<ChipSprite> returned = chip;
    m_work.push_back({1, [this, returned] {
                          if (returned)
                              m_pool.despawn(returned);
                      }});
}

void ChipFlights::reset()
{
    // The queue goes first, so no return left in it can despawn a chip a second time.
    m_work.clear();
    m_pool.despawnAll();
}

void ChipFlights::onFrame()
{
    int done = 0;
    while (!m_work.empty() && done < perFrame) {
        // Taken off the queue before it runs, because the work may itself schedule more.
        Work work = std::move(m_work.front());
        m_work.pop_front();
        done += work.chips;
        work.run();
    }
}
