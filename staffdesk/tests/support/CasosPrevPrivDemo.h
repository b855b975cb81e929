/*
 * Exports the pension files through host processes and checks their bytes against what the
 * database holds. The test macro plants the registrations, reads the stored contributions into a
 * map, runs each company alone, then runs both at once into a shared folder. The two helpers serve
 * it: one cuts an exported file into records, the other keeps two processes alive at the same
 * time. The steps depend on their order, because the files of the separate runs are the reference
 * for the joint run, and the files of the joint run are what the last step overwrites.
 */
#pragma once
// The private-pension export through the host on the demo: June 2025 of
// both companies calculated, every contract registered in plan 1 of its
// company (sponsor 11 for company 1, 22 for company 2) with the INSS event
// 800 as its contribution; then `folha run TnMoxDPExportarPrevPriv` writes
// the three files, its two simulated calculations recording nothing.
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_prevpriv_demo {

// The lines of a file ended by CR LF.
inline std::vector<std::string> LinhasPrevPrivDemo(const std::string& bytes) {
  // Cuts at each CR LF pair and drops the pair, so a record's size is its payload alone. A lone CR
  // or a lone LF is not a separator: it stays inside the record and makes it longer, which the
  // size checks of 135 and 600 in the test then report. An empty file gives an empty vector.
  std::vector<std::string> l;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t f = bytes.find("\r\n", i);
    // A last line without CR LF still counts: its end becomes the end of the bytes, so it is
    // returned whole and not lost.
    if (f == std::string::npos) f = bytes.size();
    // Two separators in a row give an empty string here, not a skipped line. A blank record in an
    // exported file therefore reaches the size checks of the test instead of vanishing.
    l.push_back(bytes.substr(i, f - i));
    // Steps over the two separator bytes. For "ab\r\ncd\r\n", 8 bytes long, f is 2 and i becomes
    // 4, then f is 6 and i becomes 8, which ends the loop with two lines and no empty third one.
    // After an unterminated last line i ends two past the size, and the loop condition stops
    // before find or substr sees that value.
    i = f + 2;
  }
  return l;
}

// Two host runs started together and waited for: their exit codes.
inline std::pair<int, int> RodarJuntos(const std::string& a, const std::string& b) {
  // popen returns as soon as the shell has been started, so opening both pipes before reading
  // either is what lets the two runs overlap. Reading or closing the first one before opening the
  // second would turn this into two runs in sequence, and the test of the shared folder would
  // prove nothing. The shell also makes variable assignments and redirections in the command text
  // work.
  FILE* pa = ::popen(a.c_str(), "r");
  FILE* pb = ::popen(b.c_str(), "r");
  if (!pa || !pb) return {-1, -1};
  char buf[4096];
  // Discards the output until end of file, which comes once the command has closed its standard
  // output. Draining first matters for commands that do print: closing the read end under a
  // process still writing could end it with SIGPIPE, and its exit code would be lost.
  while (std::fread(buf, 1, sizeof buf, pa) > 0) {
  }
  // While the first pipe is drained, output of the second waits in its own pipe, and a command
  // that fills it pauses until this loop is reached. The commands of the test send their output to
  // /dev/null, so neither of them pauses and both loops merely wait.
  while (std::fread(buf, 1, sizeof buf, pb) > 0) {
  }
  // pclose waits for the shell and returns a wait status, not an exit code, hence the macros in
  // the return. Both processes are already running here, so collecting them one after the other
  // costs no overlap.
  const int sa = ::pclose(pa), sb = ::pclose(pb);
  // An exit code is between 0 and 255, so -1 can't be mistaken for one: it marks a run that did
  // not end by a normal exit, for instance one killed by a signal. The pair keeps the order of the
  // arguments, first a, then b.
  return {WIFEXITED(sa) ? WEXITSTATUS(sa) : -1, WIFEXITED(sb) ? WEXITSTATUS(sb) : -1};
}

}  // namespace teste_prevpriv_demo

// Being a macro, the case can be instantiated for more than one fixture. The fixture must supply
// Calcular, Ler, Gravado, Rodar, Especificacao, pasta_ and ambiente_, and the build must define
// FOLHA_BIN and STAFFDESK_PLUGIN. Comments in the body have to stay in the block form: the lines
// are joined by their trailing backslashes before comments are removed, so a line comment would
// swallow the rest of the test.
#define CASOS_PREVPRIV_DEMO(Fixture)                                                                           \
  TEST_F(Fixture, PrevPrivDemoSimulatedRunsFeedTheMovementFileOfEachCompanyAlone) {                           \
    for (int empresa : {1, 2}) {                                                                              \
      const teste_demo::TSaida s = Calcular(empresa);                                                         \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
    }                                                                                                         \
    /* Registration of every contract; the INSS of each contract as stored. */                               \
    std::map<std::pair<int, int>, long long> inss;                                                            \
    std::map<int, int> contratosEmpresa;                                                                      \
    Ler([&] {                                                                                                 \
      pl::ExecutarSQLDireto(                                                                                  \
          "INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, CODIGOPREVPRIVADA, PERCPATROCINA, CODIGOPATROCINADORA) " \
          "VALUES (1, 1, 50, 11)");                                                                           \
      pl::ExecutarSQLDireto(                                                                                  \
          "INSERT INTO CFGPREVPRIVADA (CODIGOEMPRESA, CODIGOPREVPRIVADA, PERCPATROCINA, CODIGOPATROCINADORA) " \
          "VALUES (2, 1, 50, 22)");                                                                           \
      auto contratos = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM FUNCCONTRATO");            \
      for (contratos->First(); !contratos->Eof(); contratos->Next()) {                                        \
        const int e = contratos->Fields(0)->AsInteger(), c = contratos->Fields(1)->AsInteger();               \
        pl::ExecutarSQLDireto("INSERT INTO FUNCPREVPRIVADA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPREVPRIVADA, " \
                              "MATRICULA, MATRICULAPATROC, CODIGOORGAOPAG, CODIGOLOTADO, TVPADMIN) VALUES (" +   \
                              std::to_string(e) + ", " + std::to_string(c) + ", 1, '" +                       \
                              std::to_string(e * 1000 + c) + "', " + std::to_string(c) + ", 1, 1, 1)");       \
        pl::ExecutarSQLDireto("INSERT INTO FUNCPREVPRIVADADET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATA, "        \
                              "PERCENTUALREG, PERCENTUALFAC, PERCENTUALESP, VALOREXTRA) VALUES (" +           \
                              std::to_string(e) + ", " + std::to_string(c) + ", DATE '2025-01-01', 5, 0, 0, 0)"); \
        pl::ExecutarSQLDireto("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "      \
                              "PERCINSALUB) VALUES (" +                                                       \
                              std::to_string(e) + ", " + std::to_string(c) + ", DATE '2020-01-01', 0)");      \
        ++contratosEmpresa[e];                                                                                \
      }                                                                                                       \
      for (int e : {1, 2})                                                                                    \
        pl::ExecutarSQLDireto("INSERT INTO CFGPREVPRIVADAEVENTO (CODIGOEMPRESA, CODIGOPREVPRIVADA, "          \
                              "CODIGOEVENTO, TIPOCONTRIBUICAO, CONTRIBUI, DEBITOCREDITO) VALUES (" +          \
                              std::to_string(e) + ", 1, 800, '01', 'SS', 'D')");                              \
      auto ds = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2 " \
          "AND CODIGOEVENTO = 800");                                                                          \
      for (ds->First(); !ds->Eof(); ds->Next())                                                               \
        inss[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] =                                      \
            std::llround(ds->Fields(2)->AsFloat() * 100);                                                     \
    });                                                                                                       \
    ASSERT_FALSE(inss.empty());                                                                               \
    const std::string antes = Gravado();                                                                      \
    const std::filesystem::path tmp = pasta_ / "tmp";                                                         \
    std::filesystem::create_directories(tmp);                                                                 \
    /* The calculation's own snapshot folder, which other callers share. */                                 \
    const std::filesystem::path comum = pasta_ / "xmlcomum";                                                  \
    {                                                                                                         \
      std::ofstream f(pasta_ / "folha.ini");                                                                  \
      f << "[Configuracao]\nPastaXMLCalculo=" << comum.string() << "\n";                                      \
    }                                                                                                         \
    ambiente_ = "TMPDIR=" + tmp.string() + " FOLHA_INI=" + (pasta_ / "folha.ini").string() + " ";              \
    auto linha = [&](int empresa, const std::filesystem::path& pasta) {                                       \
      std::filesystem::create_directories(pasta);                                                             \
      const std::string e = std::to_string(empresa);                                                          \
      return "run TnMoxDPExportarPrevPriv --db " + Especificacao() + " --selecao CodigoEmpresa=" + e +        \
             " --selecao CodigoPerCalculo=2 pCodigoEmpresa=" + e +                                            \
             " pCodigoPerCalculo=2 pCodigoPlanoPrev=1 pNumeroVersao=1 pCategoria=1 pTipoArquivo=4 pDiretorio=" + \
             pasta.string();                                                                                  \
    };                                                                                                        \
    /* Each company alone. */                                                                                 \
    for (int empresa : {1, 2}) {                                                                              \
      const teste_demo::TSaida s = Rodar(linha(empresa, pasta_ / ("so" + std::to_string(empresa))));          \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
    }                                                                                                         \
    EXPECT_EQ(Gravado(), antes) << "the simulated runs record nothing";                                      \
    for (int empresa : {1, 2}) {                                                                              \
      SCOPED_TRACE("empresa " + std::to_string(empresa));                                                     \
      const std::string p = std::to_string(empresa * 11);                                                     \
      const auto pasta = pasta_ / ("so" + std::to_string(empresa));                                           \
      for (const char* n : {"INPES", "INFIFI", "INPRDE"})                                                     \
        EXPECT_TRUE(std::filesystem::exists(pasta / (n + p + ".txt"))) << n;                                  \
      const auto l =                                                                                          \
          teste_prevpriv_demo::LinhasPrevPrivDemo(pl::LerArquivo((pasta / ("INFIFI" + p + ".txt")).string())); \
      ASSERT_GE(l.size(), 3u);                                                                                \
      int contribuicoes = 0, registros = 0;                                                                   \
      for (const std::string& r : l) {                                                                        \
        EXPECT_EQ(r.size(), 135u) << r;                                                                       \
        if (r.substr(0, 2) == "01") {                                                                         \
          EXPECT_EQ(r.substr(34, 4), "00" + p);                                                               \
        }                                                                                                     \
        if (r.substr(0, 2) != "02" && r.substr(0, 2) != "03") continue;                                       \
        ++registros;                                                                                          \
        /* The fund's registration: company * 1000 + contract. */                                             \
        const int matricula = std::stoi(r.substr(30, 10));                                                    \
        EXPECT_EQ(matricula / 1000, empresa) << r;                                                            \
        if (r.substr(0, 2) != "02") continue;                                                                 \
        ++contribuicoes;                                                                                      \
        const auto it = inss.find({empresa, matricula % 1000});                                               \
        ASSERT_NE(it, inss.end()) << r;                                                                       \
        EXPECT_EQ(std::stoll(r.substr(78, 15)), it->second) << r;                                             \
        EXPECT_GT(std::stoll(r.substr(48, 15)), it->second) << "remuneration from the snapshots: " << r;      \
      }                                                                                                       \
      /* Every contract of the company in the registration file, none of the other. */                       \
      int pessoas = 0;                                                                                        \
      for (const std::string& r :                                                                             \
           teste_prevpriv_demo::LinhasPrevPrivDemo(pl::LerArquivo((pasta / ("INPES" + p + ".txt")).string()))) { \
        EXPECT_EQ(r.size(), 600u);                                                                            \
        if (r.substr(0, 2) != "02") continue;                                                                 \
        ++pessoas;                                                                                            \
        EXPECT_EQ(std::stoi(r.substr(26, 10)) / 1000, empresa) << r;                                          \
      }                                                                                                       \
      EXPECT_EQ(pessoas, contratosEmpresa[empresa]);                                                          \
      int esperadas = 0;                                                                                      \
      for (const auto& [k, v] : inss) esperadas += k.first == empresa;                                        \
      EXPECT_EQ(contribuicoes, esperadas);                                                                    \
      EXPECT_GT(registros, contribuicoes) << "the items of the calculated events";                            \
      EXPECT_EQ(std::stoi(l.back().substr(38, 6)), registros);                                                \
    }                                                                                                         \
    /* Both at once into one folder: each file as when its company ran alone. */                             \
    const auto juntos = pasta_ / "juntos";                                                                    \
    auto comando = [&](int empresa) {                                                                         \
      return ambiente_ + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + \
             " --out " + pasta_.string() + " " + linha(empresa, juntos) + " >/dev/null 2>&1";                 \
    };                                                                                                        \
    const auto [c1, c2] = teste_prevpriv_demo::RodarJuntos(comando(1), comando(2));                           \
    ASSERT_EQ(c1, 0);                                                                                         \
    ASSERT_EQ(c2, 0);                                                                                         \
    for (int empresa : {1, 2})                                                                                \
      for (const char* n : {"INPES", "INFIFI", "INPRDE"}) {                                                   \
        const std::string nome = n + std::to_string(empresa * 11) + ".txt";                                   \
        EXPECT_EQ(pl::LerArquivo((juntos / nome).string()),                                                   \
                  pl::LerArquivo((pasta_ / ("so" + std::to_string(empresa)) / nome).string()))                 \
            << nome;                                                                                          \
      }                                                                                                       \
    EXPECT_EQ(Gravado(), antes);                                                                              \
    /* No snapshot folder is left behind; the shared one got no snapshot. */                                 \
    EXPECT_TRUE(std::filesystem::is_empty(tmp));                                                              \
    EXPECT_FALSE(std::filesystem::exists(comum / "CalcEvento.xml"));                                         \
    EXPECT_FALSE(std::filesystem::exists(comum / "CalcProv13.xml"));                                         \
                                                                                                              \
    /* Files there: "Sim para todos" at the first question asks no other. */                                 \
    const auto respostas = pasta_ / "respostas.txt";                                                          \
    {                                                                                                         \
      std::ofstream f(respostas);                                                                             \
      f << "INPES11.txt=Sim para todos\n";                                                                    \
    }                                                                                                         \
    const teste_demo::TSaida s = Rodar("--answers " + respostas.string() + " " + linha(1, juntos));           \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
  }
