// The names under which features register their screens with Screens, and the type of argument that each takes.
#pragma once

namespace ScreenName {

// The menu of mini games, which the hub registers itself.
constexpr auto miniGames = "miniGames";
constexpr auto gamePicker = "gamePicker";

// The account.
constexpr auto login = "login";
constexpr auto registration = "register";
constexpr auto profile = "profile";
constexpr auto otp = "otp";
constexpr auto vip = "vip";
constexpr auto changePassword = "changePassword";
constexpr auto changePhone = "changePhone";
constexpr auto bankInfo = "bankInfo";
constexpr auto updatePhonePrompt = "updatePhonePrompt";
constexpr auto displayNamePrompt = "displayNamePrompt";
constexpr auto displayName = "displayName"; // OwnedCallback<>, run once the name is set

// Chat.
constexpr auto chat = "chat";
constexpr auto chatList = "chatList";
constexpr auto quickChat = "quickChat"; // OwnedCallback<QString>, which says the chosen message

// Histories and rankings.
constexpr auto ranking = "ranking";
constexpr auto gameHonor = "gameHonor";             // QString, the game's service code
constexpr auto gameHistory = "gameHistory";         // WebBoard
constexpr auto miniGameHistory = "miniGameHistory"; // GameKey
constexpr auto userHistory = "userHistory";
constexpr auto transactionHistory = "transactionHistory";
constexpr auto xocDiaHistory = "xocDiaHistory";
constexpr auto slotGameHistory = "slotGameHistory"; // GameKey
constexpr auto topHonor = "topHonor";               // GameKey
constexpr auto topJackpot = "topJackpot";           // GameKey
constexpr auto topTX = "topTX";                     // int, the tab
constexpr auto topXX = "topXX";                     // int, the tab
constexpr auto top3C = "top3C";                     // int, the tab
constexpr auto topTDN = "topTDN";                   // int, the tab

// Mail, events and offers.
constexpr auto mail = "mail";
constexpr auto giftCode = "giftCode";
constexpr auto inviteFriend = "inviteFriend"; // the referral
constexpr auto shareInvite = "shareInvite";   // sharing on the social network, and inviting friends there
constexpr auto missions = "missions";
constexpr auto gift = "gift";               // GiftPush
constexpr auto events = "events";           // int, the event; 0 is the default one
constexpr auto streakEvent = "streakEvent"; // int: 1 the winning streaks, 2 the losing ones
constexpr auto eventDaiPhu = "eventDaiPhu";
constexpr auto newEvents = "newEvents";
constexpr auto heoVang = "heoVang"; // bool, whether the server brought it up
constexpr auto offers = "offers";   // int, the tab
constexpr auto firstCashInOffer = "firstCashInOffer";
constexpr auto dailyWheel = "dailyWheel";
constexpr auto zodiac = "zodiac";   // OwnedCallback<>, run once its result has been shown
constexpr auto botChat = "botChat"; // the portal's automated guide

// The wallet.
constexpr auto shop = "shop";     // Gift, a card from the mail, sent at once
constexpr auto cashIn = "cashIn"; // Gift, a card from the mail, filled in
constexpr auto storeTopUp = "storeTopUp";
constexpr auto quickCashIn = "quickCashIn";
constexpr auto smsTopUp = "smsTopUp";
constexpr auto cashOut = "cashOut";
constexpr auto cashOutCard = "cashOutCard";
constexpr auto bankTransfer = "bankTransfer";
constexpr auto cardExchange = "cardExchange";
constexpr auto buySilver = "buySilver";
constexpr auto vault = "vault";
constexpr auto agents = "agents";
constexpr auto agentsTab = "agentsTab";

} // namespace ScreenName
