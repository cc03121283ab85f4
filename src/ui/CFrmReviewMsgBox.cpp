/*
 * Builds a modeless "Map Scaling" box that shows a painted picture beside instructions for
 * entering UTM co-ordinates at two clicked map points. The constructor sets the dialog up through
 * the small-dialog helpers and puts the picture label and a fixed-size, word-wrapped text label
 * side by side in a horizontal layout before the helpers finish it. The picture is painted at run
 * time onto a transparent 96×96 pixmap, so no image file is needed.
 */
#include "ui/CFrmReviewMsgBox.h"

#include "ui/SmallDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

CFrmReviewMsgBox::CFrmReviewMsgBox(QWidget* parent) : QDialog(parent)
{
    vn::ui::SetUpSmallDialog(this, "CFrmReviewMsgBox", "Ferrowen - Map Scaling");
    // Modeless, over the other windows, without a task-bar entry.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    // Closing the box deletes it, so a caller must not use its pointer after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);

    picMap = new QLabel(this);
    picMap->setObjectName("picMap");
    picMap->setPixmap(MapScalingPicture());
    lblMessage = vn::ui::NamedLabel(this, "lblMessage",
                                    "Double left click on any point of the map and\n"
                                    "enter UTM co-ordinates\n\n"
                                    "Repeat to define map origin and scale.");
    // The text wraps inside a fixed 288-pixel width, so the box keeps its size whatever the line
    // breaks.
    lblMessage->setFixedSize(288, 102);
    lblMessage->setWordWrap(true);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picMap);
    layout->addWidget(lblMessage);
    vn::ui::FinishSmallDialog(this, "CFrmReviewMsgBox");
}

QPixmap CFrmReviewMsgBox::MapScalingPicture()
{
    QPixmap picture(96, 96);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The sheet: pale paper, a river and two contour lines.
    painter.setPen(QPen(QColor(110, 110, 110), 1));
    painter.setBrush(QColor(246, 240, 214));
    // The half-pixel offsets put the 1-pixel outline on pixel centres, so it stays sharp under
    // antialiasing; the sheet spans 6.5 to 89.5 inside the 96-pixel picture.
    painter.drawRect(QRectF(6.5, 6.5, 83, 83));
    QPainterPath river(QPointF(7, 70));
    river.cubicTo(QPointF(30, 55), QPointF(50, 85), QPointF(89, 52));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 130, 200), 3));
    painter.drawPath(river);
    painter.setPen(QPen(QColor(150, 120, 80), 1));
    painter.drawEllipse(QRectF(40, 14, 40, 26));
    painter.drawEllipse(QRectF(50, 20, 20, 13));
    // The two points clicked, each with its crosshair and number.
    painter.setFont(QFont(QStringLiteral("Carlito"), 8, QFont::Bold));
    const QPointF points[] = {QPointF(24, 28), QPointF(70, 70)};
    // Each point gets two 18-pixel crosshair lines centred on it, a circle of radius 4, and its
    // number (1 or 2) drawn 6 pixels right of and 5 pixels above the point.
    for (int i = 0; i < 2; ++i) {
        const QPointF p = points[i];
        painter.setPen(QPen(Qt::red, 1.5));
        painter.drawLine(p - QPointF(9, 0), p + QPointF(9, 0));
        painter.drawLine(p - QPointF(0, 9), p + QPointF(0, 9));
        painter.drawEllipse(p, 4, 4);
        painter.setPen(Qt::black);
        painter.drawText(p + QPointF(6, -5), QString::number(i + 1));
    }
    return picture;
}
