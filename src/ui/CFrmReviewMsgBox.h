#pragma once

#include <QDialog>

class QLabel;

// "Ferrowen - Map Scaling": a small box that stays on top while an imported
// map is georeferenced and tells the user how: a picture of two marked
// points on a map and the instructions.
class CFrmReviewMsgBox : public QDialog {
  public:
    explicit CFrmReviewMsgBox(QWidget* parent = nullptr);

    QLabel* picMap = nullptr;
    QLabel* lblMessage = nullptr;

    // The picture: a map sheet with two clicked points and their crosshairs.
    static QPixmap MapScalingPicture();
};
