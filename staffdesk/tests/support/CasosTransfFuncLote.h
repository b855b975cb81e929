/*
 * Runs two batch screens by name through pl::ExecutarTela on a newly seeded database and compares
 * the tables, the message tree and the list file with expected text. SetUp points the output at a
 * private folder, loads the plugin and plants the contracts. A branch test takes a valid panel
 * from Filial, changes what it needs, queues the answers to the dialogues and calls Rodar, then
 * reads the outcome with Texto or Lista. The bodies sit in the closing macro, so one set of cases
 * serves each class derived for a database.
 */
#pragma once
// The batch branch and organogram transfer and the admission type
// correction, run as the host runs them, on both databases. Company 1 keeps
// a computerised register; branch 1 (unit 01) holds contracts 1 to 3, a
// contract 4 admitted on the transfer date and a dismissed contract 5;
// branch 2 (units 01, 02 synthetic, 03) is configured with sheet 120 while
// its history reaches 135 (contract 6); branch 3 has no payroll settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/tests/support/ConsultaTexto.h"

namespace teste {

// Abstract until a derived class answers Tipo. Each test gets its own object from GoogleTest, so
// the members start afresh, but the output settings, external variables and dialogue answers are
// shared by the process and have to be cleaned around each test.
class CasosTransfFuncLote : public ::testing::Test {
 protected:
  // Called in SetUp to choose the database, so it must not depend on anything prepared by the test
  // itself.
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    // Tests cannot share one database: the rows below have fixed keys, and one of the cases drops
    // a table.
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // GTEST_SKIP returns from SetUp at this point. GoogleTest then leaves out the test body but
    // still calls TearDown, which therefore has to cope with a plugin that was not loaded.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The answers live in a single shared instance. One left over from an earlier test could reply
    // to a question this test expects to stay unanswered.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The process number keeps test programs running side by side apart. The name has no fixture
    // in it, so the same case on two databases uses the same path within one process; that works
    // because the tests run one after the other and TearDown removes the folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("transflote-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // The copy is taken before the folder is changed in the next line; the other way round
    // TearDown would restore the temporary folder.
    saida_ = pl::ConfigSaida();
    pl::ConfigSaida().Pasta = dir_.string();
    // Unit 01 exists in all three branches, so a contract can move without changing unit, while 02
    // in branch 2 is the synthetic one that must be refused. Branch 3 deliberately gets no
    // CFGESTABMOX row. The last statement plants an exit of contract 1 on the transfer date, with
    // branch 9 and N2, to be replaced by the run.
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, REGISTROINFORMAT) VALUES (1, 1)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 3, 'Sem Configuração')",
             "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, FICHAREG) VALUES (1, 1, 10)",
             "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, FICHAREG) VALUES (1, 2, 120)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES (1, 1, "
             "'01', 'Loja', 2)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES (1, 2, "
             "'01', 'Loja', 2)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES (1, 2, "
             "'02', 'Grupo', 1)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES (1, 2, "
             "'03', 'Depósito', 2)",
             "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN, TIPOCONTA) VALUES (1, 3, "
             "'01', 'Loja', 2)",
             "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (1, 'Transferência')",
             "INSERT INTO TRANSFFUNCSAIDA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP) "
             "VALUES (1, 1, DATE '2025-08-01', 9, 'N2')",
         })
      Sql(s);
    // A null dem means the contract is still open.
    struct C {
      int codigo, estab;
      const char *adm, *dem, *ficha;
    };
    // The values are contract, branch, admission, dismissal and sheet. For a transfer on
    // 2025-08-01 only 1, 2 and 3 qualify: 4 already has a location row on that very day, 5 is
    // dismissed and 6 is in the destination branch. Sheet 135 of contract 6 exceeds the configured
    // 120, so the next ones are 136, 137 and 138.
    for (const C& c : {C{1, 1, "2020-01-01", nullptr, "1"}, C{2, 1, "2020-01-01", nullptr, "2"},
                       C{3, 1, "2021-03-01", nullptr, "3"}, C{4, 1, "2025-08-01", nullptr, "4"},
                       C{5, 1, "2020-01-01", "2024-01-31", "5"}, C{6, 2, "2020-01-01", nullptr, "135"}}) {
      // Person and contract share the same number, which is why the messages read "3 - Pessoa 3".
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)",
          pl::VarArrayOf({c.codigo, "Pessoa " + std::to_string(c.codigo)}));
      // :C appears twice but takes one value, so the array has three entries for the names :C, :A
      // and :D, in that order.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "DATADEM) VALUES (1, :C, :C, 1, :A, :D)",
          pl::VarArrayOf({c.codigo, pl::Variant::FromDate(pl::StrToDate(c.adm)),
                          c.dem ? pl::Variant::FromDate(pl::StrToDate(c.dem)) : pl::Variant::Null()}));
      // The first location row is dated on the admission. The transfer looks at this date, and the
      // admission type correction selects by it: on 01/01/2020 it finds contracts 1 and 2 but not
      // 3, admitted in 2021.
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, FICHAREG, "
          "TIPOADMRAIS, TIPOADMCAGED, INDICATADM, TIPOADM) VALUES (1, :C, :A, :S, '01', :F, 2, 10, 1, 1)",
          pl::VarArrayOf({c.codigo, pl::Variant::FromDate(pl::StrToDate(c.adm)), c.estab, c.ficha}));
    }
  }
  // Runs after failed tests too, so the clean-up belongs here and not at the end of a test body.
  // The database is released later, with the fixture object, and so outlives the plugin.
  void TearDown() override {
    pl::ConfigSaida() = saida_;
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    // Null when SetUp stopped before loading it.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not turn
    // a passed test into a failed one.
    std::filesystem::remove_all(dir_, ec);
  }

  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }
  // Gives a whole result as one string, fields joined by ":" and each row closed by ";", so a
  // count of zero reads "0;" and several rows can be checked in one comparison.
  static std::string Texto(const std::string& sql) { return LinhasDaConsulta(sql); }
  // Writes the edited grid rows to a file of their own and returns its path, the form in which
  // Rodar takes a grid.
  std::string Arquivo(const std::string& linhas) {
    // The counter gives g1.csv, g2.csv and so on, so a second grid in the same test does not
    // overwrite the first.
    const std::string a = (dir_ / ("g" + std::to_string(++n_) + ".csv")).string();
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed out.
    std::ofstream(a) << linhas;
    return a;
  }
  // "contract:ALTERADO;" of the list the run wrote.
  std::string Lista() {
    // Reads from the folder SetUp set as output. The file has the screen's name, so another run of
    // that screen in the same test is read from the same path.
    std::ifstream f(dir_ / "TnMoxDPTransfFuncFiliaisLote.csv");
    std::string linha, r;
    auto campos = [](std::string l) {
      std::vector<std::string> v;
      // Lines may end in CR LF; getline removes only the LF, and the CR would stick to the last
      // field or column name.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      // The limit includes l.size() so that an empty last field is kept: "a;b;" gives "a", "b" and
      // "". Without it a row could have fewer fields than the header has columns. Quotes get no
      // special treatment, so a field must not contain a semicolon.
      for (std::size_t i = 0, j; i <= l.size(); i = j + 1) {
        j = l.find(';', i);
        if (j == std::string::npos) j = l.size();
        v.push_back(l.substr(i, j - i));
      }
      return v;
    };
    // The first line holds the column names and has to be consumed before the loop over the rows.
    std::getline(f, linha);
    const auto cab = campos(linha);
    // Columns are found by name, so the list may gain or reorder columns without affecting the
    // tests.
    const auto pos = [&](const char* n) { return std::find(cab.begin(), cab.end(), n) - cab.begin(); };
    while (std::getline(f, linha)) {
      const auto v = campos(linha);
      // Rows are joined in file order, as in "1:1;2:0;3:0;", where only contract 1 counts as
      // changed.
      r += v[pos("CodigoFuncContr")] + ":" + v[pos("ALTERADO")] + ";";
    }
    return r;
  }
  // Builds one request and runs it as a complete execution, so nothing typed in one call carries
  // over to the next. With no button given, the branch screen only loads and lists; the tests pass
  // "Transferir" when rows are to be written.
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores,
                                std::vector<std::pair<std::string, std::string>> grades = {},
                                std::vector<std::string> botoes = {}, const char* tela = "TnMoxDPTransfFuncFiliaisLote") {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    p.Grades = std::move(grades);
    p.Botoes = std::move(botoes);
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
  // The smallest panel the branch transfer accepts, with dates written day first: 01/08/2025 is 1
  // August. It names no origin branch, so a test that needs one appends it. The unit is a
  // parameter because it is the value that depends on the destination branch.
  static std::vector<std::pair<std::string, std::string>> Filial(const char* organograma = "01") {
    // Mode 0 transfers; a test that deletes the histories builds its own panel with mode 1.
    return {{"pTipo", "0"},
            {"pDataTransferencia", "01/08/2025"},
            {"pTipoTransferencia", "1"},
            {"pCodigoEstabDestino", "2"},
            {"pClassifOrganDestino", organograma},
            {"pMotivoDestino", "1"}};
  }

  // Stays null when the chosen database is not available, and the test is then skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path dir_;
  // The output settings as they stood before the folder was redirected.
  pl::TnConfigSaida saida_;
  // Number of grid files written by this test, used in their names.
  int n_ = 0;
};

#define CASOS_TRANSF_FUNC_LOTE(Classe)                                                                             \
  TEST_F(Classe, ATransferenciaDeFilialListaNumeraEGrava) {                                                      \
    pl::TnRespostasDialogo::Instancia().Adicionar("gravar todas as transferências", "Sim");                      \
    const auto r = Rodar(Filial(), {}, {"Transferir"});                                                          \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    const std::string arvore = r.Arvore.ParaTexto();                                                             \
    /* Contract 4, admitted on the date, is left out with both dates; 5 (dismissed) and 6 (in branch 2) never. */ \
    EXPECT_NE(arvore.find("Funcionários Não listados na grid por existir Histórico Superior, Funcionário: 4 - "    \
                          "Pessoa 4 - Data Admissão: 01/08/2025 - Data da Última Transferência: 01/08/2025"),     \
              std::string::npos)                                                                                 \
        << arvore;                                                                                               \
    EXPECT_NE(arvore.find("Histórico de Locais/Filiais Incluído, Funcionário: 3 - Pessoa 3 - 01/08/2025"),        \
              std::string::npos)                                                                                 \
        << arvore;                                                                                               \
    /* The sheets go on from the branch's highest (135), whatever its setting (120). */                         \
    EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR, CODIGOESTAB, CLASSIFORGAN, FICHAREG, TIPOADMRAIS, TIPOADMCAGED, "   \
                    "TIPOAFASTSEFIP, TIPOAFASTRAIS, TIPOAFASTCAGED, TIPOTRANSF, CODIGOMOTIVO, INDICATADM FROM "   \
                    "FUNCLOCAL WHERE DATATRANSF = DATE '2025-08-01' AND CODIGOESTAB = 2 ORDER BY 1"),            \
              "1:2:01:136:4:70:N3:31:80:1:1:1;2:2:01:137:4:70:N3:31:80:1:1:1;3:2:01:138:4:70:N3:31:80:1:1:1;");   \
    /* The branch-exit rows: the existing one replaced, not doubled. */                                          \
    EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR, CODIGOESTAB, TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA ORDER BY 1"),      \
              "1:1:N1;2:1:N1;3:1:N1;");                                                                          \
    /* Undone: mode "Excluir" removes the rows of the date with their exits. */                                  \
    pl::TnRespostasDialogo::Instancia().Adicionar("excluir todos os históricos", "Sim");                         \
    const auto x = Rodar({{"pTipo", "1"}, {"pDataTransferencia", "01/08/2025"}, {"pCodigoEstabOrigem", "2"}},    \
                         {}, {"Transferir"});                                                                    \
    EXPECT_EQ(x.Codigo, pl::csConcluido) << x.Mensagem;                                                          \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FUNCLOCAL WHERE DATATRANSF = DATE '2025-08-01' AND CODIGOESTAB = 2"),  \
              "0;");                                                                                             \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), "0;");                                              \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 4"), "1;");                          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OPainelRecusaOQueNaoPodeSerTransferido) {                                                       \
    struct Caso {                                                                                                \
      std::vector<std::pair<std::string, std::string>> mudar;                                                    \
      const char *alias, *mensagem;                                                                              \
    };                                                                                                           \
    const std::vector<Caso> casos = {                                                                            \
        {{{"pClassifOrganDestino", "02"}}, "pClassifOrganDestino", "Organograma não pode ser do Tipo Sintético!"},   \
        {{{"pClassifOrganDestino", "09"}}, "pClassifOrganDestino", "Organograma de destino não existe na Filial de Destino!"}, \
        {{{"pCodigoEstabDestino", "3"}}, "pCodigoEstabDestino",                                                  \
         "Filial de Destino não está cadastrada na tabela CfgEmpresaMox!"},                                      \
        {{{"pCodigoEstabOrigem", "1..2"}}, "pCodigoEstabOrigem", "Filial de Origem e Destino não podem ser iguais!"}}; \
    for (const Caso& c : casos) {                                                                                \
      auto v = Filial();                                                                                         \
      for (const auto& [a, x] : c.mudar) {                                                                       \
        bool achou = false;                                                                                      \
        for (auto& [b, y] : v)                                                                                   \
          if (b == a) y = x, achou = true;                                                                       \
        if (!achou) v.emplace_back(a, x);                                                                        \
      }                                                                                                          \
      const auto r = Rodar(v);                                                                                   \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.mensagem;                                                        \
      EXPECT_EQ(r.Alias, c.alias) << c.mensagem;                                                                 \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                                   \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, AsLinhasEditadasSaoConferidasENadaFicaMeioGravado) {                                            \
    /* A synthetic unit typed in a row is refused; nothing is written. */                                        \
    pl::TnRespostasDialogo::Instancia().Adicionar("gravar todas as transferências", "Sim");                      \
    auto r = Rodar(Filial(), {{"", Arquivo("CodigoFuncContr;ClassiForgan\n2;02\n")}}, {"Transferir"});           \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                        \
    EXPECT_NE(r.Mensagem.find("Organograma não pode ser do Tipo Sintético!"), std::string::npos) << r.Mensagem;  \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FUNCLOCAL WHERE DATATRANSF = DATE '2025-08-01' AND CODIGOESTAB = 2"),  \
              "0;");                                                                                             \
    /* A row set back to its loaded values is not marked changed; another unit of branch 2 is. */                \
    r = Rodar(Filial(), {{"", Arquivo("CodigoFuncContr;ClassiForgan\n1;03\n2;01\n")}});                          \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                          \
    const std::string l = Lista();                                                                               \
    EXPECT_EQ(l, "1:1;2:0;3:0;");                                                                                \
    /* The database refusing a write: every row of the run is undone and the list says why. */                   \
    Sql("DROP TABLE TRANSFFUNCSAIDA");                                                                           \
    r = Rodar(Filial(), {}, {"Transferir"});                                                                     \
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM FUNCLOCAL WHERE DATATRANSF = DATE '2025-08-01' AND CODIGOESTAB = 2"),  \
              "0;");                                                                                             \
    EXPECT_NE(r.Arvore.ParaTexto().find("nada foi gravado"), std::string::npos) << r.Arvore.ParaTexto();         \
    EXPECT_EQ(r.Arvore.ParaTexto().find("Histórico de Locais/Filiais Incluído"), std::string::npos);             \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, ACorrecaoDoTipoDeAdmissao) {                                                                    \
    struct Caso {                                                                                                \
      const char *indicativo, *tipo, *esperado;                                                                  \
    };                                                                                                           \
    for (const Caso& c : {Caso{"2", "", "1:2:1;2:2:1;3:1:1;"}, Caso{"1", "3", "1:1:3;2:1:3;3:1:1;"}}) {           \
      Sql("UPDATE FUNCLOCAL SET INDICATADM = 1, TIPOADM = 1");                                                   \
      const auto r = Rodar({{"PCodigoEmpresa", "1"}, {"PCodigoFuncContr", "1..3"}, {"pData", "01/01/2020"},      \
                            {"pTipoIndicativoAdmissao", c.indicativo}, {"pTipoAdmissao", c.tipo}},               \
                           {}, {}, "TnMoxDPCorrecaoTipoAdmissao");                                               \
      EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
      /* Contract 3 has no row on that day: untouched. */                                                        \
      EXPECT_EQ(Texto("SELECT CODIGOFUNCCONTR, INDICATADM, TIPOADM FROM FUNCLOCAL WHERE CODIGOFUNCCONTR <= 3 "    \
                      "ORDER BY 1"),                                                                             \
                c.esperado);                                                                                     \
      EXPECT_NE(r.Arvore.ParaTexto().find("Processo Concluído."), std::string::npos);                            \
    }                                                                                                            \
    const auto n = Rodar({{"PCodigoEmpresa", "1"}, {"PCodigoFuncContr", "1"}, {"pData", "01/01/2020"}}, {}, {},   \
                         "TnMoxDPCorrecaoTipoAdmissao");                                                         \
    EXPECT_NE(n.Arvore.ParaTexto().find("Favor informar algum tipo de parâmetro para alteração."),               \
              std::string::npos);                                                                                \
    const auto t = Rodar({{"PCodigoEmpresa", "1"}, {"PCodigoFuncContr", "1"}, {"pData", "01/01/2020"},           \
                          {"pTipoAdmissao", "7"}},                                                               \
                         {}, {}, "TnMoxDPCorrecaoTipoAdmissao");                                                 \
    EXPECT_EQ(t.Codigo, pl::csParametro);                                                                        \
  }

}  // namespace teste
