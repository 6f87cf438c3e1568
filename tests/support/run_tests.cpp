/*
 * Prepares GoogleTest and Qt, runs the selected tests and destroys all singletons after each.
 */
#include "support/run_tests.h"

#include "drive/driver.h"
#include "engine/singleton.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

class FreshRun : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { singletons::destroyAll(); }
};

} // namespace

int runTests(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);

    // Must come before the application object, which chooses its display platform when it is
    // constructed.
    useNoDisplay();
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
