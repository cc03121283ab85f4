// The example page read into the window and accepted unchanged writes its
// settings file back as it was, apart from where things lay on the screen.
#include "FrmMainFixture.h"
#include "base/WholeFile.h"

#include <sstream>

namespace {
class ExamplePageFixedPointTest : public FrmMainFixture {
  protected:
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The settings file without its screen positions: the pixel columns of
    // each node line and the plan view's axis shifts, which follow the size
    // of the window the file was last written from.
    static std::vector<std::string> WithoutScreenPositions(const std::string& text)
    {
        std::vector<std::string> lines = Lines(text);
        const int nodes = std::stoi(lines.at(1));
        for (int i = 0; i < nodes; ++i) {
            std::istringstream fields(lines.at(3 + static_cast<std::size_t>(i)));
            std::vector<std::string> kept;
            int column = 0;
            for (std::string field; fields >> field; ++column)
                if (column != 3 && column != 4)
                    kept.push_back(field);
            std::string joined;
            for (const std::string& field : kept)
                joined += field + ' ';
            lines[3 + static_cast<std::size_t>(i)] = joined;
        }
        return lines;
    }
};
} // namespace

TEST_F(ExamplePageFixedPointTest, OkWithoutEditsWritesTheSettingsFileBack)
{
    const std::string source = VN_SOURCE_DIR "/examples/page/voronel.set";
    const std::optional<std::string> example = vn::ReadWholeFile(source);
    ASSERT_TRUE(example);
    std::filesystem::copy_file(source, page / "voronel.set");
    // A window opened on the page reads it.
    window = std::make_unique<CFrmMain>(&hostRecord);
    window->show();
    QApplication::processEvents();
    ASSERT_EQ(model().ReservoirAreal.iNumRegions, 4);
    for (int tab : {1, 2, 0})
        SelectTab(tab);

    Find<QPushButton>("btnOK")->click();
    const std::optional<std::string> written = vn::ReadWholeFile((page / "voronel.set").string());
    ASSERT_TRUE(written);
    EXPECT_EQ(WithoutScreenPositions(*written), WithoutScreenPositions(*example));
}
