/*
 * Fills one chat line, choosing the name's colour from the line's type and the logged-in user.
 */
#include "games/tienlen/c52_chat_item.h"

#include "config/client_configs.h"

void C52ChatItem::Init(const QString& name, const QString& text, int type, bool isIconLine, const QString& iconPicture)
{
    const std::optional<User>& user = clientConfigs().User;
    // The type is tested first, so a line of the room keeps colorAdmin even when its name equals
    // the user's own.
    const QColor color = type != playerLine                  ? colorAdmin
                         : user && user->displayName == name ? colorMyself
                                                             : colorDefault;
    const QString colour = "<color=" + color.name().toUpper() + ">{0}</color>: ";
    iconChat->setVisible(isIconLine);
    if (isIconLine) {
        iconChat->setSource(iconPicture);
        lbChat->setMarkup(colour, name);
    } else {
        lbChat->setMarkup(colour + "{1}", name, text);
    }
}
