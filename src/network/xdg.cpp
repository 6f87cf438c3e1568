/*
 * Maps a door name to its id by list position, so order matters: "s_04" gives 3.
 */
#include "network/xdg.h"

namespace xdg {

int XDSlot::GetSlotId(const QString& name)
{
    static const QStringList names{"S_EVEN", "S_ODD", "S_40", "S_04", "S_13", "S_31"};
    const qsizetype door = names.indexOf(name.toUpper());
    return door < 0 ? XDDoor::none : int(door);
}

} // namespace xdg
