#include "views/lobby/cash/bank_chooser.h"

#include "ui/language_manager.h"

QString BankChooser::nameOf(const QList<Bank>& banks, const QString& bankId)
{
    QString name;
    for (const Bank& bank : banks) {
        if (!bankId.isEmpty() && bank.bankId == bankId)
            name = bank.bankName;
    }
    return name;
}

void BankChooser::AwakeView()
{
    btnChoice->onClick.add(this, [this] {
        if (popUpBank->isVisible())
            popUpBank->HideDropDown();
        else
            popUpBank->ShowDropDown();
    });
    popUpBank.itemClickCallback.add(this,
                                    [this](const QString&, int index) { OnBankSelected(Banks.value(index).bankId); });
    showChoice();
}

void BankChooser::setBanks(const QList<Bank>& banks)
{
    Banks = banks;
    QStringList names;
    for (const Bank& bank : banks)
        names.append(bank.bankName);
    popUpBank.replace(names);
    showChoice();
}

void BankChooser::OnBankSelected(const QString& bankId)
{
    m_bankId = bankId;
    showChoice();
    if (popUpBank->isVisible())
        popUpBank->HideDropDown();
}

void BankChooser::showChoice()
{
    const QString name = nameOf(Banks, m_bankId);
    btnChoice->setText(name.isEmpty() ? LanguageManager::LoadKey("CASHIN_BANK") : name);
}
