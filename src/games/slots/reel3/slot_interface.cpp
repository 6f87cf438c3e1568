/*
 * Holds the rules by which the families of 3-reel slots differ, behind one interface that the
 * window calls on entering, betting, spinning and hiding. SL3 spins bonus reels beside the main
 * ones, S34 fills meters with symbols that fly out of the reels, and S3W adds nothing but its id.
 * For S34 the server's counts reach the meters first, and the flights then let the lit icons catch
 * up with them.
 */
#include "games/slots/reel3/slot_interface.h"

#include "core/string_class.h"
#include "engine/geometry.h"
#include "engine/widgets/label.h"
#include "games/slots/reel3/slot33_main_view.h"

namespace {

class SL3SlotController : public SlotInterface {
public:
    QString requireGameId() const override { return QStringLiteral("SL3"); }
    void attach(Slot33MainView* window) override { m_window = window; }

    // The bonus reels land right to left: the first stops last.
    void onResultSpined(const SL3_1_Response& reply, double spinTime, int) override
    {
        if (!m_window || reply.extraResult.isEmpty())
            return;
        const QList<ReelView*> reels = m_window->bonusReels();
        for (int reel = 0; reel < reels.size() && reel < reply.extraResult.size(); ++reel) {
            const int symbol = reply.extraResult[reel];
            // All three cells get the same symbol. With three bonus reels the delays are 1, 0.5
            // and 0 seconds.
            reels[reel]->Spin({symbol, symbol, symbol}, spinTime, (2 - reel) * 0.5, false);
        }
    }

private:
    QPointer<Slot33MainView> m_window;
};

// Symbol 10 belongs to the first meter of the window, 11 to the second and 12 to the third, so the
// order of the meters matters for the flights. Rewards and counts are found by each meter's own
// index and colId instead.
class S34SlotController : public SlotInterface {
public:
    static constexpr int firstSymbol = 10;
    static constexpr double itemGap = 0.2;
    static constexpr double reelGap = 0.3;
    static constexpr int mostInFlight = 9; // every cell of the three reels

    QString requireGameId() const override { return QStringLiteral("S34"); }
    QList<int> extraSymbols() const override { return {firstSymbol, firstSymbol + 1, firstSymbol + 2}; }
    void attach(Slot33MainView* window) override
    {
        m_window = window;
        // As many as a spin can send flying, made with the window rather than in the frame of their first flight.
        if (QQuickItem* layer = window->flightLayer()) {
            for (int item = 0; item < mostInFlight; ++item)
                items.spawn(layer);
            items.despawnAll();
        }
    }

    void onRoomInfo(const SL3_0_Response& reply, int level) override
    {
        m_state = reply.collective;
        processCollectives(level);
    }
    void ChangeBetPriceIndex(int level) override
    {
        // Before the room's reply there are no prices to show; onRoomInfo then brings them for the
        // chosen level.
        if (!m_window || !m_state)
            return;
        for (CollectiveView* meter : m_window->meters())
            meter->updatePriceView(m_state->prices.value(meter->index).value(level));
    }
    void onConfigChanged(const SlotConfigChange& change, int level) override
    {
        if (!m_window)
            return;
        for (CollectiveView* meter : m_window->meters())
            meter->updatePriceView(change.prices.value(meter->index).value(level));
    }
    void onResultSpined(const SL3_1_Response& reply, double, int level) override
    {
        if (!m_window)
            return;
        // A reply without a collective result leaves the last known counts in force.
        if (reply.collectiveResult)
            m_state = reply.collectiveResult;
        // Must run before collect, which lights meters by the totalItem that updateView sets here.
        processCollectives(level);
        m_window->start(collect(m_window, reply.results));
    }
    void onHidden() override
    {
        // The flying items go back first; settle then lights the icons whose flights were cut
        // short.
        items.despawnAll();
        if (m_window)
            for (CollectiveView* meter : m_window->meters())
                meter->settle();
    }

private:
    // Each meter by its id: the reward of a full meter at this level, and what the server counts.
    void processCollectives(int level)
    {
        if (!m_window || !m_state)
            return;
        for (CollectiveView* meter : m_window->meters()) {
            const QList<Money> rewards = m_state->prices.value(meter->index);
            // A level without a reward ends the update, and this meter and those after it keep
            // what they show.
            if (level < 0 || level >= rewards.size())
                return;
            const auto entry = std::ranges::find(m_state->collectives, meter->colId, &CollectiveItem::id);
            // Stays 0 when the server lists no such meter, or no count for this level.
            int count = 0;
            if (entry != m_state->collectives.end()) {
                const auto atLevel = std::ranges::find(entry->counts, level, &CollectiveCount::index);
                count = atLevel != entry->counts.end() ? atLevel->count : 0;
            }
            meter->updateView(rewards[level], count);
        }
    }

    // Once the reels have landed, each collectible symbol flies to its meter, one after another, reel by reel.
    Routine collect(QPointer<Slot33MainView> window, QList<QList<int>> results)
    {
        // The meters are used through this list only before the first wait. Afterwards the window
        // may be gone, and only the list's size is still read.
        const QList<CollectiveView*> meters = window->meters();
        QList<bool> hasNew(meters.size(), false);
        for (int reel = 0; reel < std::min<qsizetype>(3, results.size()); ++reel)
            for (const int symbol : results[reel])
                if (symbol >= firstSymbol && symbol - firstSymbol < meters.size())
                    hasNew[symbol - firstSymbol] = true;
        // A meter that gets no new item shows its count at once. The others wait, or their icons
        // would light before the items arrive.
        for (int meter = 0; meter < meters.size(); ++meter)
            if (!hasNew[meter])
                meters[meter]->UpdateCollectiveView();
        if (!hasNew.contains(true)) {
            co_return;
        }
        co_await seconds(window->GetTotalTimeRoll());
        // Two items on the first reel and one on the second take off at 0, 0.2 and 0.7 seconds, as
        // the gap between reels comes on top of the last item's own.
        for (int reel = 0; reel < results.size(); ++reel) {
            for (int cell = 0; cell < results[reel].size(); ++cell) {
                const int symbol = results[reel][cell];
                if (symbol < firstSymbol || symbol - firstSymbol >= meters.size())
                    continue;
                if (!window) {
                    co_return;
                }
                CreateItemMove(window, reel, cell, symbol);
                co_await seconds(itemGap);
            }
            co_await seconds(reelGap);
        }
    }

    void CreateItemMove(Slot33MainView* window, int reel, int cell, int symbol)
    {
        QQuickItem* layer = window->flightLayer();
        ReelView* onReel = window->reel(reel);
        SymbolView* from = onReel ? onReel->cell(cell) : nullptr;
        CollectiveView* meter = window->meters().value(symbol - firstSymbol);
        if (!layer || !from || !meter)
            return;
        QQuickItem* item = items.spawn(layer);
        // A pooled item comes back as its last flight left it, shrunk to 0.3, so its scale and
        // rotation are set anew.
        item->setScale(1);
        item->setRotation(0);
        item->setProperty("source", window->pictureOf(symbol));
        setLocalPosition(item, positionIn(from, layer));
        // Counted before the flight starts, since the flight aims at icon countItem - 1. On a
        // meter of ten icons already counted full, an eleventh item is taken off the count again
        // and returned to the pool.
        ++meter->countItem;
        window->start(CollectiveView::IeMoveItemToCollective(meter, item, &items));
    }

    QPointer<Slot33MainView> m_window;
    std::optional<CollectiveResult> m_state;
    // Each flight holds its address to return its item, so it has to outlive them.
    Pool<Node> items{"CollectibleItem"};
};

class S3WSlotController : public SlotInterface {
public:
    QString requireGameId() const override { return QStringLiteral("S3W"); }
};

} // namespace

// Any code other than S34 and S3W, an unknown one included, gets the SL3 rules, so the result is
// never null.
std::unique_ptr<SlotInterface> SlotInterface::forFamily(const QString& code)
{
    if (code == "S34")
        return std::make_unique<S34SlotController>();
    if (code == "S3W")
        return std::make_unique<S3WSlotController>();
    return std::make_unique<SL3SlotController>();
}
