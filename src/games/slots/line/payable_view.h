// The paytable of a line machine, in pages: what each symbol pays, the special symbols, and the twenty lines. It is
// made from the table that the game server pays by, and always opens on its first page.
#pragma once

#include "ui/views/ui_pop_up.h"
#include "ui/widgets/ui_button.h"

#include <QVariantList>

class PayableView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QVariantList pays READ pays NOTIFY tableChanged)
    Q_PROPERTY(QVariantList specials READ specials NOTIFY tableChanged)
    Q_PROPERTY(QVariantList lines READ lines CONSTANT)

public:
    // The machine's code and the pictures of its symbols, by number.
    void setTable(const QString& code, const std::function<QString(int)>& pictureOf);
    void OnBtnPageNavigationClicked(int step);

    int pageIndex() const { return m_pageIndex; }
    int pageCount() const { return 3; }
    QVariantList pays() const { return m_pays; }
    QVariantList specials() const { return m_specials; }
    QVariantList lines() const;

signals:
    void pageChanged();
    void tableChanged();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    Ref<UIButton> btnPrev{this, "pagePrev"};
    Ref<UIButton> btnNext{this, "pageNext"};
    int m_pageIndex = 0;
    QVariantList m_pays;
    QVariantList m_specials;
};
