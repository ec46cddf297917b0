// A list file of any bytes named on the command line: its first line is the source, as one absolute path.
#include "app/sourceintake.h"
#include "fuzzsupport.h"
#include "platform/errors.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = writeFuzzFile(QStringLiteral("Fuzz.tmp"), fuzzBytes(data, size));
    QString source;
    try {
        source = commandLineSource({path});
    } catch (const BrindlecutError&) {
        FUZZ_CHECK(size == 0);
        return 0;
    }
    FUZZ_CHECK(!source.contains(QLatin1Char('\r')) && !source.contains(QLatin1Char('\n')));
    FUZZ_CHECK(source.isEmpty() || QDir::isAbsolutePath(source));
    isLoadableSource(source, {QStringLiteral(".mp4"), QStringLiteral(".avi")});
    return 0;
}
