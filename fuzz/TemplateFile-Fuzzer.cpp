// libFuzzer target: the template reader on arbitrary bytes. Every input is
// read into a freshly initialised model; a read must end, show at most one
// message, and leave every count within the model's tables (the sanitizers
// catch any access beyond them). See README.md for how to build and run it.
#include "FuzzModel.h"
#include "files/CFileManager.h"
#include "session/ModuleState.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vnfuzz::Setup("vn_template_fuzz");
    CFrmMainStatics::objC2DCalculation->InitialiseReservoir();
    vnfuzz::TakeMessageCount();
    CFrmMainStatics::objCFileManager->ReadTemplateText(
        std::string_view(reinterpret_cast<const char*>(data), size), 2);
    vnfuzz::Check(vnfuzz::TakeMessageCount() <= 1);
    vnfuzz::CheckModel();
    return 0;
}
