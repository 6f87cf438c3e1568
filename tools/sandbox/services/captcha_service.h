// Captchas: pictures from the web path "captcha", texts from "lgi" 6, and the check of their answers.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class CaptchaService : public Service {
public:
    static inline const QString wrongAnswer = "The captcha answer is wrong";

    explicit CaptchaService(Sandbox& sandbox);

    // Letter case does not count. A token can be answered once, rightly or wrongly.
    bool check(const QString& token, const QString& answer);

    // What a player would read in the latest picture.
    QString latestAnswer() const { return m_answers.value(QString::number(m_issued)); }

private:
    // Returns the token.
    QString issue();
    QByteArray draw(const QString& text);

    QHash<QString, QString> m_answers;
    int m_issued = 0;
};

} // namespace sandbox
