#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// The plain tests run without a window system: a QCoreApplication only, and the guard that keeps the
// program from ever asking for a real power-off.
int main(int argc, char** argv)
{
    setenv("BRINDLECUT_NO_POWER_OFF", "1", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
