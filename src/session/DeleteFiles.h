#pragma once

// Deletes the settings file of a page folder and clears the model's
// initialised and valid marks. A null or empty path does nothing; a failure is
// shown as an error message.
void DeleteVoronelSettingsFile(const char* pagePath);
