#include "platform/db/BancoTeste.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/db/Schema.h"
#include "platform/db/detail/Sessao.h"

namespace pl {
namespace {

namespace fs = std::filesystem;

// Holds an exclusive lock on a file while it lives.
class TTrava {
 public:
  explicit TTrava(const fs::path& arquivo) {
    fd_ = ::open(arquivo.c_str(), O_CREAT | O_RDWR, 0600);
    if (fd_ < 0) throw Exception("Não foi possível abrir " + arquivo.string());
    ::flock(fd_, LOCK_EX);
  }
  ~TTrava() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }

 private:
  int fd_;
};

std::string Sufixo() {
  static std::atomic<int> n{0};
  std::random_device rd;
  return std::to_string(::getpid()) + "_" + std::to_string(++n) + "_" + std::to_string(rd() % 100000);
}

}  // namespace

std::unique_ptr<TBancoTeste> TBancoTeste::Novo(TTipoCon tipoCon) {
  // The template of each version and schema files.
  std::string hash = HashDoSchema().substr(0, 16) + "_v" + std::to_string(VersaoDoSchema());
  std::unique_ptr<TBancoTeste> b(new TBancoTeste());
  if (tipoCon == TTipoCon::FireBird) {
    fs::path base = fs::temp_directory_path() / ("folha-modelos-" + std::to_string(::getuid()));
    fs::create_directories(base);
    // A test database is thrown away with its test: the template has no
    // forced writes and a copy is not flushed to the disk.
    fs::path modelo = base / ("schema-" + hash + "-sem-flush.fdb");
    if (!fs::exists(modelo)) {
      TTrava trava(base / ("schema-" + hash + ".lock"));
      if (!fs::exists(modelo)) {
        fs::path tmp = base / ("schema-" + hash + ".tmp" + std::to_string(::getpid()) + ".fdb");
        fs::remove(tmp);
        TConfigConexao c;
        c.Tipo = TTipoCon::FireBird;
        c.Banco = tmp.string();
        CriarBancoDeDados(c);
        GravacaoForcadaFirebird(c, false);
        fs::rename(tmp, modelo);
      }
    }
    std::string molde = (fs::temp_directory_path() / "folha-teste-XXXXXX").string();
    if (!::mkdtemp(molde.data())) throw Exception("Não foi possível criar a pasta temporária do banco de teste");
    b->pasta_ = molde;
    b->cfg_.Tipo = TTipoCon::FireBird;
    b->cfg_.Banco = (fs::path(molde) / "banco.fdb").string();
    std::error_code ec;
    fs::copy_file(modelo, b->cfg_.Banco, ec);
    if (ec) throw Exception("Não foi possível copiar o banco de teste: " + ec.message());
    return b;
  }
  if (tipoCon != TTipoCon::PostgreSQL) throw Exception("Tipo de banco de teste não suportado");
  const char* servidor = std::getenv("FOLHA_PG");
  if (!servidor || !*servidor) return nullptr;
  std::string nomeModelo = "folha_modelo_" + hash;
  TConfigConexao manut;
  manut.Tipo = TTipoCon::PostgreSQL;
  manut.Usuario.clear();
  manut.Banco = std::string(servidor) + " dbname=postgres";
  TConfigConexao cm = manut;
  cm.Banco = std::string(servidor) + " dbname=" + nomeModelo;
  // One process at a time builds the template; copies are made at once by
  // every process (the server copies a template no session is connected
  // to concurrently), so the test programs do not queue for them.
  if (!BancoDeDadosExiste(cm)) {
    detail::TSessao sessao(manut);
    sessao.ExecutarTexto("SELECT pg_advisory_lock(732651)");
    try {
      if (!BancoDeDadosExiste(cm)) CriarBancoDeDados(cm);
    } catch (...) {
      sessao.ExecutarTexto("SELECT pg_advisory_unlock(732651)");
      throw;
    }
    sessao.ExecutarTexto("SELECT pg_advisory_unlock(732651)");
  }
  b->cfg_ = manut;
  b->cfg_.Banco = std::string(servidor) + " dbname=folha_teste_" + Sufixo();
  CriarBancoDeDados(b->cfg_, nomeModelo);
  return b;
}

TBancoTeste::~TBancoTeste() {
  if (TnDMConexao* c = nDMConexao(); c && c->Config().Banco == cfg_.Banco) FecharConexao();
  try {
    if (cfg_.Tipo == TTipoCon::FireBird) {
      std::error_code ec;
      if (!pasta_.empty()) fs::remove_all(pasta_, ec);
    } else {
      ExcluirBancoDeDados(cfg_);
    }
  } catch (...) {
  }
}

TnDMConexao& TBancoTeste::Abrir() { return AbrirConexao(cfg_); }

}  // namespace pl
