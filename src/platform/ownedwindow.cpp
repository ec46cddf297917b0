/*
 * Keeps a registry of every live watcher in a function-local vector, so windowDisabling can scan
 * all of them. The constructor adds a watcher and the destructor removes it. The event filter
 * reacts only to the watched window's own Show and Hide events. On show it ties the window to its
 * owner's native window, centres it, and when asked disables the owner and stamps a rising show
 * count. On hide it clears its own flag and re-enables the owner only if no other watcher still
 * keeps it disabled.
 */
#include "platform/ownedwindow.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>
#include <vector>

namespace {

std::vector<OwnedWindow*>& liveWindows()
{
    static std::vector<OwnedWindow*> windows;
    return windows;
}

// Shared by all watchers: each show that disables an owner takes the next value, which orders them
// for windowDisabling.
quint64 g_showCount = 0;

} // namespace

OwnedWindow::OwnedWindow(QWidget* window, QWidget* owner, Owner ownerWhileShown, std::function<void()> shown,
                         std::function<void()> hidden)
    : QObject(window), m_window(window), m_owner(owner), m_ownerWhileShown(ownerWhileShown), m_shown(std::move(shown)),
      m_hidden(std::move(hidden))
{
    // Only the main window's closing ends the program.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->installEventFilter(this);
    liveWindows().push_back(this);
}

OwnedWindow::~OwnedWindow()
{
    std::erase(liveWindows(), this);
}

QWidget* OwnedWindow::windowDisabling(const QWidget* owner)
{
    const OwnedWindow* latest = nullptr;
    for (const OwnedWindow* owned : liveWindows()) {
        if (owned->m_owner == owner && owned->m_ownerDisabled &&
            (!latest || owned->m_shownOrder > latest->m_shownOrder))
            latest = owned;
    }
    return latest ? latest->m_window : nullptr;
}

bool OwnedWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous events come from the window system, such as minimising and restoring, and pass
    // through without effect.
    if (watched != m_window || event->spontaneous())
        return QObject::eventFilter(watched, event);
    const bool disablesOwner = m_owner && m_ownerWhileShown == Owner::DisabledWhileShown;
    if (event->type() == QEvent::Show) {
        if (m_owner) {
            if (QWindow* handle = m_window->windowHandle())
                handle->setTransientParent(m_owner->windowHandle());
            m_window->move(m_owner->frameGeometry().center() - m_window->rect().center());
        }
        if (disablesOwner) {
            m_owner->setEnabled(false);
            m_ownerDisabled = true;
            m_shownOrder = ++g_showCount;
        }
        if (m_shown)
            m_shown();
    } else if (event->type() == QEvent::Hide) {
        if (m_hidden)
            m_hidden();
        // Another shown window may still keep the owner disabled (About open when the countdown comes up).
        if (disablesOwner) {
            m_ownerDisabled = false;
            if (!windowDisabling(m_owner))
                m_owner->setEnabled(true);
        }
    }
    return QObject::eventFilter(watched, event);
}
