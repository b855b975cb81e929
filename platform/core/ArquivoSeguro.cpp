#include "platform/core/ArquivoSeguro.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <unordered_map>

#include "platform/core/Exceptions.h"

namespace pl {

namespace {

std::atomic<int> gErroSimulado{0};

std::string PastaDe(const std::string& destino) {
  const auto barra = destino.rfind('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return destino.substr(0, barra);
}

std::string NomeDe(const std::string& destino) {
  const auto barra = destino.rfind('/');
  return barra == std::string::npos ? destino : destino.substr(barra + 1);
}

bool CaractereDoSufixo(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// ".NAME.XXXXXX": a leading dot, a name, a dot and six letters or digits.
bool NomeTemporario(const char* nome) {
  const std::size_t n = std::strlen(nome);
  if (n < 9 || nome[0] != '.' || nome[n - 7] != '.') return false;
  for (std::size_t i = n - 6; i < n; ++i)
    if (!CaractereDoSufixo(nome[i])) return false;
  return true;
}

std::string Sufixo() {
  static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 gerador{std::random_device{}() ^ static_cast<unsigned long>(::getpid())};
  std::string s(6, 'a');
  for (char& c : s) c = kLetras[gerador() % (sizeof kLetras - 1)];
  return s;
}

}  // namespace

void SimularErroArquivoSeguro(int erro) { gErroSimulado = erro; }
int ErroArquivoSeguroSimulado() { return gErroSimulado; }

namespace {
std::function<void(const std::string&)>& AoPublicar() {
  static std::function<void(const std::string&)> f;
  return f;
}
}  // namespace

void DefinirAoPublicarArquivo(std::function<void(const std::string&)> aviso) {
  AoPublicar() = std::move(aviso);
}

namespace {
std::mutex gMuPublicados;
std::size_t gPublicados = 0;  // under gMuPublicados
std::string gUltimoPublicado;  // under gMuPublicados
thread_local int gPrivadas = 0;  // TGravacaoPrivada alive in this thread
}  // namespace

TGravacaoPrivada::TGravacaoPrivada() { ++gPrivadas; }
TGravacaoPrivada::~TGravacaoPrivada() { --gPrivadas; }

void ArquivoPublicado(const std::string& destino) {
  if (gPrivadas == 0) {
    std::lock_guard<std::mutex> l(gMuPublicados);
    ++gPublicados;
    gUltimoPublicado = destino;
  }
  if (AoPublicar()) AoPublicar()(destino);
}

std::size_t ArquivosPublicados(std::string* ultimo) {
  std::lock_guard<std::mutex> l(gMuPublicados);
  if (ultimo) *ultimo = gUltimoPublicado;
  return gPublicados;
}

namespace {

// The sweep; `jovem` gets the oldest change time of the temporary files
// left for being too recent (0: none).
int Varrer(const std::string& pasta, long idadeSegundos, std::time_t& jovem) {
  jovem = 0;
  DIR* d = ::opendir(pasta.c_str());
  if (!d) return 0;
  const int dfd = ::dirfd(d);
  const std::time_t agora = std::time(nullptr);
  int removidos = 0;
  while (const dirent* e = ::readdir(d)) {
    if (!NomeTemporario(e->d_name)) continue;
    struct stat st {};
    if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    // A live writer holds its lock: a file nobody holds is abandoned. Where
    // no lock can be taken, one unchanged for `idadeSegundos` is.
    const bool velho = agora - st.st_mtime >= idadeSegundos;
    bool abandonado = velho;
    const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Removed while locked: a writer that opened it meanwhile sees it gone.
        if (::unlinkat(dfd, e->d_name, 0) == 0) ++removidos;
        ::close(fd);
        continue;
      }
      if (errno == EWOULDBLOCK) abandonado = false;
      ::close(fd);
    }
    if (!abandonado) {
      if (jovem == 0 || st.st_mtime < jovem) jovem = st.st_mtime;
      continue;
    }
    if (::unlinkat(dfd, e->d_name, 0) == 0) ++removidos;
  }
  ::closedir(d);
  return removidos;
}

constexpr long kIdadeAbandonado = 3600;
constexpr auto kIntervaloVarredura = std::chrono::seconds(60);
constexpr std::size_t kPastasLembradas = 1000;

// What this process knows of a folder it swept.
struct TPastaVarrida {
  dev_t Dispositivo = 0;
  ino_t Inode = 0;
  std::chrono::steady_clock::time_point Varrida;
  std::time_t Jovem = 0;     // oldest temporary file left then (0: none)
  bool Anotada = false;      // Modificacao is the folder's after our own write
  timespec Modificacao{};
};

std::mutex& MutexPastas() {
  static std::mutex m;
  return m;
}
std::unordered_map<std::string, TPastaVarrida>& Pastas() {
  static std::unordered_map<std::string, TPastaVarrida> m;
  return m;
}

bool MesmoInstante(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

int RemoverTemporariosAbandonados(const std::string& pasta, long idadeSegundos) {
  std::time_t jovem = 0;
  return Varrer(pasta, idadeSegundos, jovem);
}

void VarrerTemporariosAbandonados(const std::string& pasta) {
  struct stat st {};
  if (::stat(pasta.c_str(), &st) != 0) return;
  const auto agora = std::chrono::steady_clock::now();
  {
    std::lock_guard<std::mutex> l(MutexPastas());
    const auto it = Pastas().find(pasta);
    if (it != Pastas().end()) {
      const TPastaVarrida& v = it->second;
      // A temporary file left then may have lost its writer since.
      if (v.Dispositivo == st.st_dev && v.Inode == st.st_ino && v.Anotada && MesmoInstante(v.Modificacao, st.st_mtim) &&
          agora - v.Varrida < kIntervaloVarredura && v.Jovem == 0)
        return;
    }
  }
  TPastaVarrida v;
  v.Dispositivo = st.st_dev;
  v.Inode = st.st_ino;
  v.Varrida = agora;
  Varrer(pasta, kIdadeAbandonado, v.Jovem);
  std::lock_guard<std::mutex> l(MutexPastas());
  if (Pastas().size() >= kPastasLembradas) Pastas().clear();
  Pastas()[pasta] = v;
}

void AnotarGravacaoNaPasta(const std::string& pasta) {
  struct stat st {};
  if (::stat(pasta.c_str(), &st) != 0) return;
  std::lock_guard<std::mutex> l(MutexPastas());
  const auto it = Pastas().find(pasta);
  if (it == Pastas().end() || it->second.Dispositivo != st.st_dev || it->second.Inode != st.st_ino) return;
  it->second.Anotada = true;
  it->second.Modificacao = st.st_mtim;
}

namespace {

// The process's umask, read without changing it (another thread may be
// creating a file).
mode_t Umask() {
  if (FILE* f = std::fopen("/proc/self/status", "re")) {
    char linha[256];
    unsigned u = 0;
    bool achou = false;
    while (!achou && std::fgets(linha, sizeof linha, f)) achou = std::sscanf(linha, "Umask: %o", &u) == 1;
    std::fclose(f);
    if (achou) return static_cast<mode_t>(u);
  }
  static std::mutex m;
  std::lock_guard<std::mutex> l(m);
  const mode_t u = ::umask(077);
  ::umask(u);
  return u;
}

}  // namespace

mode_t ModoFinalArquivo(const std::string& destino, mode_t modo) {
  struct stat sd {};
  if (::lstat(destino.c_str(), &sd) == 0 && S_ISREG(sd.st_mode)) return sd.st_mode & 07777;
  return modo & ~Umask() & 07777;
}

int CriarTemporarioTravado(const std::string& destino, std::string& nome) {
  const std::string pasta = PastaDe(destino);
  const std::string base = (pasta == "/" ? std::string() : pasta) + "/." + NomeDe(destino) + ".";
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    const std::string candidato = base + Sufixo();
    // Exclusive and never through a link: a name planted there is not used.
    const int fd = ::open(candidato.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Locked for the writer's life; a sweep that took it first removed it.
    struct stat st {};
    const int trava = ::flock(fd, LOCK_EX | LOCK_NB);
    if ((trava != 0 && errno == EWOULDBLOCK) || (::fstat(fd, &st) == 0 && st.st_nlink == 0)) {
      ::close(fd);
      continue;
    }
    nome = candidato;
    return fd;
  }
  errno = EEXIST;
  return -1;
}

TArquivoSeguro::TArquivoSeguro(std::string destino, mode_t modo) : TArquivoSeguro(std::move(destino), modo, true) {}

TArquivoSeguro::TArquivoSeguro(std::string destino, mode_t modo, bool varrer) : destino_(std::move(destino)) {
  const std::string pasta = PastaDe(destino_);
  // A missing destination folder is created, as by every file screen.
  std::error_code ec;
  if (!std::filesystem::is_directory(pasta, ec)) {
    std::filesystem::create_directories(pasta, ec);
    if (!std::filesystem::is_directory(pasta))
      throw Exception("Não foi possível criar a pasta de destino " + pasta +
                      (ec ? ": " + ec.message() : std::string()) + ".");
  }
  if (varrer) VarrerTemporariosAbandonados(pasta);
  modo_ = ModoFinalArquivo(destino_, modo);
  // Owner-only until published, whatever mode the file gets then.
  fd_ = CriarTemporarioTravado(destino_, temp_);
  if (fd_ < 0) Falha("criar", errno);
}

TArquivoSeguro::~TArquivoSeguro() {
  if (!feito_) Descartar();
}

void TArquivoSeguro::Falha(const char* oque, int erro) const {
  throw Exception(std::string("Não foi possível ") + oque + " o arquivo " + destino_ + ": " + DescricaoErroGravacao(erro) +
                  ".");
}

void TArquivoSeguro::Escrever(std::string_view bytes) {
  if (fd_ < 0) Falha("gravar", EBADF);
  if (const int simulado = gErroSimulado.load()) Falha("gravar", simulado);
  std::size_t feito = 0;
  while (feito < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + feito, bytes.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Falha("gravar", n < 0 ? errno : EIO);
    feito += static_cast<std::size_t>(n);
  }
}

void TArquivoSeguro::Concluir() {
  Sincronizar();
  Publicar();
  AnotarGravacaoNaPasta(PastaDe(destino_));
  ArquivoPublicado(destino_);
}

void TArquivoSeguro::IniciarGravacao() noexcept {
  // Only a head start: the flush of Sincronizar is what is checked.
  if (fd_ >= 0) ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void TArquivoSeguro::Sincronizar() {
  if (fd_ < 0) Falha("gravar", EBADF);
  if (::fchmod(fd_, modo_) != 0) Falha("gravar", errno);
  if (::fsync(fd_) != 0) Falha("gravar", errno);
}

void TArquivoSeguro::Publicar() {
  if (feito_ || temp_.empty() || fd_ < 0) Falha("substituir", EBADF);
  // Still locked while renamed: no sweep takes it for abandoned.
  if (::rename(temp_.c_str(), destino_.c_str()) != 0) Falha("substituir", errno);
  feito_ = true;
  ::close(fd_);  // flushed already: nothing of the file is left to fail
  fd_ = -1;
}

void TArquivoSeguro::Descartar() noexcept {
  if (!feito_ && !temp_.empty()) ::unlink(temp_.c_str());
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  feito_ = true;
}

void GravarArquivoSeguro(const std::string& destino, std::string_view conteudo, mode_t modo) {
  TArquivoSeguro a(destino, modo);
  a.Escrever(conteudo);
  a.Concluir();
}

std::string DescricaoErroGravacao(int erro) {
  switch (erro) {
    case ENOSPC: return "não há espaço livre no disco";
    case EDQUOT: return "a cota de disco do usuário se esgotou";
    case EFBIG: return "o arquivo passou do tamanho permitido";
    case EACCES:
    case EPERM: return "sem permissão de gravação";
    case EROFS: return "o disco só permite leitura";
    case EIO: return "erro de entrada e saída no disco";
    case ENOENT: return "a pasta não existe";
    default: return std::strerror(erro);
  }
}

std::string DescricaoErroLeitura(int erro) {
  switch (erro) {
    case ENOENT: return "o arquivo não existe";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EISDIR: return "o caminho é de uma pasta, não de um arquivo";
    case EACCES:
    case EPERM: return "sem permissão de leitura";
    case ENAMETOOLONG: return "o caminho é longo demais";
    case ELOOP: return "o caminho tem links demais";
    case EMFILE:
    case ENFILE: return "há arquivos abertos demais";
    case EIO: return "erro de entrada e saída no disco";
    default: return "erro do sistema " + std::to_string(erro);
  }
}

// ------------------------------------------------------------------ batch

TLoteArquivos::TLoteArquivos(std::size_t porVez, bool inteiro)
    : porVez_(porVez == 0 ? 1 : porVez), inteiro_(inteiro) {}

// The pending temporary files go with their writers.
TLoteArquivos::~TLoteArquivos() = default;

std::size_t TLoteArquivos::Adicionar(const std::string& destino, std::string_view conteudo, mode_t modo) {
  // The folder is swept once a publication, not once a file: every file
  // created in it since changed it.
  const std::string pasta = PastaDe(destino);
  bool varrer = true;
  for (const std::string& p : pastasVarridas_)
    if (p == pasta) varrer = false;
  std::unique_ptr<TArquivoSeguro> a(new TArquivoSeguro(destino, modo, varrer));
  if (varrer) pastasVarridas_.push_back(pasta);
  a->Escrever(conteudo);
  a->IniciarGravacao();
  const std::size_t numero = erros_.size();
  pendentes_.push_back(std::move(a));
  numeros_.push_back(numero);
  erros_.emplace_back();
  publicados_.push_back(false);
  if (!inteiro_ && pendentes_.size() >= porVez_) Publicar();
  return numero;
}

void TLoteArquivos::Concluir() { Publicar(); }

const std::string& TLoteArquivos::Erro(std::size_t numero) const {
  static const std::string kPendente = "o arquivo ainda não foi gravado.";
  if (numero >= erros_.size()) throw Exception("TLoteArquivos.Erro: arquivo " + std::to_string(numero) + " fora do lote.");
  return publicados_[numero] || !erros_[numero].empty() ? erros_[numero] : kPendente;
}

std::size_t TLoteArquivos::Publicados() const {
  return static_cast<std::size_t>(std::count(publicados_.begin(), publicados_.end(), true));
}

bool TLoteArquivos::ConferirInteiro() {
  std::size_t falha = pendentes_.size();
  for (std::size_t i = 0; i < pendentes_.size() && falha == pendentes_.size(); ++i) {
    try {
      std::error_code ec;
      if (std::filesystem::is_directory(pendentes_[i]->Destino(), ec))
        throw Exception("Não foi possível gravar o arquivo " + pendentes_[i]->Destino() +
                        ": há uma pasta com esse nome.");
      pendentes_[i]->Sincronizar();
    } catch (const std::exception& e) {
      erros_[numeros_[i]] = e.what();
      falha = i;
    }
  }
  if (falha == pendentes_.size()) return true;
  causa_ = erros_[numeros_[falha]];
  for (std::size_t i = 0; i < pendentes_.size(); ++i) {
    if (i != falha)
      erros_[numeros_[i]] = "O arquivo " + pendentes_[i]->Destino() + " não foi gravado: " + causa_;
    pendentes_[i]->Descartar();
  }
  pendentes_.clear();
  numeros_.clear();
  pastasVarridas_.clear();
  return false;
}

void TLoteArquivos::Publicar() {
  if (inteiro_ && !ConferirInteiro()) return;
  // Everything flushed first (most of it already on its way), then renamed:
  // a file reaches its destination only whole.
  std::vector<bool> ok(pendentes_.size(), false);
  for (std::size_t i = 0; i < pendentes_.size(); ++i) {
    try {
      pendentes_[i]->Sincronizar();
      ok[i] = true;
    } catch (const std::exception& e) {
      erros_[numeros_[i]] = e.what();
      pendentes_[i]->Descartar();
    }
  }
  std::vector<std::string> pastas;
  for (std::size_t i = 0; i < pendentes_.size(); ++i) {
    if (!ok[i]) continue;
    try {
      pendentes_[i]->Publicar();
      publicados_[numeros_[i]] = true;
      ArquivoPublicado(pendentes_[i]->Destino());
      const std::string pasta = PastaDe(pendentes_[i]->Destino());
      bool nova = true;
      for (const std::string& p : pastas)
        if (p == pasta) nova = false;
      if (nova) pastas.push_back(pasta);
    } catch (const std::exception& e) {
      erros_[numeros_[i]] = e.what();
      pendentes_[i]->Descartar();
    }
  }
  // The renames made lasting: one flush of each folder.
  for (const std::string& pasta : pastas) {
    int erro = 0;
    const int fd = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
      erro = errno;
    else {
      if (::fsync(fd) != 0 && errno != EINVAL) erro = errno;  // EINVAL: a folder that cannot be flushed
      ::close(fd);
    }
    if (erro != 0) {
      for (std::size_t i = 0; i < pendentes_.size(); ++i) {
        if (!publicados_[numeros_[i]] || PastaDe(pendentes_[i]->Destino()) != pasta) continue;
        publicados_[numeros_[i]] = false;
        erros_[numeros_[i]] = "Não foi possível gravar o arquivo " + pendentes_[i]->Destino() + ": " +
                              DescricaoErroGravacao(erro) + ".";
      }
    }
    AnotarGravacaoNaPasta(pasta);
  }
  pendentes_.clear();
  numeros_.clear();
  pastasVarridas_.clear();
}

}  // namespace pl
