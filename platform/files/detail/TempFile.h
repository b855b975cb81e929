#pragma once
// A file written under a temporary name beside its destination and renamed
// over it once complete.
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace pl::files_detail {

// The failure a test asked for (SimularErroGravacao), 0 when none.
int ErroGravacaoSimulado();

class ArquivoTemporario {
 public:
  // Creates the temporary file, and its folder when missing; raises when the
  // folder cannot be created or is not writable.
  explicit ArquivoTemporario(std::string destino);
  ~ArquivoTemporario();
  ArquivoTemporario(const ArquivoTemporario&) = delete;
  ArquivoTemporario& operator=(const ArquivoTemporario&) = delete;

  void Escrever(std::string_view bytes);
  // Flushes to disk and closes, without renaming; raises when the bytes
  // could not reach the disk.
  void Fechar();
  // Flushes, closes (unless Fechar did) and renames over the destination.
  void Concluir();
  // Closes and removes the temporary file.
  void Descartar();
  // Closes the stream without removing the file (another writer fills it);
  // the file stays locked as this writer's until Concluir or Descartar.
  void FecharStream();

  const std::string& Temporario() const { return temp_; }
  const std::string& Destino() const { return destino_; }

 private:
  [[noreturn]] void Falha(const std::string& oque) const;

  std::string destino_;
  std::string pasta_;
  std::string temp_;
  std::FILE* f_ = nullptr;
  int trava_ = -1;  // holds the temporary file's lock, also once the stream is closed
  mode_t modo_ = 0600;
  bool feito_ = false;
};

}  // namespace pl::files_detail
