// Countdowns on any label of a layout: `UITimer timer{this, "timer"};`.
#pragma once

#include "engine/clock.h"
#include "engine/widgets/label.h"

// Counts towards a fixed end while its label is active, so one that was hidden catches up at once.
class Countdown : public Ref<Label> {
public:
    using Ref::Ref;

    // Without the callback.
    void DisableTimer();
    bool isRunning() const { return isChecking; }

protected:
    ~Countdown() = default;
    void countFrom(qint64 seconds, Action callback);
    virtual void showLeft(qint64 seconds) = 0;
    // At the end: by default the last second is shown, then the callback runs.
    virtual void finish(Action callback);

private:
    void check();
    Clock::Ticks changeAfter(qint64 left) const;

    Clock::Ticks finishTime = 0;
    qint64 m_shownLeft = -1; // the seconds that the label shows, which the steps between two seconds leave alone
    // When the seconds left next fall below those shown: until then a step has nothing to look at, not even the label.
    Clock::Ticks m_nextChange = 0;
    Action finishCallback;
    bool isChecking = false;
    bool m_followsClock = false;
};

// Seconds, or hours and minutes. It ends as soon as less than a second is left.
class UITimer final : public Countdown {
public:
    struct Format {
        QString timePrefix = QStringLiteral("00:");
        int digits = 1; // the seconds are padded with zeros to this many
        bool isShowOnlySecond = true;
    };

    UITimer(Node* owner, const char* name) : Countdown(owner, name) {}
    UITimer(Node* owner, const char* name, Format format) : Countdown(owner, name), m_format(std::move(format)) {}

    // Parts of a second are dropped.
    void SetTimer(qint64 milliseconds, Action callback = {}) { countFrom(milliseconds / 1000, std::move(callback)); }

private:
    void showLeft(qint64 seconds) override;

    Format m_format;
};

// Hours, minutes and seconds; the hours go past 24.
class UIHoursTimer final : public Countdown {
public:
    UIHoursTimer(Node* owner, const char* name) : Countdown(owner, name) {}

    // With no time to count it only shows the text.
    void SetTimer(qint64 seconds, Action callback, const QString& outOfTime);

private:
    void showLeft(qint64 seconds) override;
    // The callback runs first, and the text is shown after it.
    void finish(Action callback) override;

    QString outOfTimeText;
};

// The seconds of a game's step, as two digits, once a second. Hiding the label stops it.
class TimeCountDownUpdater : public Ref<Label> {
public:
    using Ref::Ref;

    // Shows the label.
    void StartCountDown(qint64 milliseconds);
    // Hides the label.
    void StopCountDown() { get()->setVisible(false); }

    // With the seconds, each time that they are shown.
    Event<int> onUpdateTime;

private:
    Routine count(qint64 countDown);
    void show(qint64 seconds);

    RoutineHandle m_counting;
};

// On the kit's CountdownDial, which shows digit pictures inside a turning ring.
using TimeCountDownAnimationController = TimeCountDownUpdater;
