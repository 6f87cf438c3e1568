// The order in which frames came off the wire. Priority frames are handed out before older ordinary ones, so the order
// of hand-out is not the order in which the server wrote them; what a message brings can be compared with what an
// earlier-handled but later-written one brought by this number.
#pragma once

#include <QtGlobal>

namespace message_order {

// The arrival number of the frame whose listeners are running, or 0 when no frame is being handed out.
quint64 current();

// Marks the frame being handed out for as long as it lives.
class Handling {
public:
    explicit Handling(quint64 arrival);
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    quint64 m_previous;
};

} // namespace message_order
