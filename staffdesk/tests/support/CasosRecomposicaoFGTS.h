/*
 * Runs one set of five grid tests against whichever database a derived fixture names. SetUp builds
 * a database, a temporary folder, the loaded plugin and a fixed clock. A test then calls Carregar
 * to create the screen and fill its grid, may change cells through Editar, and presses the button
 * through Gerar. Results are read back from three places: the message tree, the number of rows
 * left in the grid and the files in the folder. Carregar has to come before any other screen
 * helper, because it sets the pointer they all use. TearDown undoes the set-up even when SetUp
 * stopped halfway.
 */
#pragma once
// The FGTS Digital recomposition file of termination balances through its
// grid screen, on a small fixture of company 1 (establishment 1, a CNPJ of
// registration type 2): contract 10 (an employee) and 11 (a TSVE of
// category 701) qualify; 12 is dismissed for a reason without withdrawal,
// 13 before March 2024, 14 has only a rejected S-2299 and 15 a processed one
// rectified by another; 16 is not dismissed. The file is compared with a
// golden file written by hand from the record tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/ui/MessageTree.h"

namespace teste_recomp {

namespace fs = std::filesystem;

// Run one by one in this order, so a row comes after the rows it refers to: transaction 104
// precedes 105, which rectifies it. Contract 10 has its own category 101, while 11 has none and
// gets 701 from contract type 2. Contract 13 leaves on 29/02/2024, the last day before the limit.
// Contract 12 left in 2015, also before the limit, yet the expected notices list it only under the
// dismissal reason. Contract 16 has no DATADEM and no RESCISAO row, and no notice names it.
inline const char* const kFixture[] = {
    "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
    "(1, 1, 'Matriz', 2, '12345678000195')",
    "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (1, 'Sem justa causa', '02')",
    "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (2, 'Justa causa', '01')",
    "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO, CATEGESOCIAL) VALUES (1, 'Empregado', 1, 101)",
    "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO, CATEGESOCIAL) VALUES (2, 'Diretor', 0, 701)",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (5001, 'Base FGTS', '98.01.01')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (5002, 'Base FGTS férias', '98.01.03')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (5003, 'Base FGTS 13º', '98.01.04')",
    "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (100, 'Salário', '01.01.01')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (10, 'ANA RECOMPOSICAO DA SILVA', "
    "'123.456.789-09')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (11, 'BRUNO DIRETOR', '98765432100')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (12, 'CARLA JUSTA', '11111111111')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (13, 'DANIEL ANTES', '22222222222')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (14, 'ELISA REJEITADA', '33333333333')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (15, 'FABIO RETIFICADO', '44444444444')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (16, 'GUSTAVO ATIVO', '55555555555')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, "
    "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 10, 10, 1, DATE '2020-03-02', DATE '2024-04-10', 101, 'MAT-10')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, "
    "MATRICULAESOCIAL) VALUES (1, 11, 11, 2, DATE '2022-01-15', DATE '2024-05-20', 'MAT-11')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 12, 12, 1, DATE '2010-01-01', DATE '2015-06-30')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 13, 13, 1, DATE '2010-01-01', DATE '2024-02-29')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 14, 14, 1, DATE '2010-01-01', DATE '2024-06-01')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 15, 15, 1, DATE '2010-01-01', DATE '2024-06-01')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
    "VALUES (1, 16, 16, 1, DATE '2010-01-01')",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 10, 1, DATE '2024-04-10', 1, 1)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 11, 1, DATE '2024-05-20', 1, 1)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 12, 1, DATE '2015-06-30', 1, 2)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 13, 1, DATE '2024-02-29', 1, 1)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 14, 1, DATE '2024-06-01', 1, 1)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 15, 1, DATE '2024-06-01', 1, 1)",
    // S-2299: processed (8) for 10, processed with warnings (15) for 11, rejected (3) for 14, processed and
    // rectified by a processed transaction for 15
    "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 101, 'S-2299', 8)",
    "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 102, 'S-2299', 15)",
    "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 103, 'S-2299', 3)",
    "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 104, 'S-2299', 8)",
    "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
    "CODIGOESOCIALTRANSACAORETIF) VALUES (1, 105, 'S-2299', 8, 104)",
    "INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
    "(1, 101, 10, 1)",
    "INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
    "(1, 102, 11, 1)",
    "INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
    "(1, 103, 14, 1)",
    "INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
    "(1, 104, 15, 1)",
    // periods: 11/2023, 12/2023 (monthly and 13th), 01/2024, 02/2024, 03/2024
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
    "(1, 1, 1, DATE '2023-11-01')",
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
    "(1, 2, 1, DATE '2023-12-01')",
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
    "(1, 3, 4, DATE '2023-12-01')",
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
    "(1, 4, 1, DATE '2024-01-01')",
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
    "(1, 5, 1, DATE '2024-02-01')",
    "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "
    "(1, 6, 1, DATE '2024-03-01')",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 10, DATE '2020-03-02', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 11, DATE '2022-01-15', 1)",
};

// One calculated base, later inserted as a CALCULOEVENTO row. SetUp unpacks it by position, so
// reordering the members would swap contract, period and event without a compile error.
struct TnCalculo {
  int contrato, periodo, evento;
  // Text and not a double, because it is pasted unquoted into the SQL: it must be a valid numeric
  // literal with a decimal point. It reaches the database exactly as written, as in 83.38.
  const char* base;
};
// Each entry needs its period linked to the contract by FuncPer. Periods 2 and 3 of contract 10
// are both 12/2023 and share one grid row; its period 5 has no base here but still counts as a
// row. Its period 6, 03/2024, lies outside the grid. That leaves four rows for contract 10 and two
// for 11, the six the tests expect. Contracts 14 and 15 have bases too, so a missing value cannot
// be what keeps them out.
inline const TnCalculo kCalculos[] = {
    {10, 1, 5001, "2500.00"}, {10, 1, 5002, "100.00"}, {10, 1, 100, "9999.00"}, {10, 2, 5001, "2600.00"},
    {10, 3, 5003, "2600.00"}, {10, 4, 5001, "0.40"},   {10, 6, 5001, "3000.00"}, {11, 4, 5001, "1000.50"},
    {11, 5, 5001, "1000.50"}, {11, 5, 5003, "83.38"},  {14, 4, 5001, "10.00"},   {15, 4, 5001, "10.00"},
};

// Abstract, so it registers no test itself: a derived class supplies Tipo and is handed to the
// macro at the end. Members are protected because the TEST_F bodies are compiled as classes
// derived from the fixture.
class CasosRecomposicaoFGTS : public ::testing::Test {
 protected:
  // Picks the database for the whole run of a test. It is called from SetUp and not from a
  // constructor, since during base construction the call could not reach the override.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database is open before any SQL, the periods exist before FuncPer
  // selects from them, and the plugin is loaded before a test asks for the screen by its class
  // name. An early return leaves the later members at their empty values, which TearDown checks
  // for.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null result means this database is not configured, so the test counts as skipped and not
    // as failed. The macro returns from SetUp, the test body does not run, but googletest still
    // calls TearDown.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The SQL helpers below take no connection argument, so they depend on this one being open
    // already.
    banco_->Abrir();
    for (const char* sql : kFixture) pl::ExecutarSQLDireto(sql);
    // Contract 10 takes part in all six periods, including 03/2024, so the tests can see that this
    // month stays out even when the requested range ends in 06/2024.
    for (int p = 1; p <= 6; ++p) FuncPer(10, p);
    // January and February 2024 only, which gives contract 11 its two grid rows.
    for (int p : {4, 5}) FuncPer(11, p);
    // One month each, inside the requested range, so these contracts are not left out for want of
    // a period. Contracts 12 and 13 get none, and the screen is still expected to name them in its
    // notices.
    for (int c : {14, 15, 16}) FuncPer(c, 4);
    // Builds one INSERT per entry. {11, 5, 5003, "83.38"} becomes VALUES (1, 11, 5, 5003, 83.38)
    // and is later expected as 83,38 on the 02-2024 line of the file. Plain concatenation is
    // enough because the values are constants of this header.
    for (const auto& [contrato, periodo, evento, base] : kCalculos)
      pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                            "CODIGOEVENTO, BASEEVENTO) VALUES (1, " +
                            std::to_string(contrato) + ", " + std::to_string(periodo) + ", " + std::to_string(evento) +
                            ", " + base + ")");
    // Kept in a std::string because mkdtemp overwrites the six X characters in the buffer it is
    // given; a literal or a const path would not do.
    std::string molde = (fs::temp_directory_path() / "recomp-XXXXXX").string();
    // On failure this returns from SetUp with pasta_ still empty, so TearDown has no folder to
    // delete.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    // Assigned only once the folder exists, and holding the final name that mkdtemp wrote. Each
    // test gets a folder of its own, so the file counts are not disturbed by other tests.
    pasta_ = molde;
    // Needed before Carregar, which creates the screen from a class name given as text and not
    // from a type known to this header.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // The output file name carries the time to the second, day first: this instant gives
    // 29122026103015. Without a fixed clock the expected names could not be written down.
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 12, 29, 10, 30, 15));
  }

  // Runs after a passed, failed or skipped test alike, so each step copes with a member that was
  // not set.
  void TearDown() override {
    // The fixed time is not held by the fixture and would otherwise stay in force for the tests
    // that follow in the same process.
    pl::SetDataHoraFixa(0);
    // The screen goes before the module: destroying it after the unload could run code that is no
    // longer in memory. This also covers a test whose load ended in an exception, because Carregar
    // stores the pointer first.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // With an error code remove_all reports a failure without throwing, so a file that cannot be
    // deleted does not turn a passed test into a failed one.
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  // Links a contract to a period by copying the date from PERIODOCALCULO: FuncPer(11, 5) stores
  // 2024-02-01. Because it is an INSERT from a SELECT, a period that does not exist adds no row
  // and raises no error; the mistake would show only as a missing grid row.
  static void FuncPer(int contrato, int periodo) {
    // DATALOCAL: the competence of the period
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
                          "SELECT 1, " + std::to_string(contrato) + ", " + std::to_string(periodo) +
                          ", COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                          std::to_string(periodo));
  }

  // Opens the screen and loads the grid; the tree's lines, "kind text".
  std::vector<std::string> Carregar(const std::string& ini = "11/2023", const std::string& fim = "06/2024",
                                    const std::string& funcs = "1..99") {
    // A test may load several times, as the one on registration types does. The former screen is
    // destroyed first, so its messages and grid rows do not mix with those of the new one, and
    // only one screen is left for TearDown.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    // Stored before anything that may throw. The test with 03/2024 as its first month expects an
    // exception to leave Carregar, and the screen must still be reachable for TearDown then.
    tela_ = pl::CriarDMNovo("TnMoxDPFGTSDigitalArqSimpliRecompHist");
    t_ = dynamic_cast<pl::TnDMDovodOroza*>(tela_);
    EXPECT_NE(t_, nullptr);
    // The fatal ASSERT macros need a function returning void, so the check above is an EXPECT and
    // this return keeps the null pointer from being used.
    if (!t_) return {};
    // Parameters go in as text, as typed on the screen. The default range 1..99 covers all the
    // contracts of the small fixture, 10 to 16, while the line limit test asks for 1000..1399. The
    // destination is the test's own folder.
    for (auto [a, v] : std::vector<std::pair<const char*, std::string>>{{"pCompetIni", ini},
                                                                         {"pCompetFim", fim},
                                                                         {"pEmpresa", "1"},
                                                                         {"pCodigoFuncContr", funcs},
                                                                         {"pArquivoDestino", pasta_.string()}})
      t_->SetControlValues(a, v);
    // Exceptions are let through to the test, which checks their type and text.
    t_->Executar();
    return Arvore();
  }

  // Flattens the message tree into lines that can be compared with one EXPECT_EQ. The depth of a
  // node is not kept, so a heading and the worker under it differ only in their text and position.
  std::vector<std::string> Arvore() {
    std::vector<std::string> r;
    const pl::TnListaMensagem& arvore = t_->MsgTreeProprio();
    // A std::function, since the lambda has to call itself by name. It captures itself and the
    // result by reference, which is fine because it does not outlive this call.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        // The parent is added before its children are visited, so a heading comes ahead of its
        // details. A line looks like "1 Funcionário: 12 - CARLA JUSTA."; in the expected results
        // kind 1 goes with notices, 5 with success and 0 with an error.
        r.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f);
      }
    };
    // Id 0 stands for the root, which is not listed itself. An empty tree gives an empty vector.
    visitar(0);
    return r;
  }

  // Presses "Gerar Arquivo CSV"; the tree's lines added by it.
  std::vector<std::string> Gerar() {
    // The size before the press marks where the new lines start. After the default load it is 7; a
    // successful press makes it 9, and the last two are returned. This relies on the press only
    // adding lines at the end of the tree.
    const std::size_t antes = Arvore().size();
    const auto botoes = pl::BotoesDaTela(*t_);
    // The button is found by its caption, so a changed label fails here and not through a silent
    // empty result. The list is held in a local so that it outlives the pointer found in it.
    const pl::TnBotaoTela* b = pl::ProcurarBotao(botoes, "Gerar Arquivo CSV");
    EXPECT_NE(b, nullptr);
    // A failure while writing is expected as a message of kind 0 and not as an exception, which is
    // why the tests compare the returned lines. With no button nothing is pressed and the result
    // is empty.
    if (b) b->Executar();
    std::vector<std::string> r = Arvore();
    return std::vector<std::string>(r.begin() + static_cast<std::ptrdiff_t>(antes), r.end());
  }

  // Looks the grid up again on each call, so the result belongs to the current screen even after a
  // second Carregar. It needs t_ to be set.
  pl::TnGradeTela& Grade() { return *t_->GetForm().Grade("nClientDataSetRecompHist"); }
  // Shows what is still to be exported: rows written to a file leave the grid, 6 becoming 0 in the
  // first test, while a failed writing is expected to put all 6 back.
  int LinhasGrade() { return Grade().DataSet()->RecordCount(); }

  // Types a cell of the grid row of that CPF and competence.
  void Editar(const std::string& cpf, const std::string& compet, const char* campo, const std::string& texto) {
    // The date is day first: "01/02/2024" is the row of February, which comes out as 02-2024 in
    // the file. The text is what a user would type, with a decimal comma, so "1234,5" is expected
    // in the file as 1234,50.
    pl::TnGradeTela& g = Grade();
    // Both values are needed, since a worker has one row per month. If the row is missing, this
    // returns before another row could be changed; it ends only the helper, and the test goes on,
    // marked as failed.
    ASSERT_TRUE(g.Localizar({pl::Variant(cpf), pl::Variant::FromDate(pl::StrToDate(compet))})) << cpf << compet;
    g.Editar();
    g.DefinirTexto(campo, texto);
    // Completes the edit begun two steps above. A value too wide for the file, such as "SS",
    // passes here and is refused only when the file is generated.
    g.Gravar();
  }

  // File names only, without the folder. A directory is listed in no fixed order, so they are
  // sorted; names with the same prefix and day then stand in order of time, and the tests take the
  // last one as the newest.
  std::vector<std::string> Arquivos() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta_)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }

  // The whole content, CRLF line ends included. The caller must know the exact name, whose number
  // follows the registration type: type 2 gives 12345678 in both the name and the first line, type
  // 1 gives 12345678000195 in both, and type 3 gives the long form in the name and the short one
  // in the line.
  std::string Arquivo(const std::string& nome) const { return pl::LerArquivo((pasta_ / nome).string()); }

  // Released by its own destructor after TearDown, so the database outlives both the screen and
  // the plugin.
  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  pl::TnModulo modulo_{};
  // Owned by the fixture, but freed through DestruirDMDefinitivo and not through delete.
  pl::TnComponent* tela_ = nullptr;
  // The same object as tela_ seen through its screen class, not a second owner. Null until
  // Carregar has run.
  pl::TnDMDovodOroza* t_ = nullptr;
};

}  // namespace teste_recomp

// Pass a class derived from CasosRecomposicaoFGTS that defines Tipo, by its plain name, since
// TEST_F builds the test class names from it. Notes inside the body must use the block form: a
// line comment would swallow the continued lines after it. In the line limit test each worker
// takes 1 + 12 lines, so 384 workers fill 4992 and index 4992 is the heading of the 385th. The
// first file leaves 185 rows; the second has 201 lines, as that worker's heading is repeated
// before the 5 remaining months.
#define CASOS_RECOMPOSICAO_FGTS(Fixture)                                                                        \
  TEST_F(Fixture, RecompTheFileMatchesTheGoldenFileAndTheNoticesListThoseLeftOut) {                            \
    const std::vector<std::string> arvore = Carregar();                                                        \
    const std::vector<std::string> esperado = {                                                                \
        "1 Não será gerado no arquivo Empregados cujo desligamento não dá direito ao Saque do FGTS.",          \
        "1 Funcionário: 12 - CARLA JUSTA.",                                                                    \
        "1 Não será gerado no arquivo Empregados desligados com Data Anterior a 01/03/2024.",                  \
        "1 Funcionário: 13 - DANIEL ANTES.",                                                                   \
        "1 Não foi identificado o S-2299 processado para o(s) Empregado(s). Regularize o envio para posterior " \
        "geração do arquivo!",                                                                                 \
        "1 Funcionário: 14 - ELISA REJEITADA sem o S-2299 processado.",                                        \
        "1 Funcionário: 15 - FABIO RETIFICADO sem o S-2299 processado."};                                      \
    EXPECT_EQ(arvore, esperado);                                                                               \
    /* 06/2024 treated as 02/2024: the competence of March stays out */                                       \
    EXPECT_EQ(LinhasGrade(), 6);                                                                               \
    const std::vector<std::string> gerado = Gerar();                                                           \
    const std::string nome = "ARQUIVO_RECOMPOSICAO_12345678_29122026103015.csv";                               \
    EXPECT_EQ(gerado, (std::vector<std::string>{"5 Arquivo Gerado com sucesso!",                               \
                                                "5 " + pl::JuntarCaminho(pasta_.string(), nome)}));            \
    EXPECT_EQ(Arquivos(), (std::vector<std::string>{nome}));                                                   \
    EXPECT_EQ(Arquivo(nome),                                                                                   \
              pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/recomposicao-fgts.golden")); \
    EXPECT_EQ(LinhasGrade(), 0);                                                                               \
    /* nothing left: the warning and no further file */                                                       \
    EXPECT_EQ(Gerar(), (std::vector<std::string>{"1 Nenhum funcionário encontrado para geração do arquivo!"})); \
    EXPECT_EQ(Arquivos().size(), 1u);                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, RecompAFirstCompetenceOfFgtsDigitalIsRefused) {                                              \
    try {                                                                                                      \
      Carregar("03/2024", "06/2024");                                                                          \
      ADD_FAILURE() << "sem erro";                                                                             \
    } catch (const pl::EnParam& e) {                                                                           \
      EXPECT_STREQ(e.what(), "O arquivo não será gerado para as competências informadas, devido as mesmas "    \
                             "estarem dentro do período do FGTS Digital");                                     \
    }                                                                                                          \
    EXPECT_TRUE(Arquivos().empty());                                                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, RecompEditedValuesAndTheEmployerByRegistrationType) {                                        \
    struct Caso {                                                                                              \
      int tipoInscr;                                                                                           \
      const char* nome;                                                                                        \
      const char* campo;                                                                                       \
    };                                                                                                         \
    const Caso casos[] = {{2, "12345678", "12345678"},                                                         \
                          {1, "12345678000195", "12345678000195"},                                             \
                          {3, "12345678000195", "12345678"}};                                                  \
    for (const Caso& c : casos) {                                                                              \
      pl::ExecutarSQLDireto("UPDATE ESTAB SET TIPOINSCR = " + std::to_string(c.tipoInscr));                    \
      Carregar("11/2023", "02/2024", "11");                                                                    \
      Editar("98765432100", "01/02/2024", "VALORPRINCIPAL", "1234,5");                                         \
      Editar("98765432100", "01/02/2024", "INDAUSENCIAFGTS", "S");                                             \
      const std::vector<std::string> g = Gerar();                                                              \
      ASSERT_EQ(g.size(), 2u);                                                                                 \
      const std::string nome = std::string("ARQUIVO_RECOMPOSICAO_") + c.nome + "_29122026103015.csv";          \
      EXPECT_EQ(Arquivo(nome), std::string("1;") + c.campo + ";98765432100;15-01-2022;MAT-11;701\r\n"         \
                                   "2;01-2024;701;1000,50;;\r\n2;02-2024;701;1234,50;83,38;S\r\n")             \
          << c.tipoInscr;                                                                                      \
      std::filesystem::remove(pasta_ / nome);                                                                  \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, RecompAFailedWritingLeavesNoFileAndGivesTheRowsBack) {                                       \
    Carregar();                                                                                                \
    /* a value wider than its field, in the second worker's rows */                                           \
    Editar("98765432100", "01/02/2024", "INDAUSENCIAFGTS", "SS");                                              \
    const std::vector<std::string> g = Gerar();                                                                \
    EXPECT_EQ(g, (std::vector<std::string>{"0 Ocorreu um erro: O valor 'SS' não cabe no campo 'INDAUSENCIAFGTS' " \
                                           "(tamanho 1) do registro '2', trabalhador CPF 98765432100"}));      \
    EXPECT_TRUE(Arquivos().empty());                                                                           \
    EXPECT_EQ(LinhasGrade(), 6);                                                                               \
    Editar("98765432100", "01/02/2024", "INDAUSENCIAFGTS", "");                                                \
    ASSERT_EQ(Gerar().size(), 2u);                                                                             \
    ASSERT_EQ(Arquivos().size(), 1u);                                                                          \
    EXPECT_EQ(Arquivo(Arquivos()[0]),                                                                          \
              pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/recomposicao-fgts.golden")); \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, RecompTheLineLimitInsideAWorkerLeavesTheRestForTheNextFile) {                                \
    /* 400 more workers with twelve competences each: 13 lines a worker */                                    \
    std::vector<std::vector<pl::Variant>> pessoas, contratos, rescisoes, trans, dados, locais, funcPer, periodos; \
    for (int m = 0; m < 12; ++m)                                                                               \
      periodos.push_back({100 + m, pl::Variant::FromDate(pl::EncodeDate(2022, m + 1, 1))});                    \
    for (int i = 0; i < 400; ++i) {                                                                            \
      const int c = 1000 + i;                                                                                  \
      char cpf[16];                                                                                            \
      std::snprintf(cpf, sizeof cpf, "7%010d", i);                                                             \
      pessoas.push_back({c, "TRAB " + std::to_string(i), std::string(cpf)});                                   \
      contratos.push_back({c, c});                                                                             \
      rescisoes.push_back({c});                                                                                \
      trans.push_back({static_cast<long long>(1000 + i)});                                                     \
      dados.push_back({static_cast<long long>(1000 + i), c});                                                  \
      locais.push_back({c});                                                                                   \
      for (int m = 0; m < 12; ++m)                                                                             \
        funcPer.push_back({c, 100 + m, pl::Variant::FromDate(pl::EncodeDate(2022, m + 1, 1))});                \
    }                                                                                                          \
    pl::ExecutarSQLLote("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) " \
                        "VALUES (1, :P, 1, :C)", periodos);                                                    \
    pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, :N, :C)", pessoas); \
    pl::ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, "         \
                        "CODIGOTIPOCONTR, DATAADM, DATADEM, CATEGESOCIAL) VALUES (1, :C, :P, 1, DATE '2021-01-04', " \
                        "DATE '2024-03-15', 101)", contratos);                                                 \
    pl::ExecutarSQLLote("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, "   \
                        "CODIGOCAUSA) VALUES (1, :C, 1, 1, 1)", rescisoes);                                    \
    pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) " \
                        "VALUES (1, :T, 'S-2299', 8)", trans);                                                 \
    pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, " \
                        "COMPLEMENTAR) VALUES (1, :T, :C, 1)", dados);                                         \
    pl::ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) "     \
                        "VALUES (1, :C, DATE '2021-01-04', 1)", locais);                                       \
    pl::ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "       \
                        "DATALOCAL) VALUES (1, :C, :P, :D)", funcPer);                                         \
    Carregar("01/2022", "12/2022", "1000..1399");                                                              \
    ASSERT_EQ(LinhasGrade(), 4800);                                                                            \
    ASSERT_EQ(Gerar().size(), 2u);                                                                             \
    /* 5000 = 384 workers of 13 lines and 8 lines of the 385th: its type-1 line and 7 competences */          \
    EXPECT_EQ(LinhasGrade(), 4800 - 384 * 12 - 7);                                                             \
    pl::SetDataHoraFixa(pl::EncodeDateTime(2026, 12, 29, 10, 31, 0));                                          \
    ASSERT_EQ(Gerar().size(), 2u);                                                                             \
    EXPECT_EQ(LinhasGrade(), 0);                                                                               \
    const std::vector<std::string> a = Arquivos();                                                             \
    ASSERT_EQ(a, (std::vector<std::string>{"ARQUIVO_RECOMPOSICAO_12345678_29122026103015.csv",                 \
                                           "ARQUIVO_RECOMPOSICAO_12345678_29122026103100.csv"}));              \
    const auto linhas = [](const std::string& s) {                                                             \
      std::vector<std::string> r;                                                                              \
      for (std::size_t i = 0, j; i < s.size(); i = j + 2) {                                                    \
        j = s.find("\r\n", i);                                                                                 \
        r.push_back(s.substr(i, j - i));                                                                       \
      }                                                                                                        \
      return r;                                                                                                \
    };                                                                                                         \
    const std::vector<std::string> l1 = linhas(Arquivo(a[0])), l2 = linhas(Arquivo(a[1]));                    \
    ASSERT_EQ(l1.size(), 5000u);                                                                               \
    EXPECT_EQ(l1[4992], "1;12345678;70000000384;04-01-2021;;");                                                \
    EXPECT_EQ(l1[4999], "2;07-2022;101;;;S");                                                                  \
    ASSERT_EQ(l2.size(), 1u + 5u + 15u * 13u);                                                                 \
    EXPECT_EQ(l2[0], "1;12345678;70000000384;04-01-2021;;"); /* the same worker starts the next file */      \
    EXPECT_EQ(l2[1], "2;08-2022;101;;;S");                                                                     \
    EXPECT_EQ(l2.back(), "2;12-2022;101;;;S");                                                                 \
    /* a second press in the same second gets the next second, never the first file's name */                 \
    Carregar("01/2022", "12/2022", "1000");                                                                    \
    ASSERT_EQ(Gerar().size(), 2u);                                                                             \
    EXPECT_EQ(Arquivos().back(), "ARQUIVO_RECOMPOSICAO_12345678_29122026103101.csv");                          \
  }
