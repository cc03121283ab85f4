/*
 * Implements the platform services with Qt: message boxes and file dialogs parented to the active
 * window, and image decoding into the module's bitmap. The module's button and icon enums are
 * mapped to Qt's, and the clicked button is mapped back, with button captions taken from the
 * string table. InstallUnlessNonInteractive chooses between two function-local static services:
 * the full Qt one, or one that keeps StandardErrorPlatform's dialog-free messages but still
 * decodes images with Qt.
 */
#include "ui/QtPlatform.h"

#include "base/MessageTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>

#include <cstring>
#include <utility>

namespace {
QMessageBox::Icon ToQt(vn::MessageIcon icon)
{
    switch (icon) {
    case vn::MessageIcon::Information:
        return QMessageBox::Information;
    case vn::MessageIcon::Warning:
        return QMessageBox::Warning;
    case vn::MessageIcon::Error:
        return QMessageBox::Critical;
    case vn::MessageIcon::Question:
        return QMessageBox::Question;
    // None, and any value outside the enum, gives no icon.
    case vn::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(vn::MessageButtons buttons)
{
    switch (buttons) {
    case vn::MessageButtons::OK:
        return QMessageBox::Ok;
    case vn::MessageButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case vn::MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case vn::MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum; a lone OK button is the fallback.
    return QMessageBox::Ok;
}

vn::MessageAnswer FromQt(int button, vn::MessageButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok:
        return vn::MessageAnswer::OK;
    case QMessageBox::Yes:
        return vn::MessageAnswer::Yes;
    case QMessageBox::No:
        return vn::MessageAnswer::No;
    case QMessageBox::Cancel:
        return vn::MessageAnswer::Cancel;
    default:
        // Closed with Escape or the close box: the answer that changes nothing.
        return vn::NeutralAnswer(buttons);
    }
}

QString FromUtf8(const std::string& text)
{
    // Texts and paths cross into Qt as UTF-8, using their stored length.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The start of a file dialog: the folder, with the proposed name in it.
QString StartPath(const vn::FileDialogRequest& request)
{
    QString start = FromUtf8(request.directory);
    // A proposed name without a folder is used alone; with one they are joined by a slash, so
    // folder "data" and name "a.txt" give "data/a.txt".
    if (!request.fileName.empty())
        start = start.isEmpty() ? FromUtf8(request.fileName)
                                : start + QLatin1Char('/') + FromUtf8(request.fileName);
    return start;
}

// Messages on standard error and no dialogs, as without Qt; images still
// decoded, since decoding asks the user nothing.
class NonInteractiveQtPlatform final : public vn::StandardErrorPlatform {
  public:
    std::optional<MapBitmap> LoadImage(const std::string& path) override
    {
        return LoadImageWithQt(path);
    }
};
} // namespace

std::optional<MapBitmap> LoadImageWithQt(const std::string& path)
{
    QImage image(FromUtf8(path));
    if (image.isNull())
        return std::nullopt;
    // In ARGB32 each pixel is one 32-bit word, so a scan line copies straight into the pixel
    // vector.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // A failed conversion gives a null image, and a zero-sized image gives no bitmap.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return std::nullopt;
    MapBitmap bitmap;
    bitmap.width = image.width();
    bitmap.height = image.height();
    // Widened before multiplying so that a large width times height does not overflow int.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    // Rows are copied one at a time because the image's line stride need not equal width times
    // four bytes, while the bitmap's rows are packed.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width,
                    image.constScanLine(y), static_cast<std::size_t>(bitmap.width) * 4);
    return bitmap;
}

vn::MessageAnswer QtPlatform::DoShowMessage(const std::string& text, const std::string& caption,
                                            vn::MessageButtons buttons, vn::MessageIcon icon)
{
    QMessageBox box(ToQt(icon), FromUtf8(caption), FromUtf8(text), ToQt(buttons),
                    QApplication::activeWindow());
    // The buttons speak the user's language, like the text above them.
    const CResourceManager messages(CResourceManager::kWinFormStrings);
    // Only buttons present in the box are renamed, because box.button gives null for the others.
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        {QMessageBox::Ok, "ST_BUTTON_OK"},
        {QMessageBox::Yes, "ST_BUTTON_YES"},
        {QMessageBox::No, "ST_BUTTON_NO"},
        {QMessageBox::Cancel, "ST_BUTTON_CANCEL"},
    };
    for (const auto& [button, key] : names)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(FromUtf8(messages.Text(key)));
    // exec returns the standard button that was clicked, which is then mapped back to the module's
    // answer.
    return FromQt(box.exec(), buttons);
}

std::optional<std::string> QtPlatform::DoOpenFileName(const vn::FileDialogRequest& request)
{
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), FromUtf8(request.title),
                                     StartPath(request), FromUtf8(request.filter));
    // Qt gives an empty string when the user cancels; that is reported as no file.
    if (file.isEmpty())
        return std::nullopt;
    // toStdString gives UTF-8, matching FromUtf8 on the way in.
    return file.toStdString();
}

std::optional<std::string> QtPlatform::DoSaveFileName(const vn::FileDialogRequest& request)
{
    const QString file =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), FromUtf8(request.title),
                                     StartPath(request), FromUtf8(request.filter));
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

std::optional<MapBitmap> QtPlatform::LoadImage(const std::string& path)
{
    return LoadImageWithQt(path);
}

void QtPlatform::InstallUnlessNonInteractive()
{
    // Function-local statics are created on the first call and live until the program ends, so the
    // pointer handed to SetPlatform stays valid.
    static QtPlatform platform;
    static NonInteractiveQtPlatform nonInteractive;
    if (vn::NonInteractive())
        vn::SetPlatform(&nonInteractive);
    else
        vn::SetPlatform(&platform);
}
