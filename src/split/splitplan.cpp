#include "split/splitplan.h"

#include "platform/numbers.h"
#include "split/splitcheck.h"
#include "split/timecode.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kInvalidTime = -1.0;

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool folderExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// FormatGeneral's text without its exponent form, which the encoder refuses as a time ("5e-05"): the same
// 15 significant digits written out in full ("0.00005").
QString encoderSeconds(double seconds)
{
    const QString general = formatGeneral(seconds);
    if (!general.contains(QLatin1Char('e')))
        return general;
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(seconds))));
    QString text = QString::number(seconds, 'f', std::max(0, 14 - exponent));
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace

std::variant<SplitPlan, SplitRefusal> SplitPlan::make(const SplitInputs& inputs)
{
    if (!fileExists(inputs.sourcePath))
        return refusalFor(SplitCheck::SourceFile);

    const double start = TimeCodeToSeconds(inputs.startText);
    if (start == kInvalidTime || !(static_cast<double>(inputs.durationMs) / 1000.0 > start))
        return refusalFor(SplitCheck::StartTime);

    const double end = TimeCodeToSeconds(inputs.endText);
    if (end == kInvalidTime || !(end > 0))
        return refusalFor(SplitCheck::EndTime);

    const double rangeLength = end - start;
    if (!(rangeLength > 0))
        return refusalFor(SplitCheck::Range);

    std::int32_t pieceCount = 1;
    if (inputs.mode != SplitMode::OneClip) {
        const std::optional<std::int32_t> sections = parseInteger(inputs.sectionText);
        if (!sections)
            return refusalFor(SplitCheck::Sections);
        pieceCount = *sections;
    }

    if (!fileExists(inputs.profilePath))
        return refusalFor(SplitCheck::Profile);

    if (!folderExists(inputs.outputDir))
        return refusalFor(SplitCheck::OutputFolder);

    // The encoder gets both paths whole: a relative folder such as "-out" would read as one of its switches,
    // and a relative "a:b.mp4" as a protocol. A path in another platform's style cannot be resolved here.
    const bool native = inputs.pathStyle == nativePathStyle();
    SplitPlan plan;
    plan.m_sourcePath = native ? absolutePath(inputs.sourcePath) : inputs.sourcePath;
    plan.m_outputFolder =
        EnsureTrailingBackslash(native ? absolutePath(inputs.outputDir) : inputs.outputDir, inputs.pathStyle);
    plan.m_rangeStart = start;
    plan.m_rangeLength = rangeLength;
    plan.m_pieceCount = pieceCount;
    plan.m_pathStyle = inputs.pathStyle;
    return plan;
}

QString SplitPlan::outputPathFor(const QString& outputFolder, const QString& sourcePath, int n,
                                 const QString& outputExt, PathStyle style)
{
    return EnsureTrailingBackslash(outputFolder, style) + NameWithoutExtension(fileNamePart(sourcePath, style)) +
           QStringLiteral("_Clip") + QString::number(n) + outputExt;
}

double SplitPlan::PieceLength(SplitMode mode) const
{
    return mode == SplitMode::OneClip ? m_rangeLength : m_rangeLength / m_pieceCount;
}

double SplitPlan::PieceStart(int n, SplitMode mode) const
{
    return mode == SplitMode::OneClip ? m_rangeStart : (n - 1) * PieceLength(mode) + m_rangeStart;
}

QString SplitPlan::startText(int n, SplitMode mode) const
{
    // The same form as the length, so the starts of equal sections meet the ends of the ones before.
    return encoderSeconds(PieceStart(n, mode));
}

QString SplitPlan::lengthText(SplitMode mode) const
{
    return encoderSeconds(PieceLength(mode));
}

QString SplitPlan::outputPath(int n, const QString& outputExt) const
{
    return outputPathFor(m_outputFolder, m_sourcePath, n, outputExt, m_pathStyle);
}

QString SplitPlan::processingLabel(int n, SplitMode mode) const
{
    if (mode == SplitMode::OneClip)
        return QStringLiteral("Splitting: ") + fileNamePart(m_sourcePath, m_pathStyle);
    return QStringLiteral("Splitting: Section ") + QString::number(n);
}
