/*
 * Builds the test models for template round trips, with planes a read-back can match, and edits
 * template text line by line.
 */
#include "TemplateFileFixture.h"

#include <gtest/gtest.h>

void TemplateFileFixture::PlanesFromSelectedNodes() const
{
    ASSERT_TRUE(engine().objLayers.CalculatePlanes(1));
}

void TemplateFileFixture::BuildCompositeTemplateModel() const
{
    BuildCompositeModel(Context(), "No-map-file");
    PlanesFromSelectedNodes();
}

void TemplateFileFixture::BuildSimpleTemplateModel() const
{
    BuildSimpleModel(Context());
    model().IFPlanes[0] = PLANE{0.5, 0.25, 1.0, -4000.0};
    model().IFPlanes[1] = PLANE{0.5, 0.25, 1.0, -4040.0};
    rt().iFlip = 0;
}

std::string TemplateFileFixture::TextAndFreshModel()
{
    // The text must be taken first, because FreshModel follows and the caller reads this text into
    // that fresh model.
    std::string text = files().TemplateText();
    FreshModel();
    return text;
}

std::string ReplaceLine(const std::string& text, const std::string& old, const std::string& line)
{
    std::vector<std::string> lines = SplitLines(text);
    bool found = false;
    for (std::string& each : lines) {
        // SplitLines keeps each line's CR LF, so the match includes it; every matching line is
        // replaced, not just the first.
        if (each == old + "\r\n") {
            each = line + "\r\n";
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no line '" << old << "'";
    return JoinLines(lines);
}
