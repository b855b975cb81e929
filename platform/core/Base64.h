#pragma once
// Base64 (RFC 4648, with padding) of bytes, and back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

std::string Base64(const unsigned char* dados, std::size_t n);
// False when the text is not base64 (an empty text neither).
bool DeBase64(std::string_view texto, std::vector<unsigned char>& saida);

}  // namespace pl
