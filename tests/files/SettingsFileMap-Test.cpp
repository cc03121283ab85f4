// The map backdrop kept in the settings file: found, looked for again, or
// dropped, and the mapping of the older layouts.
#include "SettingsFileFixture.h"
#include "SmallSettingsFile.h"

namespace {
using Options = SmallSettingsFile::Options;

// Builds small settings files whose map section names a map file, reads them, and registers
// decoded images with the test platform.
class SettingsFileMapTest : public SettingsFileFixture {
  protected:
    SmallSettingsFile FileWithMap(int layout, const std::string& mapFile)
    {
        SmallSettingsFile file(Options{.layout = layout});
        file.map[0] = mapFile;
        file.map[1] = "1"; // in use
        file.map[3] = "1"; // shown
        return file;
    }
    bool Read(const SmallSettingsFile& file)
    {
        WritePageFile("voronel.set", file.Text());
        return files().ReadVoronelIniFile();
    }
    void ProvideImage(const std::string& name, int width, int height)
    {
        // The file on disk only has to exist; the decoded bitmap of width times height pixels
        // comes from the platform's image table, keyed by full path.
        WritePageFile(name, "image bytes");
        platform.images[PagePath(name).string()] =
            MapBitmap{width, height, std::vector<uint32_t>(width * height, 0xFF000000u)};
    }
    // The map section of the settings file now on disk.
    std::vector<std::string> MapSectionOnDisk() const
    {
        const std::string text = ReadPageFile("voronel.set");
        std::vector<std::string> lines;
        std::size_t start = 0;
        // The text is split at each "\r\n"; a final piece without one is dropped.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        // After the version, 2 + 4 nodes + 2 geometry lines, 1 + 7 layer lines,
        // 9 well lines, 2 view lines and the top/bottom line.
        const std::size_t first = 1 + 2 + 4 + 2 + 1 + 7 + 9 + 2 + 1;
        // The six map lines start at index 29 when the defaults FileWithMap uses apply. Other node
        // or layer counts would shift the section.
        return std::vector<std::string>(lines.begin() + first, lines.begin() + first + 6);
    }
};
} // namespace

TEST_F(SettingsFileMapTest, MapThatExistsIsLoaded)
{
    ProvideImage("map.jpg", 200, 100);
    SmallSettingsFile file = FileWithMap(5, PagePath("map.jpg").string());
    file.map[4] = "1000.000000 2000.000000";
    file.map[5] = "2.500000 5.000000";
    ASSERT_TRUE(Read(file));
    EXPECT_TRUE(rt().bUsingMap);
    EXPECT_TRUE(rt().bShowMap);
    EXPECT_TRUE(rt().bMapPorted);
    EXPECT_TRUE(rt().bMapCoordsInit);
    EXPECT_TRUE(rt().bMapRedo);
    ASSERT_NE(rt().objMapBitmap, nullptr);
    EXPECT_EQ(rt().lMapWidth, 200);
    EXPECT_EQ(rt().lMapHeight, 100);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_WOriginY, 2000.0);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_ScaleY, 5.0);
    // The stored map was found, so no dialog was opened.
    EXPECT_TRUE(platform.openFileRequests.empty());
}

TEST_F(SettingsFileMapTest, MissingMapWithTheDialogCancelledLoadsWithoutMap)
{
    // No dialog answer is queued, so the dialog counts as cancelled. It opens in the stored file's
    // folder, with the stored file name filled in.
    const std::string stored = PagePath("maps/gone.jpg").string();
    const SmallSettingsFile file = FileWithMap(5, stored);
    ASSERT_TRUE(Read(file));
    ASSERT_EQ(platform.openFileRequests.size(), 1u);
    const vn::FileDialogRequest& dialog = platform.openFileRequests[0];
    EXPECT_EQ(dialog.title, "Missing Map file : " + stored);
    EXPECT_EQ(dialog.fileName, "gone.jpg");
    EXPECT_EQ(dialog.directory, PagePath("maps").string());
    EXPECT_EQ(dialog.filter,
              "JPEG File(*.jpg);;GIF File(*.gif);;Dib FIle(*.bmp);;TIFF File(*.tif)");
    EXPECT_FALSE(rt().bUsingMap);
    EXPECT_FALSE(rt().bShowMap);
    EXPECT_EQ(rt().objMapBitmap, nullptr);
    // Without the map, the model still reads as valid.
    EXPECT_TRUE(rt().bVoronelDataValid);
    // The settings file was written again, without the map.
    const std::vector<std::string> section = MapSectionOnDisk();
    EXPECT_EQ(section[0], "No-map-file");
    EXPECT_EQ(section[1], "0");
    EXPECT_EQ(section[3], "0");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SettingsFileMapTest, MapChosenInTheDialogReplacesTheStoredOne)
{
    // The queued answer is taken as the file chosen in the dialog; it replaces the stored name in
    // memory and on disk.
    ProvideImage("found.jpg", 64, 48);
    platform.openFileAnswers.push_back(PagePath("found.jpg").string());
    ASSERT_TRUE(Read(FileWithMap(5, "/nowhere/map.jpg")));
    EXPECT_EQ(rt().szMapFileName, PagePath("found.jpg").string());
    EXPECT_TRUE(rt().bUsingMap);
    EXPECT_EQ(rt().lMapWidth, 64);
    EXPECT_EQ(MapSectionOnDisk()[0], PagePath("found.jpg").string());
    EXPECT_EQ(MapSectionOnDisk()[1], "1");
}

TEST_F(SettingsFileMapTest, UndecodableImagesCountAsMissing)
{
    // The stored file exists but is no image: the dialog asks for it; the
    // file chosen there is no image either: the map is dropped.
    WritePageFile("broken.jpg", "not an image");
    WritePageFile("also-broken.jpg", "not an image");
    platform.openFileAnswers.push_back(PagePath("also-broken.jpg").string());
    ASSERT_TRUE(Read(FileWithMap(5, PagePath("broken.jpg").string())));
    EXPECT_EQ(platform.openFileRequests.size(), 1u);
    EXPECT_FALSE(rt().bUsingMap);
    EXPECT_EQ(rt().objMapBitmap, nullptr);
    // The rewritten section marks the map as not in use.
    EXPECT_EQ(MapSectionOnDisk()[1], "0");
}

TEST_F(SettingsFileMapTest, MapNotInUseIsNotLookedFor)
{
    // With the in-use flag at 0, the map is not looked for, the stored name is kept, and no
    // voronel.set.tmp is left in the folder.
    SmallSettingsFile file = FileWithMap(5, "/nowhere/map.jpg");
    file.map[1] = "0";
    ASSERT_TRUE(Read(file));
    EXPECT_TRUE(platform.openFileRequests.empty());
    EXPECT_EQ(rt().szMapFileName, "/nowhere/map.jpg");
    EXPECT_FALSE(PageFileExists("voronel.set.tmp"));
}

TEST_F(SettingsFileMapTest, OlderLayoutsDeriveTheMappingFromTheMapExtents)
{
    // In layout 4, the scale comes from the extents over the image size: X runs from 1000 to 3000
    // over 400 pixels, giving 5, and Y runs from 500 to 1500 over 200 pixels, also giving 5. The
    // origin is the minimum X and the maximum Y.
    ProvideImage("old.bmp", 400, 200);
    SmallSettingsFile file = FileWithMap(4, PagePath("old.bmp").string());
    file.map[4] = "1000.000000 3000.000000"; // map X extents
    file.misc[4] = "500.000000 1500.000000"; // map Y extents
    ASSERT_TRUE(Read(file));
    EXPECT_DOUBLE_EQ(rt().dMapMinX, 1000.0);
    EXPECT_DOUBLE_EQ(rt().dMapMaxY, 1500.0);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_WOriginX, 1000.0);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_WOriginY, 1500.0);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_ScaleX, 5.0);
    EXPECT_DOUBLE_EQ(engine().objView.BMP_ScaleY, 5.0);
}
