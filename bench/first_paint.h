#pragma once

// Shared by both start-up probes so they stop at the same moment: once the
// window has been painted and that paint has been handed to the platform.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bench {

class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QWidget* window) : QObject(window), m_window(window)
    {
        // Qt paints a window synchronously while it handles the window's
        // first expose and sets WA_Mapped there; when that has already
        // happened no further paint will come.
        if (window->testAttribute(Qt::WA_Mapped))
            finish();
        else
            qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Any widget of the window counts: opaque children may cover the
        // window itself so that it never gets a paint event of its own.
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == m_window)
            finish();
        return false;
    }

private:
    void finish()
    {
        if (m_done)
            return;
        m_done = true;
        qApp->removeEventFilter(this);
        // Queued, so the paint in progress is finished and flushed first.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    }

    QWidget* m_window;
    bool m_done = false;
};

} // namespace bench
