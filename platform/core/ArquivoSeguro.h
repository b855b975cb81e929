#pragma once
// The one way the system writes a file: under a temporary name of its own
// beside the destination (".NAME.XXXXXX", created exclusively, never through a
// symbolic link), flushed to disk, then renamed over the destination, so that
// a failure, a full disk or a kill leaves any earlier file whole and two
// writers never share a temporary file. A missing destination folder is
// created, as by every file screen. The temporary file is readable by its
// owner only (0600) while it is written, and locked (flock) while its writer
// lives: the temporary files of this pattern a killed writer left in the
// folder are removed at the next write into it (VarrerTemporariosAbandonados).
// A new file gets `modo` less the process's umask (0666: as the umask says;
// 0600: the owner only, whatever the umask); a re-written one keeps its mode.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// The mode of a new file that follows the umask.
inline constexpr mode_t kModoArquivoNovo = 0666;

// A temporary file beside `destino`, open for writing (fd), removed on
// destruction unless Concluir renamed it over the destination. The file
// gets the mode of an existing destination, else `modo` less the umask.
class TArquivoSeguro {
 public:
  explicit TArquivoSeguro(std::string destino, mode_t modo = kModoArquivoNovo);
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
  friend class TLoteArquivos;
  // `varrer`: sweep the folder's abandoned temporary files first.
  TArquivoSeguro(std::string destino, mode_t modo, bool varrer);
  // Starts writing the bytes to disk without waiting for them.
  void IniciarGravacao() noexcept;
  // Flushes to disk and closes; raises as Escrever.
  void Sincronizar();
  // Renames over the destination (after Sincronizar).
  void Publicar();
  [[noreturn]] void Falha(const char* oque, int erro) const;
  std::string destino_;
  std::string temp_;
  int fd_ = -1;
  mode_t modo_ = 0600;  // given when published
  bool feito_ = false;
};

// The whole content written through TArquivoSeguro.
void GravarArquivoSeguro(const std::string& destino, std::string_view conteudo, mode_t modo = kModoArquivoNovo);

// Many files written as TArquivoSeguro writes one, but flushed to disk
// together: each goes under its temporary name as it comes (its write to
// disk started at once); every `porVez` files, and at Concluir, all are
// flushed, renamed over their destinations, and each folder is flushed once
// (a rename outlives a crash only then). A crash so leaves each destination
// as it was or whole and new. A file whose flush or rename failed is never
// published: its temporary file is removed and Erro says why. A batch
// destroyed before Concluir removes the temporary files it still holds; the
// destinations stay as they were.
//
// `inteiro`: the batch is one set (a report's files), published only at
// Concluir and only whole: when a file cannot be flushed, or a destination
// is a folder, none is published, and each file's Erro says why (the
// others name the file that kept them back). Only a rename that fails
// half-way leaves part of the set published.
class TLoteArquivos {
 public:
  explicit TLoteArquivos(std::size_t porVez = 256, bool inteiro = false);
  ~TLoteArquivos();
  TLoteArquivos(const TLoteArquivos&) = delete;
  TLoteArquivos& operator=(const TLoteArquivos&) = delete;

  // Writes the content under a temporary name beside `destino`; the file's
  // number in the batch (0, 1, ...). Raises as TArquivoSeguro does when the
  // temporary file cannot be created or written: nothing of it is left and
  // it gets no number.
  std::size_t Adicionar(const std::string& destino, std::string_view conteudo, mode_t modo = kModoArquivoNovo);
  // Publishes every file still pending.
  void Concluir();
  // After Concluir: empty when file `numero` was published, else the reason
  // ("Não foi possível gravar o arquivo ...").
  const std::string& Erro(std::size_t numero) const;
  std::size_t Quantidade() const { return erros_.size(); }
  // After Concluir: how many files were published.
  std::size_t Publicados() const;
  // Whole batch, after Concluir: the reason of the file that kept the set
  // back (empty when none did).
  const std::string& Causa() const { return causa_; }

 private:
  void Publicar();
  // Whole batch: true when every file can be published (else each has its Erro).
  bool ConferirInteiro();
  std::size_t porVez_;
  bool inteiro_;
  std::string causa_;
  std::vector<std::unique_ptr<TArquivoSeguro>> pendentes_;
  std::vector<std::size_t> numeros_;      // of each pending file
  std::vector<std::string> pastasVarridas_;  // swept since the last publication
  std::vector<std::string> erros_;
  std::vector<bool> publicados_;
};

// The cause of a failed file operation (an errno value) in the system's
// words, e.g. "não há espaço livre no disco" for ENOSPC.
std::string DescricaoErroGravacao(int erro);
// The same for a file opened to be read: a missing file, a folder given for
// a file, no permission, in the clerk's words (never the system's English).
std::string DescricaoErroLeitura(int erro);

// The mode a file written over `destino` gets: that of an existing regular
// file there, else `modo` less the process's umask.
mode_t ModoFinalArquivo(const std::string& destino, mode_t modo);

// Creates the temporary file of the pattern above beside `destino`
// (exclusively, never through a link, mode 0600) and locks it for its
// writer's life; returns the descriptor and its name in `nome`, or -1 with
// errno set.
int CriarTemporarioTravado(const std::string& destino, std::string& nome);

// Removes from `pasta` the temporary files of the pattern above
// (".NAME.XXXXXX", regular, of this user) whose writer is gone (no lock
// held on them), and those last changed more than `idadeSegundos` ago where
// the folder takes no lock. Returns how many it removed; errors are ignored
// (a file another removed first).
int RemoverTemporariosAbandonados(const std::string& pasta, long idadeSegundos = 3600);

// What a writer calls before writing into `pasta`: RemoverTemporariosAbandonados,
// unless this process already read the folder and nothing in it can have
// changed since: no entry added or removed since its own last write there
// (AnotarGravacaoNaPasta), no temporary file left in it then, and less than
// a minute past. A writer of many files into one folder so reads the folder
// once, not once a file.
void VarrerTemporariosAbandonados(const std::string& pasta);
// Notes the folder's state right after this process's own write into it
// (the rename of its temporary file).
void AnotarGravacaoNaPasta(const std::string& pasta);

// Tests: every write through TArquivoSeguro fails with `erro` (ENOSPC: a
// full disk) from now on; 0 writes again.
void SimularErroArquivoSeguro(int erro);
int ErroArquivoSeguroSimulado();

// Tests: `aviso` is called with the destination after each file of the
// system's writers is renamed over it (empty: none), where a signal or a
// disk that fills up would come between two files.
void DefinirAoPublicarArquivo(std::function<void(const std::string&)> aviso);
// Called by the writers after each rename.
void ArquivoPublicado(const std::string& destino);
// The files this process put in place so far, and the last one's path, for
// the closing line of a command stopped after writing some.
std::size_t ArquivosPublicados(std::string* ultimo = nullptr);

// While it lives, the files this thread puts in place are work files of a
// private folder, not the clerk's: ArquivosPublicados does not count them
// (a stop names no file that is removed with its folder).
class TGravacaoPrivada {
 public:
  TGravacaoPrivada();
  ~TGravacaoPrivada();
  TGravacaoPrivada(const TGravacaoPrivada&) = delete;
  TGravacaoPrivada& operator=(const TGravacaoPrivada&) = delete;
};

}  // namespace pl
