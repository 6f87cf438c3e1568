/*
 * Counts down on a label in two ways. Countdown fixes an end in clock ticks and compares the clock
 * with it on the fixed steps, leaving the text to showLeft and the ending to finish.
 * TimeCountDownUpdater has no fixed end: its coroutine takes off a second after each wait of a
 * second.
 */
#include "ui/labels/countdown.h"

#include "core/string_class.h"

namespace {

constexpr qint64 second = 1000;

QString padded(qint64 number, int digits)
{
    return QString::number(number).rightJustified(digits, u'0');
}

QString hoursMinutesSeconds(qint64 seconds)
{
    return StringClass::ConvertSecondToTime(double(seconds), true);
}

} // namespace

void Countdown::countFrom(qint64 seconds, Action callback)
{
    // A negative time counts as 0. That ends at the next check with an active label, so the
    // callback does not run inside this call.
    seconds = std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max());
    finishTime = Clock::Instance().realTicks() + seconds * Clock::toTicks(1);
    finishCallback = std::move(callback);
    isChecking = true;
    // A restart must not subscribe again, or check would run several times a step.
    if (!std::exchange(m_followsClock, true))
        Clock::Instance().onFixedStep.add(get(), [this] { check(); });
    m_shownLeft = seconds;
    m_nextChange = changeAfter(seconds);
    showLeft(seconds);
}

// If a second were 1000 ticks and the end at 10000, changeAfter(3) would be 7001: at 7000 exactly
// 3 s remain, and one tick later the division in check gives 2.
Clock::Ticks Countdown::changeAfter(qint64 left) const
{
    // The whole seconds left fall to one fewer on the first tick at which less than `left` of them remain; with none
    // left, the end is due at once.
    return left > 0 ? finishTime - left * Clock::toTicks(1) + 1 : 0;
}

void Countdown::DisableTimer()
{
    isChecking = false;
    finishCallback = {};
}

void Countdown::check()
{
    if (!isChecking || Clock::Instance().realTicks() < m_nextChange || !get()->isActive())
        return;
    // After a long time hidden the end may be far in the past, and the negative result counts as
    // 0.
    const qint64 left = std::max<qint64>(0, (finishTime - Clock::Instance().realTicks()) / Clock::toTicks(1));
    if (left > 0) {
        m_nextChange = changeAfter(left);
        if (std::exchange(m_shownLeft, left) != left)
            showLeft(left);
        return;
    }
    isChecking = false;
    // The callback leaves the member first, so it can start this timer again without losing the
    // new callback.
    finish(std::exchange(finishCallback, {}));
}

void Countdown::finish(Action callback)
{
    showLeft(0);
    runIfSet(callback);
}

// The long form keeps the first two fields between colons. With the default format 7 seconds read
// "00:7", and with two digits "00:07".
void UITimer::showLeft(qint64 seconds)
{
    get()->setText(m_format.isShowOnlySecond ? m_format.timePrefix + padded(seconds, m_format.digits)
                                             : hoursMinutesSeconds(seconds).section(u':', 0, 1));
}

void UIHoursTimer::SetTimer(qint64 seconds, Action callback, const QString& outOfTime)
{
    outOfTimeText = outOfTime;
    if (seconds > 0)
        countFrom(seconds, std::move(callback));
    else
        get()->setText(outOfTimeText);
}

// 3725 seconds read "01:02:05", and 90000 read "25:00:00".
void UIHoursTimer::showLeft(qint64 seconds)
{
    // Whole days are counted in the hours, so that a long offer does not look nearly over.
    get()->setText(padded(seconds / 3600, 2) + ":" + padded(seconds / 60 % 60, 2) + ":" + padded(seconds % 60, 2));
}

void UIHoursTimer::finish(Action callback)
{
    // The callback may close the view that holds this timer.
    const QPointer<Label> label = get();
    // Copied beforehand, as the member may be gone after the callback.
    const QString text = outOfTimeText;
    runIfSet(callback);
    if (label && !text.isEmpty())
        label->setText(text);
}

void TimeCountDownUpdater::StartCountDown(qint64 milliseconds)
{
    // Otherwise the former count would go on writing to the same label.
    m_counting.stop();
    get()->setVisible(true);
    m_counting = get()->start(count(milliseconds));
}

Routine TimeCountDownUpdater::count(qint64 countDown)
{
    // 2000 ms shows 02, 01 and 00, a second apart; the last comes from the check after the wait,
    // as the loop then ends.
    while (countDown > 0) {
        show(countDown / second);
        co_await seconds(1);
        countDown -= second;
        if (countDown <= 0)
            show(0);
    }
}

void TimeCountDownUpdater::show(qint64 seconds)
{
    get()->setText(padded(seconds, 2));
    onUpdateTime.fire(int(std::min<qint64>(seconds, std::numeric_limits<int>::max())));
}
