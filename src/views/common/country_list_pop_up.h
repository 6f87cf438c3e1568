// The list of countries that the country picker opens.
#pragma once

#include "engine/pool.h"
#include "network/country_code_config.h"
#include "ui/views/ui_pop_up.h"

class CountryListPopUp : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void showCountries(const QList<CountryCodeConfig>& countries, bool isLoading);

    Event<QString> onSelected; // the dialling prefix

private:
    Ref<> countryContainer{this, "countryContainer"};
    Ref<> objLoading{this, "countriesLoading"};
    Ref<> objFailed{this, "countriesFailed"};
    Pool<UIButton> m_rows{"CountryRow"};
};
