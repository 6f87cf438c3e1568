#include "ui/active_object.h"

#include "config/server_configs.h"
#include "core/broadcast_manager.h"

#include <QMetaEnum>

namespace {

struct SwitchesChanged {
    bool isLoggedIn;
};

struct Rule {
    bool ActiveConfig::*flag;
    bool ActiveConfig::*needs = flag;
};

// In the order of ActiveConfigEnum.
constexpr Rule rules[] = {
    {&ActiveConfig::vip},
    {&ActiveConfig::cashout},
    {&ActiveConfig::money_k},
    {&ActiveConfig::ex_money},
    {&ActiveConfig::level},
    {&ActiveConfig::mission_tab},
    {&ActiveConfig::iap},
    {&ActiveConfig::none_iap},
    {&ActiveConfig::mail_cashout},
    {&ActiveConfig::support},
    {&ActiveConfig::popup_mission},
    {&ActiveConfig::popup_ads},
    {&ActiveConfig::notify},
    {&ActiveConfig::cashout_card, &ActiveConfig::cashout},
    {&ActiveConfig::cashout_bank, &ActiveConfig::cashout},
    {&ActiveConfig::cashin_sms, &ActiveConfig::none_iap},
    {&ActiveConfig::cashin_card, &ActiveConfig::none_iap},
    {&ActiveConfig::daily, &ActiveConfig::cashout},
    {&ActiveConfig::hotline},
};

} // namespace

bool ActiveObject::isOn(ActiveConfigEnum flag)
{
    const ActiveConfig& switches = serverConfigs().ActiveConfig;
    return std::size_t(flag) < std::size(rules) && switches.*rules[flag].flag && switches.*rules[flag].needs;
}

void ActiveObject::UpdateState(bool isLoggedIn)
{
    BroadcastManager<SwitchesChanged>::BroadcastMessage({isLoggedIn});
}

void ActiveObject::onCreated()
{
    BroadcastManager<SwitchesChanged>::BroadcastRegister(this, [this](const SwitchesChanged& change) {
        if (!isActive())
            return;
        if (change.isLoggedIn)
            apply();
        else
            showListed(false);
    });
}

void ActiveObject::apply()
{
    const int flag = QMetaEnum::fromType<ActiveConfigEnum>().keyToValue(qPrintable(m_activeConfig));
    if (flag < 0)
        qFatal("There is no feature switch %s", qPrintable(m_activeConfig));
    const bool isShown = isOn(ActiveConfigEnum(flag));
    if (m_objects.isEmpty())
        setVisible(isShown);
    else
        showListed(isShown);
}

void ActiveObject::showListed(bool isShown)
{
    for (QQuickItem* item : std::as_const(m_objects))
        item->setVisible(isShown);
}
