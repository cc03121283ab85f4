// The main function of every test program: a fixed environment, so that the
// tests behave the same from ctest, from a shell and under CI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" {
// Read by the sanitizer runtimes at start-up (unused in builds without them).
const char* __asan_default_options()
{
    return "detect_leaks=1";
}
const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}
// Allocations that system libraries make once per process and keep.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libQt6\nleak:libdbus\nleak:libglib\nleak:libgobject\n";
}
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VNNUMDATAPREP_CULTURE", "en-US", 0);
    unsetenv("VNNUMDATAPREP_NONINTERACTIVE");
    // A registry file of the test's own that nothing has written.
    const std::string registry =
        "/tmp/vn-test-registry-" + std::to_string(getpid()) + "-unused.ini";
    setenv("VNNUMDATAPREP_REGISTRY", registry.c_str(), 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
