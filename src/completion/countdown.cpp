/*
 * Holds the countdown window's mode and remaining seconds: the mode picks the exit or power-off
 * captions, and tick counts the seconds down one at a time.
 */
#include "completion/countdown.h"

#include <QCoreApplication>

QString Countdown::actionCaption() const
{
    return m_mode == CountdownMode::PowerOff ? QCoreApplication::translate("Countdown", "Turn off Now")
                                             : QCoreApplication::translate("Countdown", "Exit Now");
}

QString Countdown::messagePrefix() const
{
    return m_mode == CountdownMode::PowerOff
               ? QCoreApplication::translate("Countdown", "The computer will be turned off within")
               : QCoreApplication::translate("Countdown", "The program will exit within");
}

// Returns true only on the tick that takes the count from 1 to 0. At zero, further ticks change
// nothing and return false, so the action fires once per restart.
bool Countdown::tick()
{
    if (m_secondsLeft <= 0)
        return false;
    --m_secondsLeft;
    return m_secondsLeft == 0;
}

QString Countdown::message() const
{
    return QCoreApplication::translate("Countdown", "%1 %2 seconds.", "the message before the number, the seconds left")
        .arg(messagePrefix(), QString::number(m_secondsLeft));
}
