#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <optional>
#include <string>

class C2DCalculation;
class QLabel;
class QLineEdit;
class QPushButton;

// "Scale Model": the model's extent in x and y and its thickness at the well,
// in the user's length unit. OK stretches the model to the values the user
// changed; a changed value that is not a positive number in the length's
// range is reported, and nothing changes until it is mended or the dialog is
// cancelled.
class CFrmModelScale final : public QDialog {
    Q_OBJECT
  public:
    explicit CFrmModelScale(C2DCalculation& engine, QWidget* parent = nullptr);

    // Fills the fields from the model: the extents always, the thickness at
    // the well only when three plane nodes are chosen (otherwise the field
    // reads "Unknown" and is disabled). Every field then counts as unchanged.
    void LoadValues();

    QLineEdit* txtMaxXDimension = nullptr;
    QLineEdit* txtMaxYDimension = nullptr;
    QLineEdit* txtThickness = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    struct Field {
        QLineEdit* box = nullptr;
        QLabel* label = nullptr;
        QLabel* unit = nullptr;
        QString shown; // the text the values were loaded with
        bool changed = false;
    };
    enum { kX, kY, kThickness };

    void btnOK_Click();
    // The value of a field the user changed to another text than the one
    // shown, in internal units; nothing for an unchanged field. False, with
    // the field marked and a line "<label>: <reason>" added to `faults`, when
    // the text is not a positive number within the length's range.
    bool ChangedValue(Field& field, std::optional<double>& value, std::string& faults) const;

    C2DCalculation& m_engine;
    std::array<Field, 3> m_fields;
    bool m_loading = false;
};
