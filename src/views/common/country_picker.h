// A field for a phone's country prefix, beside a button that names the country and opens the list of all.
#pragma once

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "views/common/country_list_pop_up.h"

// Each time it becomes active it empties itself and downloads the list again.
class CountryPicker : public Node {
    Q_OBJECT
    QML_ELEMENT
    // What the button says until something is typed or picked.
    Q_PROPERTY(QString prompt MEMBER m_prompt)
    // What it says while the typed prefix is no country's.
    Q_PROPERTY(QString noMatch MEMBER m_noMatch)

public:
    QString phoneCode() const { return txtPhoneCountryCode->text().trimmed(); }

protected:
    void onCreated() override;
    void onActivated() override;
    void onDeactivated() override { popUpCountry->ForceHide(); }
    void onDestroyed() override { destroyTree(popUpCountry); }

private:
    static inline const QString noCountry = "Chọn vùng\nquốc gia";

    void openList();
    Routine GetCountryConfig();
    void OnCountrySelected(const QString& code);
    void onPhoneCountryCodeTextChange();

    Ref<InputField> txtPhoneCountryCode{this, "countryCode"};
    Ref<UIButton> btnCountry{this, "country"};
    Ref<Label> lblCountrySelected{this, "countryName"};
    QPointer<CountryListPopUp> popUpCountry;

    QString m_prompt = noCountry;
    QString m_noMatch = noCountry;
    QList<CountryCodeConfig> CountryCodes;
    RoutineHandle m_download;
};
