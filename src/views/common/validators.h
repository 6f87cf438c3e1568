// The rules with which a form checks its fields before it sends anything.
//
//     validators = {NonNullValidator(phone, "Phone"), DigitValidator(phone, "Phone")};
//     if (!passOrNotify(validators))
//         return;
#pragma once

#include "engine/widgets/input_field.h"

#include <optional>

// A rule reads its field when it is asked, so one list serves for the form's life.
struct Validator {
    std::function<bool()> IsValid;
    QString errorMessage;
};
using Validators = QList<Validator>;

// `owner` is the field's name, with which the message opens.
Validator NonNullValidator(const InputField* field, const QString& owner);
Validator SizeValidator(const InputField* field, const QString& owner, int min, int max);
Validator DigitValidator(const InputField* field, const QString& owner);
Validator LowcaseCharacterValidator(const InputField* field, const QString& owner);
Validator SpecialCharacterValidator(const InputField* field, const QString& owner);
Validator DisplayNameValidator(const InputField* field, const QString& owner);
Validator EmailValidator(const InputField* field, const QString& owner);
Validator CompairValueComparator(const InputField* field, const InputField* field1, const QString& owner,
                                 const QString& owner1);
Validator NotCompairValueComparator(const InputField* field, const InputField* field1, const QString& owner,
                                    const QString& owner1);

// For a user name or a password: not empty, letters and digits only, at least six of them. Join lists with +.
Validators credentialValidators(const InputField* field, const QString& owner, int max = 32);

// The message of the first rule that fails.
std::optional<QString> firstFailure(const Validators& validators);
// True when every rule holds; otherwise that message is shown, as a notification or in a one-button dialog.
bool passOrNotify(const Validators& validators);
bool passOrShowDialog(const Validators& validators, const QString& title);
