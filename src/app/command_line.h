// The options that the program and the driver share: --settings FILE, --data DIR and --language CODE.
#pragma once

#include "app/client.h"

// Without --settings the fallback's overrides apply. A bad option or file ends the process with one line of error.
ClientOptions optionsFromCommandLine(const QString& description, const std::function<QJsonObject()>& fallbackSettings);
