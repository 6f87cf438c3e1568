// The replies of the outside services that tell a device's public address and its country.
#pragma once

#include "core/json.h"

struct IPConfig {
    QString ip;
};
BOOST_DESCRIBE_STRUCT(IPConfig, (), (ip))

// The service says much more, none of which the client needs to know.
struct LocationConfig {
    QString countryCode;
};
BOOST_DESCRIBE_STRUCT(LocationConfig, (), (countryCode))
