#pragma once
// Comparisons with NULL in statements built from literals.
#include <string>
#include <string_view>

namespace pl {

// A statement whose conditions compare with NULL ("COL = NULL",
// "COL <> NULL") rewritten to test it ("COL IS NULL", "COL IS NOT NULL");
// only after the first WHERE, so a SET or VALUES list keeps its NULLs.
std::string ArrumarIsNull(std::string_view sql);

}  // namespace pl
