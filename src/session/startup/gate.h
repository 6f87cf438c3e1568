// The start-up gate: whether this start opens the portal, the offline demo, or neither.
#pragma once

#include "engine/routine.h"
#include "engine/singleton.h"

enum class Verdict {
    Portal,
    // The demo opens:
    NoNetwork,
    NoConfiguration,
    NoAddressLookup,
    // Nothing opens:
    RegionRefused,
    LookupFailed,
};

class Gate : public Singleton<Gate> {
public:
    static inline const QString demoBundle = "lobby-all";
    static inline const QString demoScene = "LobbyAll";

    // Also stores the global configuration and the player's country.
    Routine run();
    // It stays for the run, so that the demo can say why it opened.
    Verdict verdict() const { return m_verdict; }

private:
    Routine checkCountry();

    Verdict m_verdict = Verdict::NoNetwork;
};
