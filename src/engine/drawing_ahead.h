// Pictures drawn ahead of being asked for, by their request, on one thread: each thread that draws would keep memory of
// its own. An image provider starts them where it knows what will be shown and takes each one as it is asked for.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QThreadPool>

#include <functional>
#include <future>
#include <memory>

class DrawingAhead {
public:
    DrawingAhead() { m_worker.setMaxThreadCount(1); }
    ~DrawingAhead() { m_worker.waitForDone(); }

    // Starts drawing, unless the request is drawn or being drawn already.
    void start(const QString& request, std::function<QImage()> draw)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_drawing.contains(request))
            return;
        auto drawn = std::make_shared<std::promise<QImage>>();
        m_drawing.insert(request, drawn->get_future().share());
        m_worker.start([drawn, draw = std::move(draw)] { drawn->set_value(draw()); });
    }
    // What was drawn for the request, waiting for it if it is still being drawn; not valid where none was started.
    std::shared_future<QImage> take(const QString& request)
    {
        const QMutexLocker lock(&m_mutex);
        return m_drawing.take(request);
    }
    // Lets go of what was drawn and not asked for since.
    void forget()
    {
        const QMutexLocker lock(&m_mutex);
        m_drawing.clear();
    }
    // The drawing thread, for other work that must not run beside a drawing.
    QThreadPool& worker() { return m_worker; }

private:
    QMutex m_mutex; // guards m_drawing
    QHash<QString, std::shared_future<QImage>> m_drawing;
    QThreadPool m_worker;
};
