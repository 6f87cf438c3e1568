/*
 * Keeps the current arrival number in a singleton; a Handling swaps its own in and restores the
 * previous one, so nested ones unwind correctly.
 */
#include "core/network/message_order.h"

#include "engine/singleton.h"

namespace message_order {

namespace {

struct Current : Singleton<Current> {
    quint64 arrival = 0;
};

} // namespace

quint64 current()
{
    return Current::Instance().arrival;
}

Handling::Handling(quint64 arrival) : m_previous(std::exchange(Current::Instance().arrival, arrival)) {}

Handling::~Handling()
{
    Current::Instance().arrival = m_previous;
}

} // namespace message_order
