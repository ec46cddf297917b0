// brindlecut-join: writes one lossless piece as the job writes it in its own process, from the command line the
// job shows for it. Its output speaks the encoder's language ("time=" for the progress).
//
//   brindlecut-join -i SOURCE -from S -to E [-copy-from A -copy-to B] [-head FILE] [-tail FILE]
//                   [-vn] [-an] [-sn] [-dn] OUTPUT

#include "join/piecejoin.h"

#include <QCoreApplication>
#include <QStringList>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// Set by the signal handler and read by the joiner's loop and by libavformat's interrupt callback;
// atomic so that the handler's store is seen.
std::atomic<bool> g_stop{false};

// C linkage for std::signal. The handler only stores the flag.
extern "C" void stopWriting(int)
{
    g_stop.store(true);
}

// arguments[0] is the program name. The flags -vn, -an, -sn and -dn take no value; every other
// word is a name followed by its value, except the very last argument, which is taken as the
// output path.
std::optional<JoinRequest> parse(const QStringList& arguments)
{
    JoinRequest request;
    bool copyFrom = false;
    bool copyTo = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& name = arguments[i];
        if (name == QLatin1String("-vn") || name == QLatin1String("-an") || name == QLatin1String("-sn") ||
            name == QLatin1String("-dn")) {
            // Chosen by the second character: "-sn" clears subtitles; "-dn" clears data.
            bool& keep = name[1] == QLatin1Char('v')   ? request.video
                         : name[1] == QLatin1Char('a') ? request.audio
                         : name[1] == QLatin1Char('s') ? request.subtitles
                                                       : request.data;
            keep = false;
            continue;
        }
        // The last word is the output even when it looks like a name, so a trailing "-i" becomes
        // the output path.
        if (i + 1 == arguments.size()) {
            request.outputPath = name;
            break;
        }
        const QString& value = arguments[++i];
        // An unknown name or an unreadable number refuses the whole command line.
        bool number = true;
        if (name == QLatin1String("-i"))
            request.sourcePath = value;
        else if (name == QLatin1String("-head"))
            request.headPath = value;
        else if (name == QLatin1String("-tail"))
            request.tailPath = value;
        else if (name == QLatin1String("-from"))
            request.start = value.toDouble(&number);
        else if (name == QLatin1String("-to"))
            request.end = value.toDouble(&number);
        else if (name == QLatin1String("-copy-from"))
            request.copyFrom = value.toDouble(&number), copyFrom = true;
        else if (name == QLatin1String("-copy-to"))
            request.copyTo = value.toDouble(&number), copyTo = true;
        else
            return std::nullopt;
        if (!number)
            return std::nullopt;
    }
    // The end must be greater than the start; a NaN also fails, because the test is the negated
    // comparison.
    if (request.sourcePath.isEmpty() || request.outputPath.isEmpty() || !(request.end > request.start))
        return std::nullopt;
    // Without -copy-from and -copy-to, the copied picture range is the whole range from -from to
    // -to.
    if (!copyFrom)
        request.copyFrom = request.start;
    if (!copyTo)
        request.copyTo = request.end;
    return request;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const std::optional<JoinRequest> request = parse(QCoreApplication::arguments());
    if (!request) {
        std::fputs("Usage: brindlecut-join -i SOURCE -from S -to E [-copy-from A -copy-to B] [-head FILE] "
                   "[-tail FILE] [-vn] [-an] [-sn] [-dn] OUTPUT\n",
                   stderr);
        // 2 marks a command line that could not be read; nothing was written.
        return 2;
    }
    std::signal(SIGTERM, stopWriting);
    std::signal(SIGINT, stopWriting);
    const JoinResult result = PieceJoiner().join(
        *request,
        [](double seconds) {
            // One progress line per report, in seconds from the piece's start ("time=12.345 "),
            // flushed so that a reading process sees it at once.
            std::printf("time=%.3f \n", seconds);
            std::fflush(stdout);
        },
        &g_stop);
    // Streams the output container could not take are listed before any error.
    for (const QString& stream : result.leftOut)
        std::printf("Left out: stream %s\n", stream.toUtf8().constData());
    if (!result.error.isEmpty()) {
        // The error text goes to standard output, like the progress lines.
        std::fprintf(stdout, "%s\n", result.error.toUtf8().constData());
        return 1;
    }
    // A stop by a signal gives 255 even when the join ended without an error text; an error text
    // gives 1 first.
    return g_stop.load() ? 255 : 0;
}
