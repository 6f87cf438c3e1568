/*
 * Measures the curve once, on construction, into two parallel tables: sampled parameters and the
 * length walked to each. A share of the length is looked up there and turned back into a
 * parameter, which is what makes the speed even. Position and heading both take that way, then
 * evaluate a cubic, or its derivative, on the span that the parameter falls in.
 */
#include "engine/catmull_rom.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>

CatmullRom::CatmullRom(QList<QPointF> points, int resolution) : m_points(std::move(points))
{
    const int spans = int(m_points.size()) - 1;
    const int pieces = std::max(1, resolution);
    m_parameters.push_back(0);
    m_lengths.push_back(0);
    QPointF last = m_points.value(0);
    for (int span = 0; span < spans; ++span)
        for (int piece = 1; piece <= pieces; ++piece) {
            // With three points and a resolution of 4, u runs 0.25, 0.5 and so on to 2, which
            // makes nine samples with the first.
            const double u = span + double(piece) / pieces;
            const QPointF now = point(u);
            m_parameters.push_back(u);
            m_lengths.push_back(m_lengths.back() + QLineF(last, now).length());
            last = now;
        }
}

double CatmullRom::parameterAt(double fraction) const
{
    if (m_lengths.size() < 2)
        return 0;
    const double total = m_lengths.back();
    // All points coincide, so there is no length to divide by.
    if (total <= 0)
        return m_parameters.back() * std::clamp(fraction, 0.0, 1.0);
    const double walked = std::clamp(fraction, 0.0, 1.0) * total;
    // The first length is 0 and walked is not negative, so index is at least 1. With lengths 0, 2,
    // 6 and parameters 0, 1, 2, walking 3 gives a share of 0.25 and the parameter 1.25.
    const auto after = std::ranges::upper_bound(m_lengths, walked);
    if (after == m_lengths.end())
        return m_parameters.back();
    const auto index = std::distance(m_lengths.begin(), after);
    const double from = m_lengths[index - 1];
    const double piece = *after - from;
    const double share = piece > 0 ? (walked - from) / piece : 0;
    return std::lerp(m_parameters[index - 1], m_parameters[index], share);
}

QPointF CatmullRom::at(double fraction) const
{
    return m_points.isEmpty() ? QPointF() : point(parameterAt(fraction));
}

double CatmullRom::headingAt(double fraction) const
{
    const QPointF direction = tangent(parameterAt(fraction));
    return std::atan2(direction.y(), direction.x()) * 180 / std::numbers::pi;
}

namespace {

struct Span {
    QPointF p0, p1, p2, p3;
    double t;
};

} // namespace

static Span spanAt(const QList<QPointF>& points, double u)
{
    const int spans = int(points.size()) - 1;
    // The curve's end belongs to the last span: with three points, u = 2 gives span 1 and t = 1.
    const int span = std::clamp(int(std::floor(u)), 0, std::max(0, spans - 1));
    const auto get = [&](int i) { return points[std::clamp(i, 0, int(points.size()) - 1)]; };
    return {get(span - 1), get(span), get(span + 1), get(span + 2), std::clamp(u - span, 0.0, 1.0)};
}

QPointF CatmullRom::point(double u) const
{
    if (m_points.size() < 2)
        return m_points.value(0);
    const auto [p0, p1, p2, p3, t] = spanAt(m_points, u);
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Yields p1 at t = 0 and p2 at t = 1, so neighbouring spans meet at the points.
    return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

QPointF CatmullRom::tangent(double u) const
{
    // A heading of 0 degrees where there is no span.
    if (m_points.size() < 2)
        return {1, 0};
    const auto [p0, p1, p2, p3, t] = spanAt(m_points, u);
    const QPointF slope =
        0.5 * ((p2 - p0) + 2 * (2 * p0 - 5 * p1 + 4 * p2 - p3) * t + 3 * (3 * p1 - p0 - 3 * p2 + p3) * t * t);
    // Where two points coincide the curve stops for an instant: look along the span instead.
    return QLineF({0, 0}, slope).length() > 1e-9 ? slope : p2 - p1;
}
