// Fills the sea for as long as a game runs: the lines of the wave script as groups of up to five fish at random
// spawn points, a boss after every fourth line, the script two or three times over, then a formation, and again.
// It also calls a boss on demand and runs the freeze, which stops the fish and every wait here.
#pragma once

#include "games/fish/frame_animation.h"
#include "network/fis.h"

class Sea;

class FishWaves : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_COMBO_FISH = 5;
    static constexpr double SPACE_W = 1;
    static constexpr double SPACE_H = 0.8;
    static constexpr double MINI_DELAY = 0.75;
    static constexpr double WAVE_DELAY = 4;
    static constexpr double freezeTime = 10;
    static constexpr double callJackpotTime = 15;

    // A spawn point: where a group stands, in world units, and the way it faces (its y axis, counter-clockwise from
    // up). Two of them, 2 and 6, take the bosses.
    struct SpawnPoint {
        QPointF place;
        double angle;
    };
    static const QList<SpawnPoint>& spawnPoints();
    // Index lists into the fish list, a line a wave.
    static QList<QList<int>> GetDataWave(const QString& script);
    static const QString& waveScript();

    void setSea(Sea* sea) { m_sea = sea; }
    void PlayOnline(const QList<fis::Fish>& fishes);
    void PlayOffline(const QList<fis::Fish>& fishes);
    void Shutdown();
    void CallBoss();
    void Freeze();
    bool isRunning() const { return m_shoot.isRunning(); }
    // The formation of the phase under way or announced, or -1 between phases.
    int formation() const { return m_formation; }

    static constexpr double MATCH_FISH_TIME = 30;

    // One line of a formation: its fish, each at its place from the formation's origin, released again and again.
    struct Turn {
        struct Place {
            int idFish; // index into the fish list
            QPointF offset;
        };
        QList<Place> fishTemplates;
        double delayTime = 0.5;
    };
    // A set piece: its lines, where they come in, and the way its fish swim (counter-clockwise from the x axis).
    struct MatchFish {
        QList<Turn> turns;
        QPointF origin;
        double angle;
    };
    static const QList<MatchFish>& formations();

    bool playerPressedFreeze = false;

private:
    Routine shoot();
    Routine freeze();
    void HideFreeze();
    Routine PlayTurn(int formation, int turn);
    Routine ShowThongBaoCaTran();
    // Frozen frames do not count; it ends once the count is past the time.
    Wait IEWait(double time);
    // Null for an index outside the fish list.
    const fis::Fish* fishAt(int index) const;
    void spawnBoss(int point, QPointF at, bool entrance);
    // The most fish that a formation has in the sea at once.
    int fullestFormation() const;

    QPointer<Sea> m_sea;
    Ref<QQuickItem> thongBaoCaTran{this, "formationNotice"};
    Ref<FrameAnimation> thongBaoCaTranFish{this, "formationFish"};
    Ref<QQuickItem> freezeImg{this, "freezeOverlay"};
    Tween m_freezeLook;
    RoutineScope m_turns;
    QList<fis::Fish> listFishBaseData;
    RoutineHandle m_shoot;
    RoutineHandle m_freeze;
    int m_formation = -1;
};
