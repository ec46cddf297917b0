/*
 * Mounts a size-capped tmpfs on Linux and detaches it on destruction; on other systems nothing is
 * mounted, so mounted() and makeReadOnly() report false. The permission helpers let tests find out
 * whether taking a folder's write bit really stops this process, which it does not for root.
 */
#include "support/scratchmount.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

ScratchMount::ScratchMount(const QString& folder, int kilobytes) : m_folder(QFile::encodeName(folder))
{
#ifdef Q_OS_LINUX
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    // A failed mount, for example without root, only leaves m_mounted false.
    m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
#else
    Q_UNUSED(kilobytes);
#endif
}

ScratchMount::~ScratchMount()
{
#ifdef Q_OS_LINUX
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
#endif
}

bool ScratchMount::makeReadOnly() const
{
#ifdef Q_OS_LINUX
    return m_mounted &&
           ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
#else
    return false;
#endif
}

bool permissionsBindThisProcess(const QString& probeFolder)
{
    if (!QDir().mkpath(probeFolder) || !setFolderWritable(probeFolder, false))
        return false;
    QFile probe(probeFolder + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    probe.close();
    if (created)
        probe.remove();
    // Write permission is restored whether or not the probe got in, so later steps can write to
    // and remove the folder.
    setFolderWritable(probeFolder, true);
    return !created;
}

bool setFolderWritable(const QString& folder, bool writable)
{
    // Read and search for everyone; write is added for the owner alone, so group and others never
    // get it.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadUser | QFile::ExeUser |
                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    if (writable)
        permissions |= QFile::WriteOwner | QFile::WriteUser;
    return QFile::setPermissions(folder, permissions);
}
