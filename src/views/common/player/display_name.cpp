/*
 * Walks the name by grapheme and notes where the tenth ends, but cuts there only once a thirteenth
 * turns up, so names of 11 or 12 stay whole.
 */
#include "views/common/player/display_name.h"

#include <QTextBoundaryFinder>

namespace display_name {

QString shortened(const QString& name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype cut = -1;
    int characters = 0;
    while (finder.toNextBoundary() != -1) {
        ++characters;
        if (characters == cutLength)
            cut = finder.position();
        if (characters > longestWhole)
            return name.left(cut) + "..";
    }
    return name;
}

} // namespace display_name
