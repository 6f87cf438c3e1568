// A form with one money button, for the tests of RequestLock.
#pragma once

#include "controllers/api_base_controller.h"
#include "core/money.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

struct Pay {
    Money amount{};
};
BOOST_DESCRIBE_STRUCT(Pay, (), (amount))

using PayApi = ApiBaseController<"tst", 7, Pay, Pay>;

class LockForm : public ViewBase {
    Q_OBJECT

public:
    QStringList heard;

    // Failures join the payments in one list, so a test can read what reached the view in order.
    void handleErrorMessage(const QString&, int, const ErrorMessage& error) override { heard << error.message; }

protected:
    void AwakeView() override
    {
        lock.guard(payApi);
        btnPay->onClick.add(this, [this] {
            // Taken before sending: a tap that finds the lock held sends nothing.
            if (lock.acquire())
                payApi.sendRequest(Money(5));
        });
    }

private:
    Ref<UIButton> btnPay{this, "pay"};
    PayApi payApi{this, [this](const Pay& pay) { heard << "paid " + QString::number(pay.amount); }};

public:
    // Takes the address of btnPay, so it is declared after it and destroyed first.
    RequestLock lock{this, {&btnPay}};
};
