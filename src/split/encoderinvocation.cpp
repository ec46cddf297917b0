#include "split/encoderinvocation.h"

#include "split/filterswitches.h"
#include "split/windowscommandline.h"

QString EncoderCommand(const EncoderInvocation& invocation)
{
    const QString input = (invocation.storedOrientation ? QStringLiteral(" -noautorotate") : QString()) +
                          QStringLiteral(" -i \"") + invocation.sourcePath + QLatin1Char('"');
    QString command = QStringLiteral(" -y");
    if (!invocation.fastSeek)
        command += input;
    else if (invocation.seekText.isEmpty())
        command += QStringLiteral(" -ss ") + invocation.startText + input;
    else
        command += QStringLiteral(" -copyts -start_at_zero -noaccurate_seek -ss ") + invocation.seekText + input;
    return command + encoderOutputCommand(invocation);
}

QString encoderOutputCommand(const EncoderInvocation& invocation)
{
    QString command;
    if (!invocation.fastSeek || !invocation.seekText.isEmpty())
        command += QStringLiteral(" -ss ") + invocation.startText;
    command += QStringLiteral(" -t ") + invocation.lengthText;
    if (invocation.keepFrameTimes)
        command += QStringLiteral(" -fps_mode vfr");
    return command + invocation.switches + QStringLiteral(" \"") + invocation.outputPath + QLatin1Char('"');
}

QStringList encoderArguments(const EncoderInvocation& invocation)
{
    QStringList input{QStringLiteral("-i"), invocation.sourcePath};
    if (invocation.storedOrientation)
        input.prepend(QStringLiteral("-noautorotate"));

    // After the input the encoder decodes up to the start and cuts there; before it, it seeks in the source.
    // Both together: the seek lands on a keyframe before the start and the cut after the input is exact. The
    // source's clock is kept so that the cut's time means the same frame wherever the seek landed.
    QStringList arguments{QStringLiteral("-y")};
    if (!invocation.fastSeek)
        arguments << input;
    else if (invocation.seekText.isEmpty())
        arguments << QStringLiteral("-ss") << invocation.startText << input;
    else
        arguments << QStringLiteral("-copyts") << QStringLiteral("-start_at_zero") << QStringLiteral("-noaccurate_seek")
                  << QStringLiteral("-ss") << invocation.seekText << input;
    return arguments + encoderOutputArguments(invocation);
}

QStringList encoderOutputArguments(const EncoderInvocation& invocation)
{
    QStringList arguments;
    if (!invocation.fastSeek || !invocation.seekText.isEmpty())
        arguments << QStringLiteral("-ss") << invocation.startText;
    arguments << QStringLiteral("-t") << invocation.lengthText;
    if (invocation.keepFrameTimes)
        arguments << QStringLiteral("-fps_mode") << QStringLiteral("vfr");
    arguments << joinFilterSwitches(splitWindowsCommandLine(invocation.switches));
    arguments << invocation.outputPath;
    return arguments;
}
