/*
 * Provides a Google Test fixture class and a macro that stamps the same five-plus-one scenarios
 * onto a subclass of it, so one set of expectations can run against more than one database type.
 * For each test, SetUp opens a test database, loads the rows, makes a private output folder and
 * loads the plugin, in that order. A test then calls Gerar, which drives the screen as a user
 * would and returns its messages as flat text, and reads the written file back through Arquivo.
 * TearDown unloads the plugin and deletes the folder, while the database goes with the fixture
 * object.
 */
#pragma once
// The unemployment-insurance request file on a small fixture: three
// company-establishment groups dismissed in June 2025, of which the second
// (company 1, establishment 2) has only an employee whose mother is not
// registered; terminations that do not qualify (cause without the right,
// out of the range, a complement only). The file is compared with a golden
// file written by hand from the record tables, field by field as well.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"

namespace teste_seguro {

namespace fs = std::filesystem;

// Rows are ordered so that a referenced row comes before the rows that point to it, which a schema
// with foreign keys needs. Person 40 holds the three contracts to be left out, each failing one
// condition: 12 has cause 2 (SEGURODESEMPR '0'), 13 is dismissed on 1 July, one day past the
// range, and 14 has only a termination with COMPLEMENTAR 2. All three have a mother registered, so
// the missing-mother rule cannot be what drops them. Contracts 10 and 31 are dismissed on 30 June
// itself, which pins the end date as inclusive. A changed row usually means changing the golden
// file too.
inline const char* const kFixture[] = {
    "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
    "(1, 1, 'Matriz', 1, '12345678000195')",
    "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
    "(1, 2, 'Filial', 1, '12345678000276')",
    "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
    "(2, 1, 'Produtor', 2, '12345678901')",
    "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, SEGURODESEMPR) VALUES (1, 'Sem justa causa', '1')",
    "INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, SEGURODESEMPR) VALUES (2, 'Pedido de demissão', '0')",
    "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'RUA')",
    "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (2, 'AVENIDA')",
    "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '4110-10')",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL) VALUES (1, '44 horas', 13200)",
    "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL) VALUES (2, '30 horas', 9000)",
    // persons
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR, PISFUNC, "
    "CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, COMPLENDER, SIGLAESTADO, CEP, DDDFONE, NUMEROFONE) VALUES "
    "(10, 'ANA CAROLINA DE SOUZA PEREIRA DOS SANTOS LIMA', '123.456.789-09', DATE '1990-05-17', '2', '10', "
    "'12345678901', 1, 'DAS FLORES', '123', 'APTO 45', 'SC', '89010-100', '011', '33221100')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR, PISFUNC, "
    "CODIGOTIPOLOGR, ENDERECO, NUMEROENDER, SIGLAESTADO, DDDFONE, NUMEROFONE) VALUES "
    "(11, 'BRUNO ALVES', '98765432100', DATE '1985-01-01', '1', '11', '10987654321', 2, 'BRASIL', '45', 'SC', "
    "'47', ' 987654321 ')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES "
    "(20, 'CARLOS SEM MAE', '22233344405', DATE '1980-01-01', '1', '5')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES "
    "(30, 'DENISE ROCHA', '11122233396', DATE '1993-03-03', '2', '0')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) VALUES "
    "(31, 'EDUARDO PINTO', '44455566670', DATE '1980-12-12', '1', '12')",
    "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO) VALUES "
    "(40, 'FORA DO ARQUIVO', '55566677781', DATE '1980-12-12', '2')",
    // contracts: 10, 11 (company 1, establishment 1), 20 (establishment 2), 30, 31 (company 2); 12 to 14 do
    // not qualify
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 10, 10, 1, DATE '2020-03-02', DATE '2025-06-30')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 11, 11, 1, DATE '2022-01-10', DATE '2025-06-15')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 20, 20, 1, DATE '2021-01-10', DATE '2025-06-10')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (2, 30, 30, 1, DATE '2021-02-01', DATE '2025-06-20')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (2, 31, 31, 1, DATE '2019-05-05', DATE '2025-06-30')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 12, 40, 1, DATE '2019-05-05', DATE '2025-06-30')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 13, 40, 1, DATE '2019-05-05', DATE '2025-07-01')",
    "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
    "VALUES (1, 14, 40, 1, DATE '2019-05-05', DATE '2025-06-30')",
    // work places: contract 10 moved to establishment 1 in 2023 and to 2 after its dismissal
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 10, DATE '2020-03-02', 2)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 10, DATE '2023-01-01', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 10, DATE '2025-07-15', 2)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 11, DATE '2022-01-10', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 20, DATE '2021-01-10', 2)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (2, 30, DATE '2021-02-01', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (2, 31, DATE '2019-05-05', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 12, DATE '2019-05-05', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 13, DATE '2019-05-05', 1)",
    "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 14, DATE '2019-05-05', 1)",
    // terminations
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA, "
    "DIASAVINDEN, REMUNSEGDESEMPANT, REMUNSEGDESEMPPEN, REMUNSEGDESEMPULT) VALUES "
    "(1, 10, 1, DATE '2025-06-30', 1, 1, 30, 2500.00, 2612.35, 2700.10)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA, "
    "DIASAVINDEN, REMUNSEGDESEMPANT, REMUNSEGDESEMPPEN, REMUNSEGDESEMPULT) VALUES "
    "(1, 11, 1, DATE '2025-06-15', 1, 1, 0, 1800.00, 1800.00, 1950.50)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA, "
    "DIASAVINDEN) VALUES (1, 20, 1, DATE '2025-06-10', 1, 1, 0)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA, "
    "REMUNSEGDESEMPANT, REMUNSEGDESEMPPEN, REMUNSEGDESEMPULT) VALUES "
    "(2, 30, 1, DATE '2025-06-20', 1, 1, 1000, 1000, 1000)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA, "
    "REMUNSEGDESEMPANT, REMUNSEGDESEMPPEN, REMUNSEGDESEMPULT) VALUES "
    "(2, 31, 1, DATE '2025-06-30', 1, 1, 1000, 1000, 1000)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 12, 1, DATE '2025-06-30', 1, 2)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 13, 1, DATE '2025-07-01', 1, 1)",
    "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, CODIGOCAUSA) VALUES "
    "(1, 14, 2, DATE '2025-06-30', 2, 1)",
    // mothers (relationship 3, sex 2); contract 10 has a father of relationship 3 too; 20 has none
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 10, 1, 'PAULO PEREIRA', 3, '1')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 10, 2, 'JOANA DE SOUZA PEREIRA', 3, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 11, 1, 'CLARA ALVES', 3, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 20, 1, 'FILHA DO CARLOS', 1, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(2, 30, 1, 'MARTA ROCHA', 3, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(2, 31, 1, 'LUCIA PINTO', 3, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 12, 1, 'MAE FORA', 3, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 13, 1, 'MAE FORA', 3, '2')",
    "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
    "(1, 14, 1, 'MAE FORA', 3, '2')",
    // work card, job and schedule of contract 10 (the latest of each not after the dismissal)
    "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS) "
    "VALUES (1, 10, DATE '2010-01-01', '111', '00001', 'PR')",
    "INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS) "
    "VALUES (1, 10, DATE '2015-01-01', '1234567', '00123', 'SC')",
    "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES "
    "(1, 10, DATE '2020-03-02', 1)",
    "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "
    "(1, 10, DATE '2020-03-02', 1)",
    "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES "
    "(1, 10, DATE '2025-07-01', 2)",
};

// Abstract because of Tipo: a concrete subclass supplies the database type and is then handed to
// CASOS_SEGURO_DESEMPREGO. Google Test builds a new object for each test, so the database, folder
// and module handle are not carried from one test to the next through these members. This matters
// because two of the scenarios update rows of the fixture.
class CasosSeguroDesemprego : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, since during base construction the subclass's
  // override would not be reached yet.
  virtual pl::TTipoCon Tipo() const = 0;

  // The steps depend on one another: rows need an open database, and the screen needs the plugin,
  // the folder and the rows. An early exit at any step leaves the later members in their empty
  // state, which TearDown tests for, because Google Test runs TearDown even after a skip or a
  // fatal failure here.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null result means that this database type is not available on the machine, so the test is
    // reported as skipped instead of failed. The macro returns from SetUp, and the test body does
    // not run.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // No table is created here, so the database opened above must already have its schema and none
    // of these rows; otherwise the inserts would fail or collide. The same list runs for whatever
    // type Tipo gives, so the statements keep to plain INSERTs and standard DATE literals.
    for (const char* sql : kFixture) pl::ExecutarSQLDireto(sql);
    // The single options row has to exist before the file name pattern scenario runs: that test
    // sets NOMEARQSDWEB with an UPDATE without a WHERE, which would change nothing in an empty
    // table. Here NOMEARQSDWEB is left unset, and the other scenarios expect the default name
    // Desligamentos_062025.SD.
    pl::ExecutarSQLDireto("INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL) VALUES (1)");
    // Held in a std::string because mkdtemp writes into the buffer it gets: it replaces the six
    // trailing X characters in place, so they must stay last in the template.
    std::string molde = (fs::temp_directory_path() / "seguro-XXXXXX").string();
    // Creates the directory under a unique name, so tests running at the same time do not share
    // output. On failure the assertion returns before pasta_ is set, which keeps TearDown from
    // deleting anything.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    // Taken only after mkdtemp has filled in the final name; before that the string is still the
    // template.
    pasta_ = molde;
    // Gerar asks for the screen by its class name as a string, so the module that brings the class
    // has to be loaded before the first call. The library name comes from the build through
    // STAFFDESK_PLUGIN and is looked up beside the test program.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // Tests can share one process, so external variables set during an earlier one are cleared
    // before the body runs. Without this, a result could depend on the order in which the tests
    // run.
    pl::LimparExternalVars();
  }

  // Has to cope with a SetUp that stopped at any point, hence the checks on both members. The
  // database is not released here: banco_ is destroyed with the fixture object, after this method,
  // so it is still there while the plugin is unloaded.
  void TearDown() override {
    // Unloading is possible here because Gerar destroys its screen before it returns. An object
    // whose class lives in the plugin must not outlive the module, as its destructor would go away
    // with it.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // With an error_code, remove_all reports a failure through ec instead of throwing. The value
    // is not looked at, so a folder that cannot be deleted does not turn a passing test into a
    // failing one.
    std::error_code ec;
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  // Runs the screen for June 2025 (or the range given); the tree's lines,
  // "kind text", depth first.
  std::vector<std::string> Gerar(const std::string& inicial = "01/06/2025", const std::string& final_ = "30/06/2025",
                                 const std::string& empresas = "", const std::string& estabs = "") {
    // Each call works on a new screen, so a test that calls Gerar twice does not see the first
    // run's parameters or messages in the second. The folder and the database do carry over
    // between calls, which the failed-run scenario uses: its second run meets the file that the
    // first one wrote.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGerarSeguroDesemprego");
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // EXPECT and not ASSERT, because the fatal macros expand to a return without a value, which
    // does not compile in a function that returns a vector. The null check below does the early
    // return by hand, giving an empty list.
    EXPECT_NE(t, nullptr);
    std::vector<std::string> r;
    if (!t) return r;
    // Values go in as text, the way they would be typed, and some are deliberately not in the form
    // of the file: bank "1" is expected as "001", and the digit " 5 " as "5". An empty company or
    // establishment puts no limit on the selection, so the default run covers both companies. The
    // parameters must all be set before Executar reads them.
    for (auto [a, v] : std::vector<std::pair<const char*, std::string>>{
             {"pDataInicial", inicial}, {"pDataFinal", final_}, {"pCodigoEmpresa", empresas},
             {"pCodigoEstab", estabs}, {"pCodigoBanco", "1"}, {"pCodigoAgencia", "1234"}, {"pDigito", " 5 "},
             {"pDiretorio", pasta_.string()}})
      t->SetControlValues(a, v);
    t->Executar();
    // A reference into the screen's own tree, valid only until the screen is destroyed at the end
    // of this method. The loop therefore copies the texts out into r first.
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    // A std::function, since a lambda kept in an auto variable could not call itself by name. The
    // reference capture is fine because the visitor is used only inside this call.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        // Each line is the numeric kind, a space and the text, for example "1 Empresa 1, filial 2,
        // contrato 20 - CARLOS SEM MAE". A node is added before its children, so a heading comes
        // ahead of its details. The depth is not recorded: the expected lists fix the order of the
        // messages, not which one is nested under which.
        r.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        visitar(f);
      }
    };
    // Starts at node 0, the root, which gets no line of its own because only children are added. A
    // run without messages thus gives an empty list.
    visitar(0);
    // Comes after the walk, since it ends the life of the tree being read, and before the return,
    // so that no screen is left when TearDown unloads the plugin.
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // The default name fits only the default range, as it carries the month and year of June 2025 as
  // 062025. With the pattern 'SD_{EMPRESA}_{COMPET}' and company 1 the name is SD_0001_062025.SD:
  // the company is padded to four digits and the extension is added, not being part of the
  // pattern. The path is only put together here; whether the file exists is for the caller to
  // test.
  std::string Arquivo(const std::string& nome = "Desligamentos_062025.SD") const {
    return pl::JuntarCaminho(pasta_.string(), nome);
  }

  // Null when the database type is not available. As the owner, it keeps the database alive for
  // the whole test, including the statements a test body runs between two calls of Gerar.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Empty until the directory really exists, which TearDown takes as the sign that there is
  // something to delete. Each test starts with an empty folder, so the scenarios can check that no
  // file at all was written, stray temporary ones included.
  fs::path pasta_;
  // Value-initialized so that it tests false in TearDown when SetUp ended before loading the
  // plugin.
  pl::TnModulo modulo_{};
};

}  // namespace teste_seguro

// Comments inside must be block comments: the trailing backslashes join the lines first, so a line
// comment would swallow the rest of the macro. Names are fully qualified because the fs alias is
// not visible where it expands. A record is 300 bytes plus CR LF, so the eight expected lines make
// 2416 bytes. In Campo, linha counts from 0 and inicio from 1: CPF, at 3 with width 11, is
// substr(2, 11). An overlong name is cut at 40 characters, whereas an overlong CPF must fail the
// run. 2500.00 is expected in cents as 0000250000.
#define CASOS_SEGURO_DESEMPREGO(Fixture)                                                                       \
  TEST_F(Fixture, TheRequestFileMatchesTheGoldenFileAndNamesTheEmployeesWithoutMother) {                      \
    const std::vector<std::string> arvore = Gerar();                                                           \
    EXPECT_EQ(pl::LerArquivo(Arquivo()),                                                                       \
              pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/seguro-desemprego.golden")); \
    const std::vector<std::string> esperado = {                                                                \
        "1 Seguro desemprego não requerido: nome da mãe não informado (dependente de parentesco 03, sexo "     \
        "feminino)",                                                                                           \
        "1 Empresa 1, filial 2, contrato 20 - CARLOS SEM MAE",                                                 \
        "5 Arquivo gerado com sucesso: " + pl::IncluirBarraFinal(pasta_.string()) + "Desligamentos_062025.SD"};  \
    EXPECT_EQ(arvore, esperado);                                                                               \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, EachFieldOfTheRecordsStandsWhereTheLayoutPutsIt) {                                           \
    Gerar();                                                                                                   \
    const std::string bytes = pl::LerArquivo(Arquivo());                                                       \
    ASSERT_EQ(bytes.size() % 302, 0u);                                                                         \
    std::vector<std::string> l;                                                                                \
    for (std::size_t i = 0; i < bytes.size(); i += 302) {                                                      \
      EXPECT_EQ(bytes.substr(i + 300, 2), "\r\n");                                                             \
      l.push_back(bytes.substr(i, 300));                                                                       \
    }                                                                                                          \
    ASSERT_EQ(l.size(), 8u); /* two groups of two requests; the group without request is left out */         \
    struct Campo {                                                                                             \
      int linha, inicio, largura;                                                                              \
      const char* nome;                                                                                        \
      std::string valor;                                                                                       \
    };                                                                                                         \
    const std::vector<Campo> campos = {                                                                        \
        {0, 1, 2, "REG", "00"},                                                                                \
        {0, 3, 1, "TIPOIDENTIFICADOR", "0"},                                                                   \
        {0, 4, 14, "IDENTIFICADOREMPRESA", "12345678000195"},                                                  \
        {0, 18, 3, "VERSAO", "001"},                                                                           \
        {0, 21, 280, "FILLERFIM", std::string(280, ' ')},                                                      \
        {1, 1, 2, "REG", "01"},                                                                                \
        {1, 3, 11, "CPF", "12345678909"},                                                                      \
        {1, 14, 40, "NOME", "ANA CAROLINA DE SOUZA PEREIRA DOS SANTOS"},                                       \
        {1, 54, 40, "LOGRADOURO", "RUA DAS FLORES" + std::string(26, ' ')},                                    \
        {1, 94, 16, "COMPLEMENTO", "123, APTO 45    "},                                                        \
        {1, 110, 8, "CEP", "89010100"},                                                                        \
        {1, 118, 2, "UF", "SC"},                                                                               \
        {1, 120, 2, "DDD", "11"},                                                                              \
        {1, 122, 9, "TELEFONE", "033221100"},                                                                  \
        {1, 131, 40, "NOMEMAE", "JOANA DE SOUZA PEREIRA" + std::string(18, ' ')},                              \
        {1, 171, 11, "PISPASEP", "12345678901"},                                                               \
        {1, 182, 8, "NUMEROCTPS", "01234567"},                                                                 \
        {1, 190, 5, "SERIECTPS", "00123"},                                                                     \
        {1, 195, 2, "UFCTPS", "SC"},                                                                           \
        {1, 197, 6, "CBO", "411010"},                                                                          \
        {1, 203, 8, "DATAADM", "02032020"},                                                                    \
        {1, 211, 8, "DATADEM", "30062025"},                                                                    \
        {1, 219, 1, "SEXO", "2"},                                                                              \
        {1, 220, 2, "GRAUINSTR", "09"},                                                                        \
        {1, 222, 8, "DATANASC", "17051990"},                                                                   \
        {1, 230, 2, "HORASTRAB", "44"},                                                                        \
        {1, 232, 10, "ANTEPENULTSALARIO", "0000250000"},                                                       \
        {1, 242, 10, "PENULTSALARIO", "0000261235"},                                                           \
        {1, 252, 10, "ULTIMOSALARIO", "0000270010"},                                                           \
        {1, 262, 2, "NUMMESESTRAB", "00"},                                                                     \
        {1, 264, 1, "RECEBEU6ULT", "0"},                                                                       \
        {1, 265, 1, "AVISOPREVIND", "1"},                                                                      \
        {1, 266, 3, "CODIGOBANCO", "001"},                                                                     \
        {1, 269, 4, "CODIGOAGENCIA", "1234"},                                                                  \
        {1, 273, 1, "DVAGENCIA", "5"},                                                                         \
        {1, 274, 27, "FILLER", std::string(27, ' ')},                                                          \
        {2, 94, 16, "COMPLEMENTO", "45" + std::string(14, ' ')}, /* no complement */                          \
        {2, 120, 2, "DDD", "47"},                                                                              \
        {2, 122, 9, "TELEFONE", "987654321"},                                                                  \
        {2, 182, 8, "NUMEROCTPS", "00000000"}, /* no work card */                                             \
        {2, 220, 2, "GRAUINSTR", "10"},                                                                        \
        {2, 230, 2, "HORASTRAB", "00"}, /* no schedule */                                                     \
        {2, 265, 1, "AVISOPREVIND", "2"},                                                                      \
        {3, 1, 2, "REG", "99"},                                                                                \
        {3, 3, 5, "TOTALREQUER", "00002"},                                                                     \
        {3, 8, 293, "FILLERFIM", std::string(293, ' ')},                                                       \
        {4, 3, 1, "TIPOIDENTIFICADOR", "1"},                                                                   \
        {4, 4, 14, "IDENTIFICADOREMPRESA", "00012345678901"},                                                  \
        {5, 220, 2, "GRAUINSTR", "11"}, /* 0 */                                                               \
        {6, 220, 2, "GRAUINSTR", "11"}, /* 12 */                                                              \
        {7, 3, 5, "TOTALREQUER", "00002"},                                                                     \
    };                                                                                                         \
    for (const Campo& c : campos)                                                                              \
      EXPECT_EQ(l.at(c.linha).substr(c.inicio - 1, c.largura), c.valor) << c.linha << " " << c.nome;          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, TheNameOfTheOptionsPatternIsUsed) {                                                          \
    pl::ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET NOMEARQSDWEB = 'SD_{EMPRESA}_{COMPET}'");                   \
    Gerar("01/06/2025", "30/06/2025", "1");                                                                    \
    EXPECT_TRUE(std::filesystem::exists(Arquivo("SD_0001_062025.SD")));                                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, AFailedRunLeavesTheEarlierFileAsItWas) {                                                     \
    Gerar();                                                                                                   \
    const std::string antes = pl::LerArquivo(Arquivo());                                                       \
    ASSERT_FALSE(antes.empty());                                                                               \
    /* a CPF of 12 digits does not fit its field */                                                           \
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = '111222333444' WHERE CODIGOFUNCPESSOA = 31");       \
    const std::vector<std::string> arvore = Gerar();                                                           \
    ASSERT_FALSE(arvore.empty());                                                                              \
    EXPECT_EQ(arvore.back(),                                                                                   \
              "0 Houve problema na geração do arquivo: O valor '111222333444' não cabe no campo 'CPF' "       \
              "(tamanho 11) do registro '01', empresa 2, contrato 31");                                      \
    EXPECT_EQ(pl::LerArquivo(Arquivo()), antes);                                                               \
    int arquivos = 0;                                                                                          \
    for (const auto& e : std::filesystem::directory_iterator(pasta_)) arquivos += e.is_regular_file();         \
    EXPECT_EQ(arquivos, 1); /* nothing left beside it */                                                      \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, NoQualifyingTerminationWritesNoFile) {                                                       \
    const std::vector<std::string> arvore = Gerar("01/01/2024", "31/01/2024");                                 \
    EXPECT_EQ(arvore, (std::vector<std::string>{                                                               \
                          "1 Nenhuma rescisão com direito a seguro desemprego no período: arquivo não gerado."})); \
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));                                                            \
  }                                                                                                            \
                                                                                                               \
  /* establishment 2 of company 1: its only dismissed employee has no mother registered */                    \
  TEST_F(Fixture, DismissalsWithoutAnyRequestWriteNoFile) {                                                    \
    const std::vector<std::string> arvore = Gerar("01/06/2025", "30/06/2025", "1", "2");                       \
    EXPECT_EQ(arvore, (std::vector<std::string>{                                                               \
                          "1 Seguro desemprego não requerido: nome da mãe não informado (dependente de "       \
                          "parentesco 03, sexo feminino)",                                                     \
                          "1 Empresa 1, filial 2, contrato 20 - CARLOS SEM MAE",                               \
                          "1 Nenhuma rescisão com direito a seguro desemprego no período: arquivo não gerado."})); \
    EXPECT_TRUE(std::filesystem::is_empty(pasta_));                                                            \
  }
