/*
 * Records every message box call in boxes instead of showing it. ask runs the whileAsking hook,
 * then answers from the front of the answers queue, or No when the queue is empty.
 */
#include "support/fakedialogs.h"

#include <QApplication>

void FakeDialogs::inform(QWidget* owner, const QString& caption, const QString& text)
{
    boxes.push_back({Kind::Inform, owner, caption, text});
}

bool FakeDialogs::ask(QWidget* owner, const QString& caption, const QString& text)
{
    boxes.push_back({Kind::Ask, owner, caption, text});
    if (whileAsking)
        whileAsking();
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeDialogs::plain(QWidget* owner, const QString& text)
{
    // The forms without a caption record the application's display name as the caption.
    boxes.push_back({Kind::Plain, owner, QApplication::applicationDisplayName(), text});
}

void FakeDialogs::error(QWidget* owner, const QString& text)
{
    boxes.push_back({Kind::Error, owner, QApplication::applicationDisplayName(), text});
}

void FakeDialogs::error(QWidget* owner, const QString& caption, const QString& text)
{
    boxes.push_back({Kind::Error, owner, caption, text});
}
