// A one-button page that sends the "tol" signal to the Tai Xiu room. The reply is of no interest.
#pragma once

#include "controllers/api/tol.h"
#include "ui/views/ui_page.h"

class TolView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override
    {
        btnSend->onClick.add(this, [this] { tolApi.sendRequest(roomId); });
    }

private:
    static constexpr int roomId = 696969;

    Ref<UIButton> btnSend{this, "sendSignal"};
    TolApi tolApi{this};
};
