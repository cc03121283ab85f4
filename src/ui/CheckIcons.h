#pragma once

#include "model/records/CheckNode.h"

#include <QIcon>

// The model-check tree's pictures, drawn at run time: a green tick for a
// passed item, a red cross for a failed one and a yellow warning triangle.
namespace vn::ui {
QIcon CheckIcon(CheckImage image);
} // namespace vn::ui
