#include "games/fish/fish_waves.h"

#include "engine/clock.h"
#include "engine/random.h"
#include "games/fish/fish_paths.h"
#include "games/fish/fish_rules.h"
#include "games/fish/fish_sound.h"
#include "games/fish/sea.h"

#include <numbers>

namespace {

Random& draw()
{
    return Random::Instance();
}

} // namespace

const QList<FishWaves::SpawnPoint>& FishWaves::spawnPoints()
{
    // Around the sea, just beyond its edges, facing in.
    static const QList<SpawnPoint> points{
        {{-11.5, 2.6}, -90}, {{-11.5, -2.6}, -90}, {{-11.8, 0.4}, -90}, {{-4.5, 7.6}, 180},
        {{4.5, -7.6}, 0},    {{11.5, 2.6}, 90},    {{11.8, -0.4}, 90},  {{11.5, -2.6}, 90},
    };
    return points;
}

const QString& FishWaves::waveScript()
{
    static const QString script = "1,1,1,2,2,2\n"
                                  "3,3,4,4,5\n"
                                  "6,6,7,1,1,2,2\n"
                                  "8,9,3,3\n"
                                  "10,11,1,1,2\n"
                                  "12,4,4,5,5\n"
                                  "13,1,2,3\n"
                                  "6,7,8,9,2,2\n"
                                  "14,15,1,1\n"
                                  "16,3,3,4,4";
    return script;
}

QList<QList<int>> FishWaves::GetDataWave(const QString& script)
{
    QList<QList<int>> lines;
    for (const QString& line : script.split('\n')) {
        QList<int> items;
        for (const QString& item : line.trimmed().split(',', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int index = item.trimmed().toInt(&isNumber);
            if (isNumber)
                items.append(index);
        }
        if (!items.isEmpty())
            lines.append(items);
    }
    return lines;
}

const fis::Fish* FishWaves::fishAt(int index) const
{
    // A kind that cannot be played, or a place past the list, is skipped.
    const bool has = index >= 0 && index < listFishBaseData.size() && fish::isUsable(listFishBaseData[index]);
    return has ? &listFishBaseData[index] : nullptr;
}

int FishWaves::fullestFormation() const
{
    // A line of a formation lets its fish go every so often, and each swims straight across the sea to its far edge:
    // as many of the line swim at once as it lets go while one of them crosses, and one more of each place, let go just
    // before the fish that it takes the place of has left.
    const double farEdge = m_sea ? m_sea->bounds().width() / 2 : fish::seaWidth / 2;
    double fullest = 0;
    for (const MatchFish& match : formations()) {
        double atOnce = 0;
        for (const Turn& turn : match.turns)
            for (const Turn::Place& place : turn.fishTemplates) {
                const fis::Fish* record = fishAt(place.idFish);
                if (!record)
                    continue;
                const fish::FishArt& art = fish::artOf(record->id);
                const double perSecond = art.runSpeed / 100 / Clock::fixedStepSeconds;
                const double crossing = (std::abs(match.origin.x() + place.offset.x()) + farEdge) / perSecond;
                atOnce += std::ceil(crossing / turn.delayTime) + 1;
            }
        fullest = std::max(fullest, atOnce);
    }
    return int(fullest);
}

void FishWaves::PlayOnline(const QList<fis::Fish>& fishes)
{
    listFishBaseData = fishes;
    // The sea fills up to its fullest formation: its fish are made now, as the game begins, rather than one by one
    // in the frames that first need them while the sea is at its busiest.
    if (m_sea)
        m_sea->reserveFish(fullestFormation());
    m_shoot.stop();
    m_shoot = start(shoot());
}

void FishWaves::PlayOffline(const QList<fis::Fish>& fishes)
{
    PlayOnline(fishes);
}

void FishWaves::Shutdown()
{
    m_turns.stopAll();
    thongBaoCaTran->setVisible(false);
    m_shoot.stop();
    m_freeze.stop();
    stopAllRoutines();
    m_formation = -1;
    if (m_sea)
        m_sea->freezing = false;
    HideFreeze();
    playerPressedFreeze = false;
}

void FishWaves::HideFreeze()
{
    m_freezeLook.kill();
    freezeImg->setVisible(false);
}

Wait FishWaves::IEWait(double time)
{
    auto counted = std::make_shared<double>(0);
    auto last = std::make_shared<double>(-1);
    return until([this, time, counted, last] {
        const double now = Clock::Instance().time();
        if (*last >= 0 && !(m_sea && m_sea->freezing))
            *counted += now - *last;
        *last = now;
        return *counted > time;
    });
}

void FishWaves::spawnBoss(int point, QPointF at, bool entrance)
{
    const fis::Fish* boss = fishAt(0);
    if (!boss || !m_sea)
        return;
    const SpawnPoint& spawn = spawnPoints()[point];
    SeaFish* fish = m_sea->spawnFish(*boss, at, spawn.angle + 90);
    if (entrance)
        fish->makeEntrance(callJackpotTime);
}

Routine FishWaves::shoot()
{
    if (m_sea)
        for (SeaFish* fish : m_sea->fishes())
            m_sea->removeFish(fish);
    const QList<SpawnPoint>& points = spawnPoints();
    int r = 0;
    int lastR = 0;
    while (true) {
        int pass = 0;
        int limit = 2;
        while (pass < limit) {
            const QList<QList<int>> lines = GetDataWave(waveScript());
            for (int i = 0; i < lines.size(); ++i) {
                for (int j = 0; j < lines[i].size(); ++j) {
                    const int s = j % MAX_COMBO_FISH;
                    if (s == 0) {
                        r = draw().between(0, int(points.size()) - 1);
                        co_await IEWait(MINI_DELAY);
                        if (r == lastR)
                            co_await IEWait(MINI_DELAY * 0.65);
                        lastR = r;
                    }
                    const fis::Fish* record = fishAt(lines[i][j]);
                    if (!record || !m_sea)
                        continue; // an index outside the list skips that fish
                    double space = s * SPACE_H * draw().real(-1, 1);
                    space = space < 0 ? std::clamp(space, -SPACE_H, -0.75 * SPACE_H)
                                      : std::clamp(space, 0.75 * SPACE_H, 2.5 * SPACE_H);
                    if (s == 0)
                        space = 0;
                    const SpawnPoint& point = points[r];
                    const double radians = point.angle * std::numbers::pi / 180;
                    const QPointF yAxis(-std::sin(radians), std::cos(radians));
                    const QPointF xAxis(std::cos(radians), std::sin(radians));
                    const QPointF at = point.place + xAxis * ((s - MAX_COMBO_FISH / 2) * SPACE_W) - yAxis * (s * space);
                    std::shared_ptr<const CatmullRom> path;
                    if (record->id >= 1 && record->id <= 9)
                        path = fish::swimCurve(draw().between(0, int(fish::swimPaths().size()) - 1));
                    SeaFish* fish = m_sea->spawnFish(*record, at, point.angle + 90, path);
                    if (r > points.size() / 2)
                        fish->mirror();
                }
                co_await IEWait(WAVE_DELAY);
                if (i != 0 && i % 4 == 0) {
                    const int point = r % 2 ? 6 : 2;
                    spawnBoss(point, points[point].place, false);
                    co_await IEWait(2);
                }
            }
            ++pass;
            limit = r % 2 ? 3 : 2;
        }
        // The formation phase: announced, then its lines released side by side for a while.
        const int formation = draw().between(0, int(formations().size()) - 1);
        m_formation = formation;
        co_await IEWait(13);
        start(ShowThongBaoCaTran());
        co_await IEWait(2);
        for (int turn = 0; turn < formations()[formation].turns.size(); ++turn)
            m_turns.start(PlayTurn(formation, turn));
        co_await IEWait(MATCH_FISH_TIME);
        m_turns.stopAll();
        co_await IEWait(5);
        m_formation = -1;
    }
}

void FishWaves::CallBoss()
{
    if (draw().between(0, 1))
        spawnBoss(6, {0, 0.5}, true);
    else
        spawnBoss(2, {0, -0.5}, true);
}

void FishWaves::Freeze()
{
    m_freeze.stop();
    m_freeze = start(freeze());
}

Routine FishWaves::freeze()
{
    if (m_sea)
        m_sea->freezing = true;
    // The frost creeps in from the corners, and melts away as the sea moves again.
    m_freezeLook.kill();
    freezeImg->setVisible(true);
    freezeImg->setOpacity(0);
    m_freezeLook = tween::fadeTo(freezeImg, 1, 0.3);
    co_await seconds(freezeTime);
    m_freezeLook =
        tween::fadeTo(freezeImg, 0, 0.6).ease(Ease::InQuad).onComplete([this] { freezeImg->setVisible(false); });
    if (m_sea)
        m_sea->freezing = false;
    playerPressedFreeze = true;
}

const QList<FishWaves::MatchFish>& FishWaves::formations()
{
    const auto column = [](int idFish, int count, double spacing, double delay) {
        FishWaves::Turn turn{{}, delay};
        for (int i = 0; i < count; ++i)
            turn.fishTemplates.append({idFish, {0, (i - (count - 1) / 2.0) * spacing}});
        return turn;
    };
    // From the left, a wall of small fish with larger ones through its middle; from the right, two files and a
    // shark between them.
    static const QList<MatchFish> list{
        {{column(1, 7, 1.2, 0.9), column(2, 5, 1.6, 1.3), column(13, 1, 0, 4.5)}, {-11, 0}, 0},
        {{{{{3, {0, 3.4}}, {3, {0, -3.4}}}, 0.7}, {{{4, {0, 2}}, {4, {0, -2}}}, 1.1}, column(14, 1, 0, 5)},
         {11, 0},
         180},
    };
    return list;
}

Routine FishWaves::PlayTurn(int formation, int turn)
{
    const MatchFish& match = formations()[formation];
    const Turn& line = match.turns[turn];
    while (true) {
        co_await IEWait(line.delayTime);
        for (const Turn::Place& place : line.fishTemplates) {
            const fis::Fish* record = fishAt(place.idFish);
            if (!record || !m_sea)
                continue;
            m_sea->spawnFish(*record, match.origin + place.offset, match.angle);
        }
    }
}

Routine FishWaves::ShowThongBaoCaTran()
{
    // In from the right in 1.5 s, a rest, and out to the left: 7.5 s in all.
    fish::sound::fanfare();
    thongBaoCaTran->setVisible(true);
    thongBaoCaTranFish->restart();
    setLocalPosition(thongBaoCaTran, {2000, 0});
    co_await tween::moveXTo(thongBaoCaTran, 0, 1.5).ease(Ease::OutCubic);
    co_await seconds(4.5);
    co_await tween::moveXTo(thongBaoCaTran, -2000, 1.5).ease(Ease::InExpo);
    thongBaoCaTran->setVisible(false);
}
