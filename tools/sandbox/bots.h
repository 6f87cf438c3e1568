// The other players that the sandbox makes up. Their names say what they are.
#pragma once

#include <QStringList>

namespace sandbox {

inline const QStringList botNames{"Bot Dara", "Bot Linh",  "Bot Sokha", "Bot Minh", "Bot Vanna", "Bot Hoa",
                                  "Bot Rith", "Bot Trang", "Bot Bopha", "Bot Nam",  "Bot Kosal", "Bot Mai"};

} // namespace sandbox
