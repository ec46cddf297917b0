#pragma once

#include "platform/shell.h"
#include "support/installedfake.h"

#include <QStringList>

// Records what the program asked the desktop to open. Installs itself for its lifetime.
class FakeShell final : public InstalledFake<Shell>
{
public:
    void open(const QString& pathOrUrl) override { opened.append(pathOrUrl); }

    QStringList opened;
};
