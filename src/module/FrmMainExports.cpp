// The C entry points of the main window.
#include "VNNumDataPrep.h"

#include "base/HostCall.h"
#include "base/WholeFile.h"
#include "session/BatchRuns.h"
#include "session/DeleteFiles.h"
#include "session/ModuleState.h"
#include "session/ReplayVoronelTCX.h"
#include "ui/CFrmMain.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <string>

namespace {
// A text into a caller's buffer of `size` bytes, cut short if need be and
// always ended by a zero.
void CopyText(const std::string& text, char* buffer, int32_t size)
{
    if (buffer == nullptr || size <= 0)
        return;
    // size - 1 leaves room for the terminator: size 5 and "abcdefg" give "abcd" and a zero at
    // buffer[4], and size 1 gives an empty text.
    const std::size_t length = std::min(static_cast<std::size_t>(size) - 1, text.size());
    std::copy_n(text.data(), length, buffer);
    buffer[length] = '\0';
}

// A host without a Qt application gets one for the life of the process.
void EnsureApplication()
{
    if (QApplication::instance() != nullptr)
        return;
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "VNNumDataPrep";
    static char* argv[] = {name, nullptr};
    // Not deleted here; it lives until the process ends.
    new QApplication(argc, argv);
}

CFrmMain* Window(void* frm)
{
    // No check is made, so the handle must be one that CFrmMain_Create returned.
    return static_cast<CFrmMain*>(frm);
}

// The picture format the file's extension names: PNG or JPEG; none for any
// other extension.
const char* ImageFormat(const char* path)
{
    // The comparison ignores case: "a.PNG" and "b.Jpeg" both match.
    const QString suffix = QFileInfo(QString::fromUtf8(path)).suffix().toLower();
    if (suffix == "png")
        return "PNG";
    if (suffix == "jpg" || suffix == "jpeg")
        return "JPEG";
    return nullptr;
}

// The image in the format its extension names, which replaces the file at
// `path` whole, like every file the module writes.
bool SaveImage(const QImage& image, const char* path)
{
    const char* format = ImageFormat(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is encoded into memory first, so a failed encode leaves any existing file at path
    // as it was. Short-circuiting opens the buffer only for a known format and a non-null image.
    if (format == nullptr || image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !image.save(&buffer, format))
        return false;
    return static_cast<bool>(vn::ReplaceWholeFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        vn::TemporaryName::Unique));
}
// An item of the model-check tree and, below it, its children.
void ReportCheckItem(const CheckNode& node, int32_t depth, VN_MODEL_CHECK_ITEM item, void* user)
{
    // Depth first, each parent before its children, with depth 0 at the top.
    item(depth, static_cast<int32_t>(node.image), node.text.c_str(), node.toolTip.c_str(), user);
    for (const CheckNode& child : node.children)
        ReportCheckItem(child, depth + 1, item, user);
}
} // namespace

extern "C" {

void* CFrmMain_Create(RESERVOIR_COPY1* rec)
{
    CFrmMain* window = nullptr;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        // The QApplication must exist before any widget is built, so it is made before the window.
        EnsureApplication();
        QtPlatform::InstallUnlessNonInteractive();
        window = new CFrmMain(rec);
    });
    // Null when construction threw, since window is set only after new returns.
    return window;
}

int32_t CFrmMain_ShowDialog(void* frm)
{
    // 2 stands when the handle is null or the dialog throws.
    int32_t result = 2;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm != nullptr)
            result = Window(frm)->ShowDialog();
    });
    return result;
}

void CFrmMain_Destroy(void* frm)
{
    // delete on a null handle does nothing.
    vn::GuardHostCall(vn::kTaskFailed, [&] { delete Window(frm); });
}

int32_t CFrmMain_CheckAllParameters(void* frm)
{
    int32_t valid = 0;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm != nullptr)
            valid = Window(frm)->CheckAllParameters() ? 1 : 0;
    });
    return valid;
}

int32_t CFrmMain_DisplayModelCheck(void* frm, VN_MODEL_CHECK_ITEM item, void* user)
{
    int32_t valid = 0;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm == nullptr)
            return;
        CFrmMain* window = Window(frm);
        valid = window->DisplayModelCheck() ? 1 : 0;
        if (item == nullptr)
            return;
        const ModelCheckTree& tree = window->LastModelCheck();
        for (const CheckNode& node : tree.items)
            ReportCheckItem(node, 0, item, user);
        // A closing call with depth -1 carries the details text; its image argument is 0 for a
        // valid model and 1 otherwise, the reverse of the return value.
        item(-1, valid ? 0 : 1, tree.details.c_str(), "", user);
    });
    return valid;
}

void CFrmMain_ReplayVoronelTCX(void* /*frm*/)
{
    vn::GuardHostCall(vn::kTaskFailed, [] {
        // Replays only once the runtime data exists; the window handle is not used.
        if (CFrmMainStatics::RTData)
            vn::ReplayVoronelTCX();
    });
}

void CFrmMain_DeleteVoronelFile(void* /*frm*/)
{
    // Called without GuardHostCall, unlike the other entry points of this file.
    DeleteVoronelFile();
}

void CFrmMain_ShowHelp(void* frm, const char* path)
{
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm != nullptr && path != nullptr)
            Window(frm)->ShowHelp(path);
    });
}

int32_t CFrmMain_RenderToImage(void* frm, int32_t tab, int32_t width, int32_t height,
                               const char* path)
{
    int32_t saved = 0;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm == nullptr || path == nullptr)
            return;
        CFrmMain* window = Window(frm);
        // A non-positive size keeps the window's current size, and the resize lasts after the
        // render.
        if (width > 0 && height > 0)
            window->resize(width, height);
        const QImage image = window->RenderToImage(tab);
        saved = SaveImage(image, path) ? 1 : 0;
    });
    return saved;
}

int32_t CFrmMain_Render3DToImage(void* frm, int32_t type, int32_t hiddenLines, int32_t width,
                                 int32_t height, const char* path)
{
    int32_t saved = 0;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm == nullptr || path == nullptr)
            return;
        // Width and height go to the 3D render as given, with no check here that they are
        // positive.
        const QImage image = Window(frm)->Render3DToImage(type, hiddenLines != 0, width, height);
        saved = SaveImage(image, path) ? 1 : 0;
    });
    return saved;
}

int32_t CFrmMain_RunEditScript(void* frm, const char* script, char* report, int32_t reportSize)
{
    // Code 1 and the default message stand when the handle or script is null or the script throws.
    // The report is written outside the guard, so the host gets text in every case.
    int32_t code = 1;
    std::string text = "the script could not be run";
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm == nullptr || script == nullptr)
            return;
        code = Window(frm)->RunEditScript(script, text);
    });
    CopyText(text, report, reportSize);
    return code;
}

int32_t CFrmMain_SaveTemplate(void* frm, const char* path)
{
    int32_t written = 0;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        // Evaluation stops at the first null, so SaveTemplateTo runs only when both pointers are
        // present.
        if (frm != nullptr && path != nullptr && Window(frm)->SaveTemplateTo(path))
            written = 1;
    });
    return written;
}

int32_t CFrmMain_ImportTemplate(void* frm, const char* path, char* report, int32_t reportSize)
{
    int32_t code = 1;
    // As with the script, the default code and message stand on a null pointer or an exception,
    // and the report is always filled.
    std::string text = "the template could not be imported";
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (frm == nullptr || path == nullptr)
            return;
        code = Window(frm)->ImportTemplateFrom(path, text);
    });
    CopyText(text, report, reportSize);
    return code;
}

int32_t CFrmMain_SetupBatchRun(void* /*frm*/, int32_t /*run*/, char* path, int32_t pathSize)
{
    // -1 without runtime data or when setup fails, 0 when no batch runs are set, else the run
    // count. Only that last case returns the path of data.set in the batch folder; otherwise the
    // buffer gets an empty text.
    int32_t runs = -1;
    std::string list;
    vn::GuardHostCall(vn::kTaskFailed, [&] {
        if (!CFrmMainStatics::RTData)
            return;
        const int count = CFrmMainStatics::RTData->iBatchNum;
        if (count <= 0) {
            runs = 0;
        } else if (vn::SetupBatchRun()) {
            runs = count;
            list = vn::BatchFolder() + "data.set";
        }
    });
    CopyText(list, path, pathSize);
    return runs;
}

} // extern "C"
