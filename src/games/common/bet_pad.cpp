/*
 * Connects the pad's keys to one shared amount and passes its other buttons on as events. Digit,
 * preset and delete keys go through bindKey, which edits the amount and then reports it, so
 * listeners see each key press. Switching between the two panels starts the amount again from 0.
 */
#include "games/common/bet_pad.h"

#include "core/string_class.h"
#include "ui/language_manager.h"

void BetPad::onCreated()
{
    // The shorter of the two lists decides, so a key without an amount stays unbound. Amounts are
    // read here once; presets that change later do not reach the keys.
    for (int i = 0; i < std::min<qsizetype>(btnPresets.size(), m_presets.size()); ++i) {
        const Money preset = m_presets[i].toLongLong();
        btnPresets[i]->setText(StringClass::FormatMoney(preset));
        bindKey(btnPresets[i], [this, preset](BetAmount& amount) {
            // Presets add up: tapping 1000 twice gives 2000.
            amount.add(preset);
            m_lastPreset = preset;
        });
    }
    // A key's position in the list is the digit that it types, so the keys must be in order from
    // 0.
    for (int digit = 0; digit < btnDigits.size(); ++digit)
        bindKey(btnDigits[digit], [digit](BetAmount& amount) { amount.appendDigit(digit); });
    bindKey(btnThousands, &BetAmount::appendThousands);
    bindKey(btnDelete, &BetAmount::deleteDigit);

    btnOther->onClick.add(this, [this] {
        showNumberPad(!betNumberPanel->isVisible());
        setAmount(0);
    });
    if (btnAll)
        btnAll->onClick.add(this, [this] { onAll.fire(); });
    btnConfirm->onClick.add(this, [this] { onConfirm.fire(); });
    btnCancel->onClick.add(this, [this] { onCancel.fire(); });
    showNumberPad(false);
}

void BetPad::setAmount(Money amount)
{
    m_amount.set(amount);
    onAmountChanged.fire(m_amount.value());
}

void BetPad::bindKey(UIButton* key, std::function<void(BetAmount&)> edit)
{
    key->onClick.add(this, [this, edit = std::move(edit)] {
        edit(m_amount);
        onAmountChanged.fire(m_amount.value());
    });
}

void BetPad::showNumberPad(bool isShown)
{
    betNumberPanel->setVisible(isShown);
    betDefaultPanel->setVisible(!isShown);
    // The key names the panel that it leads to, not the one on show.
    btnOther->setText(isShown ? LanguageManager::LoadKey("BET_PRESETS") : LanguageManager::LoadKey("BET_OTHER"));
}
