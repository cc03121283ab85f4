#pragma once

namespace vn {
// The model's part of loading the main window: the map system and the
// reservoir start afresh, the view scales are reset, and the page's settings
// file is read, so that an earlier model reappears (reading it also writes the
// simulator input file).
void LoadPageModel();
} // namespace vn
