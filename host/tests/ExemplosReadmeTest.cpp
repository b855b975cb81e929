// Every example of README.md that runs on the demo database, read out of the
// README itself and run as written, in order, on a copy of the database the
// main job (scripts/demo.sh) leaves: each must end with 0 and no [Erro] line.
// The example commands are those of the sh blocks and the inline ones that
// name `--db fb:out/demo.fdb`, with the `printf` lines that write their input
// files; an example whose own paragraph (or the paragraph before its block)
// says it stops at a step not available yet may stop with "…: não
// disponível ainda", no other.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBancoDemo = "--db fb:out/demo.fdb";

std::string LerTexto(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream t;
  t << f.rdbuf();
  return t.str();
}

std::string Aspas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

struct TSaidaExemplo {
  int Codigo = -1;
  std::string Texto;
};

TSaidaExemplo RodarShell(const std::string& comando) {
  TSaidaExemplo s;
  FILE* p = ::popen(("bash -c " + Aspas(comando) + " 2>&1").c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Texto.append(buf.data(), n);
  const int st = ::pclose(p);
  s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

bool Comeca(const std::string& s, const char* prefixo) { return s.rfind(prefixo, 0) == 0; }

constexpr const char* kNaoDisponivel = "não disponível ainda";

// An example command and the README text around it: its paragraph, or for a
// block the block and the paragraph before it.
struct TExemploReadme {
  std::string Comando;
  std::string Contexto;
};

// The example commands of the README, in their order.
std::vector<TExemploReadme> ExemplosReadme(const std::string& md) {
  std::vector<TExemploReadme> r;
  std::istringstream in(md);
  std::string linha, comando, paragrafo, anterior, textoBloco;
  const auto guardar = [&](std::string c, const std::string& contexto) {
    while (!c.empty() && (c.back() == ' ' || c.back() == '\n')) c.pop_back();
    if (Comeca(c, "printf ") || (Comeca(c, "folha ") && c.find(kBancoDemo) != std::string::npos))
      r.push_back({c, contexto});
  };
  bool bloco = false, sh = false;
  // The inline examples of a paragraph: its `...` spans, lines joined.
  const auto fecharParagrafo = [&] {
    std::size_t i = 0;
    while ((i = paragrafo.find('`', i)) != std::string::npos) {
      if (paragrafo.compare(i, 3, "```") == 0) break;
      const std::size_t f = paragrafo.find('`', i + 1);
      if (f == std::string::npos) break;
      guardar(paragrafo.substr(i + 1, f - i - 1), paragrafo);
      i = f + 1;
    }
    if (!paragrafo.empty()) anterior = paragrafo;
    paragrafo.clear();
  };
  while (std::getline(in, linha)) {
    if (Comeca(linha, "```")) {
      if (!bloco) {
        fecharParagrafo();
        // The whole block first: a note in it may say an example stops.
        textoBloco.clear();
        const std::streamoff pos = in.tellg();
        std::istringstream resto(pos < 0 ? std::string() : md.substr(static_cast<std::size_t>(pos)));
        std::string l;
        while (std::getline(resto, l) && !Comeca(l, "```")) textoBloco += l + "\n";
      }
      bloco = !bloco;
      sh = bloco && linha == "```sh";
      continue;
    }
    if (bloco) {
      if (!sh) continue;
      if (!linha.empty() && linha.back() == '\\') {
        comando += linha.substr(0, linha.size() - 1);
        continue;
      }
      comando += linha;
      const std::size_t nota = comando.find("  #");
      guardar(nota == std::string::npos ? comando : comando.substr(0, nota), anterior + "\n" + textoBloco);
      comando.clear();
      continue;
    }
    if (linha.empty()) {
      fecharParagrafo();
      continue;
    }
    std::size_t i = linha.find_first_not_of(' ');
    paragrafo += (paragrafo.empty() ? "" : " ") + linha.substr(i == std::string::npos ? 0 : i);
  }
  fecharParagrafo();
  return r;
}

TEST(ExemplosReadme, EveryExampleRunsAsWrittenOnTheMainJobsDatabase) {
  const fs::path fonte = fs::absolute(FOLHA_SOURCE_DIR);
  const std::vector<TExemploReadme> exemplos = ExemplosReadme(LerTexto(fonte / "README.md"));
  // The examples this test stands for: the calculation, the automated run,
  // the accounting, the RAIS, the SEFIP and an inline one.
  for (const char* tela : {"TnmoxDPCalculo ", "TnMoxDPCalculoAutomatizadoFolha ", "TnmoxDPContabilizacao ",
                           "TnmoxDPRais ", "TnmoxDPSefip ", "TnMoxDPHoleriteRelGrafico "}) {
    bool achou = false;
    for (const TExemploReadme& e : exemplos) achou = achou || e.Comando.find(tela) != std::string::npos;
    EXPECT_TRUE(achou) << tela;
  }

  std::string molde = (fs::temp_directory_path() / "folha-readme-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  const std::string folha = fs::absolute(pl::JuntoAoPrograma(FOLHA_BIN)).string();
  const TSaidaExemplo demo = RodarShell((fonte / "scripts" / "demo.sh").string() + " --no-build --saida " +
                                        Aspas((pasta / "demo").string()) + " --folha " + Aspas(folha));
  ASSERT_EQ(demo.Codigo, 0) << demo.Texto;
  fs::create_directories(pasta / "trab" / "out");
  fs::copy_file(pasta / "demo" / "demo.fdb", pasta / "trab" / "out" / "demo.fdb");

  for (const TExemploReadme& e : exemplos) {
    SCOPED_TRACE(e.Comando);
    // Own data folder: the screens' default work folder is shared by every run on the machine.
    const TSaidaExemplo s = RodarShell("cd " + Aspas((pasta / "trab").string()) + " && export FOLHA_DADOS=" +
                                       Aspas((pasta / "dados").string()) + " && folha() { " + Aspas(folha) +
                                       " \"$@\"; }; " + e.Comando);
    // A seam only where the README says the example meets one.
    if (s.Texto.find(kNaoDisponivel) != std::string::npos && e.Contexto.find(kNaoDisponivel) != std::string::npos)
      continue;
    EXPECT_EQ(s.Codigo, 0) << s.Texto;
    EXPECT_EQ(s.Texto.find("[Erro]"), std::string::npos) << s.Texto;
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

}  // namespace
