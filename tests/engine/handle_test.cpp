/*
 * Checks that eng::fail throws an EngineError after throwOnFail is called.
 */
#include <gtest/gtest.h>

#include "engine/core.h"

TEST(EngineErrors, FailThrowsWhenTestsAskForIt) {
    eng::throwOnFail();
    EXPECT_THROW(eng::fail("missing resource: Objects/none"), eng::EngineError);
}
