// Draws pictures for the scene at the size that they are shown in, in colour or grey.
//
// An art name is "<bundle>/<file>" with or without its ending, "emoji/<character>", or what hold() returned.
#pragma once

#include "engine/drawing_ahead.h"

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>

class ArtProvider : public QQuickImageProvider {
public:
    static inline const QString id = QStringLiteral("art");

    ArtProvider();
    ~ArtProvider() override;

    // The provider of the running stage, or null.
    static ArtProvider* current();
    static QUrl urlOf(const QString& art, QSize pixels, bool grey);
    // Whether the art is there now; a bundle's art is there once the bundle is mounted.
    static bool exists(const QString& art);
    // Where emoji once drawn are kept between starts: the app's cache folder, or empty to keep none. An emoji goes
    // to the folder in force when it is drawn.
    static void keepEmojiIn(const QString& folder);
    // Emoji are written to the cache folder on a thread of their own; this waits until those drawn so far are there.
    void finishKeeping();

    // Gives a picture from outside an art name until it is released.
    QString hold(const QImage& image);
    void release(const QString& art);
    // Keeps a held picture no larger than it is drawn: a photograph from the web is often many times the size that it
    // is shown in. Drawn larger later, it is drawn from what was kept.
    void shrinkHeld(const QString& art, QSize pixels);
    // The size that a held picture is kept at; empty for one not held.
    QSize heldSize(const QString& art);

    // Starts drawing built-in art or an emoji on another thread, for a picture that is yet to show it at that size:
    // the scene that shows it next then finds it drawn. A bundle's art is drawn when it is shown.
    void drawAhead(const QString& art, QSize pixels, bool grey);
    // Lets go of what was drawn ahead and not asked for since.
    void forgetDrawnAhead();

    QImage requestImage(const QString& request, QSize* size, const QSize& requestedSize) override;
    // Fitted into the size; null for an unknown name.
    QImage draw(const QString& art, QSize pixels);

private:
    // Never null: what cannot be drawn is a blank pixel, with a warning.
    QImage drawFor(const QString& art, QSize pixels, bool grey);

    QMutex m_mutex; // guards the next two
    QHash<QString, QImage> m_held;
    // Large built-in art, by request, once drawn. Each scene has the same backdrop, which would otherwise be drawn
    // again at every change of scene, and Qt forgets a picture that large as soon as nothing shows it.
    QCache<QString, QImage> m_drawn{keptKiB};
    static constexpr int keptKiB = 4096;
    // What drawAhead() drew or is drawing, until it is asked for; its thread also writes the emoji.
    DrawingAhead m_ahead;
};
