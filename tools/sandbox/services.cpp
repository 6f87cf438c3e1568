// Every service of the sandbox.

#include "sandbox/services/account_history_service.h"
#include "sandbox/services/banner_service.h"
#include "sandbox/services/bau_tom_service.h"
#include "sandbox/services/bundle_service.h"
#include "sandbox/services/captcha_service.h"
#include "sandbox/services/cash_in_service.h"
#include "sandbox/services/cash_out_service.h"
#include "sandbox/services/chat_service.h"
#include "sandbox/services/config_service.h"
#include "sandbox/services/daily_wheel_service.h"
#include "sandbox/services/dog_racing_service.h"
#include "sandbox/services/event_service.h"
#include "sandbox/services/fish_service.h"
#include "sandbox/services/fruit_machine_service.h"
#include "sandbox/services/gift_code_service.h"
#include "sandbox/services/golden_pig_service.h"
#include "sandbox/services/history_service.h"
#include "sandbox/services/key_exchange_service.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/line_slot_service.h"
#include "sandbox/services/login_service.h"
#include "sandbox/services/long_ho_service.h"
#include "sandbox/services/lucky_wheel_service.h"
#include "sandbox/services/mail_service.h"
#include "sandbox/services/mini_poker_service.h"
#include "sandbox/services/mission_service.h"
#include "sandbox/services/notice_service.h"
#include "sandbox/services/offer_service.h"
#include "sandbox/services/otp_service.h"
#include "sandbox/services/ping_service.h"
#include "sandbox/services/pot_service.h"
#include "sandbox/services/profile_service.h"
#include "sandbox/services/ranking_service.h"
#include "sandbox/services/reel3_service.h"
#include "sandbox/services/referral_service.h"
#include "sandbox/services/registration_service.h"
#include "sandbox/services/room_service.h"
#include "sandbox/services/second_fruit_machine_service.h"
#include "sandbox/services/session_service.h"
#include "sandbox/services/sms_service.h"
#include "sandbox/services/statistics_service.h"
#include "sandbox/services/super_poker_service.h"
#include "sandbox/services/system_service.h"
#include "sandbox/services/tai_xiu_jackpot_service.h"
#include "sandbox/services/tai_xiu_service.h"
#include "sandbox/services/tien_len_service.h"
#include "sandbox/services/transfer_service.h"
#include "sandbox/services/tu_linh_service.h"
#include "sandbox/services/vault_service.h"
#include "sandbox/services/vip_service.h"
#include "sandbox/services/xdm_service.h"
#include "sandbox/services/xoc_dia_service.h"
#include "sandbox/services/zodiac_service.h"

namespace sandbox {

// Builds the listed services while the sandbox is being constructed, when its random source,
// clock, accounts and both servers already exist. The first request for a class makes the object,
// whose constructor adds its handlers, and a later request returns the same object. A constructor
// may ask for another service, which is then built on the spot, so the list's order is not
// strictly the order of creation. Two constructors must not ask for each other: a service is
// stored only after its constructor returns, so they would recurse without end.
void addServices(Sandbox& sandbox)
{
    // Its constructor asks for StatisticsService, so that one is built here too, and its own line
    // further down just finds it.
    sandbox.service<AccountHistoryService>();
    sandbox.service<BannerService>();
    // This constructor plays twenty rounds with bots and draws them from the shared random source.
    // Moving the line past another service that draws while it is built would change what a given
    // seed produces. It also brings in RoomService, listed below, and PlayLog, which has no line
    // here and is made on demand.
    sandbox.service<BauTomService>();
    sandbox.service<BundleService>();
    sandbox.service<CaptchaService>();
    // The main program asks for this same object again, after the ports are open, to stock its
    // shop.
    sandbox.service<CashInService>();
    sandbox.service<CashOutService>();
    sandbox.service<ChatService>();
    sandbox.service<ConfigService>();
    sandbox.service<EventService>();
    sandbox.service<FruitMachineService>();
    sandbox.service<GiftCodeService>();
    sandbox.service<GoldenPigService>();
    sandbox.service<HistoryService>();
    sandbox.service<KeyExchangeService>();
    // AccountHistoryService looks the ledger up only when a request comes, so without this line
    // such a request could be what creates it.
    sandbox.service<Ledger>();
    sandbox.service<LoginService>();
    sandbox.service<NoticeService>();
    sandbox.service<OfferService>();
    sandbox.service<OtpService>();
    sandbox.service<MailService>();
    sandbox.service<MissionService>();
    sandbox.service<PingService>();
    sandbox.service<PotService>();
    sandbox.service<ProfileService>();
    sandbox.service<RankingService>();
    sandbox.service<ReferralService>();
    sandbox.service<RegistrationService>();
    sandbox.service<SecondFruitMachineService>();
    sandbox.service<RoomService>();
    sandbox.service<SessionService>();
    sandbox.service<SmsService>();
    sandbox.service<StatisticsService>();
    sandbox.service<SystemService>();
    sandbox.service<TransferService>();
    sandbox.service<VaultService>();
    sandbox.service<VipService>();
    sandbox.service<TaiXiuService>();
    sandbox.service<TaiXiuJackpotService>();
    sandbox.service<TienLenService>();
    sandbox.service<LineSlotService>();
    sandbox.service<Reel3Service>();
    sandbox.service<LongHoService>();
    sandbox.service<XocDiaService>();
    sandbox.service<XdmService>();
    sandbox.service<MiniPokerService>();
    sandbox.service<LuckyWheelService>();
    sandbox.service<DailyWheelService>();
    sandbox.service<ZodiacService>();
    sandbox.service<SuperPokerService>();
    sandbox.service<DogRacingService>();
    sandbox.service<FishService>();
    sandbox.service<TuLinhService>();
}

} // namespace sandbox
