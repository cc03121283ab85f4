#pragma once

#include "ModelFixture.h"
#include "TestApplication.h"
#include "session/ModuleState.h"
#include "ui/CFrmMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// Made first thing in a timer callback that drives a modal dialog: on
// leaving the callback it closes the dialog that was active on entering,
// unless the callback closed it. A callback that stops at a failed ASSERT
// then fails its test instead of leaving the dialog waiting for a user.
class CloseModalOnExit {
  public:
    CloseModalOnExit() : m_dialog(QApplication::activeModalWidget()) {}
    ~CloseModalOnExit()
    {
        if (m_dialog != nullptr && m_dialog->isVisible())
            m_dialog->close();
    }
    CloseModalOnExit(const CloseModalOnExit&) = delete;
    CloseModalOnExit& operator=(const CloseModalOnExit&) = delete;

  private:
    QPointer<QWidget> m_dialog;
};

// An environment variable set for the life of the object and removed after,
// whichever way the test leaves the scope.
class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(const char* name, const char* value) : m_name(name)
    {
        setenv(name, value, 1);
    }
    ~ScopedEnvironmentVariable() { unsetenv(m_name); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    const char* m_name;
};

// A main window that has been shown (and so loaded) over a fresh model, with
// its page folder in a temporary folder of its own, and helpers that lay out
// outlines and reach the window's controls by name.
class FrmMainFixture : public ModelFixture {
  protected:
    FrmMainFixture()
    {
        TestApplication();
        page = std::filesystem::temp_directory_path() /
               ("vn-frmmain-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(page);
        CFrmMainStatics::m_strPagePath = page.string() + "/";
        window = std::make_unique<CFrmMain>(&hostRecord);
        window->show();
        QApplication::processEvents();
    }
    ~FrmMainFixture() override
    {
        window.reset();
        std::error_code ec;
        std::filesystem::remove_all(page, ec);
    }

    template <typename T> T* Find(const char* name) const
    {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // Closes the modal dialog that the next step opens, as Cancel does, and
    // puts its caption into `caption` (left empty when none opens).
    void CloseTheDialogThatOpens(QString& caption) const
    {
        QTimer::singleShot(0, [&caption, this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog != nullptr && dialog != window.get()) {
                caption = dialog->windowTitle();
                dialog->close();
            }
        });
    }
    QLineEdit* Box(const char* name) const { return Find<QLineEdit>(name); }
    QAction* Action(const char* name) const { return Find<QAction>(name); }
    void SelectTab(int index) const { Find<QTabWidget>("tbCtlVoronel")->setCurrentIndex(index); }
    // Types a text as the user would (the box's change handler runs).
    static void Type(QLineEdit* box, const QString& text) { box->setText(text); }

    // A closed or open outline over the given corners as region 0.
    void Outline(const std::vector<std::pair<double, double>>& corners, bool closed = true)
    {
        VORONEL_GEOMETRY& geometry = model().ResGeometry;
        RESERVOIR_REGION& region = model().ReservoirAreal.Regions[0];
        region.iNumNodes = 0;
        for (const auto& [x, y] : corners) {
            const int index = geometry.iNumNodes++;
            NODE& node = geometry.Area[index];
            node.iType = 2;
            node.id = index + 1;
            node.x = x;
            node.y = y;
            region.Nodes[region.iNumNodes++] = index;
        }
        region.id = geometry.iNumRadialRegions;
        model().ReservoirAreal.iNumRegions = 1;
        geometry.bDrawn = closed;
    }
    // Splits the 100 x 100 square outline at x = 50 into two regions: 0 left,
    // 1 right (nodes 4 and 5 on the bottom and top edges).
    void TwoRegionSquare()
    {
        Outline({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 100}, {0, 100}});
        RESERVOIR_AREAL_REGIONS& areal = model().ReservoirAreal;
        auto set = [&](int index, std::vector<int> nodes) {
            RESERVOIR_REGION& region = areal.Regions[index];
            region.id = index + model().ResGeometry.iNumRadialRegions;
            region.iNumNodes = static_cast<int>(nodes.size());
            for (std::size_t k = 0; k < nodes.size(); ++k)
                region.Nodes[k] = nodes[k];
        };
        set(0, {0, 1, 4, 5});
        set(1, {1, 2, 3, 4});
        areal.iNumRegions = 2;
        AREAL_CONFIG& lines = model().ResGeometry.ArealConfig;
        lines.Lines[0].pt1 = 1;
        lines.Lines[0].pt2 = 4;
        lines.iNoLines = 1;
    }
    // Horizontal planes: plane k at height -100 k (sub-layers 100 thick).
    void FlatLayers(int layers)
    {
        model().ResGeometry.iNumSubLayers = layers;
        for (int k = 0; k <= layers; ++k)
            model().IFPlanes[static_cast<std::size_t>(k)] = PLANE{0.0, 0.0, 1.0, -100.0 * k};
    }

    static VNResData& model() { return *CFrmMainStatics::VNData; }
    static CReservoirData& rt() { return *CFrmMainStatics::RTData; }
    static C2DCalculation& engine() { return *CFrmMainStatics::objC2DCalculation; }
    static REGIONAL_MATERIAL_PROPS& Material(int layer, int column)
    {
        return model().MaterialProperties.Regional(layer, column);
    }
    static WELLBORE_MATERIAL_PROPS& Wellbore(int layer)
    {
        return model().MaterialProperties.Well[static_cast<std::size_t>(layer)];
    }

    std::filesystem::path page;
    std::unique_ptr<CFrmMain> window;
};
