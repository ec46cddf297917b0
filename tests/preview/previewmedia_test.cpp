/*
 * Runs one contract test against both MediaGraph and FakeMedia through a typed suite, building
 * each as a PreviewMedia bound to a widget. FakeMedia knows only the short test video, with a
 * length of 20000 ms, so both kinds must give the same answers for it.
 */
#include "preview/mediagraph.h"
#include "support/fakemedia.h"
#include "support/testmedia.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kMediaTimeout = 20000;

// What the main window relies on, held against the media graph and against the fake that stands in for it.
template <typename Media> std::unique_ptr<PreviewMedia> makeMedia(QWidget* videoWindow);

template <> std::unique_ptr<PreviewMedia> makeMedia<MediaGraph>(QWidget* videoWindow)
{
    return MediaGraph::create(videoWindow);
}

// The window is unused; the fake's table maps each known path to its length in milliseconds.
template <> std::unique_ptr<PreviewMedia> makeMedia<FakeMedia>(QWidget*)
{
    return std::make_unique<FakeMedia>(QHash<QString, std::int32_t>{{shortTestVideo(), 20000}});
}

template <typename Media> class PreviewMediaTest : public ::testing::Test
{
protected:
    QWidget videoWindow;
    std::unique_ptr<PreviewMedia> tested = makeMedia<Media>(&videoWindow);
};

using MediaKinds = ::testing::Types<MediaGraph, FakeMedia>;
TYPED_TEST_SUITE(PreviewMediaTest, MediaKinds);

// renderFile() returns before the length is known, so duration() is still 0 and no durationChanged
// has been emitted. A seek made while loading shows at once in currentPosition() and is still in
// effect once loading ends.
TYPED_TEST(PreviewMediaTest, TellsTheLengthAfterRenderFileReturnsAndKeepsASeekAskedWhileLoading)
{
    PreviewMedia& media = *this->tested;
    media.activate();
    QSignalSpy durations(&media, &PreviewMedia::durationChanged);
    media.renderFile(shortTestVideo());
    EXPECT_EQ(media.duration(), 0);
    EXPECT_TRUE(durations.isEmpty());

    media.seek(5000);
    EXPECT_EQ(media.currentPosition(), 5000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.duration() == 20000; }, kMediaTimeout)) << media.duration();
    EXPECT_FALSE(durations.isEmpty());
    EXPECT_EQ(media.stopPosition(), 20000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return media.currentPosition() >= 5000; }, kMediaTimeout));
    EXPECT_LT(media.currentPosition(), 6000);

    QSignalSpy playing(&media, &PreviewMedia::playingChanged);
    media.play();
    media.stop();
    // play() and stop() each emit at once: first true, then false.
    ASSERT_EQ(playing.size(), 2);
    EXPECT_TRUE(playing[0][0].toBool());
    EXPECT_FALSE(playing[1][0].toBool());

    media.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return media.duration() == 0; }, kMediaTimeout));
}

} // namespace
