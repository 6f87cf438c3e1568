/*
 * Writes a timestamped, masked line for a frame, checking the debug switch and the ignore list
 * first so that a skipped frame is never formatted.
 */
#include "core/network/frame_log.h"

#include "core/log_manager.h"

#include <QTime>

namespace {

bool isIgnored(const QString& name)
{
    // The list is in upper case, so "cha" matches its "CHA".
    return LogManager::ListCodeIgnoreLog.contains(name.toUpper());
}

void log(const char* direction, const MessagePacket& packet)
{
    LogManager::LogNetwork(QTime::currentTime().toString("HH:mm:ss") + direction + maskCredentials(packet.ToString()));
}

} // namespace

void logSentFrame(const MessagePacket& packet)
{
    if (LogManager::IsDebug && !isIgnored(packet.Code))
        log(" - [SEND] - ", packet);
}

void logReceivedFrame(const MessagePacket& packet)
{
    // The lobby's ranking carries other players' whole records.
    const bool isPrivate = packet.Command().toUpper() == u"TOP0";
    // A received frame is skipped if either its code or its command is listed.
    if (LogManager::IsDebug && !isPrivate && !isIgnored(packet.Code) && !isIgnored(packet.Command()))
        log(" - [RECEIVE] - ", packet);
}
