#pragma once
// The one way the system writes a file: under a temporary name of its own
// beside the destination (".NAME.XXXXXX", created exclusively, never through a
// symbolic link), flushed to disk, then renamed over the destination, so that
// a failure, a full disk or a kill leaves any earlier file whole and two
// writers never share a temporary file. A missing destination folder is
// created, as by every file screen. The temporary files of this pattern that a killed writer left in the folder
// are removed at a later write into it (VarrerTemporariosAbandonados).
#include <sys/types.h>

#include <string>
#include <string_view>

namespace pl {

// A temporary file beside `destino`, open for writing (fd), removed on
// destruction unless Concluir renamed it over the destination. The file
// gets the mode of an existing destination, else `modo`.
class TArquivoSeguro {
 public:
  explicit TArquivoSeguro(std::string destino, mode_t modo = 0644);
  ~TArquivoSeguro();
  TArquivoSeguro(const TArquivoSeguro&) = delete;
  TArquivoSeguro& operator=(const TArquivoSeguro&) = delete;

  // Raises (naming the destination and the cause) when the bytes cannot be written.
  void Escrever(std::string_view bytes);
  // Flushes to disk, closes and renames over the destination.
  void Concluir();
  // Closes and removes the temporary file; the destination stays as it was.
  void Descartar() noexcept;

  const std::string& Temporario() const { return temp_; }
  const std::string& Destino() const { return destino_; }
  int Descritor() const { return fd_; }

 private:
  [[noreturn]] void Falha(const char* oque, int erro) const;
  std::string destino_;
  std::string temp_;
  int fd_ = -1;
  bool feito_ = false;
};

// The whole content written through TArquivoSeguro.
void GravarArquivoSeguro(const std::string& destino, std::string_view conteudo, mode_t modo = 0644);

// Removes from `pasta` the temporary files of the pattern above
// (".NAME.XXXXXX", regular, of this user) last changed more than
// `idadeSegundos` ago: those of a writer killed before its rename. Returns
// how many it removed; errors are ignored (a file another removed first).
int RemoverTemporariosAbandonados(const std::string& pasta, long idadeSegundos = 3600);

// What a writer calls before writing into `pasta`: RemoverTemporariosAbandonados
// (an hour old), unless this process already read the folder and nothing in
// it can have changed since: no entry added or removed since its own last
// write there (AnotarGravacaoNaPasta), no temporary file it saw then come of
// age, and less than a minute past. A writer of many files into one folder
// so reads the folder once, not once a file.
void VarrerTemporariosAbandonados(const std::string& pasta);
// Notes the folder's state right after this process's own write into it
// (the rename of its temporary file).
void AnotarGravacaoNaPasta(const std::string& pasta);

// Tests: every write through TArquivoSeguro fails with `erro` (ENOSPC: a
// full disk) from now on; 0 writes again.
void SimularErroArquivoSeguro(int erro);
int ErroArquivoSeguroSimulado();

}  // namespace pl
