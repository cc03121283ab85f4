// The well branch of the model check: one entry per test, each with its
// explanation and the place a double click leads to.
#include "base/MessageTable.h"
#include "model/records/CheckNode.h"
#include "physics/CWell.h"
#include "physics/OpenIntervals.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {
// Every explanation in a tool tip ends with two line breaks.
constexpr const char* kParagraph = "\r\n\r\n";
// The steepest deviation from the vertical the simulator accepts, in degrees.
constexpr int kMaxDeviation = 87;

// Runs the well tests and builds one check entry per test under the node it is given. It holds
// references to the engine, its well configuration and its message table, so it must not outlive
// the CWell it was built from.
class WellCheck {
  public:
    explicit WellCheck(CWell& well)
        : m_engine(well), m_well(well.VNData->WellConfig), m_messages(well.RTData->resManager)
    {
    }

    // Each test adds its child node before it runs, so a failed test still shows. Later tests run
    // even after one fails, and the result is true only when none failed. The depth test is added
    // only for a horizontal well (iOrientation == 1).
    bool Run(CheckNode& wellNode)
    {
        const bool horizontal = m_well.iOrientation == 1;
        bool passed = true;
        // The position comes first: for a vertical well it refreshes the exit
        // point and the penetrated length that the later tests use.
        CheckNode& position = wellNode.AddChild(Text("ST_WELL_POS"));
        if (!(horizontal ? HorizontalPosition(position) : VerticalPosition(position)))
            passed = false;
        if (!Radius(wellNode.AddChild(Text("ST_WELL_RADIUS"))))
            passed = false;
        if (horizontal && !Depth(wellNode.AddChild(Text("ST_WELL_DEPTH"))))
            passed = false;
        if (!Azimuth(wellNode.AddChild(Text("ST_AZIMUTH"))))
            passed = false;
        CheckNode& deviation = wellNode.AddChild(Text("ST_DEVIATION"));
        if (!(horizontal ? HorizontalDeviation(deviation) : VerticalDeviation(deviation)))
            passed = false;
        if (!Perforations(wellNode.AddChild(Text("ST_PERFORATIONS"))))
            passed = false;
        return passed;
    }

  private:
    std::string Text(const char* key) const { return m_messages.Text(key); }
    // Puts the decimal number into the message's placeholder. Callers pass layer + 1 or i + 1, so
    // sub-layer 0 is shown as 1.
    std::string Text(const char* key, int number) const
    {
        return vn::FormatText(m_messages.Text(key), {std::to_string(number)});
    }

    bool Pass(CheckNode& node, std::string text) const
    {
        node.image = CheckImage::Passed;
        node.toolTip = std::move(text);
        return true;
    }

    // The tool tip gets the explanation, two line breaks, and then the hint that opens the well
    // configuration. The target is where a double click on the node leads.
    bool Fail(CheckNode& node, const std::string& text, CheckTarget target) const
    {
        node.image = CheckImage::Failed;
        node.toolTip = text + kParagraph + Text("ST_OPEN_WELLCONFIG");
        node.target = target;
        return false;
    }

    // The well region is refreshed first. The heel must then lie inside a reservoir region; the
    // region number found is not used here.
    bool HorizontalPosition(CheckNode& node)
    {
        m_engine.UpdateWellRegion();
        int region = -1;
        if (!m_engine.objHitTests.bCheckIfInReservoir(m_well.dXPosition, m_well.dYPosition, 2,
                                                      region))
            return Fail(node, Text("ST_VORONEL_WELLPOS_ERR"), CheckTarget::WellEntryPoint);
        return Pass(node, Text("ST_VORONEL_WELLPOS_OK"));
    }

    bool VerticalPosition(CheckNode& node)
    {
        const std::optional<CRealPoint> exit = m_engine.VertWellExitPoint();
        double exitX = 0.0;
        double exitY = 0.0;
        // Called only for what it stores, the exit point and the penetration length. Whether the
        // slant itself passes is judged later by VerticalDeviation.
        m_engine.bCheckVertWellSlant(exitX, exitY);
        m_engine.UpdateWellRegion();
        const double x = m_well.dXPosition;
        const double y = m_well.dYPosition;
        int region = -1;
        if (!m_engine.objHitTests.bCheckIfInReservoir(x, y, 2, region))
            return Fail(node, Text("ST_VORONEL_WELLPOS_ERR1"), CheckTarget::WellEntryPoint);

        int layer = -1;
        // The layer found here picks the damage radius that bCheckDamageRadius uses. With a
        // negative layer it falls back to twelve bore radii, and the message then names no layer.
        m_engine.VNData->GetMaxDamageRadius(layer);
        std::string problem;
        CheckTarget target = CheckTarget::None;
        if (!m_engine.bCheckDamageRadius(x, y, layer)) {
            problem = layer < 0 ? Text("ST_VORONEL_WELLPOS_ERR2A")
                                : Text("ST_VORONEL_WELLPOS_ERR2B", layer + 1);
            target = CheckTarget::WellEntryPoint;
        }
        // An undeviated well leaves where it enters: that point was tested
        // above and is reported as the entry point.
        const bool exitElsewhere = exit && (exit->x != x || exit->y != y);
        // If both the entry and the exit fail, the exit message replaces the entry one and the
        // target becomes the exit point, so only one problem is reported.
        if (exitElsewhere && !m_engine.bCheckDamageRadius(exit->x, exit->y, layer)) {
            problem = layer < 0 ? Text("ST_VORONEL_WELLPOS_ERR3A")
                                : Text("ST_VORONEL_WELLPOS_ERR3B", layer + 1);
            target = CheckTarget::WellExitPoint;
        }
        if (!problem.empty())
            return Fail(node, problem, target);
        return Pass(node, Text("ST_VORONEL_WELLPOS_OK"));
    }

    bool Radius(CheckNode& node)
    {
        // Written as a negated comparison so that a NaN radius fails as well as zero or a negative
        // radius.
        if (!(m_well.dWellBoreRadius > 0.0))
            return Fail(node, Text("ST_VORONEL_WELLRAD_ERR"), CheckTarget::WellTab);
        return Pass(node, Text("ST_VORONEL_WELLRAD_OK"));
    }

    // The axis layer is -1 above the top plane, or when the depth is not strictly between two
    // planes (for example exactly on an interior plane). It is layers + 1 below the base. Example:
    // with 3 sub-layers, a heel below plane 3 gives 4 and fails with ERR2, while a heel between
    // planes 1 and 2 gives 1, which is reported as layer 2.
    bool Depth(CheckNode& node)
    {
        const int layers = m_engine.VNData->SubLayersInUse();
        const int layer = m_engine.GetHorizontalWellAxisLayer();
        if (layer == -1)
            return Fail(node, Text("ST_VORONEL_WELLDEPTH_ERR1"), CheckTarget::WellTab);
        if (layer > layers)
            return Fail(node, Text("ST_VORONEL_WELLDEPTH_ERR2"), CheckTarget::WellTab);
        if (!m_engine.bCheckHorizontalWellWithinLayer(layer))
            return Fail(node, Text("ST_VORONEL_WELLDEPTH_ERR3", layer + 1), CheckTarget::WellTab);
        return Pass(node, Text("ST_VORONEL_WELLDEPTH_OK", layer + 1));
    }

    bool Azimuth(CheckNode& node)
    {
        // Both ends are inclusive, so 0 and 360 pass; NaN fails.
        if (!(m_well.dAzimuth >= 0.0 && m_well.dAzimuth <= 360.0))
            return Fail(node, Text("ST_AZIMUTH_ERR"), CheckTarget::WellTab);
        return Pass(node, Text("ST_AZIMUTH_OK"));
    }

    // A horizontal well has no deviation to test, so this always passes.
    bool HorizontalDeviation(CheckNode& node) { return Pass(node, Text("ST_DEVIATION_HOR")); }

    bool VerticalDeviation(CheckNode& node)
    {
        // First the angle must lie in 0 to kMaxDeviation inclusive. Then the slant check must find
        // an exit below the top that lies in the same region as the entry.
        if (!(m_well.dDeviation >= 0.0 && m_well.dDeviation <= kMaxDeviation))
            return Fail(node, Text("ST_DEVIATION_ERR", kMaxDeviation), CheckTarget::WellTab);
        double exitX = 0.0;
        double exitY = 0.0;
        if (!m_engine.bCheckVertWellSlant(exitX, exitY))
            return Fail(node, Text("ST_DEVIATION_ERR2"), CheckTarget::WellTab);
        return Pass(node, Text("ST_DEVIATION_OK"));
    }

    // The group fails only if some interval failed. A warning colours the group but still counts
    // as a pass. The group is expanded only on failure, and with no intervals it passes with no
    // children.
    bool Perforations(CheckNode& group)
    {
        group.toolTip = Text("ST_VORONEL_WELLPERF_CHK");
        bool failed = false;
        bool warned = false;
        const int count = vn::OpenIntervalCount(m_well);
        group.children.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            group.children.push_back(OpenInterval(i));
            // The flags stay set once any child has failed or warned.
            failed = failed || group.children.back().image == CheckImage::Failed;
            warned = warned || group.children.back().image == CheckImage::Warning;
        }
        group.image =
            failed ? CheckImage::Failed : (warned ? CheckImage::Warning : CheckImage::Passed);
        group.expanded = failed;
        return !failed;
    }

    // An interval that passes keeps the node's default image and gets no target. Otherwise each
    // finding that did not pass adds its own paragraph, in the order start, order, end, length.
    // The first interval uses its own texts for the start and for the order.
    CheckNode OpenInterval(int i) const
    {
        CheckNode node;
        node.text = Text("ST_PERF_NUM", i + 1);
        const OpenIntervalFindings findings = m_engine.CheckOpenInterval(i);
        const CheckImage overall = findings.Overall();
        if (overall == CheckImage::Passed) {
            node.toolTip = Text("ST_PERFORATION_OK");
            return node;
        }
        const bool horizontal = m_well.iOrientation == 1;
        std::string tip;
        // The key depends on the interval: i > 0 gives ERR1B; the first interval gives ERR1A when
        // horizontal and ERR1C otherwise.
        if (findings.startLimit != CheckImage::Passed) {
            const char* key = i > 0
                                  ? "ST_PERFORATION_ERR1B"
                                  : (horizontal ? "ST_PERFORATION_ERR1A" : "ST_PERFORATION_ERR1C");
            tip += Text(key) + kParagraph;
        }
        if (findings.order != CheckImage::Passed)
            tip += Text(i == 0 ? "ST_PERFORATION_ERR2A" : "ST_PERFORATION_ERR2") + kParagraph;
        if (findings.endLimit != CheckImage::Passed)
            tip += Text("ST_PERFORATION_ERR3") + kParagraph;
        if (findings.length != CheckImage::Passed)
            tip += Text("ST_PERFORATION_ERR4") + kParagraph;
        node.image = overall;
        node.toolTip = tip + Text("ST_OPEN_WELLCONFIG");
        // A warning's explanation also invites a visit to the well tab.
        node.target = CheckTarget::WellTab;
        return node;
    }

    CWell& m_engine;
    WELL_CONFIG& m_well;
    const CResourceManager& m_messages;
};
} // namespace

// A fresh checker is built on each call. Running it may change the well's stored exit point, its
// penetration length and its region.
bool CWell::bCheckWellConfiguration(CheckNode& wellNode)
{
    return WellCheck(*this).Run(wellNode);
}
