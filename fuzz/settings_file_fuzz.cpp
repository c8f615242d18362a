// Any bytes as lorvane.ini.

#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "settings/settings_file.h"

using namespace lorvane;

// Reads arbitrary bytes as the settings file over the defaults; the result is ignored, so only
// crashes count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile file;
    Settings settings = Settings::Defaults("");
    ReadSettingsFile(file.Fill(data, size), settings);
    return 0;
}
