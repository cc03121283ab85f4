#pragma once

#include <string>

// What the fuzz targets share: a model built as the first window builds it,
// platform services that show nothing, and the check that every count of the
// model lies within its tables (the sanitizers catch any access beyond them).
namespace vnfuzz {
// Builds the model on the first call; the files a read writes go to a folder
// of the fuzzer's own, named after `name`, in memory when the system has one.
void Setup(const std::string& name);
// Messages shown since the last call.
int TakeMessageCount();
// Aborts unless every count of the model lies within its tables.
void CheckModel();
// Aborts unless the condition holds.
void Check(bool condition);
} // namespace vnfuzz
