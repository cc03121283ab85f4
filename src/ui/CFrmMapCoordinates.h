#pragma once

#include <QDialog>

class C2DCalculation;
class QLabel;
class QLineEdit;
class QPushButton;

// "Enter UTM co-ordinates": the east and north of a point the user double
// clicked on the imported map. Each OK takes one point; the second point
// georeferences the map. Closing the dialog only hides it and keeps the
// points taken so far.
class CFrmMapCoordinates : public QDialog {
  public:
    CFrmMapCoordinates(C2DCalculation& engine, QWidget* parent = nullptr);

    QLineEdit* txtEast = nullptr;
    QLineEdit* txtNorth = nullptr;
    QLabel* lblEastUnit = nullptr;
    QLabel* lblNorthUnit = nullptr;
    QPushButton* btnOK = nullptr;

    // Points taken (0 or 1 between clicks) and, per point, the typed east
    // and north (internal units) and the clicked image pixel.
    int iCount = 0;
    double dx[2] = {};
    double dy[2] = {};
    int ibmpx[2] = {};
    int ibmpy[2] = {};
    bool bInUTMOnly = true;

    // Takes the point clicked at the runtime object's ptStart.
    void btnOK_Click();

  private:
    void ResetFields();
    // The second point: georeferences the map, or says why it cannot.
    void TakeSecondPoint();

    C2DCalculation& m_engine;
};
