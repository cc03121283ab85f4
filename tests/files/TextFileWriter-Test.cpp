// The text writer of the module's files.
#include "files/TextFileWriter.h"

#include <gtest/gtest.h>

// Fixed(1.0, 4) gives four decimals, Scientific writes a three-digit exponent, flags become 1 and
// 0, and each EndLine adds CR LF.
TEST(TextFileWriterTest, FieldsInTheFileFormsAndLinesEndedByCarriageReturnAndLineFeed)
{
    TextFileWriter out;
    out.Int(3).Space().Fixed(1.0, 4).EndLine();
    out.Line("(Nodes)");
    out.Int(-7).Space().Scientific(0.5, 2).Space().General(0.25).EndLine();
    out.Flag(true).Space().Flag(false).EndLine();
    EXPECT_EQ(out.Contents(), "3 1.0000\r\n(Nodes)\r\n-7 5.00e-001 0.25\r\n1 0\r\n");
}

// The last argument of each FixedLine is the decimal count for all its values.
TEST(TextFileWriterTest, WholeLinesOfOneToThreeValues)
{
    TextFileWriter out;
    out.IntLine(-12);
    out.FlagLine(true);
    out.FixedLine(0.5, 6);
    out.FixedLine(1.0, -2.0, 2);
    out.FixedLine(1.0, 2.0, 3.0, 1);
    EXPECT_EQ(out.Take(), "-12\r\n1\r\n0.500000\r\n1.00 -2.00\r\n1.0 2.0 3.0\r\n");
}
