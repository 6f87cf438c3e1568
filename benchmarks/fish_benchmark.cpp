// The fish room at its busiest: the densest formation at its fullest and then a line of the wave script coming in
// while it drains, four guns firing. Against it, in the same run, as many bare pictures as the sea held at its peak,
// the same ones, moving and turning.
#include "engine/clock.h"
#include "engine/layouts.h"
#include "engine/stage.h"
#include "frame_timing.h"
#include "journeys/fish_room_journey.h"

#include <QQuickWindow>

#include <valgrind/callgrind.h>

#include <numbers>

namespace {

struct Sprite {
    QUrl url;
    QSizeF size;
};

struct Figures {
    QList<double> work;  // milliseconds of main-thread work, drawing aside
    QList<double> frame; // the same with the drawing
};

class FishBench : public bench::FrameTiming<FishRoomJourney> {
protected:
    void seatAllFour()
    {
        joinRoom(100'000'000);
        tap("autoFire");
        // The computer's players come within a few seconds, or within two minutes and a quarter at most.
        ASSERT_TRUE(waitUntil(
            [this] {
                for (int seat = 0; seat < FishMainView::seatCount; ++seat)
                    if (!gun(seat)->isVisible())
                        return false;
                return true;
            },
            200));
    }

    // Waits for a formation phase with the densest formation, and returns when it begins to release its fish.
    void waitForTheDensestFormation()
    {
        FishWaves* waves = scene()->findChild<FishWaves*>("waves");
        for (int cycle = 0; cycle < 8; ++cycle) {
            ASSERT_TRUE(waitUntil([this] { return isShown("formationNotice"); }, 600));
            if (waves->formation() == densest()) {
                wait(2);
                return;
            }
            ASSERT_TRUE(waitUntil([this] { return !isShown("formationNotice"); }, 60));
        }
        FAIL() << "the densest formation never came";
    }

    static int densest()
    {
        const QList<FishWaves::MatchFish>& all = FishWaves::formations();
        const auto rate = [](const FishWaves::MatchFish& match) {
            double perSecond = 0;
            for (const FishWaves::Turn& turn : match.turns)
                perSecond += turn.fishTemplates.size() / turn.delayTime;
            return perSecond;
        };
        return int(std::ranges::max_element(all, {}, rate) - all.begin());
    }

    // Under callgrind (started with --instr-atstart=no --collect-atstart=no) the measured frames' work alone is
    // counted, one dump a frame; the drawing, which would not end in time there, is left out unless
    // FISH_BENCH_DRAW is set, and FISH_BENCH_FRAMES cuts the stretch short.
    static bool counted() { return RUNNING_ON_VALGRIND; }

    // One frame of the test clock: the work, then the drawing of the whole window.
    std::pair<double, double> drawnFrame(const std::function<void()>& move = {})
    {
        frames(0);
        CALLGRIND_TOGGLE_COLLECT;
        const qint64 start = bench::nowNs();
        if (move)
            move();
        else
            Clock::Instance().advance();
        Driver::layOut();
        const double work = bench::millisecondsSince(start);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(move ? "floor" : "room");
        if (!counted() || qEnvironmentVariableIsSet("FISH_BENCH_DRAW"))
            drawnWindow()->grabWindow();
        const double frame = bench::millisecondsSince(start);
        if (!move)
            sandbox.time.advance(Clock::frameSeconds);
        return {work, frame};
    }

    QQuickWindow* drawnWindow() { return Stage::Instance().canvas()->window(); }

    // Every picture that the sea shows now.
    QList<Sprite> spritesOfTheSea()
    {
        QList<Sprite> sprites;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return;
            if (item->inherits("QQuickImage"))
                sprites.append({item->property("source").toUrl(), item->size()});
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(sea());
        return sprites;
    }

    // The room's frames over the busiest stretch: the formation at its fullest, and its tail with the next line.
    Figures measureTheRoom(QList<Sprite>& peak)
    {
        Figures figures;
        int count = int(seconds * Clock::framesPerSecond);
        if (counted()) {
            if (const int cut = qEnvironmentVariableIntValue("FISH_BENCH_FRAMES"); cut > 0)
                count = std::min(count, cut);
            CALLGRIND_START_INSTRUMENTATION;
        }
        for (int frame = 0; frame < count; ++frame) {
            const auto [work, drawn] = drawnFrame();
            figures.work.append(work);
            figures.frame.append(drawn);
            QList<Sprite> now = spritesOfTheSea();
            if (now.size() > peak.size())
                peak = std::move(now);
        }
        return figures;
    }

    // The same pictures, as plain images straight on the window, each drifting and turning on its own.
    Figures measureTheFloor(const QList<Sprite>& sprites, int count)
    {
        Stage::Instance().canvas()->setVisible(false);
        QQuickItem* floor =
            layouts::createFromText("import QtQuick\nItem { anchors.fill: parent }", drawnWindow()->contentItem());
        struct Moving {
            QQuickItem* item;
            QPointF velocity;
            double turn;
        };
        QList<Moving> moving;
        for (int i = 0; i < sprites.size(); ++i) {
            QQuickItem* image = layouts::createFromText("import QtQuick\nImage {}", floor);
            image->setProperty("source", sprites[i].url);
            image->setSize(sprites[i].size);
            image->setPosition({double(i * 97 % 1280), double(i * 61 % 720)});
            const double heading = i * 2.4;
            moving.append({image, QPointF(std::cos(heading), std::sin(heading)) * 2.5, 0.6 + i % 5 * 0.2});
        }
        const auto move = [&] {
            for (Moving& each : moving) {
                QPointF at = each.item->position() + each.velocity;
                at.setX(std::fmod(at.x() + 1280, 1280));
                at.setY(std::fmod(at.y() + 720, 720));
                each.item->setPosition(at);
                each.item->setRotation(std::fmod(each.item->rotation() + each.turn, 360));
            }
        };
        Figures figures;
        for (int frame = 0; frame < count; ++frame) {
            const auto [work, drawn] = drawnFrame(move);
            figures.work.append(work);
            figures.frame.append(drawn);
        }
        delete floor;
        Stage::Instance().canvas()->setVisible(true);
        return figures;
    }

    void run(bool withDrawing)
    {
        seatAllFour();
        waitForTheDensestFormation();
        // The lines take some ten seconds to cross the sea: from then on it is as full as it gets.
        wait(12);
        QList<Sprite> peak;
        const Figures room = measureTheRoom(peak);
        const Figures floor = measureTheFloor(peak, int(room.work.size()));
        std::fprintf(stderr, "peak: %d pictures\n", int(peak.size()));
        bench::report({{"value", bench::percentile(withDrawing ? room.frame : room.work, 0.99)},
                       {"floor", bench::percentile(withDrawing ? floor.frame : floor.work, 0.99)},
                       {"pictures", int(peak.size())}});
    }

    // From twelve seconds into the formation: its last eighteen, its five of rest, and the first line after them.
    static constexpr double seconds = 18 + 5 + 4;
};

TEST_F(FishBench, fish_work)
{
    run(false);
}

TEST_F(FishBench, fish_frame)
{
    run(true);
}

} // namespace
