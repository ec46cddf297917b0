#include "app/dropredirect.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

DropRedirect::DropRedirect(QWidget* window) : QObject(window), m_window(window)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls)
        watch(control);
    window->installEventFilter(this);
}

void DropRedirect::watch(QWidget* control)
{
    // Installing again only moves the filter to the front.
    control->installEventFilter(this);
}

bool DropRedirect::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded) {
        // A control made later, such as the media's video widget, and whatever it holds.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) {
            watch(static_cast<QWidget*>(child));
            for (QWidget* inner : child->findChildren<QWidget*>())
                watch(inner);
        }
        return false;
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(event);
    if (drag->mimeData() == nullptr || !drag->mimeData()->hasUrls())
        return false;
    if (watched != m_window) {
        forward(static_cast<QWidget*>(watched), event);
        return true;
    }
    // The platform hands drags to a disabled window all the same; such a window takes none.
    if (m_window->isEnabled())
        return false;
    drag->ignore();
    return true;
}

void DropRedirect::forward(QWidget* control, QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    // The window's own rules decide, a disabled window's included: nothing goes round them.
    if (!m_window->isEnabled()) {
        drag->ignore();
        return;
    }
    const QPointF at = control->mapTo(m_window, drag->position().toPoint());
    if (event->type() == QEvent::Drop) {
        QDropEvent translated(at, drag->possibleActions(), drag->mimeData(), drag->buttons(), drag->modifiers());
        translated.setAccepted(false);
        QCoreApplication::sendEvent(m_window, &translated);
        drag->setDropAction(translated.dropAction());
        drag->setAccepted(translated.isAccepted());
        return;
    }
    // Enter and move alike: the control stays the drag's target, and the window answers for it.
    QDragEnterEvent translated(at.toPoint(), drag->possibleActions(), drag->mimeData(), drag->buttons(),
                               drag->modifiers());
    translated.setAccepted(false);
    QCoreApplication::sendEvent(m_window, &translated);
    drag->setDropAction(translated.dropAction());
    drag->setAccepted(translated.isAccepted());
}
