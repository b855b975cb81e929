/*
 * Three TEST_F bodies held in the macro CASOS_QUALIF_ARQ are stamped onto whichever fixture it is
 * given, and that fixture picks its database by answering Tipo(). SetUp opens the database, loads
 * the plugin and inserts the rows. The tests then run the screen through Exportar or Importar,
 * which both end in Rodar. They judge a run by its message text, by files in pasta_ and by the
 * rows of ESOCIALQUALIF and ESOCIALQUALIFTERC. The import tests export first, so that pending rows
 * exist for the return file to replace. Expected counts follow from the rows in SetUp, so the two
 * must change together.
 */
#pragma once
// Cases of the cadastral qualification batch screen, run unchanged on
// Firebird and on PostgreSQL. Company 1 has Ana (two contracts, CPF with its
// mask), Bruno (dismissed in 2023) and Caio (no NIS); third party 7 has Ana's
// CPF and NIS.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace teste {

// Abstract through Tipo(), so no test can run on it directly; the macro needs a derived class that
// names the database.
class CasosQualifArq : public ::testing::Test {
 protected:
  // SetUp asks for this rather than a constructor, because a virtual call during construction of
  // the base would not reach the derived answer.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp here, so nothing below runs, but GoogleTest still calls
    // TearDown. That is why TearDown must cope with a null modulo_ and an empty pasta_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Called at both ends of a test, so that values set in one test do not reach the next one in
    // the same process.
    pl::LimparExternalVars();
    // The process number keeps parallel runs apart and the test name keeps the tests of one run
    // apart. The fixture's name is not part of it, so the same case on two databases in one
    // process uses the same path, one after the other.
    pasta_ = std::filesystem::temp_directory_path() /
             ("qualifarq_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Emptied before use, so a batch file left in a folder of the same name cannot pass for the
    // one this test exports.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    // People go in before the contracts that refer to them by CODIGOFUNCPESSOA. Ana's two
    // contracts (1 and 2) must still give a single pending row, so the first export expects 2 rows
    // in ESOCIALQUALIF: Ana and Caio. With pListarDemitido set, Bruno's contract 3 joins them and
    // the count becomes 3. Ana's CPF has its mask here and bare digits in TERCEIRO, so one return
    // line with 12345678909 has to match both forms.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) VALUES (10, 'Ana "
             "Lúcia', '123.456.789-09', '12345678901', DATE '1990-03-05')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, PISFUNC, DATANASC) VALUES (11, 'Bruno', "
             "'11122233344', '22233344455', DATE '1985-12-31')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) VALUES (12, 'Caio', "
             "'55566677788', DATE '2000-01-02')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 1, 10, 1, DATE '2020-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 2, 10, 1, DATE '2021-01-01')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "DATADEM) VALUES (1, 3, 11, 1, DATE '2020-01-01', DATE '2023-06-30')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
             "VALUES (1, 4, 12, 1, DATE '2022-01-01')",
             "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, PISTERC, DATANASC) VALUES (7, 'Ana Lúcia', "
             "'12345678909', '12345678901', DATE '1990-03-05')",
         })
      pl::ExecutarSQLDireto(s);
  }

  void TearDown() override {
    pl::LimparExternalVars();
    // Unloaded while the database is still open: banco_ is released only when the fixture object
    // is destroyed, after TearDown.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, so a folder that
    // cannot be deleted does not fail a test whose checks have passed.
    std::filesystem::remove_all(pasta_, ec);
  }

  // The argument is pasted after FROM as it is, so callers pass a table name with or without a
  // WHERE clause.
  static int Contar(const std::string& s) {
    return static_cast<int>(pl::ExecutarSQL("SELECT COUNT(*) FROM " + s)->Fields(0)->AsInteger());
  }
  // Joins the main message, the numbered messages and the tree nodes into one text, so a test can
  // search for a phrase without depending on which of the three carries it. The tests also print
  // it when a check fails.
  static std::string Textos(const pl::TnResultadoExecucao& r) {
    std::string t = r.Mensagem + "\n";
    for (const auto& m : r.Mensagens) t += std::to_string(m.first) + ":" + m.second + "\n";
    // Node numbers start at 1 and the last one equals Quantidade(), hence <=. A number without a
    // node is skipped.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }
  // Runs the screen by its class name with alias and value pairs. A failed import is also examined
  // through the returned result: the failure test looks for its error phrases in Textos(r).
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPeSocialQualifArq";
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // pTipoGeracao 0 exports and 1 imports. In pCadastros, 1 covers the employees in ESOCIALQUALIF
  // and 2 the third parties in ESOCIALQUALIFTERC. The only company asked for is 1, and the batch
  // file lands in pasta_.
  pl::TnResultadoExecucao Exportar(const std::string& cadastros, const std::string& extra_alias = "",
                                   const std::string& extra_valor = "") {
    std::vector<std::pair<std::string, std::string>> v{
        {"pTipoGeracao", "0"}, {"pCadastros", cadastros}, {"pEmpresas", "1"}, {"pDiretorio", pasta_.string()}};
    // Only the alias decides whether the extra pair is sent; an alias with an empty value still
    // goes to the screen.
    if (!extra_alias.empty()) v.emplace_back(extra_alias, extra_valor);
    return Rodar(std::move(v));
  }
  // The file name matters to the result. In QUALIFRETORNO_20240315.txt the prefix takes 14
  // characters, so characters 15 to 22 are 20240315 and the rows are dated 2024-03-15. A name too
  // short for that, such as curto.txt, gives rows dated with the current day.
  pl::TnResultadoExecucao Importar(const std::string& nome, const std::string& conteudo) {
    const auto f = pasta_ / nome;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the screen opens it. Binary mode keeps the \r\n of the lines as written.
    std::ofstream(f, std::ios::binary) << conteudo;
    return Rodar({{"pTipoGeracao", "1"}, {"pCadastros", "1;2"}, {"pNomeArquivo", f.string()}});
  }
  // The batch file's name of this month.
  static std::string NomeEnvio() {
    char b[64];
    // For March 2024 this gives eSocial_Qualificacao03_2024.txt, 31 characters, well inside the
    // buffer.
    std::snprintf(b, sizeof b, "eSocial_Qualificacao%02d_%04d.txt", pl::MonthOf(pl::Now()), pl::YearOf(pl::Now()));
    return b;
  }
  static std::string Ler(const std::filesystem::path& p) {
    // Binary mode, because the batch file is compared with the fixture byte for byte, line ends
    // included. A file that cannot be opened reads as an empty string.
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Status and the 17 codes of a person's rows, "status:codes" per row.
  static std::string Linhas(const std::string& tabela, const std::string& chave, int codigo) {
    // Field 0 is the status and fields 1 to 17 are the codes, so the column order here fixes the
    // positions in the expected strings: CODCNISNIS is fifth, and a 1 there reads
    // "2:0,0,0,0,1,0,...". Sorting by DATA and STATUS keeps the text stable when a person has
    // several rows. No row gives an empty string.
    auto q = pl::ExecutarSQL("SELECT STATUS, CODNISINV, CODCPFINV, CODNOMEINV, CODDNINV, CODCNISNIS, CODCNISDN, "
                             "CODCNISOBITO, CODCNISCPF, CODCNISCPFNAOINF, CODCPFNAOCONSTA, CODCPFNULO, "
                             "CODCPFCANCELADO, CODCPFSUSPENSO, CODCPFDN, CODCPFNOME, CODORIENTACAOCPF, "
                             "CODORIENTACAONIS FROM " + tabela + " WHERE " + chave + " = " + std::to_string(codigo) +
                             " ORDER BY DATA, STATUS");
    std::string t;
    for (q->First(); !q->Eof(); q->Next()) {
      t += q->Fields(0)->AsString() + ":";
      // Commas stand between codes and a semicolon closes the row. A pending row therefore reads
      // "3:" followed by seventeen -1 and ";", while an accepted one reads "1:" followed by
      // seventeen 0.
      for (int i = 1; i <= 17; ++i) t += q->Fields(i)->AsString() + (i < 17 ? "," : "");
      t += ";";
    }
    return t;
  }
  // A return line of the person with the 17 codes as given.
  static std::string LinhaRetorno(const std::string& cpf, const std::string& nis, const std::string& nome,
                                  const std::string& dn, const std::string& codigos) {
    // CPF and NIS are bare digits and the birth date is day, month, year: 1990-03-05 becomes
    // 05031990.
    std::string l = cpf + ";" + nis + ";" + nome + ";" + dn;
    // Each character becomes a field of its own, so codigos must hold exactly 17 characters; the
    // length is not checked here. "00001..." puts the 1 in the fifth code, and the line ends with
    // a semicolon before \r\n.
    for (char c : codigos) l += std::string(";") + c;
    return l + ";\r\n";
  }

  // Declared first and so destroyed last among these members. Stays null when the test is skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Holds both the exported batch file and the return files written by Importar. Empty until SetUp
  // gets past the skip.
  std::filesystem::path pasta_;
};

// clang-format off
#define CASOS_QUALIF_ARQ(Fixture)                                                                              \
  /* The batch file of both cadastres, byte for byte, and every person written pending. */                  \
  TEST_F(Fixture, QualifArqExportWritesTheBatchFileAndPendingRows) {                                         \
    auto r = Exportar("1;2");                                                                                \
    const std::string nome = NomeEnvio();                                                                    \
    ASSERT_NE(Textos(r).find("Processo concluído com sucesso! " + pasta_.string() + "\\" + nome),            \
              std::string::npos) << Textos(r);                                                               \
    EXPECT_EQ(Ler(pasta_ / nome), Ler(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/qualificacao/envio_cadastros.txt"));      \
    EXPECT_EQ(Linhas("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 10),                                               \
              "3:-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1;");                                     \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE STATUS = 3"), 2); /* Ana and Caio; Bruno is dismissed */           \
    EXPECT_EQ(Contar("ESOCIALQUALIFTERC WHERE STATUS = 3 AND CODIGOTERC = 7"), 1);                          \
    /* A second export replaces the pending rows. */                                                         \
    r = Exportar("1", "pListarDemitido", "1");                                                               \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE STATUS = 3"), 3) << Textos(r);                                     \
    EXPECT_EQ(Contar("ESOCIALQUALIF"), 3);                                                                   \
  }                                                                                                          \
                                                                                                             \
  /* Return lines as a table: the status, the codes stored and who gets them. */                            \
  TEST_F(Fixture, QualifArqImportStoresTheResults) {                                                         \
    ASSERT_EQ(Exportar("1;2").Codigo, pl::csConcluido);                                                      \
    const std::string arquivo = "QUALIFRETORNO_20240315.txt"; /* dated by chars 15-22 */                   \
    auto r = Importar(arquivo,                                                                               \
                      LinhaRetorno("12345678909", "12345678901", "ANA LUCIA", "05031990", "00000000000000000") + \
                      LinhaRetorno("55566677788", "00000000000", "CAIO", "02012000", "00001000000000000") +      \
                      LinhaRetorno("99999999999", "99999999999", "NINGUEM", "01011990", "11111111111111111"));   \
    ASSERT_NE(Textos(r).find("Processo concluído com sucesso!"), std::string::npos) << Textos(r);           \
    EXPECT_EQ(Linhas("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 10), "1:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;");       \
    EXPECT_EQ(Linhas("ESOCIALQUALIFTERC", "CODIGOTERC", 7), "1:0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;");         \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE DATA = DATE '2024-03-15'"), 1);                                    \
    /* Caio has no NIS: the line of NIS zero finds nobody, his pending row stays. */                        \
    EXPECT_EQ(Linhas("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 12).substr(0, 2), "3:");                           \
    /* Code 1 at CNIS NIS (fifth in the file) is stored as CODCNISNIS: status 2. */                         \
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '30030030030' WHERE CODIGOFUNCPESSOA = 12");       \
    r = Importar("curto.txt", LinhaRetorno("55566677788", "30030030030", "CAIO", "02012000",                  \
                                           "00001000000000000"));                                            \
    ASSERT_NE(Textos(r).find("Processo concluído com sucesso!"), std::string::npos) << Textos(r);           \
    EXPECT_EQ(Linhas("ESOCIALQUALIF", "CODIGOFUNCPESSOA", 12), "2:0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0;");       \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE CODIGOFUNCPESSOA = 12 AND DATA = CURRENT_DATE"), 1);               \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE STATUS = 3"), 0);                                                  \
  }                                                                                                          \
                                                                                                             \
  /* A file that breaks half-way stores nothing; the same file fixed is stored whole. */                    \
  TEST_F(Fixture, QualifArqImportFailureStoresNothing) {                                                     \
    ASSERT_EQ(Exportar("1;2").Codigo, pl::csConcluido);                                                      \
    const std::string bom = LinhaRetorno("12345678909", "12345678901", "ANA", "05031990", "00000000000000000"); \
    auto r = Importar("QUALIFRETORNO_20240315.txt", bom + "12345678909;12345678901;ANA;05031990;x;y\r\n");   \
    const std::string t = Textos(r);                                                                         \
    EXPECT_NE(t.find("Problema ao processar o arquivo! Linha: 2. "), std::string::npos) << t;               \
    EXPECT_EQ(t.find("Processo concluído com sucesso!"), std::string::npos) << t;                            \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE STATUS <> 3"), 0);                                                 \
    EXPECT_EQ(Contar("ESOCIALQUALIFTERC WHERE STATUS <> 3"), 0);                                             \
    r = Importar("QUALIFRETORNO_20240315.txt", bom);                                                        \
    EXPECT_NE(Textos(r).find("Processo concluído com sucesso!"), std::string::npos) << Textos(r);           \
    EXPECT_EQ(Contar("ESOCIALQUALIF WHERE STATUS = 1"), 1);                                                  \
    EXPECT_EQ(Contar("ESOCIALQUALIFTERC WHERE STATUS = 1"), 1);                                              \
    /* A missing file is named in the message. */                                                           \
    r = Rodar({{"pTipoGeracao", "1"}, {"pNomeArquivo", (pasta_ / "naoexiste.txt").string()}});               \
    EXPECT_NE(Textos(r).find("Problema ao configurar os dados para importação! "), std::string::npos);      \
    EXPECT_NE(Textos(r).find("naoexiste.txt"), std::string::npos) << Textos(r);                             \
  }
// clang-format on

}  // namespace teste
