/*
 * Shows one mail at a time, lets its items decide which amounts, card fields and buttons are
 * visible, and sends the claim. ShowMailDetail keeps the mail in a member that the button handlers
 * read later. As another mail can be opened before a claim is answered, the claim's own id is kept
 * apart and passed on through onClaimed.
 */
#include "views/lobby/social/mail/mail_detail_view.h"

#include "core/string_class.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

void showGain(Label* label, int value)
{
    label->setText("+" + StringClass::FormatFormMoney(value));
}

} // namespace

void MailDetailView::AwakeView()
{
    btnReceive->onClick.add(this, &MailDetailView::OnMailNhanClick);
    btnNapLai->onClick.add(this, &MailDetailView::OnMailNapLaiClick);
    btnBack->onClick.add(this, [this] { onBack.fire(); });
    claimLock.guard(nhanMailApi);
}

void MailDetailView::ShowMailDetail(const Mail& shown, bool isClaimed)
{
    // Copied, because the buttons use the mail long after this call has returned.
    mail = shown;
    // A card rules out the claim: money alone gets the claim button unless claimed, money with a
    // card gets only the card's buttons, and a mail without items gets neither.
    const auto card = std::ranges::find(mail.items, GiftType::PhoneCard, &Gift::type);
    const bool hasCard = card != mail.items.end();
    btnReceive->setVisible(!hasCard && !mail.items.isEmpty() && !isClaimed);
    // One lock serves all mails, so while one mail's claim runs, another's button shows disabled.
    btnReceive->SetEnableUIButton(!claimLock.isLocked());
    btnCopyCard->setVisible(hasCard);
    // Without a shop screen the click would have nothing to open.
    btnNapLai->setVisible(hasCard && Screens::has(ScreenName::shop));
    objCard->setVisible(hasCard);

    txtMailTitle->setMarkup("<color=#ff6b6b>{0}: </color>{1}", LanguageManager::LoadKey("USER_MAIL_SYSTEM", "System"),
                            mail.title);
    txtMailContent->setText(mail.message);

    // Hidden first and shown again by the items found, or the amounts of the previous mail would
    // stay. The parent is switched so that the whole line goes, not just its number.
    for (Label* line : {txtGold.get(), txtSilver.get(), txtExp.get()})
        line->parentItem()->setVisible(false);
    for (const Gift& item : mail.items) {
        switch (item.type) {
        case GiftType::Money:
            showGain(txtGold, item.value);
            txtGold->parentItem()->setVisible(true);
            break;
        case GiftType::MoneyK:
            showGain(txtSilver, item.value);
            txtSilver->parentItem()->setVisible(true);
            break;
        case GiftType::Exp:
            showGain(txtExp, item.value);
            txtExp->parentItem()->setVisible(true);
            break;
        case GiftType::PhoneCard:
            // Kept for the top-up button, which hands the whole card to the shop. A mail without a
            // card leaves the old one here, but hides that button.
            cardItem = item;
            txtCardPin->setText(item.cardPin);
            txtCardSeri->setText(item.cardSerial);
            txtCardType->setText(item.cardType);
            txtCardPrice->setText(StringClass::FormatFormMoney(item.value));
            break;
        // Other gifts get no line, though they still count as items for the claim button.
        default:
            break;
        }
    }
    setVisible(true);
}

void MailDetailView::OnMailNhanClick()
{
    if (!claimLock.acquire())
        return;
    m_claiming = mail.id;
    nhanMailApi.sendRequest(mail.id, mail.type);
}

void MailDetailView::OnMailResponse(const NhanMailResponse& response)
{
    // If mail A was claimed and B opened since, B keeps its button, while A is still reported
    // below.
    if (m_claiming == mail.id)
        btnReceive->setVisible(false);
    DialogManager::ShowLoading(false);
    DialogManager::ShowNotification(response.message);
    onClaimed.fire(m_claiming);
}

void MailDetailView::OnMailNapLaiClick()
{
    if (cardItem)
        Screens::open(ScreenName::shop, *cardItem);
}
