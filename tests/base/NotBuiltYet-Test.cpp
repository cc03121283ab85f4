/*
 * Checks that vn::NotBuiltYet writes one prefixed line to standard error naming the operation and
 * its outcome, "nothing was done" by default, and stays silent when the same operation is reported
 * again.
 */
#include "base/NotBuiltYet.h"

#include <gtest/gtest.h>

TEST(NotBuiltYet, SaysOncePerOperationWhatCameOfTheCall)
{
    testing::internal::CaptureStderr();
    vn::NotBuiltYet("First test operation");
    vn::NotBuiltYet("Second test operation", "nothing was drawn");
    vn::NotBuiltYet("First test operation");
    vn::NotBuiltYet("Second test operation", "nothing was drawn");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "VNNumDataPrep: First test operation is not built yet; nothing was done.\n"
              "VNNumDataPrep: Second test operation is not built yet; nothing was drawn.\n");
}
