// The one file writer: a temporary name of its own beside the destination,
// a rename at the end; a failure keeps the earlier file, a planted link is
// never followed, the mode of an existing file is kept, a missing folder is
// refused, and temporary files a killed writer left are removed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Exceptions.h"

namespace {

namespace fs = std::filesystem;

class ArquivoSeguro : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "arquivoseguro-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
  }
  void TearDown() override {
    pl::SimularErroArquivoSeguro(0);
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  static std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Gravar(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }
  int Arquivos() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(pasta_)) n += e.is_symlink() || e.is_regular_file() ? 1 : 0;
    return n;
  }
  fs::path pasta_;
};

TEST_F(ArquivoSeguro, FalhaDeGravacaoMantemOArquivoAnterior) {
  const fs::path f = pasta_ / "saida.txt";
  Gravar(f, "anterior");
  pl::SimularErroArquivoSeguro(ENOSPC);
  try {
    pl::GravarArquivoSeguro(f.string(), "novo");
    ADD_FAILURE();
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("não há espaço livre no disco"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(f.string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(Ler(f), "anterior");
  EXPECT_EQ(Arquivos(), 1);  // no temporary file left
  pl::SimularErroArquivoSeguro(0);
  pl::GravarArquivoSeguro(f.string(), "novo");
  EXPECT_EQ(Ler(f), "novo");
  EXPECT_EQ(Arquivos(), 1);
}

TEST_F(ArquivoSeguro, ModoDoArquivoExistenteEPastaAusente) {
  const fs::path f = pasta_ / "segredo.ini";
  Gravar(f, "a");
  ::chmod(f.c_str(), 0600);
  pl::GravarArquivoSeguro(f.string(), "b");
  struct stat st {};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  pl::GravarArquivoSeguro((pasta_ / "novo.txt").string(), "c", 0640);
  ASSERT_EQ(::stat((pasta_ / "novo.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // A missing folder is created; a path through a file is refused.
  pl::GravarArquivoSeguro((pasta_ / "nova" / "x.txt").string(), "d");
  EXPECT_TRUE(fs::is_regular_file(pasta_ / "nova" / "x.txt"));
  EXPECT_THROW(pl::GravarArquivoSeguro((f / "x.txt").string(), "e"), pl::Exception);
}

// Links planted at the old fixed temporary name and at the destination's
// hidden names are left alone: the victim they point to never changes.
TEST_F(ArquivoSeguro, LinkPlantadoNaoESeguido) {
  const fs::path vitima = pasta_ / "vitima";
  Gravar(vitima, "intacta");
  const fs::path f = pasta_ / "x.xml";
  fs::create_symlink(vitima, pasta_ / "x.xml.tmp");
  fs::create_symlink(vitima, pasta_ / ".x.xml.AAAAAA");
  pl::GravarArquivoSeguro(f.string(), "conteudo");
  EXPECT_EQ(Ler(f), "conteudo");
  EXPECT_EQ(Ler(vitima), "intacta");
  EXPECT_TRUE(fs::is_symlink(pasta_ / ".x.xml.AAAAAA"));  // not this user's regular file: kept
}

TEST_F(ArquivoSeguro, TemporariosAbandonadosRemovidosNaProximaGravacao) {
  const fs::path velho = pasta_ / ".outro.txt.Ab3dE9";
  const fs::path recente = pasta_ / ".outro.txt.Zz9yX8";
  const fs::path alheio = pasta_ / ".config";  // not of the pattern
  const fs::path quase = pasta_ / ".outro.txt.abc";  // suffix too short
  for (const fs::path& p : {velho, recente, alheio, quase}) Gravar(p, "x");
  const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const fs::path& p : {velho, alheio, quase}) fs::last_write_time(p, antigo);
  // A writer at work holds its temporary file: kept, however young or old.
  pl::TArquivoSeguro vivo((pasta_ / "vivo.txt").string());
  vivo.Escrever("vivo");
  fs::last_write_time(vivo.Temporario(), antigo);
  pl::GravarArquivoSeguro((pasta_ / "saida.txt").string(), "ok");
  EXPECT_FALSE(fs::exists(velho));
  EXPECT_FALSE(fs::exists(recente));  // no writer holds it
  EXPECT_TRUE(fs::exists(vivo.Temporario()));
  EXPECT_TRUE(fs::exists(alheio));
  EXPECT_TRUE(fs::exists(quase));
  vivo.Concluir();
  EXPECT_EQ(Ler(pasta_ / "vivo.txt"), "vivo");
}

// A new file follows the process's umask (or the owner-only mode asked
// for), a re-written one keeps its mode, and the temporary file is the
// owner's alone while it is written.
TEST_F(ArquivoSeguro, ModoSegueAUmaskETemporarioSoDoDono) {
  struct TCaso {
    mode_t umask, pedido, existente;  // existente 0: a new file
    mode_t esperado;
  };
  const TCaso casos[] = {
      {077, pl::kModoArquivoNovo, 0, 0600}, {022, pl::kModoArquivoNovo, 0, 0644}, {027, pl::kModoArquivoNovo, 0, 0640},
      {022, 0600, 0, 0600},                 {077, pl::kModoArquivoNovo, 0644, 0644}, {000, 0600, 0640, 0640}};
  const mode_t antes = ::umask(022);
  int n = 0;
  for (const TCaso& c : casos) {
    const fs::path f = pasta_ / ("f" + std::to_string(n++) + ".txt");
    if (c.existente) {
      Gravar(f, "antigo");
      ::chmod(f.c_str(), c.existente);
    }
    ::umask(c.umask);
    for (int via = 0; via < 3; ++via) {
      struct stat st {};
      if (via == 0) {
        pl::TArquivoSeguro a(f.string(), c.pedido);
        a.Escrever("dados");
        ASSERT_EQ(::stat(a.Temporario().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << n;
        a.Concluir();
      } else if (via == 1) {
        pl::GravarArquivoSeguro(f.string(), "dados", c.pedido);
      } else {
        pl::TLoteArquivos lote;
        lote.Adicionar(f.string(), "dados", c.pedido);
        lote.Concluir();
      }
      ASSERT_EQ(::stat(f.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, c.esperado) << "caso " << n << " via " << via;
    }
  }
  ::umask(antes);
}

// A writer killed before its rename leaves its temporary file (owner-only):
// the next writer into the folder removes it at once, not an hour later.
TEST_F(ArquivoSeguro, TemporarioDeEscritorMortoRemovidoNaProximaGravacao) {
  const fs::path f = pasta_ / "holerites.txt";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    pl::TArquivoSeguro a(f.string());
    a.Escrever("CPF e salário");
    ::_exit(0);  // no destructor: as a kill leaves it
  }
  int st = 0;
  ASSERT_EQ(::waitpid(pid, &st, 0), pid);
  std::vector<fs::path> restos;
  for (const auto& e : fs::directory_iterator(pasta_)) restos.push_back(e.path());
  ASSERT_EQ(restos.size(), 1u);
  struct stat sr {};
  ASSERT_EQ(::stat(restos[0].c_str(), &sr), 0);
  EXPECT_EQ(sr.st_mode & 07777, 0600u);
  pl::GravarArquivoSeguro((pasta_ / "outro.txt").string(), "ok");
  EXPECT_FALSE(fs::exists(restos[0]));
  EXPECT_EQ(Arquivos(), 1);
}

// The folder is read once for a run of writes into it, yet a temporary file
// that comes into it after a write (the folder changed) is still removed at
// the next one, and the writes go on landing whole.
TEST_F(ArquivoSeguro, TemporarioAbandonadoDepoisDeUmaGravacaoRemovidoNaSeguinte) {
  for (int i = 0; i < 3; ++i) pl::GravarArquivoSeguro((pasta_ / ("f" + std::to_string(i) + ".txt")).string(), "um");
  const fs::path velho = pasta_ / ".f0.txt.Qw3rT5";
  Gravar(velho, "x");
  const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  fs::last_write_time(velho, antigo);
  // The folder's change time set apart from the write's own, as a later
  // change in the folder leaves it.
  fs::last_write_time(pasta_, antigo);
  pl::GravarArquivoSeguro((pasta_ / "f0.txt").string(), "dois");
  EXPECT_FALSE(fs::exists(velho));
  EXPECT_EQ(Ler(pasta_ / "f0.txt"), "dois");
  EXPECT_EQ(Ler(pasta_ / "f2.txt"), "um");
}

// A batch of files made durable together: each file lands whole at its
// name or not at all, an earlier file stays when its new one never lands,
// and no temporary file is left, whatever failed.
TEST_F(ArquivoSeguro, LoteDeArquivos) {
  struct TCaso {
    const char* nome;
    std::size_t porVez;
    int escritaFalha;   // the file whose write fails (disk full), -1: none
    int destinoPasta;   // the file whose destination is a folder with a file, -1: none
    bool concluir;      // false: the batch destroyed before Concluir
    std::vector<std::string> esperado;  // each file after it ("": absent, "/": the folder)
  };
  // f3 holds "antigo" before the batch.
  const TCaso casos[] = {
      {"publicados de dois em dois", 2, -1, -1, true, {"novo0", "novo1", "novo2", "novo3", "novo4"}},
      {"escrita falha no meio", 2, 3, -1, true, {"novo0", "novo1", "novo2", "antigo", "novo4"}},
      {"troca de nome falha", 100, -1, 2, true, {"novo0", "novo1", "/", "novo3", "novo4"}},
      {"lote abandonado depois de uma publicação", 3, -1, -1, false, {"novo0", "novo1", "novo2", "antigo", ""}},
      {"lote abandonado sem publicação", 100, -1, -1, false, {"", "", "", "antigo", ""}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    const fs::path pasta = pasta_ / "lote";
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    Gravar(pasta / "f3", "antigo");
    // A temporary file a killed writer left long ago: swept by the batch.
    const fs::path abandonado = pasta / ".f9.Ab3dE9";
    Gravar(abandonado, "x");
    fs::last_write_time(abandonado, fs::file_time_type::clock::now() - std::chrono::hours(2));
    if (c.destinoPasta >= 0) {
      fs::create_directories(pasta / ("f" + std::to_string(c.destinoPasta)));
      Gravar(pasta / ("f" + std::to_string(c.destinoPasta)) / "dentro", "x");
    }
    std::vector<long> numeros(5, -1);
    {
      pl::TLoteArquivos lote(c.porVez);
      for (int i = 0; i < 5; ++i) {
        const fs::path f = pasta / ("f" + std::to_string(i));
        pl::SimularErroArquivoSeguro(i == c.escritaFalha ? ENOSPC : 0);
        try {
          numeros[i] = static_cast<long>(lote.Adicionar(f.string(), "novo" + std::to_string(i)));
          EXPECT_NE(i, c.escritaFalha);
        } catch (const pl::Exception& e) {
          EXPECT_EQ(i, c.escritaFalha) << e.what();
          EXPECT_EQ(std::string(e.what()), "Não foi possível gravar o arquivo " + f.string() +
                                               ": não há espaço livre no disco.");
        }
      }
      pl::SimularErroArquivoSeguro(0);
      if (c.concluir) {
        lote.Concluir();
        for (int i = 0; i < 5; ++i) {
          if (numeros[i] < 0) continue;
          const std::string erro = lote.Erro(static_cast<std::size_t>(numeros[i]));
          if (i == c.destinoPasta)
            EXPECT_EQ(erro.rfind("Não foi possível substituir o arquivo " + (pasta / ("f" + std::to_string(i))).string() +
                                     ": ",
                                 0),
                      0u)
                << erro;
          else
            EXPECT_EQ(erro, "") << i;
        }
      }
    }
    for (int i = 0; i < 5; ++i) {
      const fs::path f = pasta / ("f" + std::to_string(i));
      if (c.esperado[i].empty())
        EXPECT_FALSE(fs::exists(f)) << i;
      else if (c.esperado[i] == "/")
        EXPECT_TRUE(fs::is_directory(f)) << i;
      else
        EXPECT_EQ(Ler(f), c.esperado[i]) << i;
    }
    int temporarios = 0;
    for (const auto& e : fs::directory_iterator(pasta)) temporarios += e.path().filename().string()[0] == '.' ? 1 : 0;
    EXPECT_EQ(temporarios, 0);
  }
}

}  // namespace
