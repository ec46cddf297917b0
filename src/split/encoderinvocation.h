#pragma once

#include <QString>
#include <QStringList>

// One run of the encoder: the piece's source, start, length, the profile's switches and the output file.
struct EncoderInvocation
{
    QString sourcePath;
    QString startText;
    QString lengthText;
    QString switches; // each switch with its own leading blank; may be empty
    QString outputPath;
    // Seek in the source, so the encoder jumps near the piece instead of decoding everything before it.
    bool fastSeek = false;
    // Where a fast seek jumps: a keyframe at or before the start. The encoder then keeps the source's clock
    // (-copyts -start_at_zero), decodes from that keyframe and cuts exactly at the start. Without it the start
    // itself stands before "-i", and the encoder cuts wherever its seek lands.
    QString seekText{};
    // Keep each frame's own time (-fps_mode vfr) instead of filling an even frame rate.
    bool keepFrameTimes = false;
    // Leave the picture as it is stored (-noautorotate before "-i"): frames made again for a copied stream
    // must keep its size, as the stream's rotation tag still turns them.
    bool storedOrientation = false;
};

// The command line as text: ' -y -i "source" -ss start -t length' + switches + ' "output"', with ' -noautorotate'
// before "-i" for frames kept in their stored orientation. A fast seek puts
// ' -copyts -start_at_zero -noaccurate_seek -ss seek' before "-i", or without a seek point moves ' -ss start'
// there; ' -fps_mode vfr' follows the length when frame times are kept. Shown and compared, never parsed:
// the process gets EncoderArguments.
QString EncoderCommand(const EncoderInvocation& invocation);

// The same command line as an argument vector. The source and the output are one argument each whatever
// characters they hold; the switch text is split by the Windows command-line rules, and its filters joined
// (joinFilterSwitches).
QStringList encoderArguments(const EncoderInvocation& invocation);

// The part of the command line after the input: its cut, its switches and its output. Added to another
// invocation's command line, the same run writes a second output from the same decoding.
QString encoderOutputCommand(const EncoderInvocation& invocation);
QStringList encoderOutputArguments(const EncoderInvocation& invocation);
