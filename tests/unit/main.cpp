#include "berliner_zeit.h"

#include <QApplication>
#include <gtest/gtest.h>

// Some units need a running Qt application (fonts, resources, locale); the
// tests never show anything, so the offscreen platform serves.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // CTest hands each discovered test only the first entry of an
    // environment list, so the zone is set here.
    berlinerZeitWennKeineGesetzt();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
