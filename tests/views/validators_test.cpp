/*
 * Runs each input rule against texts it must accept and texts it must refuse, then checks which
 * message a list of rules gives. The rules are built on a pointer to the field and read its text
 * at each check, so one set of rules serves for all texts.
 */
#include "views/common/validators.h"

#include "support/printers.h"

TEST(Validators, EachRuleHoldsOrGivesItsMessage)
{
    InputField field;
    InputField other;
    other.setText("Secret1");
    // Size counts UTF-16 units: "1234🎲" has five characters but six units and passes the minimum
    // of 6. The digit rule lets an empty text pass, leaving that to the non-null rule, yet refuses
    // a trailing line break and digits of other scripts.
    const struct {
        Validator rule;
        QStringList good;
        QStringList bad;
        QString message;
    } cases[]{
        {NonNullValidator(&field, "A"), {" a "}, {"", " \t "}, "A cannot be empty"},
        {SizeValidator(&field, "A", 6, 12),
         {"123456", "123456789012", "1234🎲"},
         {"12345", "1234567890123"},
         "A must from 6 to 12 characters"},
        {DigitValidator(&field, "A"), {"", "0123"}, {"12a3", "12\n", "១២"}, "A only from 0 to 9"},
        {LowcaseCharacterValidator(&field, "A"),
         {"abc1"},
         {"", "aBc", "a_c"},
         "A chỉ được bao gồm chữ cái thường và số"},
        {SpecialCharacterValidator(&field, "A"), {"aBc1"}, {"", "a b", "abc!"}, "A must contain letters and numbers"},
        {DisplayNameValidator(&field, "A"), {"Đại gia_1"}, {"", "a<b>", "Tiến"}, "A chứa ký tự không hợp lệ"},
        {EmailValidator(&field, "A"), {"đ.a-b@x-y.com.vn"}, {"a@b", "a@b.info", "@b.com"}, "A không đúng định dạng"},
        {CompairValueComparator(&field, &other, "A", "B"), {"Secret1"}, {"secret1"}, "A and B must be equal"},
        {NotCompairValueComparator(&field, &other, "A", "B"), {"secret1"}, {"Secret1"}, "A và B không được trùng nhau"},
    };
    for (const auto& [rule, good, bad, message] : cases) {
        for (const QString& text : good + bad) {
            field.setText(text);
            // No failure reads as an empty string, so good and bad texts go through the same
            // comparison.
            EXPECT_EQ(firstFailure({rule}).value_or(""), bad.contains(text) ? message : "") << qPrintable(text);
        }
    }
}

TEST(Validators, TheFirstRuleThatFailsSpeaks)
{
    InputField field;
    const Validators rules = credentialValidators(&field, "Account", 12);
    EXPECT_EQ(firstFailure(rules), "Account cannot be empty");
    field.setText("a!");
    // "a!" is also too short, but the rule on characters stands before the one on length.
    EXPECT_EQ(firstFailure(rules), "Account must contain letters and numbers");
    field.setText("abc");
    EXPECT_EQ(firstFailure(rules), "Account must from 6 to 12 characters");
}
