// Work folders under the shared temporary folder: a link planted at the old
// fixed name is left alone (neither followed nor removed) and the run still
// works; two runs at once (two processes) never share a folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/files/FileUtils.h"
#include "platform/files/PastaTemporaria.h"
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosLista.h"

namespace {

namespace fs = std::filesystem;

// The entry `nome` of the archive; nullopt when absent.
std::optional<std::string> EntradaZip(const std::string& arquivo, const char* nome) {
  int erro = 0;
  zip_t* z = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (!z) return std::nullopt;
  std::optional<std::string> r;
  zip_stat_t st;
  if (zip_stat(z, nome, 0, &st) == 0) {
    if (zip_file_t* f = zip_fopen(z, nome, 0)) {
      std::string s(st.size, '\0');
      zip_fread(f, s.data(), st.size);
      zip_fclose(f);
      r = s;
    }
  }
  zip_close(z);
  return r;
}

// An environment variable unset for the scope.
struct SemVariavel {
  std::string nome;
  std::optional<std::string> valor;
  explicit SemVariavel(const char* n) : nome(n) {
    if (const char* v = std::getenv(n)) valor = v;
    ::unsetenv(n);
  }
  ~SemVariavel() {
    if (valor) ::setenv(nome.c_str(), valor->c_str(), 1);
  }
};

struct Caso {
  const char* nome;
  const char* antigo;  // the old fixed name under the temporary folder
  bool porExecucao;    // a folder per run (else one kept for the user, by design)
  // Runs the place's main path; the work folder it used, after checking its
  // result holds `marca` and nothing of the planted folder.
  std::function<std::string(const std::string& marca)> rodar;
};

std::string DocumentosNuvem(const std::string& marca) {
  staffdesk::IniciarDocumentosNuvem();
  const std::string pasta = staffdesk::PastaDocumentosNuvem();
  EXPECT_FALSE(pasta.empty());
  pl::GravarConteudoEmArquivo(pl::JuntarCaminho(pasta, "0001/GPS.pdf"), marca);
  // Long enough for a second run to overlap this one.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  pl::TPastaTemporaria run("run-");
  staffdesk::EmpacotarDocumentosNuvem(run.Caminho());
  const std::string zip = run.Arquivo("AutomacaoFolha.zip");
  EXPECT_EQ(EntradaZip(zip, "0001/GPS.pdf"), marca);
  EXPECT_EQ(EntradaZip(zip, "alheio.txt"), std::nullopt);
  EXPECT_FALSE(fs::exists(pasta)) << pasta;
  if (EntradaZip(zip, "0001/GPS.pdf") != marca) return {};
  return pasta;
}

std::string TrabalhoRecalculo(const std::string&) {
  SemVariavel a("FOLHA_DADOS"), b("XDG_DATA_HOME"), c("HOME");
  const fs::path p = staffdesk::PastaTrabalhoRecalcImp();
  struct stat st {};
  EXPECT_EQ(::lstat(p.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  return p.string();
}

const Caso kCasos[] = {
    {"DocumentosNuvem", "Automação Folha", true, DocumentosNuvem},
    {"TrabalhoRecalculoImpostos", "folha", false, TrabalhoRecalculo},
};

TEST(PastasTemporarias, LinkPlantadoNoNomeAntigoNaoESeguidoEDuasExecucoesNaoSeEncontram) {
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.nome);
    pl::TPastaTemporaria alheia("alheia-");
    pl::GravarConteudoEmArquivo(alheia.Arquivo("alheio.txt"), "alheio");
    const fs::path antigo = fs::path(pl::PegarDirTemp()) / c.antigo;
    std::error_code ec;
    fs::remove_all(antigo, ec);
    fs::create_directory_symlink(alheia.Caminho(), antigo);

    std::string deste;
    if (c.porExecucao) {
      // Another process runs the same at the same time.
      int canal[2];
      ASSERT_EQ(::pipe(canal), 0);
      const pid_t filho = ::fork();
      ASSERT_GE(filho, 0);
      if (filho == 0) {
        ::close(canal[0]);
        const std::string usado = c.rodar("do outro");
        const bool ok = !usado.empty() && ::write(canal[1], usado.data(), usado.size()) ==
                                              static_cast<ssize_t>(usado.size());
        ::_exit(ok && !::testing::Test::HasFailure() ? 0 : 1);
      }
      ::close(canal[1]);
      deste = c.rodar("deste");
      std::string outro;
      char buf[512];
      for (ssize_t n; (n = ::read(canal[0], buf, sizeof buf)) > 0;) outro.append(buf, static_cast<std::size_t>(n));
      ::close(canal[0]);
      int estado = 0;
      ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
      EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
      EXPECT_FALSE(outro.empty());
      EXPECT_NE(outro, deste);
    } else {
      deste = c.rodar("deste");
    }
    ASSERT_FALSE(deste.empty());
    EXPECT_NE(fs::path(deste).lexically_normal(), antigo.lexically_normal());
    EXPECT_EQ(fs::path(deste).string().rfind(alheia.Caminho(), 0), std::string::npos) << deste;
    // The planted link and what it points at are as they were.
    EXPECT_TRUE(fs::is_symlink(antigo));
    EXPECT_EQ(pl::LerArquivo(alheia.Arquivo("alheio.txt")), "alheio");
    EXPECT_EQ(fs::directory_iterator(alheia.Caminho()) == fs::directory_iterator(), false);
    fs::remove(antigo, ec);
  }
}

// A folder planted at the user's fallback name of the recalculation is refused, naming it.
TEST(PastasTemporarias, PastaDoRecalculoPlantadaERecusada) {
  pl::TPastaTemporaria alheia("alheia-");
  const fs::path fixa = fs::path(pl::PegarDirTemp()) / ("folha-" + std::to_string(::geteuid()));
  std::error_code ec;
  fs::remove_all(fixa, ec);
  fs::create_directory_symlink(alheia.Caminho(), fixa);
  SemVariavel a("FOLHA_DADOS"), b("XDG_DATA_HOME"), c("HOME");
  try {
    staffdesk::PastaTrabalhoRecalcImp();
    ADD_FAILURE() << "aceitou um link";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(fixa.string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_symlink(fixa));
  fs::remove(fixa, ec);
}

}  // namespace
