// The one seedable source of random numbers. Not for keys or anything else that must stay secret.
#pragma once

#include "engine/singleton.h"

#include <QRandomGenerator>

class Random : public Singleton<Random> {
public:
    Random() : m_generator(QRandomGenerator::securelySeeded()) {}
    explicit Random(quint32 seed) : m_generator(seed) {}

    void seed(quint32 seed) { m_generator.seed(seed); }

    // From low to high, both included.
    int between(int low, int high) { return low >= high ? low : int(m_generator.bounded(qint64(low), high + 1LL)); }
    // From low up to, but not including, high.
    double real(double low = 0, double high = 1) { return low + m_generator.generateDouble() * (high - low); }

private:
    QRandomGenerator m_generator;
};
