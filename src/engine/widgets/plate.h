// A rounded, raised surface with a rim, drawn as a picture that every plate of the same look and height shares: only
// its middle column stretches to the plate's width, so a screen full of buttons and panels holds a few small pictures
// instead of a drawing of its own for each rounded corner.
#pragma once

#include "engine/drawing_ahead.h"
#include "engine/widgets/drawn_at_size.h"

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QUrl>

class Plate : public DrawnAtSize {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlateBase)
    Q_PROPERTY(QColor topColor READ topColor WRITE setTopColor NOTIFY lookChanged)
    Q_PROPERTY(QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY lookChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lookChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY lookChanged)
    Q_PROPERTY(double lift READ lift WRITE setLift NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY lookChanged)
    // What the layout shows: the picture, drawn at the screen's pixels, and how it lies over the plate.
    Q_PROPERTY(QUrl url READ url NOTIFY drawnChanged)
    Q_PROPERTY(QSize pixels READ pixels NOTIFY drawnChanged)
    Q_PROPERTY(int corner READ corner NOTIFY drawnChanged)
    Q_PROPERTY(double pixelScale READ pixelScale NOTIFY drawnChanged)

public:
    // The look of a plate at the screen's pixels; what its picture is drawn from.
    struct Look {
        QColor top, bottom, line, shadow;
        double lineWidth = 0;
        double radius = 0;
        int lift = 0;
        int width = 0;  // the picture's, which is the plate's only where it is too narrow to stretch
        int height = 0; // the plate's, without its shadow
        int corner = 0; // the columns on each side that do not stretch; 0 where nothing stretches
        bool operator==(const Look&) const = default;
    };
    // Lays a plate of that size out in pixels, its radius no more than half its width or height.
    static Look lookOf(QSize pixels, double radius, double lineWidth, int lift);
    static QImage draw(const Look& look);

    QColor topColor() const { return m_top; }
    void setTopColor(const QColor& color) { change(m_top, color); }
    QColor bottomColor() const { return m_bottom; }
    void setBottomColor(const QColor& color) { change(m_bottom, color); }
    QColor lineColor() const { return m_line; }
    void setLineColor(const QColor& color) { change(m_line, color); }
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width) { change(m_lineWidth, width); }
    double radius() const { return m_radius; }
    void setRadius(double radius) { change(m_radius, radius); }
    double lift() const { return m_lift; }
    void setLift(double lift) { change(m_lift, lift); }
    // What shows below a lifted plate.
    QColor shadowColor() const { return m_shadow; }
    void setShadowColor(const QColor& color) { change(m_shadow, color); }

    QUrl url() const { return m_url; }
    QSize pixels() const { return m_pixels; }
    int corner() const { return m_drawn.corner; }
    double pixelScale() const { return m_scale; }

signals:
    void lookChanged();
    void drawnChanged();

public:
    void drawAhead() const override;

protected:
    void drawAtSize() override;

private:
    Look lookAt(QSize pixels, double scale) const;
    template <class T>
    void change(T& value, const T& to)
    {
        if (std::exchange(value, to) == to)
            return;
        emit lookChanged();
        polish();
    }

    QColor m_top, m_bottom, m_line, m_shadow;
    double m_lineWidth = 2;
    double m_radius = 0;
    double m_lift = 0;
    Look m_drawn;
    QUrl m_url;
    QSize m_pixels;
    double m_scale = 1;
};

// Draws the pictures of plates from their address, which holds the whole look.
class PlateProvider : public QQuickImageProvider {
public:
    static inline const QString id = QStringLiteral("plate");

    PlateProvider() : QQuickImageProvider(Image) {}
    // The provider of the running stage, or null.
    static PlateProvider* current();
    static QUrl urlOf(const Plate::Look& look);
    // The look in a request, or nothing for a request that is not one.
    static std::optional<Plate::Look> lookIn(const QString& request);
    QImage requestImage(const QString& request, QSize* size, const QSize& requestedSize) override;

    // Starts drawing the look on another thread, for a plate that is yet to show it.
    void drawAhead(const Plate::Look& look);
    // Lets go of what was drawn ahead and not asked for since.
    void forgetDrawnAhead();

private:
    DrawingAhead m_ahead;
};
