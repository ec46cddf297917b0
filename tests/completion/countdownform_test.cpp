/*
 * Tests the countdown window that follows a job. The tests call its timer slot directly, one call
 * per second, so they need no real waiting. They check the message, the state of the main window,
 * close requests and power requests on fakes, the return-to-idle callback, the three ways to
 * cancel, and the fixed layout under the skin. One fixture form is started repeatedly inside a
 * test, which also checks that a restart begins from a clean state.
 */
#include "app/skin.h"
#include "completion/countdownform.h"
#include "support/fakedialogs.h"
#include "support/fakepowercontrol.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the main window: counts its close requests and may refuse them.
class RecordingMainWindow final : public QWidget
{
public:
    int closeRequests = 0;
    bool refusesClose = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        // A refused close keeps the main window visible; the Exit test compares the window's
        // visibility with this flag.
        event->setAccepted(!refusesClose);
    }
};

class CountDownFormTest : public ::testing::Test
{
protected:
    CountDownFormTest()
    {
        // Shown first, so that visibility checks after a close request mean something.
        mainWindow.show();
        form.setReturnToIdle([this] { ++returnsToIdle; });
    }

    // The children are found by object name, so renaming one in the form makes these helpers
    // return null.
    QString message() const { return form.findChild<QLabel*>("labMessage")->text(); }
    QPushButton* button(const char* name) const { return form.findChild<QPushButton*>(name); }
    QTimer* timer() const { return form.findChild<QTimer*>("tmrCountdown"); }
    // Calls the slot directly. The QTimer's active state is checked on its own, because these
    // calls never go through the timer.
    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            form.tmrCountdownTimer();
    }
    void expectCounting(const char* prefix, int secondsLeft) const
    {
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isEnabled());
        EXPECT_FALSE(mainWindow.isEnabled());
        // E.g. prefix "The program will exit within" and 10 give "The program will exit within 10
        // seconds."
        EXPECT_EQ(message(), QStringLiteral("%1 %2 seconds.").arg(QString::fromUtf8(prefix)).arg(secondsLeft));
    }
    void expectIdleAndClosed() const
    {
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
        EXPECT_FALSE(timer()->isActive());
    }

    // The fakes are declared before context and form so that they exist first. The main window
    // comes before the form that takes it as parent, so the form is destroyed first.
    FakeDialogs dialogs;
    FakePowerControl power;
    AppContext context;
    RecordingMainWindow mainWindow;
    TCountDownForm form{context, &mainWindow};
    int returnsToIdle = 0;
};

TEST_F(CountDownFormTest, ExitClosesTheMainWindowWhenTheCountReachesZero)
{
    for (const bool refuses : {false, true}) {
        SCOPED_TRACE(refuses ? "main window refuses" : "main window closes");
        // Shown again on each pass, because an accepted close on the previous pass hid the window.
        mainWindow.show();
        mainWindow.refusesClose = refuses;
        mainWindow.closeRequests = 0;

        form.startCountdown(CountdownMode::Exit);
        EXPECT_EQ(button("btnDoNow")->text(), "Exit Now");
        expectCounting("The program will exit within", 10);
        EXPECT_TRUE(timer()->isActive());
        EXPECT_EQ(timer()->interval(), 1000);

        // Nine ticks take the count from 10 to 1. The close request comes only on the tick that
        // reaches 0.
        tick(9);
        expectCounting("The program will exit within", 1);
        EXPECT_EQ(mainWindow.closeRequests, 0);

        tick(1);
        EXPECT_EQ(message(), "The program will exit within 0 seconds.");
        EXPECT_FALSE(timer()->isActive());
        EXPECT_EQ(mainWindow.closeRequests, 1);
        EXPECT_EQ(mainWindow.isVisible(), refuses);
        // A refused close leaves the window waiting at zero for the user.
        if (refuses) {
            EXPECT_TRUE(form.isVisible());
        }
        EXPECT_EQ(power.requests, 0);
        EXPECT_EQ(returnsToIdle, 0);
        // Hidden so the second pass starts from a closed form.
        form.hide();
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(CountDownFormTest, FailedPowerOffAsksAgainAtZeroAndLeavesTheWindowForCancel)
{
    power.succeeds = false;
    form.startCountdown(CountdownMode::PowerOff);
    EXPECT_EQ(button("btnDoNow")->text(), "Turn off Now");
    expectCounting("The computer will be turned off within", 10);

    // Three ticks leave 7; the click does not change the count, and one more tick leaves 6.
    tick(3);
    QTest::mouseClick(button("btnDoNow"), Qt::LeftButton);
    EXPECT_EQ(power.requests, 1);
    // The action does not stop the count.
    EXPECT_TRUE(timer()->isActive());
    tick(1);
    expectCounting("The computer will be turned off within", 6);

    // Six more ticks reach 0, where the failed power-off is asked for a second time and the timer
    // stops.
    tick(6);
    EXPECT_EQ(power.requests, 2);
    EXPECT_FALSE(timer()->isActive());
    // The form stays up with the main window disabled until the user cancels.
    expectCounting("The computer will be turned off within", 0);
    EXPECT_EQ(mainWindow.closeRequests, 0);
    EXPECT_TRUE(dialogs.boxes.empty());

    QTest::mouseClick(button("btnCancel"), Qt::LeftButton);
    EXPECT_EQ(returnsToIdle, 1);
    expectIdleAndClosed();
}

TEST_F(CountDownFormTest, CancelCloseBoxAndEscapeReturnToIdleWithoutActing)
{
    const struct
    {
        const char* how;
        std::function<void(TCountDownForm&)> cancel;
    } ways[] = {
        {"Cancel",
         [](TCountDownForm& f) {
             f.findChild<QPushButton*>("btnCancel")->click();
         }},
        {"close box",
         [](TCountDownForm& f) {
             f.close();
         }},
        {"Escape",
         [](TCountDownForm& f) {
             QTest::keyClick(&f, Qt::Key_Escape);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // Reset on each pass, because every way uses the same form after the previous way
        // cancelled it.
        returnsToIdle = 0;
        form.startCountdown(CountdownMode::PowerOff);
        tick(4);
        way.cancel(form);

        EXPECT_EQ(returnsToIdle, 1);
        expectIdleAndClosed();
        EXPECT_EQ(power.requests, 0);
        EXPECT_EQ(mainWindow.closeRequests, 0);
    }
}

TEST_F(CountDownFormTest, ANextJobShowsTheWindowAgainFromTenInItsOwnMode)
{
    // Cancelled with 3 seconds left, so the restart must reset the count to 10 and change the
    // button text for the new mode.
    form.startCountdown(CountdownMode::PowerOff);
    tick(7);
    button("btnCancel")->click();

    form.startCountdown(CountdownMode::Exit);
    EXPECT_EQ(button("btnDoNow")->text(), "Exit Now");
    expectCounting("The program will exit within", 10);
    EXPECT_TRUE(timer()->isActive());
    tick(10);
    EXPECT_EQ(mainWindow.closeRequests, 1);
    EXPECT_EQ(power.requests, 0);
}

TEST_F(CountDownFormTest, WithoutAReturnToIdleCancelStillGivesTheMainWindowBack)
{
    // No return-to-idle callback is set on this form, so cancelling must work without one.
    TCountDownForm plain(context, &mainWindow);
    plain.startCountdown(CountdownMode::Exit);
    EXPECT_FALSE(mainWindow.isEnabled());
    plain.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_FALSE(plain.isVisible());
}

TEST_F(CountDownFormTest, LaysOutItsControlsOnItsOwnGreyUnderTheSkin)
{
    const struct
    {
        const char* name;
        QRect geometry;
    } placed[] = {
        {"Image1", {24, 16, 32, 32}},
        // Wider than the 265 pixels of the original layout: the power-off text needs 279 in DejaVu Sans 8 pt.
        {"labMessage", {77, 24, 289, 13}},
        {"btnDoNow", {176, 64, 75, 25}},
        {"btnCancel", {272, 64, 75, 25}},
    };
    for (const auto& control : placed) {
        const auto* widget = form.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    EXPECT_EQ(button("btnDoNow")->text(), "Now");
    EXPECT_EQ(button("btnDoNow")->nextInFocusChain(), button("btnCancel"));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form.size(), QSize(376, 106));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_FALSE(timer()->isActive());

    // The skin paints every dialog in its own gradient; this window keeps its plain grey.
    auto& application = *static_cast<QApplication*>(QCoreApplication::instance());
    const QFont font = QApplication::font();
    // The style sheet and font are restored after the grab so the skin does not carry over into
    // later tests in the same application.
    applySkin(application);
    const QImage picture = form.grab().toImage();
    application.setStyleSheet(QString());
    QApplication::setFont(font);
    // Two corners and a bottom-left point lie outside every control. Comparing colour names
    // compares #rrggbb values only.
    for (const QPoint at : {QPoint(4, 4), QPoint(4, 100), QPoint(370, 100)})
        EXPECT_EQ(picture.pixelColor(at).name(), QColor(237, 237, 237).name()) << at.x() << "," << at.y();
}

} // namespace
