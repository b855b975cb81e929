/*
 * Defines a macro that derives a test class from a database fixture and adds seven tests of the
 * multiple calculation screen, plus the helpers those tests share. In most tests Multipla() starts
 * the host as a program, then records in execucao_ the folder that the run's closing line names;
 * Gerados() and Carregados() build their paths from it, so they follow the latest call. The
 * results are judged by three means: the files, read into a map by LerPasta; the export notices,
 * cut from the output by Exportacoes; and SQL values read back from the database. Two tests call
 * the screen inside the test process instead, because they simulate a write error or read a flag
 * there, and TExecucaoNoProcesso sets up and restores the state shared by that process.
 */
#pragma once
// The multiple calculation test run end to end on the demo, run unchanged on
// Firebird and on PostgreSQL: both companies, May and June 2025 (the monthly
// payrolls and the provisions, twelve periods), through the host.
#include <cerrno>
#include <cstdlib>

#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"

namespace teste_multipla {

namespace fs = std::filesystem;

// The files of a folder of the run, by name, with their contents.
inline std::map<std::string, std::string> LerPasta(const std::filesystem::path& pasta) {
  // Keyed by file name, so the result does not depend on the order in which the directory is
  // listed, which the standard leaves open. Two runs can then be compared name by name: the first
  // test walks one map and looks each name up in the other, leaving out names that begin with
  // IRRFFOLHA_.
  std::map<std::string, std::string> r;
  // A missing folder counts as an empty one instead of throwing. Multipla() relies on this: when
  // the output names no folder it points execucao_ at "nenhuma" under the case's folder, and a
  // read below it then gives zero files, so the test fails on a count and not on a filesystem
  // exception. The export-only test also expects an empty map for the loaded values, whether or
  // not their folder was created.
  if (!std::filesystem::exists(pasta)) return r;
  // Reads one level only and does not descend into subfolders. Every entry found adds one to the
  // size of the map, and the tests count on that: 28 files for each period make 28 * 12 = 336 for
  // two companies and 28 * 6 = 168 for one.
  for (const auto& e : std::filesystem::directory_iterator(pasta)) {
    // Binary mode keeps the bytes as they are on disk, with no line end conversion. The tests
    // compare whole contents and look for text with '\n' in it, such as a header line followed
    // directly by its line end.
    std::ifstream f(e.path(), std::ios::binary);
    // A new stream for each file. Declared outside the loop, it would carry the text of the
    // earlier files along, and also the fail state that an empty file leaves behind in the copy
    // below.
    std::stringstream t;
    // Copies the whole file in one step through its buffer. With an empty file nothing is inserted
    // and t is marked as failed, but t.str() still returns "", so the file keeps its place in the
    // map and in the count. A file that could not be opened gives the same empty text.
    t << f.rdbuf();
    // Only the last part of the path is the key, which is unique within one folder. The tests can
    // therefore ask for "CALCULOEVENTO_0001_1_202506.txt" or "SOBRA.txt" without knowing the run's
    // folder, whose name differs from one run to the next.
    r[e.path().filename().string()] = t.str();
  }
  return r;
}

// The titles of the export notices of the run's tree, in order.
inline std::vector<std::string> Exportacoes(const std::string& saida) {
  // A vector and not a set: order and repeats are both part of what is checked. For one company
  // the expected list is 05, 06, 05, 05, 06, 06 of 2025, by period code, and for two companies the
  // same six follow once more, twelve in all.
  std::vector<std::string> r;
  // Works on a copy of the output, so the caller's text stays whole for the failure messages,
  // where the tests print it after the check.
  std::istringstream in(saida);
  // Has to match the notice byte for byte, accents and the closing space included. If the wording
  // of the notice changes, the list comes back empty: the tests that expect exports then fail, but
  // those that expect none would still pass.
  const std::string titulo = "Exportação dos Dados - ";
  // Takes the seven characters after the title, the length of a period written as MM/YYYY: a line
  // holding "Exportação dos Dados - 05/2025" gives "05/2025", whatever stands before the title or
  // after the period. Both find and size() count bytes, so the accented letters do not shift the
  // cut. A line gives at most one entry, from the first title in it, and a title with less text
  // after it gives a shorter entry, not an exception.
  for (std::string l; std::getline(in, l);)
    if (auto p = l.find(titulo); p != std::string::npos) r.push_back(l.substr(p + titulo.size(), 7));
  // Empty when no title was found, which is how the tests state that nothing was exported. The
  // size is also used as the number of periods done: in the test where the two provisions of June
  // are refused, 4 of the 6 periods of company 1 remain.
  return r;
}

// A screen run inside this process: the plugin loaded, the temporary folder
// pointed at the case's folder and company 1 active; all put back at the end.
class TExecucaoNoProcesso {
 public:
  // The plugin is loaded in the initializer list, before the body touches the environment. If
  // loading throws, the destructor will not run, but TMPDIR has not been changed yet either.
  // Create the object as a named local ahead of the call to the screen, as the tests do: an
  // unnamed temporary would be destroyed at the end of its own statement, and the screen would run
  // with everything already put back.
  explicit TExecucaoNoProcesso(const std::filesystem::path& pasta)
      : modulo_(pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN))) {
    // The pointer leads into the process environment and may stop being valid once setenv changes
    // the same variable. The value must therefore be read and copied before the new folder is set.
    const char* tmp = std::getenv("TMPDIR");
    // Keeps "not set" apart from "set to empty", two states that anterior_ alone cannot tell
    // apart, since it is "" in both. The destructor chooses between setenv and unsetenv by this
    // flag.
    tinhaTmp_ = tmp != nullptr;
    // A std::string must not be built from a null pointer, hence the "" when the variable is not
    // set. The setenv that follows passes 1 to overwrite an existing value; with 0 a TMPDIR
    // already present would stay, and the run would write outside the case's folder, where
    // PastasDeExecucao() does not look.
    anterior_ = tmp ? tmp : "";
    ::setenv("TMPDIR", pasta.c_str(), 1);
    // Stands in for the CodigoEmpresa=1 that Multipla() passes on the host's command line. This is
    // the active company and not the selection: the full disk test keeps 1 here while it asks for
    // company 2 in pEmpresas.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
  }
  // Also runs when an exception leaves the block, so a failed screen call does not hand its
  // settings on to the next test of the same process. The checks on in-process state, such as
  // EhTesteExecMultCalc(), stand inside the same block and are thus made before this clean-up.
  ~TExecucaoNoProcesso() {
    // The environment belongs to the whole process, so later tests would otherwise keep writing to
    // this case's folder. A variable that was set, even to an empty text, gets its old text back;
    // one that was not set is removed, because an empty TMPDIR is not the same as none.
    if (tinhaTmp_) ::setenv("TMPDIR", anterior_.c_str(), 1);
    else ::unsetenv("TMPDIR");
    // Withdraws the gCodigoEmpresa set by the constructor, so that company 1 does not stay active
    // for code that runs later in the process. It comes before the unloading, the reverse of the
    // order in which the constructor did the two.
    pl::LimparExternalVars();
    // Last, because the plugin was loaded first: the rest of the clean-up is done while the module
    // is still there. Objects whose code lives in the plugin must not outlive this point; in the
    // tests the screen's result is declared after this object in the same block, so it is
    // destroyed before it.
    pl::DescarregarPlugin(modulo_);
  }
  // A copy would hold the same module handle, so the plugin would be unloaded twice and TMPDIR
  // restored twice, the first time while the run could still need it. Declaring this also keeps
  // the compiler from adding a move constructor.
  TExecucaoNoProcesso(const TExecucaoNoProcesso&) = delete;
  // Assignment would overwrite the handle and the saved TMPDIR of the target, and what it had
  // loaded and changed could then no longer be undone.
  TExecucaoNoProcesso& operator=(const TExecucaoNoProcesso&) = delete;

 private:
  // Owned by this object from the constructor to the destructor, the one place that gives it back.
  pl::TnModulo modulo_;
  // Whether TMPDIR existed when the object was created; anterior_ has a meaning only when this is
  // true.
  bool tinhaTmp_ = false;
  // An own copy of the old text, not the pointer from getenv, since it has to outlast the change
  // of the variable.
  std::string anterior_;
};

}  // namespace teste_multipla

// Use it once per fixture, because it defines a class named after it. Fixture must supply pasta_,
// ambiente_, Especificacao(), Rodar(), Ler() and Calcular(). Multipla() cuts the run's folder out
// of the output, between " arquivo(s) gravado(s) em " and " (ValoresCarregados", so a change to
// that closing line must be made here too. PastasDeExecucao() matches the prefix with its final
// underscore, which keeps the fixed folder made by Sobra() out of the count. Each line but the
// last must end in a backslash, and comments inside must use the block form, since a line comment
// would swallow the rest of the macro.
#define CASOS_EXECUCAO_MULTIPLA_CALCULO(Fixture)                                                             \
  class Fixture##Multipla : public Fixture {                                                                 \
   protected:                                                                                                \
    teste_demo::TSaida Multipla(const std::string& empresas, const std::string& apenasExportar) {            \
      ambiente_ = "TMPDIR=" + pasta_.string() + " ";                                                         \
      teste_demo::TSaida s = Rodar("run TnMoxDPExecucaoMultiplaCalculo --db " + Especificacao() +            \
                   " --selecao CodigoEmpresa=1 pEmpresas=" + empresas +                                      \
                   " pCompetIni=05/2025 pCompetFim=06/2025 pApenasExportarDados=" + apenasExportar);         \
      /* the run's own folder, as its closing line names it */                                               \
      const std::string marca = " arquivo(s) gravado(s) em ";                                                \
      const std::size_t ini = s.Out.find(marca), fim = s.Out.find(" (ValoresCarregados", ini);               \
      execucao_ = ini == std::string::npos || fim == std::string::npos                                       \
                      ? pasta_ / "nenhuma"                                                                   \
                      : std::filesystem::path(s.Out.substr(ini + marca.size(), fim - ini - marca.size()));   \
      return s;                                                                                              \
    }                                                                                                        \
    std::filesystem::path execucao_;                                                                         \
    std::filesystem::path Gerados() const { return execucao_ / "ValoresGerados"; }                           \
    std::filesystem::path Carregados() const { return execucao_ / "ValoresCarregados"; }                     \
    /* the run folders left in the temporary folder */                                                       \
    std::size_t PastasDeExecucao() const {                                                                   \
      std::size_t n = 0;                                                                                     \
      for (const auto& e : std::filesystem::directory_iterator(pasta_))                                      \
        n += e.path().filename().string().rfind("TesteExecucaoMultiplaCalculo_", 0) == 0 ? 1 : 0;            \
      return n;                                                                                              \
    }                                                                                                        \
    void Executar(const std::string& sql) {                                                                  \
      Ler([&] {                                                                                              \
        pl::TTransacao t;                                                                                    \
        pl::ExecutarSQLDireto(sql);                                                                          \
        t.Commit();                                                                                          \
      });                                                                                                    \
    }                                                                                                        \
    std::string Valor(const std::string& sql) {                                                              \
      std::string r;                                                                                         \
      Ler([&] { r = pl::ExecutarSQL(sql)->Fields(0)->AsString(); });                                        \
      return r;                                                                                              \
    }                                                                                                        \
    /* files at the old fixed folder, a link in its place for the loaded values: the run touches neither */ \
    void Sobra() {                                                                                           \
      const std::filesystem::path fixa = pasta_ / "TesteExecucaoMultiplaCalculo";                           \
      std::filesystem::create_directories(pasta_ / "vitima");                                                \
      std::filesystem::create_directories(fixa);                                                             \
      std::filesystem::create_directory_symlink(pasta_ / "vitima", fixa / "ValoresCarregados");              \
      for (const std::filesystem::path& p : {fixa / "ValoresGerados", pasta_ / "vitima"}) {                  \
        std::filesystem::create_directories(p);                                                                           \
        std::ofstream(p / "SOBRA.txt") << "x";                                                               \
      }                                                                                                      \
    }                                                                                                        \
  };                                                                                                         \
                                                                                                             \
  TEST_F(Fixture##Multipla, EveryPeriodIsReopenedCalculatedAndWrittenInCompanyAndPeriodOrder) {              \
    Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");    \
    Executar("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "         \
             "VALUES (1, 901, 'S-1299', 4)");                                                                \
    Executar("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) "         \
             "VALUES (1, 902, 'S-1299', 4)");                                                                \
    Executar("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET) "                \
             "VALUES (1, 901, DATE '2025-06-01')");                                                          \
    Executar("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET) "                \
             "VALUES (1, 902, DATE '2025-08-01')");                                                          \
    Sobra();                                                                                                 \
    const teste_demo::TSaida s = Multipla("1-2", "0");                                                       \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    /* company, then period code: 1, 2, 9, 10, 11, 12 are May, June, May, May, June, June */                 \
    const std::vector<std::string> ordem = {"05/2025", "06/2025", "05/2025", "05/2025", "06/2025", "06/2025"}; \
    std::vector<std::string> esperado = ordem;                                                               \
    esperado.insert(esperado.end(), ordem.begin(), ordem.end());                                             \
    EXPECT_EQ(teste_multipla::Exportacoes(s.Out), esperado) << s.Out;                                        \
    EXPECT_EQ(Valor("SELECT FECHADO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1"),  \
              "0");                                                                                          \
    EXPECT_EQ(Valor("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 901"), "13");        \
    EXPECT_EQ(Valor("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 902"), "4");         \
    const auto gerados = teste_multipla::LerPasta(Gerados());                                                \
    EXPECT_EQ(gerados.size(), 28u * 12u);                                                                    \
    EXPECT_EQ(gerados.count("SOBRA.txt"), 0u);                                                               \
    EXPECT_EQ(teste_multipla::LerPasta(Carregados()).count("SOBRA.txt"), 0u);                                \
    EXPECT_GT(teste_multipla::LerPasta(Carregados()).size(), 100u);                                          \
    /* the run names the count of its periods and files, and their folder */                                     \
    const std::size_t escritos = gerados.size() + teste_multipla::LerPasta(Carregados()).size();                 \
    EXPECT_NE(s.Out.find("12 período(s) de cálculo recalculado(s) e exportado(s); " + std::to_string(escritos) + \
                         " arquivo(s) gravado(s) em " + (pasta_ / "TesteExecucaoMultiplaCalculo_").string()),    \
              std::string::npos) << s.Out;                                                                       \
    /* what stood at the old fixed folder is left as it was */                                               \
    EXPECT_EQ(teste_multipla::LerPasta(pasta_ / "vitima").size(), 1u);                                        \
    EXPECT_EQ(teste_multipla::LerPasta(pasta_ / "TesteExecucaoMultiplaCalculo" / "ValoresGerados").size(), 1u); \
    /* the calculated June payroll of contract 1/1, as the main job records it */                            \
    const std::string& eventos = gerados.at("CALCULOEVENTO_0001_1_202506.txt");                              \
    EXPECT_EQ(eventos.rfind("CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTO;BASEEVENTO;"        \
                            "REFEREVENTO;VALOREVENTO;CODIGOUSUARIO;ORIGEMDADO\n",                            \
                            0),                                                                              \
              0u);                                                                                           \
    EXPECT_NE(eventos.find("\n1;2;1;800;4850;14;488,6;"), std::string::npos) << eventos;                     \
    /* DIASAFAST three times among the 17 columns */                                                         \
    const std::string& aquis = gerados.at("PERIODOAQUIS_0001_1_202506.txt");                                 \
    const std::string cab = aquis.substr(0, aquis.find('\n'));                                               \
    EXPECT_EQ(std::count(cab.begin(), cab.end(), ';'), 16) << cab;                                           \
    EXPECT_EQ(cab.find("DIASFALTAS;DIASAFAST;DIASAFAST"), cab.find("DIASFALTAS")) << cab;                     \
    /* a second run of the same build writes the same values; only the row sequences of the IRRF rows,      \
       renumbered by each recalculation, differ */                                                           \
    const std::filesystem::path primeira = execucao_;                                                        \
    const teste_demo::TSaida s2 = Multipla("1-2", "0");                                                      \
    ASSERT_EQ(s2.Codigo, 0) << s2.Out << s2.Err;                                                             \
    EXPECT_NE(execucao_, primeira); /* a folder of its own */                                                \
    const auto segunda = teste_multipla::LerPasta(Gerados());                                                \
    ASSERT_EQ(segunda.size(), gerados.size());                                                               \
    for (const auto& [nome, texto] : gerados)                                                                \
      if (nome.rfind("IRRFFOLHA_", 0) != 0) { EXPECT_EQ(segunda.at(nome), texto) << nome; }                    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture##Multipla, ExportOnlyReopensAndCalculatesNothing) {                                         \
    Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 2");    \
    const std::string antes = Valor("SELECT COUNT(*) FROM CALCULOEVENTO");                                   \
    Sobra();                                                                                                 \
    const teste_demo::TSaida s = Multipla("2", "1");                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CALCULOEVENTO"), antes);                                           \
    EXPECT_EQ(Valor("SELECT FECHADO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 AND CODIGOPERCALCULO = 2"),  \
              "1");                                                                                          \
    const auto gerados = teste_multipla::LerPasta(Gerados());                                                \
    EXPECT_EQ(gerados.size(), 28u * 6u);                                                                     \
    EXPECT_EQ(gerados.count("SOBRA.txt"), 0u);                                                               \
    /* nothing was calculated: no loaded cursor */                                                           \
    EXPECT_TRUE(teste_multipla::LerPasta(Carregados()).empty());                                             \
    EXPECT_EQ(teste_multipla::Exportacoes(s.Out).size(), 6u);                                                \
    EXPECT_NE(s.Out.find("6 período(s) de cálculo exportado(s); 168 arquivo(s) gravado(s) em "), std::string::npos)\
        << s.Out;                                                                                                \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture##Multipla, FailedReopeningIsUndoneAndNothingIsCalculated) {                                \
    Executar("UPDATE PERIODOCALCULO SET FECHADO = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");    \
    Executar("DROP TABLE ESOCIALDADOSS1299");                                                                \
    const std::string antes = Valor("SELECT COUNT(*) FROM CALCULOEVENTO");                                   \
    const teste_demo::TSaida s = Multipla("1", "0");                                                         \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    EXPECT_EQ(Valor("SELECT FECHADO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1"),  \
              "1");                                                                                          \
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CALCULOEVENTO"), antes);                                           \
    EXPECT_TRUE(teste_multipla::Exportacoes(s.Out).empty());                                                 \
  }                                                                                                          \
                                                                                                             \
  /* A period that fails is not counted as done: July's receipts of company   */                          \
  /* 1 (paid 27/06) calculated before May and June, the run calculates May,   */                          \
  /* which their averages read, and June's provisions (periods 11 and 12),    */                          \
  /* which read the receipts, are refused; four of six periods are done.     */                          \
  TEST_F(Fixture##Multipla, APeriodThatFailsIsNotCountedAsDone) {                                            \
    ASSERT_EQ(Calcular(1, 4).Codigo, 0);                                                                     \
    const teste_demo::TSaida s = Multipla("1", "0");                                                         \
    EXPECT_EQ(s.Codigo, 1) << s.Out << s.Err;                                                                \
    for (const char* recusa : {"A provisão de 13º salário de 06/2025 recusada",                             \
                               "A provisão de férias em dias de 06/2025 recusada"})                         \
      EXPECT_NE(s.Out.find(recusa), std::string::npos) << recusa << "\n" << s.Out;                          \
    EXPECT_EQ(teste_multipla::Exportacoes(s.Out).size(), 4u) << s.Out;                                       \
    EXPECT_NE(s.Out.find("4 período(s) de cálculo recalculado(s) e exportado(s), 2 não (com erro, acima); "), \
              std::string::npos)                                                                             \
        << s.Out;                                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture##Multipla, SelectionWithoutPeriodsLeavesNoFolder) {                                  \
    Sobra();                                                                                                 \
    /* Company 7 registered without periods (one registered nowhere is refused before the run). */          \
    Ler([] {                                                                                                 \
      pl::TTransacao t;                                                                                      \
      pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (7, 'Sem períodos')");  \
      t.Commit();                                                                                            \
    });                                                                                                      \
    const teste_demo::TSaida s = Multipla("7", "0");                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    EXPECT_EQ(PastasDeExecucao(), 0u) << s.Out; /* nothing written, no folder left */                      \
    EXPECT_NE(s.Out.find("0 período(s) de cálculo recalculado(s) e exportado(s); nenhum arquivo gravado."),  \
              std::string::npos) << s.Out;                                                                   \
    EXPECT_TRUE(teste_multipla::Exportacoes(s.Out).empty());                                                 \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture##Multipla, FullDiskFailsTheRunAndLeavesNoFile) {                                          \
    Ler([&] {                                                                                                \
      const teste_multipla::TExecucaoNoProcesso processo(pasta_);                                            \
      pl::SimularErroGravacao(ENOSPC);                                                                       \
      const pl::TnResultadoExecucao r = pl::ExecutarTela({"TnMoxDPExecucaoMultiplaCalculo",                  \
                                                          {{"pEmpresas", "2"},                               \
                                                           {"pCompetIni", "05/2025"},                        \
                                                           {"pCompetFim", "05/2025"},                        \
                                                           {"pApenasExportarDados", "1"}}});                 \
      pl::SimularErroGravacao(0);                                                                            \
      const std::string arvore = r.Arvore.ParaTexto();                                                       \
      /* each period an error of the tree (the host ends with 1), the cause named */                         \
      EXPECT_NE(arvore.find("[Erro] Ocorreu erro ao processar a Empresa 2 - Competência 01/05/2025 - Tipo "  \
                            "Cálculo 1: Não foi possível gravar o arquivo "),                                \
                std::string::npos) << arvore << r.Mensagem;                                                  \
      EXPECT_NE(arvore.find("_0002_1_202505.txt: não há espaço livre no disco."), std::string::npos) << arvore; \
      /* no file, empty or half written, and no temporary */                                                 \
      EXPECT_TRUE(teste_multipla::LerPasta(Gerados()).empty());                                              \
      EXPECT_EQ(PastasDeExecucao(), 0u);                                                                     \
    });                                                                                                      \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture##Multipla, FailingPeriodIsReportedAndTheNextOnesRun) {                                      \
    /* no period can be calculated without the system options */                                             \
    Executar("DELETE FROM OPCAOSISTEMA");                                                                    \
    const teste_demo::TSaida s = Multipla("1-2", "0");                                                       \
    EXPECT_NE(s.Codigo, 0);                                                                                  \
    for (const char* periodo : {"Empresa 1 - Competência 01/05/2025 - Tipo Cálculo 1: ",                    \
                                "Empresa 2 - Competência 01/06/2025 - Tipo Cálculo 72: "})                   \
      EXPECT_NE(s.Out.find(std::string("Ocorreu erro ao processar a ") + periodo +                          \
                           "Para Calcular é necessário configurar a opção do sistema"),                      \
                std::string::npos)                                                                           \
          << s.Out;                                                                                          \
    /* every period was tried, none exported */                                                              \
    std::size_t erros = 0;                                                                                   \
    for (std::size_t p = s.Out.find("Ocorreu erro ao processar"); p != std::string::npos;                   \
         p = s.Out.find("Ocorreu erro ao processar", p + 1))                                                 \
      ++erros;                                                                                               \
    EXPECT_EQ(erros, 12u) << s.Out;                                                                          \
    EXPECT_TRUE(teste_multipla::Exportacoes(s.Out).empty());                                                 \
    /* in this process: the test flag is off again after the failing run */                                  \
    Ler([&] {                                                                                                \
      const teste_multipla::TExecucaoNoProcesso processo(pasta_);                                            \
      const pl::TnResultadoExecucao r = pl::ExecutarTela({"TnMoxDPExecucaoMultiplaCalculo",                  \
                                                          {{"pEmpresas", "1"},                               \
                                                           {"pCompetIni", "05/2025"},                        \
                                                           {"pCompetFim", "05/2025"},                        \
                                                           {"pApenasExportarDados", "0"}}});                 \
      EXPECT_NE(r.Arvore.ParaTexto().find("Ocorreu erro ao processar a Empresa 1"), std::string::npos)       \
          << r.Arvore.ParaTexto() << r.Mensagem;                                                             \
      EXPECT_FALSE(pl::EhTesteExecMultCalc());                                                               \
    });                                                                                                      \
  }
