// A Catmull-Rom curve through points, walked at an even speed: the shape of a tween along a path.
#pragma once

#include <QList>
#include <QPointF>

#include <vector>

class CatmullRom {
public:
    // Each span between two points is measured in `resolution` pieces; the ends are held by repeating them.
    CatmullRom(QList<QPointF> points, int resolution);

    const QList<QPointF>& points() const { return m_points; }
    double length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }
    // At a share of the length, 0 to 1.
    QPointF at(double fraction) const;
    // The direction of travel there, in degrees counter-clockwise from the x axis, y up.
    double headingAt(double fraction) const;

private:
    // The curve's own parameter, from 0 to the number of spans.
    double parameterAt(double fraction) const;
    QPointF point(double u) const;
    QPointF tangent(double u) const;

    QList<QPointF> m_points;
    std::vector<double> m_parameters; // samples of the parameter, with the length walked to each
    std::vector<double> m_lengths;
};
