// The server configuration document.
#pragma once

#include "core/json.h"
#include "core/money.h"

struct HTTPAppConfig {
    QString packageId;
    QString version;
    QString url;
    bool forceUpdate{};
};
// A field has to be listed here as well as declared, or code that walks the described members
// passes over it. HTTPPlatformConfig holds lists of this type, so it needs a description of its
// own.
BOOST_DESCRIBE_STRUCT(HTTPAppConfig, (), (packageId, version, url, forceUpdate))

struct HTTPPlatformConfig {
    QList<HTTPAppConfig> android;
    QList<HTTPAppConfig> ios;
    QList<HTTPAppConfig> windows;
};
BOOST_DESCRIBE_STRUCT(HTTPPlatformConfig, (), (android, ios, windows))

struct HTTPConfig {
    QString domain;
    QString captcha;
    QString countryConfigUrl;
    QString otpUrl;
    QString statUrl;
    QString linkOTPAndroid;
    QString linkOTPIOS;
    QString transactionLink;
    QString topLink;
    QString fbLiveChat;
    QString fbGroup;
    // Optional, so that a missing port can be told from port 0. Plain numbers such as smsFee start
    // at zero and cannot show that difference.
    std::optional<int> port;
    bool TransferDLViaWeb{};
    bool offer{};
    HTTPPlatformConfig app;
    QString HotLineBank;
    QString LinkFanpageBank;
    Money smsFee{};
    Money minCashIn{};
    QString minCashInText;
};
BOOST_DESCRIBE_STRUCT(HTTPConfig, (),
                      (domain, captcha, countryConfigUrl, otpUrl, statUrl, linkOTPAndroid, linkOTPIOS, transactionLink,
                       topLink, fbLiveChat, fbGroup, port, TransferDLViaWeb, offer, app, HotLineBank, LinkFanpageBank,
                       smsFee, minCashIn, minCashInText))
