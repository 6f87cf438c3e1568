// Lets a measuring run see how long each frame waited in the message queues, from being queued to being handed on.
// Nothing is timed until an observer is set, so the queues pay one load of a flag per frame.
#pragma once

#include <QtGlobal>

namespace queue_waits {

// Nanoseconds of the monotonic clock. Called on the main thread, as each frame is handed on.
using Observer = void (*)(qint64 queuedNs, qint64 handedNs);

// Null stops the timing.
void observe(Observer observer);
// The instant to stamp a frame with as it is queued: 0 while nobody observes. Any thread may call it.
qint64 queuedNow();
// A frame stamped with 0 is not told.
void handedOn(qint64 queuedNs);

} // namespace queue_waits
