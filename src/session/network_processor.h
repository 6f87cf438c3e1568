// The owner of the session with the game server: it connects, keeps the connection alive, resumes and logs out.
#pragma once

#include "controllers/api/crt.h"
#include "controllers/api/lgi.h"
#include "controllers/api/png.h"
#include "ui/view_base.h"

class SessionPushes;

enum class NetWorkState { STOP, CONNECTING, CONNECTED };

// The loading scene brings it up, and it stays for the run.
class NetworkProcessor : public ViewBase, public Singleton<NetworkProcessor> {
    Q_OBJECT

public:
    NetworkProcessor();
    ~NetworkProcessor() override;

    // A screen that must not send before the session is ready waits for CONNECTED.
    static NetWorkState state();

    // The connection stays closed until Reconnect.
    static void StopNetwork();
    // Does nothing while a connection is open or being opened.
    static void Reconnect();
    // Forgets the player and the session here, and opens a fresh connection.
    static void LogoutPlayer();

    // Lets the loading scene finish first if it is showing.
    static void LoadScene(const QString& bundle, const QString& sceneName);
    // Takes the player back to the table of that game, if it is one that can be returned to. False if not.
    static bool ReloadReconnectGame(const QString& gameId);

    // For the app's native part: campaign data as JSON, for the key exchanges to come.
    static void OnGIResponse(const QString& json);

protected:
    void AwakeView() override;
    void StartView() override;

private:
    void setState(NetWorkState state);
    void onPause(bool isPaused);

    Routine WaitingForUTMFacebook();
    Routine StartNetwork();
    Routine PingServer();
    Routine CheckNetwork();
    bool isConnectionLost() const;
    void OnConnectError();
    Routine retryQuietly();
    void offerReconnect();
    void tryAgain();

    void CRT0_HandlePush(const CRT0_Push& key);
    void HandleCRTResponse(const CRT0_Response& response);
    void onKeyRefused(const ErrorMessage& error);
    void HandleReconnectResponse(const SessionReconnectEntity& response);
    void onResumeRefused(const ErrorMessage& error);
    void becomeConnected();

    ReconnectApi reconnectApi{this, &NetworkProcessor::HandleReconnectResponse, &NetworkProcessor::onResumeRefused};
    CRTApi crtApi{this, &NetworkProcessor::HandleCRTResponse, &NetworkProcessor::onKeyRefused};
    CRTPushApi crtPushApi{this, &NetworkProcessor::CRT0_HandlePush};
    PingApi pingApi{this};
    std::unique_ptr<SessionPushes> m_pushes;

    NetWorkState m_state = NetWorkState::STOP;
    int disconnectCount = 0; // failed attempts since the last key push
    RoutineHandle m_retry;
    RoutineHandle m_handshakeTimer;
    bool m_isPaused = false;
    bool m_isAfterLogout = false;
    int m_reconnectOffer = 0; // the dialog that offers another attempt
};
