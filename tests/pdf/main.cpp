#include "berliner_zeit.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <poppler-global.h>

namespace {
// libharu's ToUnicode table makes poppler print a syntax warning per font; the
// text still reads back right, and the tests check what they need.
void still(const std::string&, void*) {}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // CTest hands each discovered test only the first entry of an
    // environment list, so the zone is set here.
    berlinerZeitWennKeineGesetzt();
    QApplication app(argc, argv);
    poppler::set_debug_error_function(still, nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
