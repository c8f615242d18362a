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
    int documents = 0;
};

// Writes "export.txt" (code page 866, plain layout) and default.dcd, default.dco and the other
// dictionaries into `directory`, which must exist.
GeneratedData GenerateCheckInput(const std::string& directory, const GeneratorSizes& sizes);

// The same dictionaries and an export of at least `bytes` bytes of documents whose titles agree
// with their attributes: a file larger than memory whose check lists few errors, so that what
// the check holds besides its errors can be seen. `sizes.documents` is not used.
GeneratedData GenerateLargeExport(const std::string& directory, const GeneratorSizes& sizes,
                                  std::int64_t bytes);

}  // namespace lorvane::bench
