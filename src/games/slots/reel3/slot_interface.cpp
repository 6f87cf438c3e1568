#include "games/slots/reel3/slot_interface.h"

#include "core/string_class.h"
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
            reels[reel]->Spin({symbol, symbol, symbol}, spinTime, (2 - reel) * 0.5, false);
        }
    }

private:
    QPointer<Slot33MainView> m_window;
};

class S34SlotController : public SlotInterface {
public:
    static constexpr int firstSymbol = 10;

    QString requireGameId() const override { return QStringLiteral("S34"); }
    void attach(Slot33MainView* window) override { m_window = window; }

    void onRoomInfo(const SL3_0_Response& reply, int level) override
    {
        m_state = reply.collective;
        show(level);
    }
    void ChangeBetPriceIndex(int level) override { show(level); }
    void onConfigChanged(const SlotConfigChange& change, int level) override
    {
        if (!m_window)
            return;
        const QList<QQuickItem*> meters = m_window->meters();
        for (int meter = 0; meter < meters.size(); ++meter)
            meters[meter]->setProperty("reward", StringClass::FormatFormMoney(change.prices.value(meter).value(level)));
    }
    void onResultSpined(const SL3_1_Response& reply, double, int level) override
    {
        if (reply.collectiveResult)
            m_state = reply.collectiveResult;
        show(level);
    }

private:
    // Each meter by its id: the reward of a full meter at this level, and how far it has filled.
    void show(int level)
    {
        if (!m_window || !m_state)
            return;
        const QList<QQuickItem*> meters = m_window->meters();
        for (QQuickItem* meter : meters) {
            const QString id = meter->property("colId").toString();
            const int row = meter->property("index").toInt();
            meter->setProperty("reward", StringClass::FormatFormMoney(m_state->prices.value(row).value(level)));
            int count = 0;
            for (const CollectiveItem& item : m_state->collectives) {
                if (item.id != id)
                    continue;
                for (const CollectiveCount& each : item.counts)
                    if (each.index == level)
                        count = each.count;
                break;
            }
            meter->setProperty("count", count);
        }
    }

    QPointer<Slot33MainView> m_window;
    std::optional<CollectiveResult> m_state;
};

class S3WSlotController : public SlotInterface {
public:
    QString requireGameId() const override { return QStringLiteral("S3W"); }
};

} // namespace

std::unique_ptr<SlotInterface> SlotInterface::forFamily(const QString& code)
{
    if (code == "S34")
        return std::make_unique<S34SlotController>();
    if (code == "S3W")
        return std::make_unique<S3WSlotController>();
    return std::make_unique<SL3SlotController>();
}
