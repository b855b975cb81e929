#pragma once
// Zip archives (standard format, deflate).
#include <string>

namespace pl {

// Packs the contents of `pasta` (deflate) into `arquivoZip`, replacing an
// older archive; entries are named relative to `pasta`. Raises when the
// archive cannot be written.
void CompactarPasta(const std::string& pasta, const std::string& arquivoZip);

}  // namespace pl
