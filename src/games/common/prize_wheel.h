// A wheel of prizes that the server stops: the lucky, daily and zodiac wheels, and the slots' bonus wheel. Sector i of
// n is drawn clockwise from the pointer, so that turning to i × 360 / n, less five turns, plus the wheel's offset
// brings it under the pointer.
#pragma once

#include "engine/node.h"

class PrizeWheel : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int sectorCount MEMBER m_sectorCount NOTIFY shapeChanged)
    // In sectors: 0.5 when the offset is half a sector, as on most wheels; 0 when it is none.
    Q_PROPERTY(double sectorShift MEMBER m_sectorShift NOTIFY shapeChanged)

public:
    static constexpr double spinSeconds = 5;
    static constexpr int turnsBack = 5;

    // Where a wheel comes to rest for that sector; whole-number division, as the art is laid out.
    static double targetAngle(int index, int count, double offset);

    int sectorCount() const { return m_sectorCount; }
    // Half a sector when the shift is, in degrees.
    double offset() const { return 360.0 / m_sectorCount * m_sectorShift; }
    bool has(int index) const { return index >= 0 && index < m_sectorCount; }

    // Starts within one turn of rest and turns back to the sector. A sector that the wheel lacks turns nothing.
    Tween spinTo(int index);
    // At once, for a wheel that must show where it stands.
    void stopAt(int index);

signals:
    void shapeChanged();

private:
    int m_sectorCount = 12;
    double m_sectorShift = 0.5;
};
