// The mailbox: a tab for each kind of mail, the list of that kind, and the mail opened from it. The special offers'
// progress is a text of lines, and the level mails a list of their own.
#pragma once

#include "controllers/api/tml.h"
#include "engine/widgets/toggle.h"
#include "ui/lists/content_management.h"
#include "views/lobby/social/mail/level_item_view.h"
#include "views/lobby/social/mail/mail_detail_view.h"
#include "views/lobby/social/mail/mail_item_view.h"

class MailView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // The kinds in the order of their tabs.
    static constexpr std::array kinds{MailKind::System, MailKind::Personal,      MailKind::Events,
                                      MailKind::Offers, MailKind::OfferProgress, MailKind::Level};

    void showKind(int kind);
    // "Personal", or "Cash-out" where the player's flags say so.
    static QString personalMailTitle();
    // The caption of the tab now shown, each time the list or a tab is shown.
    Event<QString> onKindShown;

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void RequestMails();
    void OnMailResponse(int kind, const QList<Mail>& mails);
    void onMailsRefused(int kind, const ErrorMessage& error);
    void ShowMailDetail(const Mail& mail, int index);
    void showList();
    void showTabs();

    // In the order of the kinds.
    std::array<Ref<Toggle>, kinds.size()> tabs{{{this, "mailSystem"},
                                                {this, "mailPersonal"},
                                                {this, "mailEvents"},
                                                {this, "mailOffers"},
                                                {this, "mailOfferProgress"},
                                                {this, "mailLevel"}}};
    ContentManagement<Mail, MailItemView> mailList{this, "mails"};
    ContentManagement<Mail, LevelItemView> levelList{this, "levelMails"};
    Ref<Label> specialOfferStats{this, "offerProgress"};
    Ref<ListStatus> offerProgressStatus{this, "offerProgressStatus"};
    Ref<> objList{this, "mailList"};
    Ref<MailDetailView> mailDetaiPage{this, "mailDetail"};

    // One for each kind, so that a reply is always read as the kind that it was asked for.
    std::map<int, std::unique_ptr<GetMailsApi>> getMailsApis;
    ReadMailApi readMailApi{this};

    int mailType = MailKind::System;
    // Mails whose claim went through, which show no claim button until the server says otherwise.
    QSet<QString> m_claimed;
};
