// Registers the wallet's pages with Screens: the router through which every scene opens them.
#pragma once

void registerCashScreens();
