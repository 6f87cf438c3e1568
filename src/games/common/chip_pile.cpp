/*
 * Moves a pile's chips in groups, each step going through the shared ChipFlights queue. add() and
 * payFrom() spawn chips into m_chips and launch them inwards; flyTo() and flyHome() take chips out
 * of m_chips and launch them outwards, to be given back on arrival. Since work runs late, two
 * counters tell whether it still counts: m_generation for the whole pile, raised by clear(), and
 * the serial on each chip for the flight that moves it now.
 */
#include "games/common/chip_pile.h"

#include "engine/random.h"

void ChipPile::schedule(int chips, std::function<void()> work)
{
    // The generation is copied when the work is queued and compared when it runs, so work from
    // before a clear() does nothing. The area is held by a QPointer, as it may be gone by then.
    m_flights.schedule(chips, [this, work = std::move(work), generation = m_generation, area = m_area] {
        if (area && generation == m_generation)
            work();
    });
}

ChipSprite* ChipPile::spawn(Money value, QQuickItem* place, const QString& ownerId)
{
    ChipSprite* chip = m_flights.pool().spawn(m_area);
    chip->setUp(value, place, ownerId);
    m_chips.append(chip);
    return chip;
}

QPointF ChipPile::landing() const
{
    Random& random = Random::Instance();
    // With a spread of 80 each coordinate runs from -40 to 39.
    return {double(random.between(0, m_spread - 1) - m_spread / 2),
            double(random.between(0, m_spread - 1) - m_spread / 2)};
}

ChipPile::Flight ChipPile::away(ChipSprite* chip, QQuickItem* target, QHash<QQuickItem*, QPointF>& places) const
{
    const QPointF from = localPosition(chip);
    // Without a target the chip stays where it is for the length of the flight and then returns to
    // the pool like the others.
    if (!target)
        return {chip, from, from};
    // Hundreds of chips go to a dozen places, and finding a place walks the tree.
    auto place = places.find(target);
    if (place == places.end())
        place = places.insert(target, positionIn(target, m_area));
    return {chip, from, *place};
}

void ChipPile::launch(QList<Flight> flights, bool isReturned)
{
    // Chips are marked before any share is queued, so an older flight lets go of them at once,
    // even if the new one starts some frames later.
    const int serial = ++m_serial;
    for (const Flight& flight : flights)
        flight.chip->flight = serial;
    // 70 chips make shares of 32, 32 and 6, each with its own tween.
    for (qsizetype first = 0; first < flights.size(); first += ChipFlights::perFrame) {
        const QList<Flight> share = flights.mid(first, ChipFlights::perFrame);
        schedule(int(share.size()), [this, share, isReturned, serial] { start(share, isReturned, serial); });
    }
}

void ChipPile::start(const QList<Flight>& flights, bool isReturned, int serial)
{
    if (!m_area || flights.isEmpty())
        return;
    // Finished tweens are dropped here, or the list would grow with each flight until clear().
    m_tweens.removeIf([](const Tween& flight) { return !flight.isRunning(); });
    // Shared by the move and the completion handler, which both outlive this call.
    const auto group = std::make_shared<QList<Flight>>(flights);
    const auto move = [group, serial](double progress) {
        for (const Flight& flight : *group) {
            if (flight.chip && flight.chip->flight == serial)
                setLocalPosition(flight.chip, flight.from + (flight.to - flight.from) * progress);
        }
    };
    Tween tween = tween::progress(m_area, flightTime, move);
    if (isReturned) {
        tween.onComplete([this, group, serial] {
            for (const Flight& flight : *group) {
                // A chip that a later flight has taken over is left to that flight, which would
                // otherwise lose it to the pool halfway.
                if (flight.chip && flight.chip->flight == serial)
                    m_flights.giveBack(flight.chip);
            }
        });
    }
    m_tweens.append(tween);
}

void ChipPile::add(QQuickItem* from, const QList<int>& chips, const QList<Money>& values, QQuickItem* place,
                   const QString& ownerId, bool isFlown)
{
    if (!m_area)
        return;
    const QPointF origin = from ? positionIn(from, m_area) : QPointF();
    QList<Money> drawn;
    for (const int position : chips) {
        // Positions outside the values are skipped: chips 1, 1, 5 with values 100 and 500 draw two
        // chips of 500.
        if (position >= 0 && position < values.size())
            drawn.append(values[position]);
    }
    schedule(int(drawn.size()), [this, drawn, origin, place = QPointer(place), ownerId, isFlown] {
        QList<Flight> flights;
        for (const Money value : drawn) {
            ChipSprite* chip = spawn(value, place, ownerId);
            if (isFlown) {
                setLocalPosition(chip, origin);
                flights.append({chip, origin, landing()});
            } else {
                setLocalPosition(chip, landing());
            }
        }
        launch(std::move(flights), false);
    });
}

void ChipPile::flyTo(QQuickItem* target)
{
    QList<Flight> flights;
    QHash<QQuickItem*, QPointF> places;
    // The pile is emptied before the flight, so size() drops at once and a later collection does
    // not pick up the same chips.
    for (const QPointer<ChipSprite>& chip : std::exchange(m_chips, {})) {
        if (chip)
            flights.append(away(chip, target, places));
    }
    launch(std::move(flights), true);
}

void ChipPile::flyHome(const QString& ownerId)
{
    QList<Flight> flights;
    QHash<QQuickItem*, QPointF> places;
    QList<QPointer<ChipSprite>> staying;
    for (const QPointer<ChipSprite>& chip : std::exchange(m_chips, {})) {
        if (!chip)
            continue;
        if (ownerId.isEmpty() || chip->ownerId == ownerId)
            flights.append(away(chip, chip->place, places));
        else
            staying.append(chip);
    }
    // Chips of other owners stay in the pile, and sprites that no longer exist drop out of it.
    m_chips = staying;
    launch(std::move(flights), true);
}

void ChipPile::payFrom(QQuickItem* from, const QString& ownerId)
{
    if (!m_area)
        return;
    const QPointF origin = from ? positionIn(from, m_area) : QPointF();
    // A snapshot, since spawn() appends the copies to m_chips and they must not be copied in turn.
    const QList<QPointer<ChipSprite>> originals = m_chips;
    // A share of the copies each frame, so that they stream out of the dealer's place.
    for (qsizetype first = 0; first < originals.size(); first += ChipFlights::perFrame / 2) {
        const QList<QPointer<ChipSprite>> share = originals.mid(first, ChipFlights::perFrame / 2);
        // Each original counts twice, for spawning its copy and for launching it, so 16 originals
        // fill a frame's share of 32.
        schedule(int(share.size()) * 2, [this, share, origin, ownerId] {
            QList<Flight> flights;
            for (const QPointer<ChipSprite>& chip : share) {
                if (!chip)
                    continue;
                ChipSprite* copy = spawn(chip->value, chip->place, ownerId);
                setLocalPosition(copy, origin);
                flights.append({copy, origin, landing()});
            }
            launch(std::move(flights), false);
        });
    }
}

void ChipPile::giveAllTo(QQuickItem* place)
{
    // The owner is left as it was: flyHome() with an owner still picks the same chips, but they
    // fly to the new place.
    for (const QPointer<ChipSprite>& chip : m_chips) {
        if (chip)
            chip->place = place;
    }
}

void ChipPile::clear()
{
    ++m_generation;
    // Tweens stop before the chips are despawned, so that none goes on moving a sprite that the
    // pool may hand out again.
    for (const Tween& flight : std::exchange(m_tweens, {}))
        flight.kill();
    for (const QPointer<ChipSprite>& chip : std::exchange(m_chips, {})) {
        if (chip)
            m_flights.pool().despawn(chip);
    }
}
