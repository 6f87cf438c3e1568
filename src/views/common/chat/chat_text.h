// The texts that travel as chat messages: their limits, the quick phrases and the emoticons.
#pragma once

#include <QStringList>

namespace ChatText {

constexpr int maxNameLength = 32;
constexpr int maxMessageLength = 256;

// At most that many characters and a few line breaks, so that no message can take over the screen.
QString bounded(const QString& text, int maxLength);

QStringList quickPhrases();

// The picture of each emoticon, by its index from 0.
QStringList emoticonPictures();
// "#01" for the first.
QString emoticonMessage(int index);
// A seat shows such a message as a picture, and any other in a bubble.
bool isEmoticon(const QString& message);
// Empty for a text, and for an emoticon that this client does not have.
QString emoticonPicture(const QString& message);

} // namespace ChatText
