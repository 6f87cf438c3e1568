/*
 * Sells SMS packages by preparing a text and handing it to the phone's composer. The page, the
 * list and the popup all choose a package; the page and the popup then call SmsTopUp::send with a
 * carrier index. That function reads the shared server configuration for the number and the
 * carrier's template, so a configuration must be stored there before anything can be sent. The
 * credit itself is not handled here.
 */
#include "views/lobby/cash/sms_views.h"

#include "config/server_configs.h"
#include "core/broadcast_manager.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "platform/platform.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "views/common/wallet_notices.h"

namespace SmsTopUp {

QString fill(const QString& pattern, const SmsType& package, const QString& userId)
{
    // Works on a copy, so the configured template keeps its placeholders. "[smsId] [money]
    // [optional]" with package P1, price 20000 and user 42 gives "P1 20000 42"; the price goes in
    // as plain digits, without the grouping used for display. The user id is filled in last, so
    // nothing inside it is expanded.
    return QString(pattern)
        .replace("[smsId]", package.smsId)
        .replace("[money]", QString::number(package.price))
        .replace("[optional]", userId);
}

QString templateOf(const SmsFormat& format, int carrier)
{
    switch (carrier) {
    case 0:
        return format.viettel;
    case 1:
        return format.mobiphone;
    case 2:
        return format.vinaphone;
    // An unknown carrier leads to an empty message, which send and the copy buttons both refuse.
    default:
        return {};
    }
}

QString messageFor(const SmsType& package, int carrier)
{
    const std::optional<SmsConfig>& config = serverConfigs().SmsConfig;
    const std::optional<User>& user = loggedInUser();
    return config && user ? fill(templateOf(config->smsFormat, carrier), package, user->userId) : QString();
}

void send(const SmsType& package, int carrier)
{
    const std::optional<SmsConfig>& config = serverConfigs().SmsConfig;
    const QString text = messageFor(package, carrier);
    // The composer is called last, once a number and a text exist. If it reports failure, neither
    // the notice nor the broadcast follows.
    if (!config || text.isEmpty() || !SMSUtils::SendSMS(config->smsNumber, text))
        return;
    // The composer has it; whether it is sent is the player's to decide, and the server credits on its arrival.
    DialogManager::announce(LanguageManager::LoadKey("SMS_HANDED_OVER"));
    BroadcastManager<SmsTopUpHandedOver>::BroadcastMessage({config->smsNumber});
}

} // namespace SmsTopUp

namespace {

QString priceText(int price)
{
    return StringClass::FormatFormMoney(price) + " VNĐ";
}

Money receivedBy(const SmsType& package)
{
    const std::optional<User>& user = loggedInUser();
    // A rank above 0 earns the package's kimVip; a player without rank, or nobody logged in, gets
    // kim.
    return user && user->vip > 0 ? package.kimVip : package.kim;
}

} // namespace

void CashInSMSView::AwakeView()
{
    for (int i = 0; i < carriers.size(); ++i)
        carriers[i]->onClick.add(this, [this, i] { telIndex = i; });
    // Shows the carrier that telIndex already holds from its initial 0.
    carriers[0]->setOn(true);
    btnPackage->onClick.add(this, [this] {
        if (packages->isVisible())
            packages->HideDropDown();
        else
            packages->ShowDropDown();
    });
    // The menu shows the packages last first.
    packages.itemClickCallback.add(
        this, [this](const QString&, int index) { OnItemSelected(lstItem.value(lstItem.size() - 1 - index).smsId); });
    btnSend->onClick.add(this, &CashInSMSView::OnBtnAcceptClicked);
    btnPackage->setText(LanguageManager::LoadKey("SMS_CHOOSE_PACKAGE"));
    smsListApi.sendRequest();
}

void CashInSMSView::OnSmsListResponse(const SmsConfig& config)
{
    // Stored for more than this page: SmsTopUp takes the number and the templates from here, and
    // SmsPopUp looks up packages by price in it. The whole reply is kept, while lstItem below
    // holds the usable packages.
    serverConfigs().SmsConfig = config;
    lstItem.clear();
    for (const SmsType& package : config.smsType) {
        if (package.price > 0 && !package.smsId.isEmpty())
            lstItem.append(package);
    }
    QStringList names;
    // Built in reverse, so with three packages menu position 0 is lstItem[2]; the click handler
    // undoes this and must be changed along with it.
    for (const SmsType& package : std::as_const(lstItem))
        names.prepend(priceText(package.price));
    packages.replace(names);
}

void CashInSMSView::OnItemSelected(const QString& smsId)
{
    for (const SmsType& package : std::as_const(lstItem)) {
        // An id that matches nothing keeps the earlier choice. This covers the default package
        // from an index out of range, whose empty id cannot match because packages without an id
        // were filtered out.
        if (package.smsId == smsId)
            smsType = package;
    }
    if (smsType) {
        btnPackage->setText(priceText(smsType->price));
        txtGoldReceive->setMarkup("Số {0} nhận được: <color=yellow>{1}</color>", serverConfigs().Gold,
                                  StringClass::FormatFormMoney(smsType->kim));
    }
    if (packages->isVisible())
        packages->HideDropDown();
}

void CashInSMSView::OnBtnAcceptClicked()
{
    // Does nothing until a package is chosen; the carrier needs no such test, as it starts at 0.
    if (smsType)
        SmsTopUp::send(*smsType, telIndex);
}

void SmsItemView::bind(const SmsType& package, int index)
{
    value->setText(StringClass::FormatFormMoney(receivedBy(package)) + " " + serverConfigs().Gold);
    money->setText(StringClass::FormatFormMoney(package.price) + " VND");
    setObjectName("package" + QString::number(index));
}

void SMSContentView::AwakeView()
{
    // The reply is shown, not kept: the popup reads the configuration of the key exchange or the SMS page.
    list.follow(smsListApi, &SmsConfig::smsType);
    // Each load event of the list asks the server again, and follow() passes the reply's smsType
    // to the list.
    list->OnLoadData.add(this, [this] { smsListApi.sendRequest(); });
    list.itemClickCallback.add(this, [](const SmsType& package, int) { Screens::open(ScreenName::smsTopUp, package); });
}

void SmsPopUp::AwakeView()
{
    // The buttons by carrier: 0 Viettel, 1 Mobifone, 2 Vinaphone, as on the SMS page.
    for (int i = 0; i < sends.size(); ++i) {
        // The carrier index is captured by value but smsType is read at the moment of the tap, so
        // handlers added once serve each package given to Init. The popup closes whether or not
        // the composer took the text.
        sends[i]->onClick.add(this, [this, i] {
            SmsTopUp::send(smsType, i);
            HideDialog();
        });
    }
    for (int i = 0; i < texts.size(); ++i) {
        texts[i]->onClick.add(this, [this, i] {
            // The text as it is sent: with its placeholders the copy would credit nothing.
            if (const QString text = SmsTopUp::messageFor(smsType, i); !text.isEmpty()) {
                platform().device->copyToClipboard(text);
                DialogManager::ShowNotification("Copied to clipboard", 2);
            }
        });
    }
}

void SmsPopUp::Init(const SmsType& package)
{
    // Stored before the popup is shown, because the send and copy handlers read the package from
    // here.
    smsType = package;
    const std::optional<SmsConfig>& config = serverConfigs().SmsConfig;
    smsMoneyText->setText("Nhận: " + StringClass::FormatFormMoney(receivedBy(package)) + " " + serverConfigs().Gold);
    const QStringList patterns{"Viettel: Soạn tin \"{0}\" gửi {1} - Click để copy",
                               "Mobifone: Soạn tin \"{0}\" gửi {1} - Click để copy",
                               "Vinaphone: Soạn tin \"{0}\" gửi {1} - Click để copy"};
    // Stops at the shorter of the two lists, so a layout with fewer or more than three buttons
    // indexes neither out of range.
    for (int i = 0; i < texts.size() && i < patterns.size(); ++i) {
        // The player reads what to send, not the template with its placeholders.
        texts[i]->setText(config ? formatText(patterns[i], SmsTopUp::messageFor(package, i), config->smsNumber)
                                 : QString());
    }
    ShowDialog();
}

bool SmsPopUp::Init(int price)
{
    const std::optional<SmsConfig>& config = serverConfigs().SmsConfig;
    // Without a configuration there is no package to look up, and the caller learns this from the
    // result instead of seeing an empty popup.
    if (!config)
        return false;
    for (const SmsType& package : config->smsType) {
        // Searches the complete configured list in order, so the first of two packages at 20,000
        // would be the one shown.
        if (package.price == price) {
            Init(package);
            return true;
        }
    }
    return false;
}
