// What differs between the 3-reel families: their service code and what they add to a spin. "sl3" turns bonus
// reels; "s34" fills collectible meters; "s3w" adds nothing.
#pragma once

#include "controllers/api/sl3.h"

#include <memory>

class ReelView;
class Slot33MainView;

class SlotInterface {
public:
    virtual ~SlotInterface() = default;

    // "SL3", "S34" or "S3W"; a family without one of its own is SL3.
    static std::unique_ptr<SlotInterface> forFamily(const QString& code);

    virtual QString requireGameId() const = 0;
    QString code() const { return requireGameId().toLower(); }

    // Symbols beyond the ordinary ones that the family's reels land on.
    virtual QList<int> extraSymbols() const { return {}; }
    virtual void attach(Slot33MainView*) {}
    virtual void onRoomInfo(const SL3_0_Response&, int) {}
    virtual void ChangeBetPriceIndex(int) {}
    virtual void onResultSpined(const SL3_1_Response&, double, int) {}
    virtual void onConfigChanged(const SlotConfigChange&, int) {}
    // The window is hidden: whatever the plug-in had moving is gone.
    virtual void onHidden() {}
};
