/*
 * Hands links, calls and text messages to the device and tells the player when one is not taken. A
 * refused address ends in a notification, while a failed call or SMS is announced with its number,
 * and the SMS with its text too.
 */
#include "ui/links.h"

#include "core/log_manager.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

bool openIf(bool isAllowed, const QUrl& url)
{
    // The test comes first, so an address that is not allowed never reaches the device.
    if (isAllowed && platform().device->openUrl(url))
        return true;
    DialogManager::ShowNotification(LanguageManager::LoadKey("LINK_CANNOT_OPEN"));
    return false;
}

} // namespace

bool OpenUrlStatic::ApplicationOpenURL(const QString& url)
{
    const QUrl address(url.trimmed());
    return openIf(isWebAddress(address), address);
}

bool OpenUrlStatic::openStoreLink(const QString& url)
{
    static const QStringList storeSchemes{"market", "itms-apps"};
    const QUrl address(url.trimmed());
    return openIf(isWebAddress(address) || (address.isValid() && storeSchemes.contains(address.scheme())), address);
}

QString CallUtils::addressOf(const QString& countryPrefix, QString number)
{
    number.remove(u'.').remove(u' ');
    return "tel://" + countryPrefix + (number.startsWith(u'0') ? number.mid(1) : number);
}

bool CallUtils::MakeACall(const QString& url)
{
    LogManager::LogNormal("MakeACall to: " + url);
    // No "*" or "#": the number comes from the server, and such codes give orders to the phone.
    static const QRegularExpression plainNumber(
        QRegularExpression::anchoredPattern(R"(tel:(?://)?(\+?[\d(][\d(). -]*))"));
    const QString number = plainNumber.match(url).captured(1).remove(u' ');
    if (number.isEmpty())
        return openIf(false, {});
    if (platform().device->openUrl(QUrl("tel:" + number)))
        return true;
    DialogManager::announce(formatText(LanguageManager::LoadKey("CALL_UNAVAILABLE"), number));
    return false;
}

bool SMSUtils::SendSMS(const QString& number, const QString& content)
{
    if (platform().device->composeSms(number, content))
        return true;
    DialogManager::announce(formatText(LanguageManager::LoadKey("SMS_UNAVAILABLE"), content, number));
    return false;
}
