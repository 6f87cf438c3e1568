#include "views/lobby/account/change_pass_view.h"

#include "ui/dialog_manager.h"

namespace {
constexpr int shortestPassword = 6;
constexpr int longestPassword = 32;
} // namespace

void ChangePassView::AwakeView()
{
    const QString owner = "Mật khẩu";
    validators = {NonNullValidator(txtOldPass, owner),
                  NonNullValidator(txtNewPass, owner),
                  NonNullValidator(txtReinputNewPass, "Nhập lại mật khẩu không được để trống"),
                  SpecialCharacterValidator(txtNewPass, owner),
                  SizeValidator(txtNewPass, owner, shortestPassword, longestPassword),
                  CompairValueComparator(txtNewPass, txtReinputNewPass, owner, "Nhập lại mật khẩu")};
    btnChangePass->onClick.add(this, &ChangePassView::OnBtnChangePassClicked);
    txtReinputNewPass->onSubmit.add(this, &ChangePassView::OnBtnChangePassClicked);
    passwordChange.onChanged.add(this, [this] {
        ClearInput();
        txtOldPass->setText({});
        HideDialog();
    });
}

void ChangePassView::onActivated()
{
    UIPopUp::onActivated();
    ClearInput();
}

void ChangePassView::ClearInput()
{
    txtNewPass->setText({});
    txtReinputNewPass->setText({});
}

void ChangePassView::OnBtnChangePassClicked()
{
    if (DialogManager::isLoading() || !passOrNotify(validators))
        return;
    passwordChange.send(txtOldPass->text(), txtNewPass->text());
}
