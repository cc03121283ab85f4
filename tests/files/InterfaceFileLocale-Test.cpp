// The simulator input file does not follow the locale of the process: a
// program started with a German locale and a Qt application object (which
// takes the C locale from the environment) writes the same bytes.
#include "ExpectedInterfaceFiles.h"
#include "InterfaceFileFixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <locale>
#include <memory>
#include <sstream>

namespace {
// Decimal comma and '.' groups, as a German locale has them.
class CommaNumpunct : public std::numpunct<char> {
  protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The process in a comma-decimal locale for the lifetime of the object.
class CommaDecimalProcess {
  public:
    CommaDecimalProcess()
    {
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // Like every Qt application on Unix, this sets the C locale from the
        // environment.
        m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
        if (!CLocaleHasDecimalComma())
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    }
    ~CommaDecimalProcess()
    {
        std::locale::global(std::locale::classic());
        m_app.reset();
        std::setlocale(LC_ALL, "C");
        unsetenv("LC_ALL");
    }

    static bool CLocaleHasDecimalComma()
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        return std::string(text) == "1,5";
    }

  private:
    int m_argc = 1;
    char m_name[16] = "files_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};
} // namespace

using InterfaceFileLocaleTest = InterfaceFileFixture;

TEST_F(InterfaceFileLocaleTest, CommaDecimalLocaleWritesTheSameBytes)
{
    SplitSquareModel();
    const std::string classic = WriteAndRead();
    ASSERT_TRUE(SameFile(classic, expected::SplitSquareFile()));

    const CommaDecimalProcess german;
    // The C++ locale of the process now writes a decimal comma ...
    std::ostringstream stream;
    stream << 1234.5;
    EXPECT_EQ(stream.str(), "1.234,5");
    // ... and so does printf wherever the system has the German locale
    // (scripts/install-deps generates it).
    if (locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr)) {
        freelocale(german);
        EXPECT_TRUE(CommaDecimalProcess::CLocaleHasDecimalComma());
    } else {
        std::fprintf(stderr, "note: de_DE.UTF-8 is not available; only the C++ locale is "
                             "German in this run\n");
    }

    SplitSquareModel();
    EXPECT_TRUE(SameFile(WriteAndRead(3), expected::SplitSquareFile()));
}
