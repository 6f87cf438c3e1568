// The log lines of sent and received frames, with their credentials masked.
#pragma once

#include "core/network/message_packet.h"

void logSentFrame(const MessagePacket& packet);
void logReceivedFrame(const MessagePacket& packet);
