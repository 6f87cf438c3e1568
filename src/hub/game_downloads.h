// Download on demand: whether each registered game is on the device, on its way or under maintenance, and what a tap
// on it does. Every tile and launcher button of a game shows this one state.
#pragma once

#include "hub/games.h"

struct GameStatus {
    // The bundle is on the device in the server's current version.
    bool IsAvailable = false;
    bool IsDownloading = false;
    // The last download failed; a tap tries again.
    bool HasFailed = false;
    bool IsMaintenance = false;
    int percent = 0;
};

class GameDownloads : public QObject, public Singleton<GameDownloads> {
public:
    static GameStatus status(GameKey key);
    // Compares the hash of the last finished download with the server's.
    static void checkVersion(GameKey key);

    // A tap on a game: nothing under maintenance, the login for a visitor, else the game or its download.
    static void press(GameKey key);
    // The same in one tap, with no test of maintenance or login.
    static void downloadAndOpen(GameKey key);
    // Starts the download, or joins the one that is running. The callback learns whether it succeeded.
    static void download(GameKey key, OwnedCallback<bool> onDone = {});
    static bool isAnyDownloading();
    static bool isLoaded(GameKey key) { return Instance().m_records[key].isLoaded; }
    // Gives the bundle's memory back. The game stays available.
    static void unload(GameKey key);

    // Edits ServerConfigs::ListGameMaintenance and marks every machine of the game.
    static void SetGameMaintenance(GameEnum game, bool isMaintenance);
    // Marks the games anew after that list was replaced as a whole.
    static void UpdateGameMaintenance();

    Event<GameKey> onChanged;

private:
    struct Record {
        QString newHash;
        bool wasDownloaded = false; // in this run
        bool isLoaded = false;
        bool hasFailed = false;
        int percent = 0;
        // One for each request since the running download began.
        QList<OwnedCallback<bool>> waiting;
    };

    static void open(GameKey key);
    void finish(GameKey key, bool succeeded);
    void publish(GameKey key);

    std::map<GameKey, Record> m_records;
};
