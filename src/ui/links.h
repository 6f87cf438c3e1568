// The ways out of the app: web links, the dialler and the SMS composer.
//
// Each returns whether the device took the request, and tells the player when it did not.
#pragma once

#include <QString>

namespace OpenUrlStatic {

// Only http and https addresses.
bool ApplicationOpenURL(const QString& url);
// Those, and the links of the app stores.
bool openStoreLink(const QString& url);

} // namespace OpenUrlStatic

namespace CallUtils {

// "tel://" with the country prefix, such as "+855", and the number without dots, blanks and its leading zero.
QString addressOf(const QString& countryPrefix, QString number);
// Only "tel:" addresses of a plain number. The device gets the standard form, without the slashes.
bool MakeACall(const QString& url);

} // namespace CallUtils

namespace SMSUtils {

bool SendSMS(const QString& number, const QString& content);

} // namespace SMSUtils
