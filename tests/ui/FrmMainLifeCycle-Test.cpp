// OK, Cancel and the close box of the main window.
#include "FrmMainFixture.h"
#include "files/CFileManager.h"

#include <QTimer>

#include <functional>

namespace {
// Tests of how the window closes and what each way of closing writes or restores.
class FrmMainLifeCycleTest : public FrmMainFixture {
  protected:
    // Runs the window modally, doing `act` once its event loop runs; the
    // window is closed with Cancel if it is still open afterwards.
    int RunModal(std::function<void()> act)
    {
        window->hide();
        // The zero-delay timer fires inside the event loop that ShowDialog starts, so `act` runs
        // while the window is modal. Because the window is the timer's context, the call is
        // dropped if the window is destroyed first.
        QTimer::singleShot(0, window.get(), [this, act] {
            act();
            // Still visible means `act` did not close the window. Cancel is pressed so that
            // ShowDialog returns instead of leaving the test waiting.
            if (window->isVisible()) {
                stayedOpen = true;
                Find<QPushButton>("btnCancel")->click();
            }
        });
        // The result is 1 after OK and 2 after Cancel, as the tests below expect.
        return window->ShowDialog();
    }
    // An empty page folder means the window wrote no file.
    bool PageIsEmpty() const { return std::filesystem::is_empty(page); }

    // Set by RunModal's timer when the window survived `act`.
    bool stayedOpen = false;
};
} // namespace

// An outline that is not closed is not written. OK still marks the data initialised and copies
// values into the host record, so iModelType changes from 1 to 0.
TEST_F(FrmMainLifeCycleTest, OkWithAnOpenOutlineWritesNothingButMarksTheDataInitialised)
{
    hostRecord.fLayerThickness = 0.0;
    hostRecord.iModelType = 1;
    const int result = RunModal([this] {
        Outline({{0, 0}, {100, 0}, {100, 100}}, false);
        Find<QPushButton>("btnOK")->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(stayedOpen);
    // iFormClosing records how the window was left: 1 after OK, 2 after Cancel, as the Cancel test
    // shows.
    EXPECT_EQ(window->iFormClosing(), 1);
    EXPECT_TRUE(rt().bVoronelDataInit);
    EXPECT_FALSE(rt().bgDataToSave);
    EXPECT_TRUE(PageIsEmpty());
    EXPECT_EQ(hostRecord.iModelType, 0);
}

TEST_F(FrmMainLifeCycleTest, OkThatCannotWriteItsFilesKeepsTheWindowOpenAndMarksNothing)
{
    // A page folder that does not exist: no file can be written there.
    CFrmMainStatics::m_strPagePath = (page / "missing" / "").string();
    // The host value is kept at 0 so that it can be checked that OK, after failing to write,
    // copies nothing back.
    hostRecord.iFluidType = 0;
    const int result = RunModal([this] {
        Outline({{0, 0}, {100, 0}, {100, 100}}, true);
        // The window's fluid type is changed, and it must not reach the host record, because
        // saving failed.
        rt().iFluidType = 2;
        Find<QPushButton>("btnOK")->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, 2); // left with Cancel afterwards
    EXPECT_FALSE(rt().bVoronelDataInit);
    EXPECT_FALSE(rt().bgDataToSave);
    EXPECT_EQ(hostRecord.iFluidType, 0);
}

TEST_F(FrmMainLifeCycleTest, OkThatCannotWriteTheInputFileSaysOnceWhichFileAndWhy)
{
    // A folder where the simulator input file belongs.
    std::filesystem::create_directory(page / "data.set");
    // A directory at the path of the input file makes writing it fail, and the operating system
    // reports that it is a directory.
    const int result = RunModal([this] {
        Outline({{0, 0}, {100, 0}, {100, 100}}, true);
        Find<QPushButton>("btnOK")->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, 2);
    // Exactly one message: the failure is reported once and is not repeated for the second file.
    ASSERT_EQ(platform.messages.size(), 1u);
    const ScriptedPlatform::Message& message = platform.messages.front();
    // The message joins a fixed first line with the file's full path and the system's reason.
    EXPECT_EQ(message.text, "An error occurred while performing the task\n" +
                                (page / "data.set").string() + ": Is a directory");
    EXPECT_EQ(message.caption, "Error");
    EXPECT_EQ(message.icon, vn::MessageIcon::Error);
    EXPECT_EQ(message.buttons, vn::MessageButtons::OK);
    // Once the input file fails, the settings file is not written.
    EXPECT_FALSE(std::filesystem::exists(page / "voronel.set"));
}

TEST_F(FrmMainLifeCycleTest, OkWritesThePreviousValueOfABoxWhoseTextIsNoNumber)
{
    const int result = RunModal([this] {
        Outline({{0, 0}, {100, 0}, {100, 100}}, true);
        Material(0, 0).dXPerm = 150.0;
        SelectTab(2);
        // Text that is not a number; the material value must keep 150 rather than take anything
        // parsed from it.
        Type(Box("txtPERMXEDIT"), "abc");
        Find<QPushButton>("btnOK")->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(Material(0, 0).dXPerm, 150.0);
    // The settings file holds it too.
    Material(0, 0).dXPerm = -1.0;
    // The value is spoiled in memory first, so reading 150 back proves that the settings file
    // written on OK holds it.
    ASSERT_TRUE(CFrmMainStatics::objCFileManager->ReadVoronelIniFile());
    EXPECT_DOUBLE_EQ(Material(0, 0).dXPerm, 150.0);
}

// Runs both files against both ways of saving: four runs, each starting from an empty page folder
// and a new window.
TEST_F(FrmMainLifeCycleTest, EachWayOfSavingSaysOnceWhichFileItCouldNotWriteAndWhy)
{
    // A folder in the place of one of the two files; OK, or the close box
    // answered with Yes, writes both. Each file has its own message. A
    // folder in the place of the settings file cannot be read either: the
    // window says so once when it opens.
    const struct {
        const char* file;
        // Error messages expected while the window opens, before any save is tried.
        std::vector<std::string> onOpening;
        const char* message;
    } files[] = {
        {"data.set", {}, "An error occurred while performing the task"},
        {"voronel.set",
         {"An error occured while reading voronel.set file"},
         "An error occured while writing voronel.set file."},
    };
    for (const auto& [file, onOpening, text] : files) {
        for (const bool closeBox : {false, true}) {
            // Names the file and the way of saving in any failure, because both loops share the
            // same expectations.
            SCOPED_TRACE(std::string(file) + (closeBox ? " by the close box" : " by OK"));
            // An empty page folder and a window of its own each time, as a
            // host opens one.
            for (const auto& entry : std::filesystem::directory_iterator(page))
                std::filesystem::remove_all(entry.path());
            // A directory takes the file's place for this run only.
            std::filesystem::create_directory(page / file);
            // A new window is made after the folder is changed, because the settings file is read
            // again for each window.
            window = std::make_unique<CFrmMain>(&hostRecord);
            // The messages are cleared after the window is constructed, yet the read error is
            // expected, so that error comes while the window is shown by ShowDialog.
            platform.messages.clear();
            const int result = RunModal([this, closeBox] {
                Outline({{0, 0}, {100, 0}, {100, 100}}, true);
                if (closeBox) {
                    // Yes answers the save question that the close box asks.
                    platform.answers.push_back(vn::MessageAnswer::Yes);
                    window->close();
                } else {
                    Find<QPushButton>("btnOK")->click();
                }
            });
            // In both ways the save fails, the window stays open and RunModal's Cancel gives 2.
            EXPECT_EQ(result, 2);
            std::vector<std::string> expected = onOpening;
            expected.push_back(std::string(text) + "\n" + (page / file).string() +
                               ": Is a directory");
            std::vector<std::string> errors;
            // Only error messages are collected; the close box's save question has a question icon
            // and is left out.
            for (const ScriptedPlatform::Message& message : platform.messages)
                if (message.icon == vn::MessageIcon::Error)
                    errors.push_back(message.text);
            EXPECT_EQ(errors, expected);
        }
    }
}

TEST_F(FrmMainLifeCycleTest, OkClosesWhateverTheButtonSaysWhenNoBatchIsBeingSetUp)
{
    const int result = RunModal([this] {
        // A localised button text must not keep the window open.
        Find<QPushButton>("btnOK")->setText("Übernehmen");
        // Only the batch state, not the button's text, decides whether OK closes the window.
        Find<QPushButton>("btnOK")->click();
    });
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(stayedOpen);
}

TEST_F(FrmMainLifeCycleTest, OkKeepsTheWindowOpenWhileABatchIsBeingSetUp)
{
    const int result = RunModal([this] {
        // The batch flag is set inside the modal loop. It is cleared again before the timer
        // presses Cancel, so that Cancel can close the window.
        rt().bSettingUpBatch = true;
        Find<QPushButton>("btnOK")->click();
        // OK still does its saving work while a batch is being set up; only the closing is held
        // back.
        EXPECT_EQ(window->iFormClosing(), 1);
        EXPECT_TRUE(rt().bVoronelDataInit);
        rt().bSettingUpBatch = false;
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(result, 2);
}

TEST_F(FrmMainLifeCycleTest, CancelRestoresTheFluidTypeAndTheMultiphaseOption)
{
    CWtideGlobalData global{};
    // The test supplies the global data through which the multiphase option is seen.
    CFrmMainStatics::SetWtideGlobalData(&global);
    hostRecord.iFluidType = 0;
    // A window opened on an oil model without the multiphase method.
    window = std::make_unique<CFrmMain>(&hostRecord);
    // Shown outside RunModal, so that the tab and box changes happen before the modal run.
    window->show();
    QApplication::processEvents();
    SelectTab(2);
    // Choosing condensate sets fluid type 2, which is what enables the multiphase box.
    Find<QRadioButton>("rdCondensate")->click();
    auto* multiphase = Find<QCheckBox>("checkBox3");
    ASSERT_TRUE(multiphase->isEnabled());
    multiphase->click();
    ASSERT_EQ(rt().iFluidType, 2);
    ASSERT_EQ(global.bgMultiphasePseudo, 1);
    ASSERT_TRUE(rt().bgMultiphasePseudo);

    // Set by hand so that it can be checked that Cancel clears it.
    rt().bVoronelDataInit = true;
    const int result = RunModal([this] { Find<QPushButton>("btnCancel")->click(); });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(window->iFormClosing(), 2);
    EXPECT_EQ(rt().iFluidType, 0);
    // Cancel returns both the global multiphase flag and the window's own flag to off, and the
    // fluid type to the host's 0.
    EXPECT_EQ(global.bgMultiphasePseudo, 0);
    EXPECT_FALSE(rt().bgMultiphasePseudo);
    EXPECT_FALSE(rt().bVoronelDataInit);
    EXPECT_TRUE(PageIsEmpty());
}

TEST_F(FrmMainLifeCycleTest, CloseBoxAsksToSaveAndYesSaves)
{
    // Queued answer to the save question that close() asks.
    platform.answers.push_back(vn::MessageAnswer::Yes);
    Outline({{0, 0}, {100, 0}, {100, 100}}, false);
    rt().iFluidType = 1;
    // close() is called without ShowDialog; the question, the save and the hiding all happen
    // within this call.
    window->close();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Do you wish to save changes?");
    EXPECT_EQ(platform.messages[0].caption, "Save?");
    EXPECT_EQ(platform.messages[0].buttons, vn::MessageButtons::YesNo);
    EXPECT_EQ(platform.messages[0].icon, vn::MessageIcon::Question);
    EXPECT_TRUE(rt().bVoronelDataInit);
    // Yes saves the way OK does, so the host record takes fluid type 1.
    EXPECT_EQ(hostRecord.iFluidType, 1);
    // Even after saving, a window left by the close box reports Rejected.
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

TEST_F(FrmMainLifeCycleTest, CloseBoxWithNoClosesWithoutSaving)
{
    platform.answers.push_back(vn::MessageAnswer::No);
    hostRecord.iFluidType = 0;
    rt().iFluidType = 1;
    window->close();
    EXPECT_FALSE(window->isVisible());
    // No still asks the question once, but writes and marks nothing.
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(rt().bVoronelDataInit);
    EXPECT_EQ(hostRecord.iFluidType, 0);
}

TEST_F(FrmMainLifeCycleTest, CloseBoxWhoseSaveCannotWriteKeepsTheWindowOpen)
{
    // As in the OK failure test, a page folder that does not exist makes the save fail.
    CFrmMainStatics::m_strPagePath = (page / "missing" / "").string();
    platform.answers.push_back(vn::MessageAnswer::Yes);
    Outline({{0, 0}, {100, 0}, {100, 100}}, true);
    window->close();
    // A failed save stops the close, so the window is still visible.
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(rt().bVoronelDataInit);
}

TEST_F(FrmMainLifeCycleTest, LoadShowsTheRunCountAndLocksTheScales)
{
    // Values the window sets while loading: a batch count of 0, locked scales, a snap spacing of
    // 10, feet as the unit, an empty X box and the window's font.
    EXPECT_EQ(Box("txtBatchRuns")->text(), "Number of runs in batch : 0");
    EXPECT_TRUE(Find<QCheckBox>("ckbLockScales")->isChecked());
    EXPECT_TRUE(engine().objView.bLockXYScales);
    EXPECT_EQ(Box("txtSnapGridSpacing")->text(), "10");
    EXPECT_DOUBLE_EQ(engine().objView.dSnapGridSpacing, 10.0);
    EXPECT_EQ(Find<QLabel>("lblXYUnit")->text(), "ft");
    EXPECT_EQ(Find<QLabel>("lblXYUnitY")->text(), "ft");
    EXPECT_TRUE(Box("txtX")->text().isEmpty());
    EXPECT_EQ(window->font().family(), "Carlito");
    EXPECT_EQ(window->font().pointSize(), 11);
}

TEST_F(FrmMainLifeCycleTest, OkKeepsTheMultiphaseOptionTheUserChose)
{
    CWtideGlobalData global{};
    CFrmMainStatics::SetWtideGlobalData(&global);
    // Fluid type 2 is the condensate case, in which the multiphase box can be used.
    hostRecord.iFluidType = 2;
    window = std::make_unique<CFrmMain>(&hostRecord);
    window->show();
    QApplication::processEvents();
    SelectTab(2);
    // Turns the multiphase option on before OK, which is expected to keep it.
    Find<QCheckBox>("checkBox3")->click();
    const int result = RunModal([this] { Find<QPushButton>("btnOK")->click(); });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(global.bgMultiphasePseudo, 1);
    EXPECT_TRUE(rt().bgMultiphasePseudo);
    EXPECT_EQ(hostRecord.iFluidType, 2);
}
