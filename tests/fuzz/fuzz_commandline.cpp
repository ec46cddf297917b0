// The profile switches split into arguments: whatever the text, quoting each argument by the same rules
// and splitting again gives the same arguments.
#include "fuzzsupport.h"
#include "split/windowscommandline.h"

namespace {

// The argument as a Windows program's command line must write it to be read back whole.
QString quoted(const QString& argument)
{
    const bool plain = !argument.isEmpty() && !argument.contains(QLatin1Char(' ')) &&
                       !argument.contains(QLatin1Char('\t')) && !argument.contains(QLatin1Char('"'));
    if (plain)
        return argument;
    QString text = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            text += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            text += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        text += c;
    }
    return text + QString(backslashes * 2, QLatin1Char('\\')) + QLatin1Char('"');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList arguments = splitWindowsCommandLine(QString::fromUtf8(fuzzBytes(data, size)));
    QStringList quotedArguments;
    for (const QString& argument : arguments)
        quotedArguments.append(quoted(argument));
    FUZZ_CHECK(splitWindowsCommandLine(quotedArguments.join(QLatin1Char(' '))) == arguments);
    return 0;
}
