#pragma once

#include <QString>

// The time code the job reads for a TIME argument: hours:minutes:seconds as the window's fields take it,
// minutes:seconds, or plain seconds, the seconds with a fraction or without. Each may use the point whatever the
// user's locale; a text that is none of them stays unreadable, so the job refuses it as the window does.
QString timeArgumentText(const QString& argument);
