/*
 * Maps a list of values onto the row's buttons and keeps one usable index chosen, or -1 for none.
 * Both ways of changing the choice check isUsable() against m_values, so the values must be stored
 * before the choice is looked at. Only choose() fires onChosen; a choice that setValues() makes is
 * silent.
 */
#include "games/common/chip_row.h"

#include "core/string_class.h"
#include "games/common/chip_pile.h"

void ChipRow::onCreated()
{
    for (int i = 0; i < chips.size(); ++i) {
        chips[i]->setVisible(false);
        chips[i]->onClick.add(this, [this, i] { choose(i); });
    }
}

void ChipRow::setValues(const QList<Money>& values)
{
    m_values = values.mid(0, chips.size());
    for (int i = 0; i < chips.size(); ++i) {
        // Buttons past the end of the values get 0, which clears what an earlier, longer list left
        // on them.
        const Money value = i < m_values.size() ? m_values[i] : 0;
        chips[i]->SetUpView(value);
        chips[i]->setText(StringClass::FormatShortMoney(value));
        chips[i]->setProperty("picture", ChipSprite::pictureOf(value));
    }
    // The choice is kept by position, not by amount. With index 2 chosen, new values of 0 and 500
    // make it unusable, and index 1 is taken.
    if (!isUsable(m_chosen)) {
        const auto first = std::ranges::find_if(m_values, [](Money value) { return value > 0; });
        m_chosen = first == m_values.end() ? -1 : int(first - m_values.begin());
    }
    for (int i = 0; i < chips.size(); ++i)
        chips[i]->SetSelected(i == m_chosen);
}

Money ChipRow::chosen() const
{
    return isUsable(m_chosen) ? m_values[m_chosen] : 0;
}

void ChipRow::choose(int index)
{
    if (!isUsable(index))
        return;
    for (int i = 0; i < chips.size(); ++i)
        chips[i]->SetSelected(i == index);
    // Tapping the chosen chip again skips the pulse but still fires onChosen.
    if (std::exchange(m_chosen, index) != index) {
        tween::scaleTo(chips[index], 1.1, 0.1).onComplete([chip = QPointer(chips[index])] {
            if (chip)
                tween::scaleTo(chip, 1, 0.1);
        });
    }
    onChosen.fire(m_values[index]);
}
