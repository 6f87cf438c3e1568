/*
 * Fills the paytable's lists from the rules of a machine's code and steps through its pages.
 * setTable replaces pays and specials together and then emits tableChanged, while the page index
 * changes separately with pageChanged.
 */
#include "games/slots/line/payable_view.h"

#include "network/line_slot_rules.h"
#include "ui/language_manager.h"

void PayableView::AwakeView()
{
    btnPrev->onClick.add(this, [this] { OnBtnPageNavigationClicked(-1); });
    btnNext->onClick.add(this, [this] { OnBtnPageNavigationClicked(1); });
}

void PayableView::onActivated()
{
    UIPopUp::onActivated();
    m_pageIndex = 0;
    emit pageChanged();
}

void PayableView::OnBtnPageNavigationClicked(int step)
{
    // Holds at both ends: on the last of three pages, index 2, a step of 1 stays at 2.
    m_pageIndex = std::clamp(m_pageIndex + step, 0, pageCount() - 1);
    emit pageChanged();
}

void PayableView::setTable(const QString& code, const std::function<QString(int)>& pictureOf)
{
    using namespace line_slot;
    const QList<std::array<int, 3>> pays = paysOf(code);
    const Symbols symbols = symbolsOf(code);
    m_pays.clear();
    // The best first, as a player reads a paytable.
    for (int symbol = int(pays.size()) - 1; symbol >= 0; --symbol) {
        // Puts symbol 0 first and then counts down: eight symbols give 0, 7, 6 and so on to 1. An
        // empty table adds no rows.
        const int shown = symbol == int(pays.size()) - 1 ? 0 : symbol + 1;
        m_pays << QVariantMap{{"picture", pictureOf(shown)},
                              {"three", pays[shown][0]},
                              {"four", pays[shown][1]},
                              {"five", pays[shown][2]}};
    }
    m_specials = {
        QVariantMap{{"picture", pictureOf(0)}, {"text", LanguageManager::LoadKey("SLOT_PAY_WILD")}},
        QVariantMap{{"picture", pictureOf(symbols.bonus())}, {"text", LanguageManager::LoadKey("SLOT_PAY_BONUS")}},
        QVariantMap{{"picture", pictureOf(symbols.scatter())}, {"text", LanguageManager::LoadKey("SLOT_PAY_SCATTER")}},
        QVariantMap{{"picture", pictureOf(symbols.jackpot())}, {"text", LanguageManager::LoadKey("SLOT_PAY_JACKPOT")}},
    };
    emit tableChanged();
}

QVariantList PayableView::lines() const
{
    QVariantList all;
    // Each line is wrapped in a QVariant so that it stays a list of its own; appending a bare
    // QVariantList would merge its cells into one flat list.
    for (const auto& line : line_slot::lines)
        all << QVariant::fromValue(QVariantList(line.begin(), line.end()));
    return all;
}
