#include "views/common/validators.h"

#include "core/string_class.h"
#include "ui/dialog_manager.h"

#include <QRegularExpression>

namespace {

constexpr int shortestCredential = 6;

Validator patternValidator(const InputField* field, const QString& pattern, const QString& message)
{
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern),
                                   QRegularExpression::UseUnicodePropertiesOption);
    return {[field, whole] { return whole.match(field->text()).hasMatch(); }, message};
}

} // namespace

Validator NonNullValidator(const InputField* field, const QString& owner)
{
    return {[field] { return !StringClass::RemoveMultiSpace(field->text()).isEmpty(); }, owner + " cannot be empty"};
}

Validator SizeValidator(const InputField* field, const QString& owner, int min, int max)
{
    return {[=] { return field->text().size() >= min && field->text().size() <= max; },
            formatText("{0} must from {1} to {2} characters", owner, min, max)};
}

Validator DigitValidator(const InputField* field, const QString& owner)
{
    return patternValidator(field, "[0-9]*", owner + " only from 0 to 9");
}

Validator LowcaseCharacterValidator(const InputField* field, const QString& owner)
{
    return patternValidator(field, "[a-z0-9]+", owner + " chỉ được bao gồm chữ cái thường và số");
}

Validator SpecialCharacterValidator(const InputField* field, const QString& owner)
{
    return patternValidator(field, "[A-Za-z0-9]+", owner + " must contain letters and numbers");
}

Validator DisplayNameValidator(const InputField* field, const QString& owner)
{
    return patternValidator(field,
                            "[\\sA-Za-z0-9_"
                            "ÀÁÂÃÈÉÊÌÍÒÓÔÕÙÚĂĐĨŨƠàáâãèéêìíòóôõùúăđĩũơƯĂẠẢẤẦẨẪẬẮẰẲẴẶẸẺẼỀỀỂưăạảấầẩẫậắằẳẵặẹẻẽềềể"
                            "ỄỆỈỊỌỎỐỒỔỖỘỚỜỞỠỢỤỦỨỪễệỉịọỏốồổỗộớờởỡợụủứừỬỮỰỲỴÝỶỸửữựỳỵỷỹ]+",
                            owner + " chứa ký tự không hợp lệ");
}

Validator EmailValidator(const InputField* field, const QString& owner)
{
    return patternValidator(field, R"([\w.\-]+@[\w\-]+(\.\w{2,3})+)", owner + " không đúng định dạng");
}

Validator CompairValueComparator(const InputField* field, const InputField* field1, const QString& owner,
                                 const QString& owner1)
{
    return {[=] { return field->text() == field1->text(); }, owner + " and " + owner1 + " must be equal"};
}

Validator NotCompairValueComparator(const InputField* field, const InputField* field1, const QString& owner,
                                    const QString& owner1)
{
    return {[=] { return field->text() != field1->text(); }, owner + " và " + owner1 + " không được trùng nhau"};
}

Validators credentialValidators(const InputField* field, const QString& owner, int max)
{
    return {NonNullValidator(field, owner), SpecialCharacterValidator(field, owner),
            SizeValidator(field, owner, shortestCredential, max)};
}

std::optional<QString> firstFailure(const Validators& validators)
{
    for (const Validator& validator : validators) {
        if (!validator.IsValid())
            return validator.errorMessage;
    }
    return std::nullopt;
}

bool passOrNotify(const Validators& validators)
{
    const std::optional<QString> failure = firstFailure(validators);
    if (failure)
        DialogManager::ShowNotification(*failure);
    return !failure;
}

bool passOrShowDialog(const Validators& validators, const QString& title)
{
    const std::optional<QString> failure = firstFailure(validators);
    if (failure)
        DialogManager::ShowPopupDialog({.dialogType = DialogType::OK, .title = title, .content = *failure});
    return !failure;
}
