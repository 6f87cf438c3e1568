// The command language of portal-drive: one line in, one JSON object out.
#pragma once

#include "drive/driver.h"

#include <QJsonObject>

// {"ok":true,...} or {"ok":false,"error":"..."}
QJsonObject runCommand(const QString& line, Driver& driver, const std::function<void(double seconds)>& wait);
