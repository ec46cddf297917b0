/*
 * Answers questions about standard error's console on Windows, using the C runtime and the console
 * API.
 */
#include "cli/console.h"

#include <io.h>
#include <stdio.h>
#include <windows.h>

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

int terminalColumns()
{
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info))
        return 0;
    // The window edges are inclusive, hence the added one.
    return info.srWindow.Right - info.srWindow.Left + 1;
}
