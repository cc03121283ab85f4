#pragma once

namespace vn {

// Fills the host record from the stored model without showing the window:
// reads the page's settings file when the model was never initialised, then,
// for a valid model, fills complex-parameter set 0 from it and copies that
// set into the host record. An invalid model shows "Voronel input data
// INVALID" and leaves the host record unchanged; the result is false.
bool ReplayVoronelTCX();

} // namespace vn
