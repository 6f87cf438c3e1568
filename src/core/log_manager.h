// The client's log, silent unless the debug switch is on. Any thread may write to it.
#pragma once

#include <QStringList>

#include <atomic>

class LogManager {
public:
    enum class LType { LogInfo, LogNetwork, LogError };

    static inline std::atomic<bool> IsDebug = false;
    // Services, or single commands, whose frames are too frequent to log.
    static const QStringList ListCodeIgnoreLog;

    static void Log(const QString& log, LType type);
    static void LogNormal(const QString& log);
    static void LogNetwork(const QString& log);
    static void LogError(const QString& log);
};

// What stands in a log for a credential.
inline const QString maskedSecret = QStringLiteral("***");

// Masks the values of passwords, PINs, codes, tokens and session ids, also inside an envelope's escaped `data`.
QString maskCredentials(QString jsonText);
