#pragma once

#include <QByteArray>
#include <QString>

// A small tmpfs mounted on an empty folder for the object's lifetime, where the system lets the tests mount
// one (root on Linux). Unmounted when destroyed, even while a file in it is still open.
class ScratchMount final
{
public:
    ScratchMount(const QString& folder, int kilobytes);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return m_mounted; }
    // Remounts it read-only; false when that failed or nothing is mounted.
    bool makeReadOnly() const;

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Whether taking the write permission from a folder stops this process from creating files in it, tried on
// `probeFolder`, which is created for it. Root passes over permissions.
bool permissionsBindThisProcess(const QString& probeFolder);

// Read and search permissions only, or write permission back for the owner.
bool setFolderWritable(const QString& folder, bool writable);
