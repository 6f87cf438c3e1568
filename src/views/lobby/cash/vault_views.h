// The vault: the deposit, the withdrawal with its one-time code, and the vault's history, page by page.
#pragma once

#include "controllers/api/kst.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/request_lock.h"
#include "ui/widgets/ui_button.h"
#include "views/common/tables/web_table.h"
#include "views/lobby/cash/code_panel.h"

// What the vault holds, shown on both money tabs.
class VaultTab : public ViewBase {
    Q_OBJECT

protected:
    void onActivated() override;
    // The amount typed, or a dialog and nothing.
    std::optional<Money> amount() const;
    // The common answer to a deposit and a withdrawal; each tab gives it to its own request as the
    // handler.
    void onDone(const MessageResponse& response);

    Ref<Label> lblVault{this, "vaultBalance"};
    Ref<InputField> tbAmount{this, "vaultAmount"};
    // Used by both the showing of a tab and onDone, so a finished transfer refreshes the balance
    // by the same route.
    CurrentGoldInVaultApi currentGoldInVaultApi{this, &VaultTab::OnVaultResponse};

private:
    void OnVaultResponse(const KST0_Response& response);
};

// Adds the balance that the player can still deposit, which follows money updates while the view
// lives.
class VaultInView : public VaultTab {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void showAvailable();

    Ref<Label> lblAvailable{this, "vaultAvailable"};
    Ref<UIButton> btnAccept{this, "vaultDeposit"};
    // Named through VaultInView because C++ does not let a derived class take the address of a
    // protected member through its base.
    SendGoldToVaultApi sendGoldToVaultApi{this, &VaultInView::onDone};
    RequestLock lock{this, {&btnAccept}};
};

// Adds the code panel, whose two codes go out with the amount.
class VaultOutView : public VaultTab {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    Ref<CodePanel> codePanel{this, "codePanel"};
    Ref<UIButton> btnAccept{this, "vaultWithdraw"};
    DrawGoldFromVaultApi drawGoldFromVaultApi{this, &VaultOutView::onDone};
    RequestLock lock{this, {&btnAccept}};
};

class VaultHistoryView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Static, so the column layout can be had without a view.
    static Columns<VaultHistoryEntity> columns();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    Ref<WebTable> table{this, "vaultHistory"};
};
