// One mail opened: its subject and text, what it carries, and the claim of it. A phone card is shown in full and can
// be handed to the shop.
#pragma once

#include "controllers/api/tml.h"
#include "engine/widgets/label.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class MailDetailView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // A mail whose claim went through shows no claim button.
    void ShowMailDetail(const Mail& mail, bool isClaimed);

    // The player goes back to the list.
    Event<> onBack;
    // With the id of the mail whose claim was answered.
    Event<QString> onClaimed;

protected:
    void AwakeView() override;

private:
    void OnMailNhanClick();
    void OnMailResponse(const NhanMailResponse& response);
    void OnMailNapLaiClick();

    Ref<Label> txtMailTitle{this, "mailSubject"};
    Ref<Label> txtMailContent{this, "mailMessage"};
    Ref<Label> txtGold{this, "mailGold"};
    Ref<Label> txtSilver{this, "mailSilver"};
    Ref<Label> txtExp{this, "mailExp"};
    Ref<Label> txtCardType{this, "cardType"};
    Ref<Label> txtCardPrice{this, "cardPrice"};
    Ref<Label> txtCardPin{this, "cardPin"};
    Ref<Label> txtCardSeri{this, "cardSerial"};
    Ref<> objCard{this, "mailCard"};
    Ref<UIButton> btnReceive{this, "claimMail"};
    Ref<> btnCopyCard{this, "copyCard"};
    Ref<UIButton> btnNapLai{this, "topUpCard"};
    Ref<UIButton> btnBack{this, "back"};

    NhanMailApi nhanMailApi{this, &MailDetailView::OnMailResponse};
    RequestLock claimLock{this, {&btnReceive}};

    Mail mail;
    std::optional<Gift> cardItem;
    // The mail whose claim was sent last, which is the one that its answer is about.
    QString m_claiming;
};
