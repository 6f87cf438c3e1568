// The top-up by premium SMS: the page with a package and a carrier, the list of packages, and the popup with each
// carrier's instructions.
#pragma once

#include "controllers/api/tra.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/lists/content_management.h"
#include "ui/lists/drop_down_item_view.h"
#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/sms_item_view.h"

namespace SmsTopUp {

// The template with "[smsId]", "[money]" and "[optional]" filled in for the package and the player.
QString fill(const QString& pattern, const SmsType& package, const QString& userId);
// Of the SMS page's carriers, by index: 0 Viettel, 1 Mobifone, 2 Vinaphone; empty for any other.
QString templateOf(const SmsFormat& format, int carrier);
// The text to send for the package by that carrier, filled in for the logged-in player; empty without a
// configuration, a player or a template.
QString messageFor(const SmsType& package, int carrier);
// Hands the text to the phone's composer; the credit follows when the SMS arrives.
void send(const SmsType& package, int carrier);

} // namespace SmsTopUp

class CashInSMSView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnItemSelected(const QString& smsId);
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;

private:
    void OnSmsListResponse(const SmsConfig& config);

    Refs<Toggle> carriers{this, "carrier"};
    Ref<UIButton> btnPackage{this, "smsPackage"};
    DropDownMenu<QString, DropDownItemView> packages{this, "smsPackages"};
    Ref<Label> txtGoldReceive{this, "smsGoldReceive"};
    Ref<UIButton> btnSend{this, "sendSms"};
    SmsListApi smsListApi{this, &CashInSMSView::OnSmsListResponse};
    int telIndex = 0;
    QList<SmsType> lstItem;
    std::optional<SmsType> smsType;
};

// The packages, asked for each time the list is shown; a tap opens the popup with that package's instructions.
class SMSContentView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    ContentManagement<SmsType, SmsItemView> list{this, "smsList"};
    SmsListApi smsListApi{this};
};

class SmsPopUp : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(const SmsType& package);
    // False, and the popup stays closed, when no package has that price.
    bool Init(int price);

protected:
    void AwakeView() override;

private:
    Ref<Label> smsMoneyText{this, "smsMoney"};
    Refs<UIButton> texts{this, "smsCopy"};
    Refs<UIButton> sends{this, "sendSms"};
    SmsType smsType;
};
