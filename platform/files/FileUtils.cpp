#include "platform/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/files/detail/TempFile.h"

namespace fs = std::filesystem;

namespace pl {

std::string NormalizarCaminho(std::string_view path) {
  std::string r(path);
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

std::string IncluirBarraFinal(std::string_view pasta) {
  std::string r = NormalizarCaminho(pasta);
  if (r.empty() || r.back() != '/') r += '/';
  return r;
}

std::string JuntarCaminho(std::string_view pasta, std::string_view nome) {
  std::string p = NormalizarCaminho(pasta);
  if (p.empty()) return std::string(nome);
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  if (p == "/") return p + std::string(nome);
  return p + "/" + std::string(nome);
}

bool ArquivoExiste(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(NormalizarCaminho(path), ec);
}

bool PastaExiste(std::string_view path) {
  std::error_code ec;
  return fs::is_directory(NormalizarCaminho(path), ec);
}

std::string nFormatStr(std::string_view pattern, std::int64_t value) {
  return FormatFloat(pattern, static_cast<double>(value));
}

std::string RemoverBarraContraBarraString(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != '/' && c != '\\') r += c;
  return r;
}

void CriarPasta(std::string_view path) {
  const fs::path p(NormalizarCaminho(path));
  std::error_code ec;
  if (p.empty() || fs::is_directory(p, ec)) return;
  fs::create_directories(p, ec);
  if (ec || !fs::is_directory(p, ec))
    throw Exception("Não foi possível criar a pasta \"" + p.string() + "\": " + ec.message());
}

void ExcluirArquivo(std::string_view path) {
  const fs::path p(NormalizarCaminho(path));
  std::error_code ec;
  if (!fs::exists(p, ec)) return;
  if (!fs::remove(p, ec) || ec)
    throw Exception("Não foi possível excluir o arquivo \"" + p.string() + "\": " + ec.message());
}

void MoverArquivo(std::string_view origem, std::string_view destino, bool substituir) {
  const fs::path de(NormalizarCaminho(origem));
  const fs::path para(NormalizarCaminho(destino));
  auto falha = [&](const std::string& motivo) {
    throw Exception("Não foi possível mover o arquivo " + de.string() + " para " + para.string() + ": " + motivo);
  };
  std::error_code ec;
  if (!fs::is_regular_file(de, ec)) falha("arquivo não encontrado");
  if (fs::exists(para, ec) && !substituir) falha("o destino já existe");
  if (para.has_parent_path()) {
    fs::create_directories(para.parent_path(), ec);
    if (ec) falha(ec.message());
  }
  fs::rename(de, para, ec);
  if (ec == std::errc::cross_device_link) {
    // Another file system: copy beside the destination, then rename and remove.
    ec.clear();
    const std::string conteudo = LerArquivo(de.string());
    GravarConteudoEmArquivo(para.string(), conteudo);
    fs::remove(de, ec);
  }
  if (ec) falha(ec.message());
}

std::string LerArquivo(std::string_view path) {
  const std::string p = NormalizarCaminho(path);
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) throw Exception("Não foi possível abrir o arquivo " + p + ": " + DescricaoErroLeitura(errno) + ".");
  std::string out;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool erro = std::ferror(f) != 0;
  std::fclose(f);
  if (erro) throw Exception("Erro ao ler o arquivo " + p);
  return out;
}

void GravarConteudoEmArquivo(std::string_view path, std::string_view conteudo) {
  files_detail::ArquivoTemporario t{NormalizarCaminho(path)};
  t.Escrever(conteudo);
  t.Concluir();
}

void AcrescentarConteudoEmArquivo(std::string_view path, std::string_view conteudo) {
  const std::string p = NormalizarCaminho(path);
  auto falha = [&](int erro) {
    throw Exception("Não foi possível gravar o arquivo " + p + ": " + DescricaoErroArquivo(erro) + ".");
  };
  struct stat st {};
  const bool existia = ::stat(p.c_str(), &st) == 0;
  const int fd = ::open(p.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) falha(errno);
  const off_t antes = existia ? st.st_size : 0;
  int erro = 0;
  std::size_t feito = 0;
  while (erro == 0 && feito < conteudo.size()) {
    if (const int simulado = files_detail::ErroGravacaoSimulado()) {
      erro = simulado;
      break;
    }
    const ssize_t n = ::write(fd, conteudo.data() + feito, conteudo.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) erro = n < 0 ? errno : EIO;
    else feito += static_cast<std::size_t>(n);
  }
  if (erro != 0) {
    // Back to what the file held: no half line stays behind.
    if (!existia) ::unlink(p.c_str());
    else if (::ftruncate(fd, antes) != 0) {
    }
    ::close(fd);
    falha(erro);
  }
  if (::close(fd) != 0) {
    erro = errno;
    if (!existia) ::unlink(p.c_str());
    else ::truncate(p.c_str(), antes);
    falha(erro);
  }
}

// One wording for every writer's failures.
std::string DescricaoErroArquivo(int erro) { return DescricaoErroGravacao(erro); }


std::string PegarDirTemp() {
  const char* env = std::getenv("TMPDIR");
  std::string d = (env && *env) ? env : "/tmp";
  return IncluirBarraFinal(d);
}

// ---------------------------------------------------------------- temporary file

namespace files_detail {

// One simulated failure for every writer: this library's and the core's.
int ErroGravacaoSimulado() { return ErroArquivoSeguroSimulado(); }

ArquivoTemporario::ArquivoTemporario(std::string destino) : destino_(std::move(destino)) {
  fs::path p(destino_);
  const fs::path pasta = p.has_parent_path() ? p.parent_path() : fs::path(".");
  // Every file screen treats a missing output folder alike: it is created.
  std::error_code ec;
  if (!fs::is_directory(pasta, ec)) {
    fs::create_directories(pasta, ec);
    if (!fs::is_directory(pasta))
      throw Exception("Não foi possível criar a pasta de destino " + pasta.string() +
                      (ec ? ": " + ec.message() : std::string()) + ".");
  }
  // A writer killed before its rename left its temporary file: gone now.
  pasta_ = pasta.string();
  VarrerTemporariosAbandonados(pasta_);
  // Owner-only and locked until published (as TArquivoSeguro's).
  modo_ = ModoFinalArquivo(destino_, kModoArquivoNovo);
  const int fd = CriarTemporarioTravado(destino_, temp_);
  if (fd < 0) Falha("criar");
  trava_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (trava_ < 0) {
    const int erro = errno;
    ::unlink(temp_.c_str());
    ::close(fd);
    errno = erro;
    Falha("criar");
  }
  f_ = ::fdopen(fd, "wb");
  if (!f_) {
    ::close(fd);
    ::unlink(temp_.c_str());
    Falha("abrir");
  }
}

ArquivoTemporario::~ArquivoTemporario() {
  if (!feito_) Descartar();
}

void ArquivoTemporario::Falha(const std::string& oque) const {
  throw Exception("Não foi possível " + oque + " o arquivo " + destino_ + ": " + DescricaoErroArquivo(errno) + ".");
}

void ArquivoTemporario::Escrever(std::string_view bytes) {
  if (!f_) Falha("gravar");
  if (bytes.empty()) return;
  if (const int simulado = ErroGravacaoSimulado()) {
    errno = simulado;
    Falha("gravar");
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), f_) != bytes.size()) Falha("gravar");
}

void ArquivoTemporario::FecharStream() {
  if (f_) {
    std::fclose(f_);
    f_ = nullptr;
  }
}

void ArquivoTemporario::Fechar() {
  if (f_) {
    bool ok = std::fflush(f_) == 0 && ::fsync(::fileno(f_)) == 0;
    int erro = ok ? 0 : errno;
    if (std::fclose(f_) != 0 && ok) {
      ok = false;
      erro = errno;
    }
    f_ = nullptr;
    if (!ok) {
      errno = erro;
      Falha("gravar");
    }
  }
}

void ArquivoTemporario::Concluir() {
  Fechar();
  if (trava_ >= 0 && ::fchmod(trava_, modo_) != 0) Falha("gravar");
  // Still locked while renamed: no sweep takes it for abandoned.
  if (std::rename(temp_.c_str(), destino_.c_str()) != 0) Falha("substituir");
  feito_ = true;
  if (trava_ >= 0) ::close(trava_);
  trava_ = -1;
  AnotarGravacaoNaPasta(pasta_);
  ArquivoPublicado(destino_);
}

void ArquivoTemporario::Descartar() {
  FecharStream();
  if (!feito_ && !temp_.empty()) ::unlink(temp_.c_str());
  if (trava_ >= 0) ::close(trava_);
  trava_ = -1;
  feito_ = true;
}

}  // namespace files_detail

void SimularErroGravacao(int erro) { SimularErroArquivoSeguro(erro); }

}  // namespace pl
