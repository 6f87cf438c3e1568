// A request on its way out: what goes into the frame's header, and the JSON text of its record.
#pragma once

#include <QString>

struct RequestBase {
    QString Code;
    int Type{};
    int SenderId{};
    QByteArray content;
};
