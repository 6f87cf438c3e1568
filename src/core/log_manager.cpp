/*
 * Writes log lines through Qt's message functions while the debug switch is on, and masks
 * credentials in JSON text for callers to log. Network lines take the normal path, wrapped in a
 * colour tag.
 */
#include "core/log_manager.h"

#include <QDebug>
#include <QRegularExpression>

const QStringList LogManager::ListCodeIgnoreLog{"PNG", "TXM3", "CHA", "LHO", "HUX", "NOT", "BCT6", "BCC3", "XDM3"};

void LogManager::Log(const QString& log, LType type)
{
    switch (type) {
    case LType::LogInfo:
        return LogNormal(log);
    case LType::LogNetwork:
        return LogNetwork(log);
    case LType::LogError:
        return LogError(log);
    }
}

void LogManager::LogNormal(const QString& log)
{
    if (IsDebug)
        qInfo().noquote() << log;
}

void LogManager::LogNetwork(const QString& log)
{
    LogNormal("<color=yellow>" + log + "</color>");
}

void LogManager::LogError(const QString& log)
{
    if (IsDebug)
        qCritical().noquote() << log;
}

QString maskCredentials(QString jsonText)
{
    // Card serials, store receipts and account numbers are as good as money.
    static const QString secret =
        R"((?i:\w*(?:pass|pwd|otp|token|session|secret|captcha|serial|signature|signed|receipt|account|banknumber)\w*|pin\w*)|\w+Pin\w*)";
    // A code is a secret when it is text; the number in an error is not.
    static const QString secretText = secret + R"(|(?i:\w*code))";
    // The value runs to its first unescaped quote, which stays: "password":"a\"b" becomes
    // "password":"\*\*\*".
    static const QRegularExpression plainText(R"re(("(?:)re" + secretText + R"re()"\s*:\s*")(?:[^"\\]++|\\.)*+)re");
    // One level deeper a backslash and quote end the value, while a quote inside it has three
    // backslashes and is consumed.
    static const QRegularExpression escapedText(R"re((\\"(?:)re" + secretText +
                                                R"re()\\"\s*:\s*\\")(?:[^\\]++|\\\\(?:\\.|[^\\])|\\[^"\\])*+)re");
    // Unquoted numbers use the narrower list, so "pin":1234 is masked and "errorCode":5 stays
    // readable.
    static const QRegularExpression number(R"re(("(?:)re" + secret + R"re()\\?"\s*:\s*)-?\d+)re");

    // Group 1 is the key up to its value, so groups inside the name patterns must stay
    // non-capturing.
    const QString masked = "\\1" + maskedSecret;
    return jsonText.replace(plainText, masked).replace(escapedText, masked).replace(number, masked);
}
