/*
 * Picks what the desktop opens from a given text: a web address when it has a scheme of two or
 * more ASCII letters, otherwise a local file made absolute against the current folder. The
 * platform's instance is a function-local static created on first use.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

class DesktopShell final : public Shell
{
public:
    void open(const QString& pathOrUrl) override { QDesktopServices::openUrl(desktopUrlFor(pathOrUrl)); }
};

bool isWebScheme(const QString& scheme)
{
    // Letters only, so a scheme holding digits or "+" makes the text a local path.
    if (scheme.size() < 2)
        return false;
    for (QChar c : scheme) {
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

} // namespace

QUrl desktopUrlFor(const QString& pathOrUrl)
{
    // A one-letter scheme is a drive ("C:\Out"), so only longer ones make an address.
    const QUrl url(pathOrUrl);
    if (url.isValid() && isWebScheme(url.scheme()))
        return url;
    // Example: "clip.mp4" has no scheme and opens as a file in the current folder.
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}

Shell& Shell::platformInstance()
{
    static DesktopShell desktop;
    return desktop;
}
