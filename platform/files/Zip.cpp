#include "platform/files/Zip.h"

#include <zip.h>

#include <filesystem>

#include "platform/core/Exceptions.h"

namespace pl {

namespace fs = std::filesystem;

void CompactarPasta(const std::string& pasta, const std::string& arquivoZip) {
  int erro = 0;
  zip_t* z = zip_open(arquivoZip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
  if (z == nullptr) throw Exception("Não foi possível criar o arquivo " + arquivoZip + ".");
  try {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(pasta)) {
      const std::string nome = fs::relative(e.path(), pasta).generic_string();
      if (e.is_directory()) {
        if (zip_dir_add(z, nome.c_str(), ZIP_FL_ENC_UTF_8) < 0) throw Exception(zip_strerror(z));
        continue;
      }
      zip_source_t* fonte = zip_source_file(z, e.path().c_str(), 0, -1);
      if (fonte == nullptr) throw Exception(zip_strerror(z));
      const zip_int64_t indice = zip_file_add(z, nome.c_str(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
      if (indice < 0) {
        zip_source_free(fonte);
        throw Exception(zip_strerror(z));
      }
      zip_set_file_compression(z, static_cast<zip_uint64_t>(indice), ZIP_CM_DEFLATE, 0);
    }
  } catch (const std::exception& e) {
    zip_discard(z);
    throw Exception("Não foi possível criar o arquivo " + arquivoZip + ": " + e.what());
  }
  if (zip_close(z) != 0) {
    const std::string msg = zip_strerror(z);
    zip_discard(z);
    throw Exception("Não foi possível criar o arquivo " + arquivoZip + ": " + msg);
  }
}

}  // namespace pl
