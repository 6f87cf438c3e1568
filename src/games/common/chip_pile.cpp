#include "games/common/chip_pile.h"

#include "engine/random.h"

ChipSprite* ChipPile::spawn(Money value, QQuickItem* from, QQuickItem* place, const QString& ownerId)
{
    ChipSprite* chip = m_pool.spawn(m_area);
    chip->setUp(value, place, ownerId);
    chip->setScale(1);
    chip->setOpacity(1);
    setLocalPosition(chip, from ? positionIn(from, m_area) : QPointF());
    m_chips.append(chip);
    return chip;
}

void ChipPile::land(ChipSprite* chip, bool isFlown)
{
    Random& random = Random::Instance();
    const QPointF landing(random.between(0, landingSize - 1) - landingSize / 2,
                          random.between(0, landingSize - 1) - landingSize / 2);
    if (isFlown)
        tween::moveTo(chip, landing, flightTime);
    else
        setLocalPosition(chip, landing);
}

void ChipPile::add(QQuickItem* from, const QList<int>& chips, const QList<Money>& values, QQuickItem* place,
                   const QString& ownerId, bool isFlown)
{
    if (!m_area)
        return;
    for (const int position : chips) {
        if (position >= 0 && position < values.size())
            land(spawn(values[position], from, place, ownerId), isFlown);
    }
}

void ChipPile::fly(ChipSprite* chip, QQuickItem* target)
{
    if (!chip)
        return;
    tween::killAll(chip);
    if (!target || !m_area) {
        m_pool.despawn(chip);
        return;
    }
    QPointer<ChipSprite> flying = chip;
    tween::moveTo(chip, positionIn(target, m_area), flightTime).onComplete([this, flying] {
        if (flying)
            m_pool.despawn(flying);
    });
}

void ChipPile::flyTo(QQuickItem* target)
{
    for (const QPointer<ChipSprite>& chip : std::exchange(m_chips, {}))
        fly(chip, target);
}

void ChipPile::flyHome(const QString& ownerId)
{
    QList<QPointer<ChipSprite>> staying;
    for (const QPointer<ChipSprite>& chip : std::exchange(m_chips, {})) {
        if (!chip)
            continue;
        if (ownerId.isEmpty() || chip->ownerId == ownerId)
            fly(chip, chip->place);
        else
            staying.append(chip);
    }
    m_chips = staying;
}

void ChipPile::payFrom(QQuickItem* from, const QString& ownerId)
{
    if (!m_area)
        return;
    for (const QPointer<ChipSprite>& chip : QList(m_chips)) {
        if (chip)
            land(spawn(chip->value, from, chip->place, ownerId), true);
    }
}

void ChipPile::giveAllTo(QQuickItem* place)
{
    for (const QPointer<ChipSprite>& chip : m_chips) {
        if (chip)
            chip->place = place;
    }
}

void ChipPile::clear()
{
    for (const QPointer<ChipSprite>& chip : std::exchange(m_chips, {})) {
        if (chip) {
            tween::killAll(chip);
            m_pool.despawn(chip);
        }
    }
}
