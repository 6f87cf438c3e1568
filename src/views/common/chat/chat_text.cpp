/*
 * Shortens messages for display, and translates between the emoticons' places in the list, their
 * codes in a message and their pictures.
 */
#include "views/common/chat/chat_text.h"

#include "config/server_configs.h"

namespace ChatText {

QString bounded(const QString& text, int maxLength)
{
    constexpr int maxLines = 4;
    QString kept = text.left(maxLength).section(u'\n', 0, maxLines - 1);
    if (kept.size() == text.size())
        return text;
    // The cut may fall inside a surrogate pair, and the half left over is no character.
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept + u'…';
}

QStringList quickPhrases()
{
    QStringList phrases = serverConfigs().QuickChat.split(u'\n');
    for (QString& phrase : phrases)
        phrase = phrase.trimmed();
    return phrases;
}

QStringList emoticonPictures()
{
    QStringList pictures{"😀", "😂", "😍", "😎", "🤔", "😮", "😢", "😭", "😡", "😴", "🤑", "🥳", "👍", "👏", "🙏"};
    for (QString& picture : pictures)
        picture.prepend("emoji/");
    return pictures;
}

QString emoticonMessage(int index)
{
    // Codes count from one with two digits: index 0 gives "#01" and index 14 gives "#15".
    return QString("#%1").arg(index + 1, 2, 10, QChar(u'0'));
}

bool isEmoticon(const QString& message)
{
    return message.size() <= 3 && message.startsWith(u'#');
}

QString emoticonPicture(const QString& message)
{
    // "#01" leads back to index 0. A code without a number, or beyond the list such as "#99",
    // gives an empty name, because value() tolerates an index out of range.
    return isEmoticon(message) ? emoticonPictures().value(message.mid(1).toInt() - 1) : QString();
}

} // namespace ChatText
