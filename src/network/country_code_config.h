// One row of the downloaded list of countries.
#pragma once

#include "core/json.h"

struct CountryCodeConfig {
    QString name;
    QString code;
    QString phone_code; // the dialling prefix; several countries may share one
};
BOOST_DESCRIBE_STRUCT(CountryCodeConfig, (), (name, code, phone_code))
