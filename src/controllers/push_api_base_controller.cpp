/*
 * Registers a push listener under its code and type, then drops unwanted responses, reports failed
 * ones to the view and passes the rest to deliver.
 */
#include "controllers/push_api_base_controller.h"

#include "core/network/income_message_processor.h"

PushControllerBase::PushControllerBase(ControllerOwner* owner, const QString& code, int type, bool isPriority)
    : ControllerBase(owner, code, type)
{
    // Code "TXM" and type 2 give the key "TXM2", the same form that mapAhead builds.
    IncomeMessageProcessor::Instance().RegisterPush(code + QString::number(type), isPriority, this,
                                                    bindTo(this, &PushControllerBase::HandlerResponse));
}

void PushControllerBase::mapAhead(const QString& code, int type, const std::type_info& record,
                                  std::shared_ptr<const void> (*map)(const QJsonValue&))
{
    IncomeMessageProcessor::Instance().RegisterReader(code + QString::number(type), record, map);
}

void PushControllerBase::HandlerResponse(const ResponseObject& response)
{
    if (!view || !accepts(response))
        return;
    // A failed response that carries no error is reported as API_FORMAT_ERROR.
    if (!response.status) {
        view->handleErrorMessage(code(), type(), response.error.value_or(ApiErrorConfig::API_FORMAT_ERROR));
        return;
    }
    const Outcome outcome = deliver(response);
    // Both failures return before the handler fires, so view is still the pointer checked above.
    if (outcome == Outcome::FailedCheck)
        view->handleErrorMessage(code(), type(), ApiErrorConfig::API_FORMAT_ERROR);
    else if (outcome == Outcome::Unreadable)
        qWarning("Skipped a push %s%d that does not fit its record", qPrintable(code()), type());
}
