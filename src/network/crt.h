// Service "crt": the key exchange that opens every connection, and the configuration that its reply brings.
#pragma once

#include "network/common.h"

struct CRT0_Push {
    QString n;
    QString e;
};
BOOST_DESCRIBE_STRUCT(CRT0_Push, (), (n, e))

struct DeviceProfile {
    QString deviceId;
    QString productId;
    QString productName;
    QString osVersion;
    QString osName;
    QString productVersion;
    QString brand;
    QString model;
    int screenWidth{};
    int screenHeight{};
    QString version;
};
BOOST_DESCRIBE_STRUCT(DeviceProfile, (),
                      (deviceId, productId, productName, osVersion, osName, productVersion, brand, model, screenWidth,
                       screenHeight, version))

// The marketing channel through which the player arrived.
struct UTMData {
    QMap<QString, QString> listQuere;
    QString channel;
    QString sub_channel;
    QString utm_source;
    QString utm_campaign;
    QString clientInfo;
    QString platform;
    QString platformVersion;
    QString device_id;
    QString utm_medium;
    QString utm_term;
    QString utm_content;
    QString MCC;
    QString MNC;
    QString macAddress;
    QString sim_ID;
};
BOOST_DESCRIBE_STRUCT(UTMData, (),
                      (listQuere, channel, sub_channel, utm_source, utm_campaign, clientInfo, platform, platformVersion,
                       device_id, utm_medium, utm_term, utm_content, MCC, MNC, macAddress, sim_ID))

struct CRT0_Request {
    QString clientkey;
    QString serverAddress;
    DeviceProfile deviceProfile;
    std::optional<UTMData> utmData;
    QString ct;
    QString lang;
};
BOOST_DESCRIBE_STRUCT(CRT0_Request, (), (clientkey, serverAddress, deviceProfile, utmData, ct, lang))

struct SmsFormat {
    QString mobiphone;
    QString vinaphone;
    QString viettel;
};
BOOST_DESCRIBE_STRUCT(SmsFormat, (), (mobiphone, vinaphone, viettel))

struct SmsType {
    QString smsId;
    int price{};
    int kim{};
    int kimVip{};
};
BOOST_DESCRIBE_STRUCT(SmsType, (), (smsId, price, kim, kimVip))

struct SmsConfig {
    QString smsNumber;
    QString smsRegisterNumber;
    QString smsRegisterContent;
    SmsFormat smsFormat;
    QList<SmsType> smsType;
};
BOOST_DESCRIBE_STRUCT(SmsConfig, (), (smsNumber, smsRegisterNumber, smsRegisterContent, smsFormat, smsType))

struct CamCashIn {
    int amount{};
    QString price;
    QString saleRate;
    QString coinNew;
    QString coinOld;
};
BOOST_DESCRIBE_STRUCT(CamCashIn, (), (amount, price, saleRate, coinNew, coinOld))

struct CamCashOut {
    Money amount{};
    Money price{};
};
BOOST_DESCRIBE_STRUCT(CamCashOut, (), (amount, price))

// The telco card channels; prices and multipliers run by offered carrier.
struct TelecomService {
    QList<int> telServiceIn;
    QList<QList<Money>> telPriceIn;
    QList<QList<float>> telPriceInMultiplies;
    QList<int> telServiceOut;
    QList<QList<Money>> telPriceOut;
    QList<QList<float>> telPriceOutMultiplies;
};
BOOST_DESCRIBE_STRUCT(TelecomService, (),
                      (telServiceIn, telPriceIn, telPriceInMultiplies, telServiceOut, telPriceOut,
                       telPriceOutMultiplies))

struct CRT0_Response {
    QString smsMk;
    std::optional<SmsConfig> sms_config;
    QString hotline;
    QString facebookLink;
    QString mnName;
    QList<QString> stopGameIds;
    TelecomService tel;
    QList<CamCashIn> Weiluy;
    QList<CamCashIn> Wing;
    QList<CamCashIn> balanceDeposit;
    QList<CamCashOut> weiluyOut;
    QList<CamCashOut> wingOut;
};
BOOST_DESCRIBE_STRUCT(CRT0_Response, (),
                      (smsMk, sms_config, hotline, facebookLink, mnName, stopGameIds, tel, Weiluy, Wing, balanceDeposit,
                       weiluyOut, wingOut))
