// Writes one INI key as the program does, and is killed at the moment the new file would replace the old
// one: every way of renaming a file ends the process with SIGKILL instead.
//
// Usage: interruptedwriter FILE SECTION KEY VALUE
#include "platform/inifile.h"

#include <csignal>
#include <cstdio>

int rename(const char*, const char*) noexcept
{
    std::raise(SIGKILL);
    return -1;
}

int renameat(int, const char*, int, const char*) noexcept
{
    std::raise(SIGKILL);
    return -1;
}

int renameat2(int, const char*, int, const char*, unsigned int) noexcept
{
    std::raise(SIGKILL);
    return -1;
}

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    IniFile ini(QString::fromLocal8Bit(argv[1]));
    ini.writeString(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    return 0;
}
