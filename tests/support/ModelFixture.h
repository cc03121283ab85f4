#pragma once

#include "ScriptedPlatform.h"
#include "VNNumDataPrep.h"
#include "engine/C2DCalculation.h"
#include "files/CFileManager.h"
#include "session/ModuleState.h"

#include <gtest/gtest.h>

// A fresh process-wide model for each test: default unit titles, the
// stand-in host's reservoir record, scripted platform services, and the
// singletons created the way the first window construction creates them.
class ModelFixture : public ::testing::Test {
  public:
    // Drops every singleton and host value, as in a freshly loaded module.
    static void ResetModule();

  protected:
    ModelFixture();
    ~ModelFixture() override;

    RESERVOIR_COPY1 hostRecord{};
    ScriptedPlatform platform;
};
