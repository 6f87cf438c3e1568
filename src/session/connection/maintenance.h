// Keeps the list of games under maintenance, and their marks, as the server's lists of service codes say.
#pragma once

#include <QStringList>

// A code that names no game is passed over.
namespace maintenance {

void begin(const QStringList& gameIds);
void end(const QStringList& gameIds);
// These, and no others.
void replace(const QStringList& gameIds);

} // namespace maintenance
