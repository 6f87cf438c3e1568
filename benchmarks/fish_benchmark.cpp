// The fish room at its busiest: the densest formation at its fullest and then a line of the wave script coming in
// while it drains, four guns firing. Against it, in the same run and in turns with it, as many bare pictures as the
// sea held at its peak, the same ones, moving and turning.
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
    static bool drawsTheWindow() { return !counted() || qEnvironmentVariableIsSet("FISH_BENCH_DRAW"); }

    // One frame: the work, then the drawing of the whole window. Without a move it is the room's frame of the test
    // clock, on the client's window; with one, the floor's, on its own.
    std::pair<double, double> drawnFrame(QQuickWindow* window, const std::function<void()>& move = {})
    {
        frames(0);
        CALLGRIND_TOGGLE_COLLECT;
        const qint64 start = bench::nowNs();
        if (move)
            move();
        else
            Clock::Instance().advance();
        Driver::layOut(window);
        const double work = bench::millisecondsSince(start);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(move ? "floor" : "room");
        if (drawsTheWindow())
            window->grabWindow();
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

    // As many plain images as the sea showed pictures at its peak so far, the same ones, each drifting and turning on
    // its own, straight on a window of the client's size and colour. Its own window, so that neither's drawing holds
    // the other's pictures.
    class Floor {
    public:
        explicit Floor(const QQuickWindow& like) : m_root(m_window.contentItem())
        {
            m_window.setColor(like.color());
            m_window.resize(like.size());
        }
        ~Floor()
        {
            qDeleteAll(m_root->childItems());
            // Qt 6.4's software renderer frees textures only at the end of a frame.
            if (m_window.isSceneGraphInitialized()) {
                m_window.releaseResources();
                m_window.grabWindow();
            }
        }

        QQuickWindow* window() { return &m_window; }
        int size() const { return int(m_moving.size()); }

        void show(const QList<Sprite>& sprites)
        {
            for (const Moving& each : std::as_const(m_moving))
                delete each.item;
            m_moving.clear();
            for (int i = 0; i < sprites.size(); ++i) {
                QQuickItem* image = layouts::createFromText("import QtQuick\nImage {}", m_root);
                image->setProperty("source", sprites[i].url);
                image->setSize(sprites[i].size);
                image->setPosition({double(i * 97 % 1280), double(i * 61 % 720)});
                const double heading = i * 2.4;
                m_moving.append({image, QPointF(std::cos(heading), std::sin(heading)) * 2.5, 0.6 + i % 5 * 0.2});
            }
        }

        void move()
        {
            for (Moving& each : m_moving) {
                QPointF at = each.item->position() + each.velocity;
                at.setX(std::fmod(at.x() + 1280, 1280));
                at.setY(std::fmod(at.y() + 720, 720));
                each.item->setPosition(at);
                each.item->setRotation(std::fmod(each.item->rotation() + each.turn, 360));
            }
        }

    private:
        struct Moving {
            QQuickItem* item;
            QPointF velocity;
            double turn;
        };
        QQuickWindow m_window;
        QQuickItem* m_root;
        QList<Moving> m_moving;
    };

    // The room's frames over the busiest stretch (the formation at its fullest, and its tail with the next line) and
    // the floor's, in turns of a second of the test clock each, so that both meet the machine in the same state: two
    // passes of the floor alone in one process, half a minute apart, can differ by more than twice. The floor holds the
    // most pictures that the sea has shown so far, brought up to them after each turn of the room, so that until the
    // sea reaches its peak the floor is lighter than its peak: that lowers the floor's figure, never raises it.
    struct Turns {
        Figures room;
        Figures floor;
        int pictures = 0;
        int floorFramesShort = 0; // the floor's frames measured while the room's peak was still to come
    };
    Turns measureInTurns()
    {
        Turns turns;
        int count = int(seconds * Clock::framesPerSecond);
        if (counted()) {
            if (const int cut = qEnvironmentVariableIntValue("FISH_BENCH_FRAMES"); cut > 0)
                count = std::min(count, cut);
            CALLGRIND_START_INSTRUMENTATION;
        }
        Floor floor(*drawnWindow());
        QList<Sprite> peak;
        for (int done = 0; done < count;) {
            const int turn = std::min(Clock::framesPerSecond, count - done);
            for (int frame = 0; frame < turn; ++frame) {
                const auto [work, drawn] = drawnFrame(drawnWindow());
                turns.room.work.append(work);
                turns.room.frame.append(drawn);
                if (QList<Sprite> now = spritesOfTheSea(); now.size() > peak.size())
                    peak = std::move(now);
            }
            if (peak.size() > floor.size()) {
                // The floor grows only to the peak: what it measured before its last growth held fewer pictures.
                turns.floorFramesShort = int(turns.floor.work.size());
                floor.show(peak);
                // Drawn once before its frames are measured, so that none of them makes its pictures anew.
                if (drawsTheWindow())
                    floor.window()->grabWindow();
            }
            for (int frame = 0; frame < turn; ++frame) {
                const auto [work, drawn] = drawnFrame(floor.window(), [&floor] { floor.move(); });
                turns.floor.work.append(work);
                turns.floor.frame.append(drawn);
            }
            done += turn;
        }
        turns.pictures = int(peak.size());
        return turns;
    }

    void run(bool withDrawing)
    {
        seatAllFour();
        waitForTheDensestFormation();
        // The lines take some ten seconds to cross the sea: from then on it is nearly as full as it gets.
        wait(12);
        const Turns turns = measureInTurns();
        std::fprintf(stderr, "peak: %d pictures; %d of the floor's frames before it\n", turns.pictures,
                     turns.floorFramesShort);
        const Figures& room = turns.room;
        const Figures& floor = turns.floor;
        bench::report({{"value", bench::percentile(withDrawing ? room.frame : room.work, 0.99)},
                       {"floor", bench::percentile(withDrawing ? floor.frame : floor.work, 0.99)},
                       {"pictures", turns.pictures}});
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
