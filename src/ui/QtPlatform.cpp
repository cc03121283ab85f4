#include "ui/QtPlatform.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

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
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

vn::MessageAnswer QtPlatform::ShowMessage(const std::string& text, const std::string& caption,
                                          vn::MessageButtons buttons, vn::MessageIcon icon)
{
    QMessageBox box(ToQt(icon), FromUtf8(caption), FromUtf8(text), ToQt(buttons),
                    QApplication::activeWindow());
    return FromQt(box.exec(), buttons);
}

std::optional<std::string> QtPlatform::OpenFileName(const vn::FileDialogRequest& request)
{
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), FromUtf8(request.title),
                                     FromUtf8(request.directory), FromUtf8(request.filter));
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

std::optional<std::string> QtPlatform::SaveFileName(const vn::FileDialogRequest& request)
{
    QString start = FromUtf8(request.directory);
    if (!request.fileName.empty())
        start = start.isEmpty() ? FromUtf8(request.fileName)
                                : start + QLatin1Char('/') + FromUtf8(request.fileName);
    const QString file = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), FromUtf8(request.title), start, FromUtf8(request.filter));
    if (file.isEmpty())
        return std::nullopt;
    return file.toStdString();
}

void QtPlatform::InstallUnlessNonInteractive()
{
    static QtPlatform platform;
    if (!vn::NonInteractive())
        vn::SetPlatform(&platform);
}
