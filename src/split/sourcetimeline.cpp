/*
 * Answers questions about the source's ascending frame and keyframe times by binary search,
 * treating times within a microsecond as one instant so a typed time a hair off a frame still
 * lands on it.
 */
#include "split/sourcetimeline.h"

#include <algorithm>
#include <cmath>

namespace {

// Times closer than this are the same instant: a typed 12.28 is the frame at 12.28 whatever the rounding.
constexpr double kSameInstant = 1e-6;

} // namespace

std::int64_t SourceTimeline::durationMs() const
{
    // The nudge makes an end stored a hair below 12.28 s give 12280 ms, not 12279.
    return static_cast<std::int64_t>(std::floor(end * 1000.0 + kSameInstant));
}

bool SourceTimeline::variableFrameRate() const
{
    if (frameTimes.size() < 3)
        return false;
    std::vector<double> gaps;
    gaps.reserve(frameTimes.size() - 1);
    for (std::size_t i = 1; i < frameTimes.size(); ++i)
        gaps.push_back(frameTimes[i] - frameTimes[i - 1]);
    std::vector<double> sorted = gaps;
    // The median gap is the usual spacing; nth_element finds it on a copy without a full sort.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double usual = sorted[sorted.size() / 2];
    return std::any_of(gaps.begin(), gaps.end(), [usual](double gap) { return std::abs(gap - usual) > usual / 10; });
}

std::optional<double> SourceTimeline::shortestFrameGap() const
{
    if (frameTimes.size() < 2)
        return std::nullopt;
    double shortest = frameTimes[1] - frameTimes[0];
    for (std::size_t i = 2; i < frameTimes.size(); ++i)
        shortest = std::min(shortest, frameTimes[i] - frameTimes[i - 1]);
    return shortest;
}

std::optional<double> SourceTimeline::longestFrameGap() const
{
    if (frameTimes.empty())
        return std::nullopt;
    // Starts from the last frame's own length, so a single frame still has a gap.
    double longest = end - frameTimes.back();
    for (std::size_t i = 1; i < frameTimes.size(); ++i)
        longest = std::max(longest, frameTimes[i] - frameTimes[i - 1]);
    return longest;
}

std::size_t SourceTimeline::firstFrameFrom(double seconds) const
{
    // Searching from seconds − 1e-6 counts a frame a microsecond early as at seconds.
    return static_cast<std::size_t>(std::lower_bound(frameTimes.begin(), frameTimes.end(), seconds - kSameInstant) -
                                    frameTimes.begin());
}

double SourceTimeline::keyframeAtOrBefore(double seconds) const
{
    const auto after = std::upper_bound(keyframeTimes.begin(), keyframeTimes.end(), seconds + kSameInstant);
    // Searching past seconds + 1e-6 lets a keyframe at seconds itself count.
    return after == keyframeTimes.begin() ? 0 : *(after - 1);
}

double SourceTimeline::keyframeBefore(double seconds) const
{
    // This excludes a keyframe at seconds: with keyframes 0, 2, 4, seconds 4 gives 2 and seconds 2
    // gives 0.
    const auto at = std::lower_bound(keyframeTimes.begin(), keyframeTimes.end(), seconds - kSameInstant);
    return at == keyframeTimes.begin() ? 0 : *(at - 1);
}
