// Fills the server's currency names and SMS fee into a text, once: `text: Currency.fill("1 [Gold] = 2 [Silver]")`.
#pragma once

#include "config/server_configs.h"
#include "core/string_class.h"

#include <QtQml/qqml.h>

class UITextCurrency : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Currency)
    QML_SINGLETON

public:
    Q_INVOKABLE static QString fill(QString text)
    {
        const ServerConfigs& configs = serverConfigs();
        return text.replace("[GOLD]", configs.Gold.toUpper())
            .replace("[SILVER]", configs.Silver.toUpper())
            .replace("[Gold]", configs.Gold)
            .replace("[Silver]", configs.Silver);
    }

    // The text stays as it is until the web configuration has come.
    Q_INVOKABLE static QString fillSmsFee(QString text)
    {
        if (const auto& config = serverConfigs().WebConfig)
            text.replace("[SMSFee]", StringClass::FormatFormMoney(config->smsFee));
        return text;
    }
};
