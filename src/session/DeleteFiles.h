#pragma once

// Deletes the settings file of a page folder and clears the model's
// initialised and valid marks. A null or empty path does nothing; a failure is
// shown as an error message.
void DeleteVoronelSettingsFile(const char* pagePath);

// The window's clean-up, offered to the host: deletes the page's settings
// file, or without a page folder the settings file in the "temp" folder of
// the module's application-data folder, and clears the model's initialised
// and valid marks in every case. A failure is shown as an error message.
void DeleteVoronelFile();
