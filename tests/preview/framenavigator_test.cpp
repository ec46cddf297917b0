#include "preview/framenavigator.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// 25 frames a second for 2 s, a keyframe every 12 frames.
std::shared_ptr<const SourceTimeline> twoSecondsAt25()
{
    auto timeline = std::make_shared<SourceTimeline>();
    for (int i = 0; i < 50; ++i) {
        timeline->frameTimes.push_back(i / 25.0);
        if (i % 12 == 0)
            timeline->keyframeTimes.push_back(i / 25.0);
    }
    timeline->end = 2.0;
    timeline->hasVideo = true;
    return timeline;
}

TEST(FrameNavigatorTest, StepsFramesAndKeyframesFromTheFrameShown)
{
    const FrameNavigator frames(twoSecondsAt25(), 0);
    const struct
    {
        std::int64_t position;
        double shown;
        double previous;
        double next;
        double previousKey;
        double nextKey;
    } cases[] = {
        {0, 0.0, 0.0, 0.04, 0.0, 0.48},       {519, 0.48, 0.44, 0.52, 0.0, 0.96}, // frame 12 is shown until 0.52
        {520, 0.52, 0.48, 0.56, 0.48, 0.96},                                      // frame 13
        {480, 0.48, 0.44, 0.52, 0.0, 0.96},   // on a keyframe: the one before and the one after
        {1960, 1.96, 1.92, 1.96, 1.92, 1.92}, // the last frame, after the last keyframe
        {5000, 1.96, 1.92, 1.96, 1.92, 1.92},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_DOUBLE_EQ(frames.frameShownAt(c.position), c.shown);
        EXPECT_DOUBLE_EQ(frames.previousFrame(c.position), c.previous);
        EXPECT_DOUBLE_EQ(frames.nextFrame(c.position), c.next);
        EXPECT_DOUBLE_EQ(frames.previousKeyframe(c.position), c.previousKey);
        EXPECT_DOUBLE_EQ(frames.nextKeyframe(c.position), c.nextKey);
    }
    EXPECT_DOUBLE_EQ(frames.firstFrame(), 0.0);
    EXPECT_DOUBLE_EQ(frames.lastFrame(2000), 1.96);
}

TEST(FrameNavigatorTest, PositionsShowTheFrameAskedForAndCountFromTheMediaOffset)
{
    const FrameNavigator frames(twoSecondsAt25(), 0);
    // Thirteen steps from the start land on frame 13, at 520 ms, not a millisecond early.
    std::int64_t position = 0;
    for (int i = 0; i < 13; ++i)
        position = frames.positionOf(frames.nextFrame(position));
    EXPECT_EQ(position, 520);
    EXPECT_DOUBLE_EQ(frames.frameShownAt(position), 0.52);

    // NTSC frames fall between milliseconds: the first millisecond inside the frame shows it.
    auto ntsc = std::make_shared<SourceTimeline>();
    ntsc->frameTimes = {0.0, 1001 / 30000.0, 2002 / 30000.0};
    const FrameNavigator ntscFrames(ntsc, 0);
    EXPECT_EQ(ntscFrames.positionOf(1001 / 30000.0), 34);
    EXPECT_DOUBLE_EQ(ntscFrames.frameShownAt(34), 1001 / 30000.0);
    EXPECT_DOUBLE_EQ(ntscFrames.frameShownAt(33), 0.0);

    // Media that counts from the file's start, 10 s before the first frame.
    const FrameNavigator shifted(twoSecondsAt25(), 10000);
    EXPECT_EQ(shifted.positionOf(0.52), 10520);
    EXPECT_DOUBLE_EQ(shifted.frameShownAt(10520), 0.52);
}

TEST(FrameNavigatorTest, WithoutFramesEveryPositionIsItsOwnTime)
{
    const FrameNavigator none;
    EXPECT_FALSE(none.hasFrames());
    EXPECT_DOUBLE_EQ(none.frameShownAt(1234), 1.234);
    EXPECT_DOUBLE_EQ(none.nextFrame(1234), 1.234);
    EXPECT_DOUBLE_EQ(none.previousKeyframe(1234), 1.234);
    EXPECT_DOUBLE_EQ(none.firstFrame(), 0.0);
    EXPECT_DOUBLE_EQ(none.lastFrame(125700), 125.7);
}

} // namespace
