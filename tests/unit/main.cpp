#include <QApplication>
#include <ctime>
#include <gtest/gtest.h>

// Some units need a running Qt application (fonts, resources, locale); the
// tests never show anything, so the offscreen platform serves.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Dates and clock changes are checked as a German user sees them, whatever
    // zone the machine is set to (CTest hands each discovered test only the
    // first entry of an environment list).
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
