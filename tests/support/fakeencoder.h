#pragma once

#include <QByteArray>
#include <QStringList>

class TempProgramDir;

// The encoder of a temporary program folder, as a shell script named wmaspi.dll. Each run keeps its
// arguments in argsN.txt and its pid in pidN (N counting the runs), then runs the script's body with
// $run = N and $output = its last argument.
class FakeEncoder final
{
public:
    explicit FakeEncoder(const TempProgramDir& program) : m_program(program) {}

    void write(const QByteArray& body) const;
    int runs() const;
    QStringList arguments(int run) const;
    qint64 pid(int run) const;

private:
    const TempProgramDir& m_program;
};

// A body that writes a real video of the length after "-t" to $output with ffmpeg (H.264 in MP4, with sound),
// for jobs that look at the pieces they write.
inline const QByteArray kWriteRealPiece =
    "length=1; previous=; for argument in \"$@\"; do [ \"$previous\" = -t ] && length=$argument; "
    "previous=$argument; done\n"
    "ffmpeg -v error -y -f lavfi -i \"testsrc2=duration=$length:size=64x48:rate=25\" "
    "-f lavfi -i \"sine=duration=$length:sample_rate=8000\" -c:v libx264 -preset ultrafast -c:a aac -f mp4 "
    "\"$output\"\n";

// True while a process with this id exists.
bool processAlive(qint64 pid);
