// The developer's page that sends any text to any service of the game server, and shows the reply's message.
#pragma once

#include "controllers/api_base_controller.h"
#include "engine/widgets/input_field.h"
#include "network/common.h"
#include "ui/views/ui_page.h"

using TestApiResponse = MessageResponse;
// Its request is the text given to sendJson.
using TestApi = RequestController<EmptyRequest, TestApiResponse>;

class ApiTestView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override { btnSend->onClick.add(this, &ApiTestView::send); }

private:
    void send();
    void onResponse(const TestApiResponse& response);

    Ref<InputField> apiCode{this, "apiCode"};
    Ref<InputField> type{this, "apiType"};
    Ref<InputField> content{this, "apiContent"};
    Ref<InputField> content_response{this, "apiResponse"};
    Ref<UIButton> btnSend{this, "send"};

    // One for each send, so that every reply finds its own.
    std::vector<std::unique_ptr<TestApi>> testApis;
};
