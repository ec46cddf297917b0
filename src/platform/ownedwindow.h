#pragma once

#include <QObject>
#include <Qt>
#include <functional>

class QWidget;

// Keeps a secondary window over the main window. Such a window is a top-level window without a parent
// widget, since disabling the main window (as most of them do while shown) would disable its child windows
// too. Each time it is shown it gets the main window as its transient parent and is centred on it; a window
// that disables its owner does so while it is shown, however it is closed. Only shows and hides the program
// asks for count, not those of minimising.
class OwnedWindow final : public QObject
{
    Q_OBJECT

public:
    // A fixed-size dialog frame with a title, a system menu and a close box.
    static constexpr Qt::WindowFlags kFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                              Qt::MSWindowsFixedSizeDialogHint;

    enum class Owner
    {
        StaysEnabled,
        DisabledWhileShown,
    };

    // Watches `window` for as long as it lives. `shown` runs after the owner is disabled, `hidden` before it
    // is enabled again. A window that gives hooks hides itself in its own destructor, since the base
    // destructors hide it too late for hooks that call into it.
    OwnedWindow(QWidget* window, QWidget* owner, Owner ownerWhileShown, std::function<void()> shown = {},
                std::function<void()> hidden = {});
    ~OwnedWindow() override;

    // The shown window that keeps `owner` disabled, the one shown last when there are several; nullptr when
    // none does.
    static QWidget* windowDisabling(const QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QWidget* m_owner;
    Owner m_ownerWhileShown;
    std::function<void()> m_shown;
    std::function<void()> m_hidden;
    bool m_ownerDisabled = false;
    quint64 m_shownOrder = 0;
};
