#include "session/network_processor.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/network/network_client.h"
#include "platform/settings_store.h"
#include "session/connection/campaign.h"
#include "session/connection/key_exchange.h"
#include "session/connection/resume.h"
#include "session/connection/server_config.h"
#include "session/connection/session_pushes.h"
#include "session/scene_loading.h"
#include "session/session_store.h"
#include "session/startup/loading_view.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

namespace {

constexpr double pollInterval = 0.1;
constexpr double pingInterval = 1;
constexpr double checkInterval = 3;
constexpr double retryDelay = 1;
constexpr double handshakeLimit = 20;
constexpr int quietRetries = 10;

} // namespace

NetworkProcessor::NetworkProcessor() : m_pushes(std::make_unique<SessionPushes>(this)) {}

NetworkProcessor::~NetworkProcessor() = default;

NetWorkState NetworkProcessor::state()
{
    return existing() ? existing()->m_state : NetWorkState::STOP;
}

void NetworkProcessor::StopNetwork()
{
    LogManager::LogError("StopNetwork");
    Instance().m_retry.stop();
    Instance().setState(NetWorkState::STOP);
    NetworkClient::StopNetwork();
}

void NetworkProcessor::Reconnect()
{
    LogManager::LogError("Reconnect here");
    NetworkProcessor& self = Instance();
    if (self.m_isPaused || !NetworkClient::IsDisconnected())
        return;
    self.m_retry.stop();
    self.setState(NetWorkState::CONNECTING);
    NetworkClient::StartNetwork();
    // A server that takes the connection and then says nothing of use must not keep the player waiting for ever.
    self.m_handshakeTimer = self.after(handshakeLimit, [&self] { self.OnConnectError(); });
}

void NetworkProcessor::LogoutPlayer()
{
    clientConfigs().OldSessionId.clear();
    clientConfigs().IsForceLogout = true;
    SessionStore::clear();
    SettingsStore::Instance().save();
    forgetPlayer();

    Instance().m_isAfterLogout = true;
    StopNetwork();
    Reconnect();
}

void NetworkProcessor::LoadScene(const QString& bundle, const QString& sceneName)
{
    if (auto* loading = SceneManager::active<LoadingView>())
        loading->OnCompleteKeyStep(bundle, sceneName);
    else
        loadScene(bundle, sceneName);
}

bool NetworkProcessor::ReloadReconnectGame(const QString& gameId)
{
    constexpr GameEnum game = GameEnum::TLMN;
    if (GameHelper::GetGameEnumFromId(gameId) != game || !SceneManager::has(GameHelper::GetSceneName(game)))
        return false;
    LoadScene(GameHelper::GetGameAssetBundleName(game), GameHelper::GetSceneName(game));
    return true;
}

void NetworkProcessor::OnGIResponse(const QString& json)
{
    qInfo().noquote() << "OnGIResponse: " + json;
    if (const std::optional<UTMData> data = json::parse<UTMData>(json.toUtf8())) {
        clientConfigs().UTMData = data;
        LogManager::LogNormal("Convert UTMData: " + json);
    }
}

void NetworkProcessor::AwakeView()
{
    NetworkClient::Instance().OnConnectErrorCallback.add(this, &NetworkProcessor::OnConnectError);
    platform().onPause.add(this, &NetworkProcessor::onPause);
    platform().onQuit.add(this, [this] {
        stopAllRoutines();
        StopNetwork();
    });
}

void NetworkProcessor::StartView()
{
    if (!clientConfigs().UTMData)
        clientConfigs().UTMData = defaultCampaign();
    start(WaitingForUTMFacebook());
}

void NetworkProcessor::setState(NetWorkState state)
{
    static constexpr const char* names[] = {"STOP", "CONNECTING", "CONNECTED"};
    LogManager::LogNormal(QString("Set NetworkState: ") + names[int(state)]);
    m_state = state;
    m_handshakeTimer.stop();
}

void NetworkProcessor::onPause(bool isPaused)
{
    m_isPaused = isPaused;
    if (isPaused)
        StopNetwork();
    else
        Reconnect();
}

Routine NetworkProcessor::WaitingForUTMFacebook()
{
    // The key exchange sends the campaign data, and its reply reads the stored session.
    const std::function<bool()> isReady = [] {
        return clientConfigs().LoadedUTMFacebook && platform().secrets->isLoaded();
    };
    co_await until(isReady, pollInterval);
    co_await StartNetwork();
    start(CheckNetwork());
    start(PingServer());
}

Routine NetworkProcessor::StartNetwork()
{
    co_await GetServerConfig();
    if (const std::optional<HTTPAppConfig> update = forcedUpdate()) {
        demandUpdate(update->url);
        co_return;
    }
    LogManager::LogNormal("StartNetwork");
    NetworkClient::Init(serverConfigs().ServerAddress, serverConfigs().ServerPort);
    Reconnect();
}

Routine NetworkProcessor::PingServer()
{
    for (;;) {
        if (m_state != NetWorkState::STOP && !NetworkClient::IsDisconnected())
            pingApi.sendRequest();
        co_await seconds(pingInterval);
    }
}

Routine NetworkProcessor::CheckNetwork()
{
    LogManager::LogNormal("CheckNetwork");
    for (;;) {
        const bool wasLost = isConnectionLost();
        co_await seconds(checkInterval);
        if (wasLost && isConnectionLost()) {
            LogManager::LogError("Disconnected");
            StopNetwork();
            Reconnect();
            DialogManager::ShowLoading(true);
        }
    }
}

// Not when it was closed on purpose, or when the next attempt is already due.
bool NetworkProcessor::isConnectionLost() const
{
    return NetworkClient::IsDisconnected() && m_state != NetWorkState::STOP && !m_retry.isRunning();
}

void NetworkProcessor::OnConnectError()
{
    LogManager::LogNormal("IEConnectError");
    m_handshakeTimer.stop();
    if (SceneManager::active<LoadingView>()) {
        StopNetwork();
        offerReconnect();
    } else {
        m_retry = start(retryQuietly());
    }
}

Routine NetworkProcessor::retryQuietly()
{
    co_await seconds(retryDelay);
    StopNetwork();
    if (++disconnectCount > quietRetries) {
        offerReconnect();
    } else {
        DialogManager::ShowLoading(true);
        Reconnect();
    }
}

void NetworkProcessor::offerReconnect()
{
    DialogManager::ShowLoading(false);
    m_reconnectOffer = DialogManager::ShowPopupDialog({
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = LanguageManager::LoadKey("RECONNECT_ERROR"),
        .okCallback = {this, &NetworkProcessor::tryAgain},
        .okText = LanguageManager::LoadKey("RECONNECT_CONFIRM"),
    });
}

void NetworkProcessor::tryAgain()
{
    // With no address, as after a configuration document that never came, no attempt could succeed.
    if (serverConfigs().ServerAddress.isEmpty())
        start(StartNetwork());
    else
        Reconnect();
}

void NetworkProcessor::CRT0_HandlePush(const CRT0_Push& key)
{
    LogManager::LogNormal("Receive key from server");
    disconnectCount = 0;
    const QByteArray sessionKey = MessagePacket::GenerateKeyCrypto().toLatin1();
    if (const std::optional<QString> clientkey = encryptSessionKey(sessionKey, key)) {
        NetworkClient::codec().Key = sessionKey;
        crtApi.send(keyExchangeRequest(*clientkey));
    }
}

void NetworkProcessor::HandleCRTResponse(const CRT0_Response& response)
{
    NetworkClient::codec().FlagEncrypt = true;
    applyKeyExchangeReply(response);

    const bool isAfterLogout = std::exchange(m_isAfterLogout, false);
    const QString sessionId = clientConfigs().OldSessionId = SessionStore::load();
    LogManager::LogNormal("oldSessionId: " + (sessionId.isEmpty() ? QString() : maskedSecret));
    if (!sessionId.isEmpty()) {
        LogManager::LogError("Check Reconnect");
        reconnectApi.sendRequest(sessionId);
        return;
    }
    becomeConnected();
    if (clientConfigs().User)
        forgetPlayer(); // the new connection knows nothing of them
    // After a logout the dialog tells the player why, so it stays.
    if (SceneManager::activeName() != SceneBase::lobbyScene && !isAfterLogout)
        DialogManager::HideDialog();
    returnToLobby();
}

void NetworkProcessor::onKeyRefused(const ErrorMessage& error)
{
    // Without a key the connection is of no use, so closing the message starts another.
    StopNetwork();
    DialogManager::ShowLoading(false);
    DialogManager::announce(error.message.isEmpty() ? ApiErrorConfig::API_FORMAT_ERROR.message : error.message,
                            {this, &Reconnect});
}

void NetworkProcessor::HandleReconnectResponse(const SessionReconnectEntity& response)
{
    SessionStore::save(response.sessionId);
    becomeConnected();
    if (response.user) {
        restorePlayer(response);
        returnToGame(response.gameId);
    } else {
        DialogManager::HideDialog();
        forgetPlayer();
        returnToLobby();
    }
}

// The stored session stays: the refusal may be a passing one.
void NetworkProcessor::onResumeRefused(const ErrorMessage& error)
{
    becomeConnected();
    forgetPlayer();
    returnToLobby();
    handleErrorMessage(reconnectApi.code(), reconnectApi.type(), error);
}

void NetworkProcessor::becomeConnected()
{
    // A session that came back by another way, such as the app's return to the front, needs no further attempt.
    DialogManager::HideDialog(std::exchange(m_reconnectOffer, 0));
    DialogManager::ShowLoading(false);
    setState(NetWorkState::CONNECTED);
}
