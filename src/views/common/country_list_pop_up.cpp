/*
 * Rebuilds the list from pooled rows at each call, with a loading or a failed mark.
 */
#include "views/common/country_list_pop_up.h"

void CountryListPopUp::showCountries(const QList<CountryCodeConfig>& countries, bool isLoading)
{
    objLoading->setVisible(isLoading);
    objFailed->setVisible(!isLoading && countries.isEmpty());
    m_rows.despawnAll();
    for (const CountryCodeConfig& country : countries) {
        UIButton* row = m_rows.spawn(countryContainer);
        row->setObjectName("country_" + country.code);
        row->setText(country.name);
        // A reused row could keep its former country's handler, and a tap would fire that prefix
        // too.
        row->onClick.clear();
        row->onClick.add(this, [this, code = country.phone_code] { onSelected.fire(code); });
    }
}
