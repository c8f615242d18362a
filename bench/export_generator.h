#pragma once

// A synthetic but realistic check input: a DOS export of Russian legal documents and the
// dictionaries that describe them, of the sizes a production installation has.

#include <cstdint>
#include <string>

namespace lorvane::bench {

struct GeneratorSizes {
    int documents = 20000;
    int kinds = 2000;
    int bodies = 20000;
    std::uint32_t seed = 20240611;
};

struct GeneratedData {
    std::string export_path;
    std::int64_t export_bytes = 0;
    int kind_rows = 0;  // kinds and their aliases
    int body_rows = 0;  // bodies and their aliases
};

// Writes "export.txt" (code page 866, plain layout) and default.dcd, default.dco and the other
// dictionaries into `directory`, which must exist.
GeneratedData GenerateCheckInput(const std::string& directory, const GeneratorSizes& sizes);

}  // namespace lorvane::bench
