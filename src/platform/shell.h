#pragma once

#include "platform/service.h"

#include <QString>
#include <QUrl>

// Opens a file, folder or web address the way the desktop does. The result is not examined.
class Shell : public InstallableService<Shell>
{
public:
    virtual ~Shell() = default;
    virtual void open(const QString& pathOrUrl) = 0;

    // The desktop's own.
    static Shell& platformInstance();
};

// What the desktop shell is asked to open: a text with a scheme of two or more letters (http, mailto, file)
// as that address, anything else as a local path.
QUrl desktopUrlFor(const QString& pathOrUrl);
