#include "games/common/bet_pad.h"

#include "core/string_class.h"
#include "ui/language_manager.h"

namespace {
constexpr Money presets[] = {1'000, 5'000, 10'000, 50'000, 100'000, 500'000, 1'000'000};
}

void BetPad::onCreated()
{
    for (int i = 0; const Money preset : presets) {
        btnPresets[i]->setText(StringClass::FormatMoney(preset));
        bindKey(btnPresets[i++], [preset](BetAmount& amount) { amount.add(preset); });
    }
    for (int digit = 0; digit < btnDigits.size(); ++digit)
        bindKey(btnDigits[digit], [digit](BetAmount& amount) { amount.appendDigit(digit); });
    bindKey(btnThousands, &BetAmount::appendThousands);
    bindKey(btnDelete, &BetAmount::deleteDigit);

    btnOther->onClick.add(this, [this] {
        showNumberPad(!betNumberPanel->isVisible());
        setAmount(0);
    });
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
    btnOther->setText(isShown ? LanguageManager::LoadKey("BET_PRESETS") : LanguageManager::LoadKey("BET_OTHER"));
}
