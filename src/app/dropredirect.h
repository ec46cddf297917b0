#pragma once

#include <QObject>

class QWidget;

// Hands every drag of files that reaches a control of `window` to the window itself, so a file dropped on a
// text field or on the picture is taken like one dropped anywhere else, and no text field types its URL.
// Other drags, plain text among them, stay with the control. Controls added later are watched as well. A
// disabled window takes no files.
class DropRedirect final : public QObject
{
    Q_OBJECT

public:
    // Lives as long as `window`.
    explicit DropRedirect(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* control);
    // Sends the drag event to the window at the same place and reports the window's answer to the control.
    void forward(QWidget* control, QEvent* event);

    QWidget* m_window;
};
