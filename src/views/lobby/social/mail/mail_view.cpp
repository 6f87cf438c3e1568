/*
 * Loads the mails of the chosen kind and shows them as mail rows, level rows or lines of progress,
 * with the detail page taking the list's place for an opened mail. mailType is the kind shown:
 * showKind changes it and asks again, and replies are checked against it. Each kind has its own
 * API object, whose callbacks carry that kind. m_claimed remembers the claims by id until the
 * session ends.
 */
#include "views/lobby/social/mail/mail_view.h"

#include "config/server_configs.h"
#include "core/player_session.h"
#include "hub/lobby.h"
#include "network/user.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

QString MailView::personalMailTitle()
{
    return LanguageManager::LoadKey(serverConfigs().ActiveConfig.mail_cashout ? "MAIL_CASH_OUT" : "MAIL_PERSONAL");
}

void MailView::AwakeView()
{
    // kinds and tabs run in parallel: tabs[i] stands for kinds[i], so their orders must match.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // A local copy for the lambdas to capture, so each callback keeps its own kind after the
        // loop.
        const int kind = kinds[i];
        auto api = std::make_unique<GetMailsApi>(this);
        api->handler.add(this, [this, kind](const QList<Mail>& mails) { OnMailResponse(kind, mails); });
        api->handlerError.add(this, [this, kind](const ErrorMessage& error) { onMailsRefused(kind, error); });
        // Moved only after the handlers are added, as api is null from here on.
        getMailsApis[kind] = std::move(api);
        tabs[i]->onClick.add(this, [this, kind] { showKind(kind); });
    }
    mailList.itemClickCallback.add(this, &MailView::ShowMailDetail);
    // The casts give both pointers one type, without which the braced list wouldn't compile.
    for (RowList* list : {static_cast<RowList*>(mailList.get()), static_cast<RowList*>(levelList.get())})
        list->OnLoadData.add(this, &MailView::RequestMails);
    offerProgressStatus->onRetry.add(this, &MailView::RequestMails);
    mailDetaiPage->onBack.add(this, &MailView::showList);
    mailDetaiPage->onClaimed.add(this, [this](const QString& id) { m_claimed.insert(id); });
    // The claims of one player must not decide the claim button of the next.
    PlayerSession::Instance().onEnded.add(this, [this] { m_claimed.clear(); });
}

void MailView::onActivated()
{
    ViewBase::onActivated();
    // Comes before showList, which passes on the shown tab's text through onKindShown; set later,
    // the listener would get the old title.
    tabs[1]->setText(personalMailTitle());
    showList();
    RequestMails();
}

void MailView::onDeactivated()
{
    ViewBase::onDeactivated();
    // The lobby counts the unread mail again.
    if (auto* lobby = SceneManager::active<Lobby>())
        lobby->refreshMail();
}

void MailView::showKind(int kind)
{
    // A click on the tab already shown neither asks again nor closes an open mail.
    if (kind == mailType)
        return;
    // Stored before the two calls, which both read it.
    mailType = kind;
    showList();
    RequestMails();
}

void MailView::showList()
{
    mailDetaiPage->setVisible(false);
    objList->setVisible(true);
    showTabs();
}

void MailView::showTabs()
{
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        tabs[i]->setOn(kinds[i] == mailType);
        if (kinds[i] == mailType)
            onKindShown.fire(tabs[i]->text());
    }
    // One of three areas is visible: levelList for Level, the progress text's parent for
    // OfferProgress, and mailList for other kinds.
    mailList->setVisible(mailType != MailKind::OfferProgress && mailType != MailKind::Level);
    levelList->setVisible(mailType == MailKind::Level);
    specialOfferStats->parentItem()->setVisible(mailType == MailKind::OfferProgress);
}

void MailView::RequestMails()
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    // Both lists and the text are emptied, not only those shown, so no old rows come back with a
    // change of tab.
    mailList->DespawnAll();
    levelList->DespawnAll();
    specialOfferStats->setText({});
    if (mailType == MailKind::OfferProgress)
        offerProgressStatus->showLoading();
    else if (mailType == MailKind::Level)
        levelList->showLoading();
    else
        mailList->showLoading();
    // mailType must be one of kinds, as AwakeView makes an API for those alone.
    getMailsApis.at(mailType)->sendRequest(user->userId, mailType);
}

void MailView::OnMailResponse(int kind, const QList<Mail>& mails)
{
    // The player has gone on to another kind.
    if (kind != mailType)
        return;
    if (kind == MailKind::OfferProgress) {
        // One line for each offer, such as "Title: 3/10" for a point of 3 and a num of 10;
        // trimmed() drops the last line break.
        QString lines;
        for (const Mail& mail : mails)
            lines += mail.title + ": " + QString::number(mail.point) + "/" + QString::number(mail.num) + "\n";
        specialOfferStats->setText(lines.trimmed());
        offerProgressStatus->showLoaded(mails.size());
    } else if (kind == MailKind::Level) {
        levelList.replace(mails);
    } else {
        mailList.replace(mails);
    }
}

void MailView::onMailsRefused(int kind, const ErrorMessage& error)
{
    // Comes before the check, so a failure is handled even for a kind that the player has left,
    // while the list now shown stays untouched.
    handleErrorMessage("tml", 0, error);
    if (kind != mailType)
        return;
    if (kind == MailKind::OfferProgress)
        offerProgressStatus->showFailed();
    else if (kind == MailKind::Level)
        levelList->showFailed();
    else
        mailList->showFailed();
}

void MailView::ShowMailDetail(const Mail& mail, int index)
{
    // Mails of the Offers kind are opened without this request.
    if (mail.type != MailKind::Offers)
        readMailApi.sendRequest(mail.id, mail.type);
    if (MailItemView* row = mailList.rowOf(index))
        row->markOpened();
    objList->setVisible(false);
    // The list may still carry a mail claimed earlier, so the set of claimed ids decides whether
    // its button can return.
    mailDetaiPage->ShowMailDetail(mail, m_claimed.contains(mail.id));
}
