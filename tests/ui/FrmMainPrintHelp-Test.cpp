// Printing and help of the main window.
#include "FrmMainFixture.h"
#include "HostRegistry.h"
#include "ui/CFrmHelp.h"

#include <QPrinter>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstdlib>
#include <fstream>

namespace {
// Fixture that points the host registry variable at a file in the test's page folder, so help
// topics are looked up under VN_RESOURCES_DIR; the destructor writes the earlier value back.
class FrmMainPrintHelpTest : public FrmMainFixture {
  protected:
    FrmMainPrintHelpTest()
    {
        // A registry of this test's own that records the run-time folder
        // holding the help pages.
        const char* previous = std::getenv("VNNUMDATAPREP_REGISTRY");
        // getenv gives null when the variable is unset; an empty string is kept then, and the
        // destructor sets the variable to that empty string.
        savedRegistry = previous != nullptr ? previous : "";
        setenv("VNNUMDATAPREP_REGISTRY", (page / "registry.ini").c_str(), 1);
        // The registry settings are set before the run-time folder is recorded, so the folder is
        // recorded with this test's registry settings.
        CFrmMainStatics::SetVNRegData(
            {vnhost::kRegConf, vnhost::kRegName, vnhost::kRegIniFile, vnhost::kRegKeyLocation});
        vnhost::RecordRunTimeFolder(VN_RESOURCES_DIR);
    }
    ~FrmMainPrintHelpTest() override { setenv("VNNUMDATAPREP_REGISTRY", savedRegistry.c_str(), 1); }
    std::string savedRegistry;
};
} // namespace

// PrintTo must succeed and clear bPrinting when it returns. The file it writes must begin with the
// PDF signature and be larger than 1000 bytes.
TEST_F(FrmMainPrintHelpTest, PrintsThePlanToAPdfFile)
{
    // Two regions of a square, printed into the screenshots folder to be
    // looked at.
    TwoRegionSquare();
    // The view is fitted to the model and painted once before the printer is set up.
    engine().objView.ZoomExtents();
    engine().objView.DoPaint();
    std::filesystem::create_directories(VN_SCREENSHOT_DIR);
    const std::filesystem::path pdf = VN_SCREENSHOT_DIR "/printed-plan.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(window->PrintTo(printer));
    EXPECT_FALSE(engine().objView.bPrinting);
    std::ifstream in(pdf, std::ios::binary);
    // A four-byte buffer takes the first bytes of the file; a PDF file begins with "%PDF".
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    // The size floor rejects a file that holds little more than a header.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(FrmMainPrintHelpTest, EachTabHasItsHelpTopic)
{
    // Each pair is a tab and the help id it must select. Tabs 1 to 3 give 416 to 418. Tab 0 comes
    // last, so switching back to it is checked too and gives 415.
    const std::pair<int, int> tabs[] = {{1, 416}, {2, 417}, {3, 418}, {0, 415}};
    for (const auto& [tab, topic] : tabs) {
        SelectTab(tab);
        EXPECT_EQ(window->iCurrentHelpid(), topic) << tab;
        EXPECT_EQ(window->iLastSelectedTab(), tab);
        // The topic id must resolve to an existing regular file.
        const std::string path = window->HelpTopicPath(topic);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    }
}

TEST_F(FrmMainPrintHelpTest, TheHelpOfTheCurrentTabOpensBesideTheWindow)
{
    SelectTab(1);
    // What F1 runs (synthetic key events outlive the test's application).
    window->ShowTopicHelp();
    // The help window is found as a child of the main window.
    auto* help = window->findChild<CFrmHelp*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Tab 1's page, topic 416, is expected to contain "Well Configuration".
    EXPECT_TRUE(help->Browser()->toPlainText().contains("Well Configuration"));
    EXPECT_EQ(help->Browser()->source().toLocalFile().toStdString(), window->HelpTopicPath(416));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmMainPrintHelpTest, F1OpensTheHelpOfTheCurrentTabWhereverTheFocusIs)
{
    // tab -1: the tab of a freshly opened window; the model check opens the
    // geometry page.
    const struct {
        int tab;
        const char* focus;
        int topic;
    } cases[] = {
        {-1, "txtSnapGridSpacing", 415}, {0, "numLayerView", 415}, {1, "txtXCOORD", 416},
        {2, "numLAYERSPIN", 417},        {2, "txtPERMXEDIT", 417}, {3, "txtBatchName", 418},
        {4, "tbCtlVoronel", 415},        {1, "tbCtlVoronel", 416},
    };
    // The F1 key reaches the focused widget only in an active window; the wait fails the test if
    // the window never becomes active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const auto& c : cases) {
        // The previous case's help window is deleted, so findChild below finds only the one this
        // key press opens. Deleting null on the first pass does nothing.
        delete window->findChild<CFrmHelp*>();
        if (c.tab >= 0)
            SelectTab(c.tab);
        auto* focus = Find<QWidget>(c.focus);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        // The expected topic follows the tab, not the widget. For example, focus on tbCtlVoronel
        // gives 415 on tab 4 but 416 on tab 1.
        QTest::keyClick(focus, Qt::Key_F1);
        auto* help = window->findChild<CFrmHelp*>();
        ASSERT_NE(help, nullptr) << c.focus;
        EXPECT_EQ(help->Browser()->source().toLocalFile().toStdString(),
                  window->HelpTopicPath(c.topic))
            << c.tab << " " << c.focus;
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FrmMainPrintHelpTest, ShowHelpOpensTheWindowModallyAndReportsAMissingFile)
{
    // ShowHelp blocks in a modal loop. The zero-delay timer runs inside that loop, checks that the
    // dialog is modal and rejects it, so ShowHelp can return.
    QTimer::singleShot(0, window.get(), [this] {
        auto* help = window->findChild<CFrmHelp*>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isModal());
        help->reject();
    });
    window->ShowHelp((page / "nothing-here.html").string());
    // A missing page raises exactly one message, and the text names the file.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("nothing-here.html"), std::string::npos);
}

TEST_F(FrmMainPrintHelpTest, ShowHelpWithoutAUserNamesThePageAndReturns)
{
    const std::string cases[] = {window->HelpTopicPath(416), (page / "nothing-here.html").string()};
    // With VNNUMDATAPREP_NONINTERACTIVE set, ShowHelp only writes "Help: <path>" and a newline to
    // stderr. This holds for an existing page and for a missing one, and no message box is raised
    // for either.
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 1);
    bool opened = false;
    for (const std::string& path : cases) {
        // A help window that opened after all is closed again, so that the
        // test fails instead of waiting for a user.
        QTimer::singleShot(0, window.get(), [this, &opened] {
            if (auto* help = window->findChild<CFrmHelp*>()) {
                opened = true;
                help->reject();
            }
        });
        // Only what ShowHelp writes is captured.
        testing::internal::CaptureStderr();
        window->ShowHelp(path);
        const std::string written = testing::internal::GetCapturedStderr();
        // Processing events lets the queued timer run, so opened shows whether a help window
        // existed after the call.
        QApplication::processEvents();
        EXPECT_FALSE(opened) << path;
        EXPECT_EQ(written, "Help: " + path + "\n");
    }
    // The variable is removed so the tests that follow run interactively again.
    unsetenv("VNNUMDATAPREP_NONINTERACTIVE");
    EXPECT_EQ(window->findChild<CFrmHelp*>(), nullptr);
    EXPECT_TRUE(platform.messages.empty());
}
