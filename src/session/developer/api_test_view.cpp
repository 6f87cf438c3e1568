/*
 * Checks the typed service code and type number, sends the content through a new controller and
 * shows the message that comes back.
 */
#include "session/developer/api_test_view.h"

#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

#include <QRegularExpression>

void ApiTestView::send()
{
    // Anything else would not fit the frame's header, and the server would misread all that follows.
    static const QRegularExpression codeForm("^[A-Za-z0-9]{3}$");
    const QString code = apiCode->text().trimmed();
    bool isNumber = false;
    const int number = type->text().trimmed().toInt(&isNumber);
    // The type must fit one unsigned byte: 255 passes, 256 and -1 do not. The flag is needed
    // because toInt also gives 0 for text that is no number.
    if (!codeForm.match(code).hasMatch() || !isNumber || !std::in_range<quint8>(number)) {
        DialogManager::ShowNotification(LanguageManager::LoadKey("API_TEST_BAD_COMMAND"));
        return;
    }
    // The page owns the controller, which must outlive this call to receive its reply. Growing the
    // vector moves the pointers, not the controllers.
    TestApi& testApi = *testApis.emplace_back(std::make_unique<TestApi>(this, code, number));
    testApi.handler.add(this, &ApiTestView::onResponse);
    testApi.sendJson(content->text().toUtf8());
}

void ApiTestView::onResponse(const TestApiResponse& response)
{
    DialogManager::announce(response.message);
    content_response->setText(response.message);
}
