// Shows a web page, such as a payment page. On a desktop the page opens in the system's browser, and the popup says so.
#pragma once

#include "engine/widgets/label.h"
#include "ui/layers.h"
#include "ui/widgets/ui_button.h"

class WebViewPopup : public Node, public Singleton<WebViewPopup> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Overlays;

    // Only an http or https address is opened.
    static void ShowWebView(const QString& urlWeb);
    static void HideWebView();

protected:
    void onCreated() override;

private:
    void openPage();

    Ref<Label> lblStatus{this, "webStatus"};
    Ref<Label> lblHost{this, "webHost"};
    Ref<UIButton> btnOpen{this, "openInBrowser"};
    Ref<UIButton> btnClose{this, "close"};
    QUrl m_page;
};
