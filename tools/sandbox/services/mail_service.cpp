/*
 * Keeps a list of mails per player, built on first access, and lets the player list, read and
 * claim them. Every access for a request goes through mailsOf, which fills a new mailbox with the
 * welcome mails and real top-up cards. Claiming pays the rewards through Ledger and then deletes
 * them from the mail, which is what makes a second claim fail. Whenever a mail arrives or its
 * status first goes from 0 to 1, pushUnread sends the new count.
 */
#include "sandbox/services/mail_service.h"

#include "network/common.h"
#include "sandbox/services/cash_in_service.h"
#include "sandbox/services/ledger.h"

namespace sandbox {
namespace {

// Codes of a refused claim.
constexpr int noSuchMail = 2;
constexpr int nothingLeft = 4;

// A template without ids, and with a phone card that has no pin or serial yet; mailsOf completes
// it for each player.
QList<Mail> welcome()
{
    const QList<Gift> gold{{.type = GiftType::Money, .value = 50'000}};
    return {
        {.type = MailKind::System, .title = "Welcome", .message = "Enjoy your stay. Nothing here is real money."},
        {.type = MailKind::System,
         .title = "A gift to start with",
         .message = "Claim it below.",
         .items = gold + QList<Gift>{{.type = GiftType::MoneyK, .value = 2'000}, {.type = GiftType::Exp, .value = 50}}},
        {.type = MailKind::Personal, .title = "Good luck", .message = "The dice are fair."},
        {.type = MailKind::Personal,
         .title = "A phone card",
         .message = "Top up with it, or keep it.",
         .items = {{.type = GiftType::PhoneCard, .value = 50'000, .cardType = "Viettel"}}},
        {.type = MailKind::Events,
         .title = "Weekend streaks",
         .message = "The longest streak of the weekend wins.",
         .items = gold},
        {.type = MailKind::Offers, .title = "Double top-up", .message = "Your next top-up counts twice."},
        {.type = MailKind::OfferProgress, .title = "Top up three times", .point = 1, .num = 3},
        {.type = MailKind::OfferProgress, .title = "Play 20 rounds", .point = 0, .num = 20},
        {.type = MailKind::Level, .title = "Level 1", .message = "You have started.", .isActive = true},
        {.type = MailKind::Level, .title = "Level 5", .message = "A bonus of 5% on each top-up."},
    };
}

} // namespace

MailService::MailService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<TML0_Request>("tml", 0, std::bind_front(&MailService::list, this));
    sandbox.game.onPlayer<NhanMailRequest>("tml", 1, std::bind_front(&MailService::read, this));
    sandbox.game.onPlayer<NhanMailRequest>("tml", 2, std::bind_front(&MailService::claim, this));
}

// Creates the mailbox if the player has none, then returns the stored list itself, so changes made
// by callers persist. The reference should not be kept across a call for another player, since a
// new entry can move the hash's contents.
QList<Mail>& MailService::mailsOf(const Account& account)
{
    const QString& userId = account.user.userId;
    if (!m_mails.contains(userId)) {
        QList<Mail>& mails = m_mails[userId];
        // Taken by value because the id and the card data are written into it before it is stored.
        for (Mail mail : welcome()) {
            // One counter serves all mailboxes, so an id is unique across players as well.
            mail.id = QString::number(m_nextId++);
            // A card that the top-up service takes.
            for (Gift& gift : mail.items) {
                if (gift.type != GiftType::PhoneCard)
                    continue;
                // Issued per player, so no two welcome mails hand out the same card. The value
                // comes from the gift, which keeps the text and the card's worth in step.
                const CashInService::Card card = sandbox.service<CashInService>().issueCard(0, gift.value);
                gift.cardPin = card.pin;
                gift.cardSerial = card.serial;
            }
            mails.append(mail);
        }
    }
    return m_mails[userId];
}

// Overwrites the id, status and time that the caller may have set. The mail goes to the front of
// the list, so the newest comes first.
void MailService::send(Account& account, Mail mail)
{
    mail.id = QString::number(m_nextId++);
    mail.status = 0;
    mail.time = sandbox.time.unixTime();
    // mailsOf must run before pushUnread, which reads m_mails directly and would count nothing for
    // a player without a mailbox.
    mailsOf(account).prepend(mail);
    pushUnread(account);
}

// Searches only this player's mails, so an id from another mailbox gives null. The pointer goes
// straight into the stored list and lasts only until a mail is added or removed.
Mail* MailService::find(const Account& account, const QString& id)
{
    QList<Mail>& mails = mailsOf(account);
    const auto mail = std::ranges::find(mails, id, &Mail::id);
    return mail == mails.end() ? nullptr : &*mail;
}

void MailService::list(const Call& call, Account& account, const TML0_Request& request)
{
    // A copy: the filter below removes the other kinds from the reply, not from the mailbox.
    QList<Mail> ofKind = mailsOf(account);
    ofKind.removeIf([&](const Mail& mail) { return mail.type != request.type; });
    call.reply(ofKind);
}

void MailService::read(const Call& call, Account& account, const NhanMailRequest& request)
{
    Mail* mail = find(account, request.mailId);
    if (!mail)
        return call.fail(noSuchMail, "There is no such mail");
    call.reply(EmptyResponse{});
    // The exchange marks the mail as read and tells whether it was new, so reading it again pushes
    // no count.
    if (std::exchange(mail->status, 1) == 0)
        pushUnread(account);
}

void MailService::claim(const Call& call, Account& account, const NhanMailRequest& request)
{
    Mail* mail = find(account, request.mailId);
    // The kind has to match too; a right id with a wrong kind is refused as if the mail did not
    // exist.
    if (!mail || mail->type != request.mailType)
        return call.fail(noSuchMail, "There is no such mail");
    // A phone card does not count as a reward, since it is used by its pin and serial. A mail with
    // only a card, or with no items, is therefore refused with nothingLeft.
    const bool hasReward = std::ranges::any_of(mail->items, [](const Gift& gift) {
        return gift.type == GiftType::Money || gift.type == GiftType::MoneyK || gift.type == GiftType::Exp;
    });
    if (!hasReward)
        return call.fail(nothingLeft, "This mail has nothing left to claim");
    Ledger& ledger = sandbox.service<Ledger>();
    // Must come before the removal below, which would otherwise leave nothing to pay.
    ledger.pay(account, mail->items, "Mail", mail->title);
    // What was claimed is gone from the mail; a phone card stays readable.
    mail->items.removeIf([](const Gift& gift) { return gift.type != GiftType::PhoneCard; });
    call.reply(NhanMailResponse{"You have received the gifts of \"" + mail->title + "\".", *mail});
    ledger.push(account);
    const bool wasUnread = std::exchange(mail->status, 1) == 0;
    if (wasUnread)
        pushUnread(account);
}

void MailService::pushUnread(const Account& account)
{
    // value() gives a copy, or an empty list if there is no mailbox, and does not create one.
    const QList<Mail>& mails = m_mails.value(account.user.userId);
    sandbox.service<Ledger>().pushTo(account, "tml", 3, TML3_Push{int(std::ranges::count_if(mails, &Mail::isUnread))});
}

} // namespace sandbox
