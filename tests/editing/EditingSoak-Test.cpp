// Random editing from several starting models: seeded strokes, node
// deletions and line deletions. After every operation that applied, the
// model's invariants hold; after every refused one, the model is exactly as
// it was. The figures are printed at the end.
//
// The default run is short enough for every test run under the sanitizers;
// VN_EDITING_SOAK_OPERATIONS=N runs N operations per starting model instead,
// e.g. VN_EDITING_SOAK_OPERATIONS=50000 build/test/tests/editing_tests
//          --gtest_filter='EditingSoak*'
#include "EditingFixture.h"

#include "ExamplePage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultOperations = 600;
constexpr unsigned kSeed = 20261213;

int OperationsPerModel()
{
    const char* text = std::getenv("VN_EDITING_SOAK_OPERATIONS");
    const int requested = text != nullptr ? std::atoi(text) : 0;
    return requested > 0 ? requested : kDefaultOperations;
}

// Exactly, so that a failing stroke can be replayed.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

struct Figures {
    long tried = 0;
    long applied = 0;
    long refused = 0;
    long violations = 0;
};

class EditingSoak : public EditingFixture {
  protected:
    // The whole model window: the outline's box with a margin.
    void FitView()
    {
        engine.objView.ZoomExtents();
        engine.objView.ReCalcScreenCoords();
        double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
        for (int i = 0; i < model.ResGeometry.iNumNodes; ++i) {
            const NODE& node = model.ResGeometry.Area[i];
            left = std::min(left, node.x);
            right = std::max(right, node.x);
            bottom = std::min(bottom, node.y);
            top = std::max(top, node.y);
        }
        const double margin = 0.1 * std::max(right - left, top - bottom);
        m_left = left - margin;
        m_right = right + margin;
        m_bottom = bottom - margin;
        m_top = top + margin;
        ShowWindow(m_left, m_right, m_bottom, m_top);
        engine.objView.ReCalcScreenCoords();
    }

    // A stroke end: an existing node's exact spot or anywhere in the window
    // around the model as it is now.
    VECTOR2D RandomPoint()
    {
        const int nodes = model.ResGeometry.iNumNodes;
        if (nodes > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < 0.35) {
            const NODE& node =
                model.ResGeometry.Area[std::uniform_int_distribution<int>(0, nodes - 1)(m_random)];
            return {node.x, node.y};
        }
        return {std::uniform_real_distribution<double>(m_left, m_right)(m_random),
                std::uniform_real_distribution<double>(m_bottom, m_top)(m_random)};
    }

    int RandomIndex(int count)
    {
        return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(m_random);
    }

    // Runs the operations on the current model and adds up what happened.
    void Soak(const std::string& start, int operations, Figures& figures)
    {
        m_random.seed(kSeed);
        FitView();
        ASSERT_EQ(Violations(), "") << start;
        for (int op = 0; op < operations; ++op) {
            // The view follows the model as it shrinks or grows.
            if (op % 50 == 0)
                FitView();
            const VNResData before = model;
            const std::string described = Describe();
            std::string what;
            bool applied = false;
            const double pick = std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
            if (pick < 0.8) {
                const VECTOR2D a = RandomPoint();
                const VECTOR2D b = RandomPoint();
                what = "stroke " + Number(a.x) + " " + Number(a.y) + " " + Number(b.x) + " " +
                       Number(b.y);
                applied = Stroke(a.x, a.y, b.x, b.y);
            } else if (pick < 0.9) {
                const int node = RandomIndex(model.ResGeometry.iNumNodes);
                what = "delete-node " + std::to_string(node);
                applied = editing.DeleteNode(node);
            } else {
                const int line = RandomIndex(model.ResGeometry.ArealConfig.iNoLines);
                const int region = RandomIndex(model.ReservoirAreal.iNumRegions);
                what = "delete-line " + std::to_string(line) + " " + std::to_string(region);
                applied = editing.DeleteRegion(line, region);
            }
            platform.messages.clear();
            ++figures.tried;
            ++(applied ? figures.applied : figures.refused);
            const std::string violations = applied ? Violations() : std::string();
            const bool unchanged = applied || model == before;
            if (violations.empty() && unchanged)
                continue;
            ++figures.violations;
            ADD_FAILURE() << start << ", operation " << op << " (" << what << ", "
                          << (applied ? "applied" : "refused") << "): "
                          << (unchanged ? violations : "a refused operation changed the model")
                          << "\nthe model before: " << described << "\nand after: " << Describe();
            return;
        }
    }

    std::mt19937 m_random;
    double m_left = 0.0;
    double m_right = 0.0;
    double m_bottom = 0.0;
    double m_top = 0.0;
};

TEST_F(EditingSoak, RandomEditsKeepTheModelSound)
{
    const int operations = OperationsPerModel();
    const auto readExamplePage = [] { ASSERT_TRUE(ReadExamplePage()); };
    const struct {
        const char* name;
        std::function<void()> build;
    } starts[] = {
        {"square", [&] { Square(); }},
        // Its lines carry control points: most edits there must be refused.
        {"example page", readExamplePage},
        {"example page without control points",
         [&] {
             readExamplePage();
             editing.DeleteCPPoints();
             AREAL_CONFIG& config = model.ResGeometry.ArealConfig;
             for (int l = 0; l < config.iNoLines; ++l)
                 config.Lines[l].iNumControlPoints = 0;
         }},
        {"20-node outline",
         [&] {
             // A star-like outline: radii alternate, angles step evenly.
             std::vector<VECTOR2D> points;
             for (int k = 0; k < 20; ++k) {
                 const double angle = 2.0 * 3.141592653589793 * k / 20.0;
                 const double radius = k % 2 == 0 ? 1000.0 : 650.0 + 15.0 * k;
                 points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
             }
             Outline(points);
         }},
    };
    Figures total;
    for (const auto& start : starts) {
        engine.InitialiseReservoir();
        start.build();
        Figures figures;
        Soak(start.name, operations, figures);
        std::printf("soak %-36s tried %ld, applied %ld, refused %ld, violations %ld; "
                    "%d regions, %d nodes, %d lines at the end\n",
                    start.name, figures.tried, figures.applied, figures.refused, figures.violations,
                    model.ReservoirAreal.iNumRegions, model.ResGeometry.iNumNodes,
                    model.ResGeometry.ArealConfig.iNoLines);
        total.tried += figures.tried;
        total.applied += figures.applied;
        total.refused += figures.refused;
        total.violations += figures.violations;
    }
    std::printf("soak %-36s tried %ld, applied %ld, refused %ld, violations %ld\n", "total",
                total.tried, total.applied, total.refused, total.violations);
    EXPECT_EQ(total.violations, 0);
    EXPECT_GT(total.applied, 0);
}

} // namespace
