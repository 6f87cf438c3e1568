#include "views/lobby/cash/cash_screens.h"

#include "hub/screen_names.h"
#include "hub/screens.h"
#include "views/lobby/cash/shop_page.h"

void registerCashScreens()
{
    Screens::add<ShopPage>(ScreenName::shop, [](ShopPage& page, const std::any& card) {
        const Gift* gift = std::any_cast<Gift>(&card);
        page.ShowPageShop(gift ? std::optional(*gift) : std::nullopt);
    });
    Screens::add<ShopPage>(ScreenName::cashIn, [](ShopPage& page, const std::any& card) {
        if (const Gift* gift = std::any_cast<Gift>(&card))
            page.ShowPageCashInCard(*gift);
        else
            page.ShowPageShop();
    });
}
