#pragma once

#include "FileMutation.h"
#include "SettingsFileFixture.h"
#include "TestModels.h"

#include <string>
#include <vector>

// Templates written from the test models and read back into a fresh model.
class TemplateFileFixture : public SettingsFileFixture {
  protected:
    TemplateFileFixture() : SettingsFileFixture(true) {}

    TestModelContext Context() const { return {engine(), rt(), model()}; }
    // The model's planes through its three selected nodes, as the reader
    // computes them, so that a model read back can equal the one written.
    void PlanesFromSelectedNodes() const;
    // The composite test model with its planes from the selected nodes.
    void BuildCompositeTemplateModel() const;
    // The small test model with hand-set planes and no flip.
    void BuildSimpleTemplateModel() const;
    // The template text of the current model, then a fresh model to read it
    // into.
    std::string TextAndFreshModel();
};

// The text with `line` (with its CR LF) replacing every whole line `old`.
std::string ReplaceLine(const std::string& text, const std::string& old, const std::string& line);
