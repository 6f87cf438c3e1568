// The base of the popups that lead a player through linking this device to the OTP service, one step each.
#pragma once

#include "engine/widgets/input_field.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/validators.h"

// Where a step can lead. The manager shows the popup of each.
enum class OtpStep { Login, VerifySMS, CreatePin, VerifyPin, Main };

class OTPStepView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The manager follows this to open the next step.
    Event<OtpStep> onNext;

    // A one-button dialog titled as an error, over the popup, which stays open.
    static void ShowError(const QString& message);
    static QString trimmedText(const InputField* field) { return field->text().trimmed(); }

protected:
    // Whether a tap may send: nothing is loading (the Enter key gets past the loading indicator, which stops taps), and
    // the fields pass; the first that fails is shown with ShowError.
    static bool maySend(const Validators& validators);
    // Shows the next step and hides this one.
    void goTo(OtpStep step)
    {
        onNext.fire(step);
        close();
    }
    // Also when the service answered before the popup had finished coming in.
    void close();
};
