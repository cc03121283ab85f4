#pragma once

#include <string>

// Shows a message of the given kind and returns the answer: 100 information,
// 101 warning, 102 warning with OK and Cancel (true for OK), 103 error, 104
// question (true for Yes), 105 Yes/No/Cancel. Every kind but 102 and 104
// returns true.
bool bHandleError(int iErrorType, const std::string& strMessage);
