/*
 * Gathers a set of line toggles and hands the chosen positions to listeners. The preset buttons go
 * through select(), which overwrites every toggle, while the accept button reads the toggles back,
 * fires onAccepted and closes the dialog, or stays open with a notice when nothing is on.
 */
#include "games/slots/line/select_line_view.h"

#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void SelectLineView::AwakeView()
{
    // The next name comes from the list's own size, so the search starts at "line1" and ends at
    // the first missing number.
    while (auto* line = findItem<Toggle>(this, "line" + QString::number(lstLine.size() + 1)))
        lstLine << line;
    btnAll->onClick.add(this, &SelectLineView::SelectAllLine);
    btnNone->onClick.add(this, [this] { select([](int) { return false; }); });
    // Positions count from 0 and names from 1: position 0 is "line1", so the even positions are
    // the odd lines.
    btnOdd->onClick.add(this, [this] { select([](int position) { return position % 2 == 0; }); });
    btnEven->onClick.add(this, [this] { select([](int position) { return position % 2 == 1; }); });
    btnAccept->onClick.add(this, &SelectLineView::OnBtnAcceptChangeClicked);
}

QList<int> SelectLineView::GetLinesSelected() const
{
    QList<int> lines;
    for (int position = 0; position < CountLine(); ++position) {
        if (lstLine[position]->isOn())
            lines << position;
    }
    return lines;
}

void SelectLineView::SelectAllLine()
{
    select([](int) { return true; });
}

void SelectLineView::select(const std::function<bool(int)>& isOn)
{
    for (int position = 0; position < CountLine(); ++position)
        lstLine[position]->setOn(isOn(position));
}

void SelectLineView::OnBtnAcceptChangeClicked()
{
    const QList<int> lines = GetLinesSelected();
    if (lines.isEmpty()) {
        DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                        .content = LanguageManager::LoadKey("SLOT_SLECTED_ONELINE")});
        return;
    }
    onAccepted.fire(lines);
    HideDialog();
}
