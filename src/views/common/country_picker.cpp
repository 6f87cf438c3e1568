/*
 * Keeps a prefix field, a country name and a popup list in step. Activation empties the field and
 * starts the download that fills CountryCodes, and openList shows whatever has arrived by then. A
 * picked row writes its prefix into the field, while typed text is looked up in the same list to
 * name the country.
 */
#include "views/common/country_picker.h"

#include "config/server_configs.h"
#include "core/log_manager.h"
#include "platform/http.h"
#include "ui/front_stack.h"

namespace {
// More than the world has; each one becomes a row.
constexpr qsizetype maxCountries = 400;
} // namespace

void CountryPicker::onCreated()
{
    // Apart from the form, so that it covers the whole screen wherever the picker stands.
    popUpCountry = layouts::create<CountryListPopUp>(&FrontStack::Instance());
    popUpCountry->onSelected.add(this, &CountryPicker::OnCountrySelected);
    btnCountry->onClick.add(this, &CountryPicker::openList);
    txtPhoneCountryCode->onValueChanged.add(this, [this](const QString&) { onPhoneCountryCodeTextChange(); });
}

void CountryPicker::onActivated()
{
    txtPhoneCountryCode->setText("");
    // Comes after the field is emptied, so that the prompt stays even if that change made the
    // handler write m_noMatch.
    lblCountrySelected->setText(m_prompt);
    m_download = start(GetCountryConfig());
}

void CountryPicker::openList()
{
    // An empty list means that the last download failed or brought nothing, so opening the popup
    // tries again, unless a download is still under way.
    if (CountryCodes.isEmpty() && !m_download.isRunning())
        m_download = start(GetCountryConfig());
    popUpCountry->showCountries(CountryCodes, m_download.isRunning());
    popUpCountry->ShowDialog();
}

Routine CountryPicker::GetCountryConfig()
{
    CountryCodes.clear();
    const QString url = serverConfigs().URLCountryConfig;
    if (url.isEmpty())
        co_return;

    const HttpResponse reply = co_await Http::get(url);
    if (!reply.ok()) {
        LogManager::LogError("Get Server link error: " + reply.error);
    } else if (const auto countries = json::parse<QList<CountryCodeConfig>>(reply.body.trimmed())) {
        CountryCodes = countries->mid(0, maxCountries);
        LogManager::LogError("lstCountry count: " + QString::number(CountryCodes.size()));
    } else {
        LogManager::LogError("Server url get error: not a list of countries");
    }
    // The popup may have been opened during the download and still show its loading mark. After a
    // failure the list is empty, which brings up the failed mark instead.
    if (popUpCountry->isActive())
        popUpCountry->showCountries(CountryCodes, false);
}

void CountryPicker::OnCountrySelected(const QString& code)
{
    txtPhoneCountryCode->setText(code);
    for (const CountryCodeConfig& country : std::as_const(CountryCodes)) {
        if (country.phone_code == code)
            lblCountrySelected->setText(country.name);
    }
    popUpCountry->HideDialog();
}

void CountryPicker::onPhoneCountryCodeTextChange()
{
    const auto country = std::ranges::find(CountryCodes, phoneCode(), &CountryCodeConfig::phone_code);
    lblCountrySelected->setText(country == CountryCodes.end() ? m_noMatch : country->name);
}
