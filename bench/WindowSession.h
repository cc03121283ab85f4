#pragma once

// What the benchmarks of the window share: a Qt application, the stand-in
// host's unit titles and record, a main window over the model, and a main
// that runs them off-screen without dialogs.
#include "DefaultHostData.h"
#include "engine/C2DCalculation.h"
#include "session/CopyStructures.h"
#include "session/ModuleState.h"
#include "ui/CFrmMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

class WindowSession {
  public:
    // The program's session, made on first use; `arrange` lays out the model
    // once the window exists.
    static WindowSession& Get(void (*arrange)(C2DCalculation&))
    {
        static WindowSession session(arrange);
        return session;
    }

    RESERVOIR_COPY1 record = vnhost::DefaultReservoirRecord();
    std::unique_ptr<QApplication> application;
    std::unique_ptr<CFrmMain> window;
    C2DCalculation* engine = nullptr;

  private:
    explicit WindowSession(void (*arrange)(C2DCalculation&))
    {
        static int argc = 1;
        static char name[] = "window_bench";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        TITLEDATA_Info titles;
        vnhost::FillDefaultTitles(titles);
        CopyStructures::UnitTitleCopy(&titles);
        window = std::make_unique<CFrmMain>(&record);
        engine = CFrmMainStatics::objC2DCalculation.get();
        arrange(*engine);
    }
};

inline int RunWindowBenchmarks(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VNNUMDATAPREP_NONINTERACTIVE", "1", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
