/*
 * Hands a web address to the system through the platform's device and shows in the popup whether
 * that worked. ShowWebView stores the page, and openPage can run again for it from the button.
 */
#include "ui/dialogs/web_view_popup.h"

#include "platform/http.h"
#include "platform/platform.h"
#include "ui/language_manager.h"

void WebViewPopup::ShowWebView(const QString& urlWeb)
{
    WebViewPopup& self = Instance();
    self.m_page = QUrl(urlWeb.trimmed());
    self.setVisible(true);
    self.openPage();
}

void WebViewPopup::HideWebView()
{
    // With no popup there is nothing to hide.
    if (WebViewPopup* self = existing())
        self->setVisible(false);
}

void WebViewPopup::onCreated()
{
    btnOpen->onClick.add(this, &WebViewPopup::openPage);
    // Closing destroys the popup, while HideWebView only makes it invisible.
    btnClose->onClick.add(this, &WebViewPopup::destroy);
}

void WebViewPopup::openPage()
{
    const bool isWebPage = isWebAddress(m_page);
    btnOpen->setVisible(isWebPage);
    // The rest of the address may hold a payment token.
    lblHost->setText(isWebPage ? m_page.host(QUrl::FullyEncoded) : QString());

    // The order matters: an address that isWebAddress refuses does not reach openUrl.
    const bool hasOpened = isWebPage && platform().device->openUrl(m_page);
    // Used only if nothing was opened. An address of blanks was trimmed to nothing and gets the
    // first text.
    const char* failure = m_page.isEmpty() ? "WEB_PAGE_EMPTY" : "LINK_CANNOT_OPEN";
    lblStatus->setText(LanguageManager::LoadKey(hasOpened ? "WEB_PAGE_OPENED" : failure));
}
