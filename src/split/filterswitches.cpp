/*
 * Merges repeated "-vf" and "-af" switches, and a "-s WxH" size, into one video chain and one
 * audio chain. A single pass copies every other switch into joined, collects the filters of each
 * chain and notes where the first switch of each kind stood in joined. Afterwards each chain is
 * inserted at its noted place.
 */
#include "split/filterswitches.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Fits within a box whose long side is `longSide` and short side `shortSide`, laid the way the picture lies.
QString fitWithin(int longSide, int shortSide)
{
    // For a 1280x720 box, a landscape source fits within 1280 by 720 and a portrait one within 720
    // by 1280. Decrease keeps the aspect ratio, and divisibility by 2 keeps both sides even.
    return QStringLiteral("scale=w='if(gte(iw,ih),%1,%2)':h='if(gte(iw,ih),%2,%1)'"
                          ":force_original_aspect_ratio=decrease:force_divisible_by=2")
        .arg(longSide)
        .arg(shortSide);
}

} // namespace

QStringList joinFilterSwitches(const QStringList& switches)
{
    // Each side runs from 1 to 99999 with no leading zero, so "-s 0x480" or "-s hd720" stays as an
    // ordinary switch.
    static const QRegularExpression box(QStringLiteral("^([1-9][0-9]{0,4})x([1-9][0-9]{0,4})$"));
    const QString videoSwitch = QStringLiteral("-vf");
    const QString audioSwitch = QStringLiteral("-af");

    QStringList joined;
    QStringList video;
    QStringList audio;
    QString size;
    qsizetype videoAt = -1;
    qsizetype audioAt = -1;
    for (qsizetype i = 0; i < switches.size(); ++i) {
        const QString& option = switches[i];
        // A "-vf", "-af" or "-s" given as the last switch has no value and is kept as it is.
        const bool hasValue = i + 1 < switches.size();
        if (hasValue && (option == videoSwitch || option == audioSwitch)) {
            const bool isVideo = option == videoSwitch;
            qsizetype& at = isVideo ? videoAt : audioAt;
            if (at < 0)
                at = joined.size();
            (isVideo ? video : audio).append(switches[++i]);
            continue;
        }
        const QRegularExpressionMatch match = hasValue ? box.match(switches[i + 1]) : QRegularExpressionMatch();
        if (option == QLatin1String("-s") && match.hasMatch()) {
            // The video chain stands where the first "-vf" or "-s" stood.
            if (videoAt < 0)
                videoAt = joined.size();
            const int width = match.captured(1).toInt();
            const int height = match.captured(2).toInt();
            // The scale is added after the loop, so it ends the video chain even when a "-vf"
            // comes after the "-s".
            size = fitWithin(std::max(width, height), std::min(width, height));
            ++i;
            continue;
        }
        joined.append(option);
    }
    if (!size.isEmpty())
        video.append(size);
    // The later chain goes in first, so the earlier one's place stays where it was.
    const auto insertChain = [&joined](qsizetype at, const QString& option, const QStringList& chain) {
        if (at < 0)
            return;
        // The chain goes in first and its switch in front of it at the same place, so "-vf yadif
        // -vf hqdn3d" becomes "-vf yadif,hqdn3d".
        joined.insert(at, chain.join(QLatin1Char(',')));
        joined.insert(at, option);
    };
    // From "-vf a -c x -af b", the audio chain goes in at 2 first and the video chain at 0 after
    // it, giving back the original order.
    if (videoAt > audioAt) {
        insertChain(videoAt, videoSwitch, video);
        insertChain(audioAt, audioSwitch, audio);
    } else {
        insertChain(audioAt, audioSwitch, audio);
        insertChain(videoAt, videoSwitch, video);
    }
    return joined;
}
