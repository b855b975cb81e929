/*
 * Runs screens by name against a freshly filled test database and checks what they leave behind:
 * table rows, message texts and exported files. A test builds a list of parameter values and
 * optional grid text, the fixture hands them with the button presses to pl::ExecutarTela, and SQL
 * read back as text lines is compared with literal rows. Runs inside one test build on each other,
 * since a later mode works on the agreement an earlier one recorded, so their order matters.
 * Dialogue answers, output settings, the plugin and the clock are process-wide state, prepared
 * before a run and put back afterwards. The expected figures follow from the fixture's round
 * salaries and dates, so changing a fixture row changes results in several tests.
 */
#pragma once
// The agreement screen run headless (values, grid file, "Gravar Ajuste"),
// unchanged on Firebird and on PostgreSQL. Fixture, company 1, every
// contract admitted 01/03/2019 with salary, schedule 1, place, job and
// union rows from then:
//   1 "Ana"   monthly salary 1000.00 (complement 100.00), bank 341 account
//             type 1 (checking);
//   2 "Bruno" a teacher (salary type 7, 2000.00), class type 1 at 20.00;
//   3 "Caio"  monthly 1500.00, open acquisition period 01/03/2021-28/02/2022;
//             the suspension's situation 37 has vacation-loss code 3;
//   4 "Duda"  salary type 4, bank 341 with account type 4 (salary account)
//             and a stability of an earlier agreement 01/04-31/07/2021.
// Motives 50 (change type 5, agreements) and 51 (type 6).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Value-parameterised on the connection type, so each TEST_P body runs once per database kind the
// suite is instantiated with. The bodies are defined here and are not inline, so only one source
// file of a test program may include this header; two would define the same functions twice at
// link time.
class ReducaoContrato : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp and keeps the test body from running, but gtest still calls
    // TearDown. Members set further down then keep their initial values, which is why modulo_
    // starts as nullptr and is tested before unloading.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // STAFFDESK_PLUGIN is a macro the build has to define, or this does not compile. The tests
    // reach the screens only through their names as strings, never through a linked class.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // Answers queued by an earlier test must not reply to a question in this one, so the shared
    // queue is emptied here and again in TearDown.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The grid each run leaves goes to the test's scratch folder.
    saida_ = pl::ConfigSaida();
    // The previous settings were copied just before this line; TearDown assigns that copy back, so
    // the folder change does not outlast the test.
    pl::ConfigSaida().Pasta = ::testing::TempDir();
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')");
    Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (50, 'Acordo', 5)");
    Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (51, 'Retorno', 6)");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS, AFASTAMENTOESOCIAL) VALUES (37, "
        "'Suspensão', '08', 3, '37')");
    Sql("INSERT INTO ESTABILIDADE (CODIGOESTABIL, DESCRESTABIL, DIAS) VALUES (9, 'B.E.M.', 0)");
    // One row per contract. The text members are pasted into the SQL unquoted, so "NULL" becomes
    // an SQL null and "341" a number; only the name gets quotes added.
    struct C {
      int contr;
      const char* nome;
      int tipoSal;
      const char* valor;
      const char* banco;
      const char* tipoConta;
    } cs[] = {{1, "Ana", 1, "1000", "341", "1"},
              {2, "Bruno", 7, "2000", "NULL", "NULL"},
              {3, "Caio", 1, "1500", "NULL", "NULL"},
              {4, "Duda", 4, "1200", "341", "4"}};
    for (const C& c : cs) {
      const std::string f = std::to_string(c.contr);
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + f + ", '" + c.nome +
          "', '0000000000" + f + "')");
      // The bank decides four columns: when it is the text "NULL", agency, account number and
      // digit are null as well, otherwise they are 100, '1234' and '5'. The comparison goes
      // through std::string because == on two const char* would compare addresses, not text.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA) VALUES (1, " + f + ", " + f +
          ", 1, DATE '2019-03-01', " + c.banco + ", " + (std::string(c.banco) == "NULL" ? "NULL" : "100") + ", " +
          (std::string(c.banco) == "NULL" ? "NULL" : "'1234'") + ", " +
          (std::string(c.banco) == "NULL" ? "NULL" : "'5'") + ", " + c.tipoConta + ")");
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, " +
          f + ", DATE '2019-03-01', 1, '01')");
      // All four contracts get the same complement of 100 and SEQ 1. The start in 2019 lets the
      // tests tell these rows from the ones a run writes, which they look up by a later
      // DATAINICIAL.
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, COMPLSAL, "
          "ANTECSAL, CODIGOMOTIVO) VALUES (1, " + f + ", DATE '2019-03-01', 1, " + std::to_string(c.tipoSal) + ", " +
          c.valor + ", 100, 0, 51)");
      Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO, REGIMEJOR) "
          "VALUES (1, " + f + ", DATE '2019-03-01', 1, 51, 1)");
      Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " + f +
          ", DATE '2019-03-01', 1)");
      Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, " + f +
          ", DATE '2019-03-01', 1)");
    }
    // SEQFUNCSALARIO 1 ties the class value to the salary row with SEQ 1 inserted for contract 2
    // in the loop above.
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA, "
        "VALORAULA) VALUES (1, 2, DATE '2019-03-01', 1, 1, 20)");
    // DIASSERVMILIT starts at 0 and is the counter the suspension tests watch: it rises and falls
    // by the same number of days as DATAFINAL moves.
    Sql("INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASJAPAGOS, "
        "DIASABONO, DIASSERVMILIT) VALUES (1, 3, DATE '2021-03-01', DATE '2022-02-28', 1, 0, 0, 0)");
    // This row ends on 31/07/2021, inside the span a new stability from 01/05/2021 would cover, so
    // the inclusion test can show that the new row is placed after it rather than over it.
    Sql("INSERT INTO FUNCESTABIL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, CODIGOMOTIVO) "
        "VALUES (1, 4, DATE '2021-04-01', DATE '2021-07-31', 9, 50)");
  }
  // Undoes the shared state and deletes the grid files. The database object is still alive here,
  // because banco_ is destroyed only with the fixture, after TearDown has returned; the plugin is
  // thus unloaded first.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::ConfigSaida() = saida_;
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    for (const auto& p : arquivos_) std::remove(p.c_str());
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // A date of 0 counts as no date and gives an empty text, the same text Linhas gives for a null
  // column.
  static std::string F(pl::TDateTime d) { return d == 0 ? "" : pl::FormatDateTime("dd/mm/yyyy", d); }
  // The rows of a query, each "a|b|c" (dates dd/mm/yyyy, empty for null).
  static std::vector<std::string> Linhas(const std::string& sql) {
    // Flattens the result so that one vector comparison checks order, count and content together.
    // Queries that can return several rows need an ORDER BY, since the comparison is by position
    // and SQL promises no order without one.
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        std::string v;
        // Null is tested before the type, so a null stays distinguishable from a number 0: in the
        // expected rows "||" is a null column and "|0|" a stored zero.
        if (!f->IsNull()) {
          v = pl::IsDateFieldType(f->DataType()) ? F(f->AsDateTime()) : f->AsString();
        }
        l += (i ? "|" : "") + v;
      }
      r.push_back(l);
    }
    return r;
  }
  // Writes grid text to a file of its own and records it for deletion in TearDown. The process id
  // separates test programs running at the same time, and the count of files so far separates
  // several grids within one test. Binary mode keeps the "\n" line ends as given on any platform.
  std::string Arquivo(const std::string& conteudo) {
    const std::string p = ::testing::TempDir() + "reducao_" + std::to_string(::getpid()) + "_" +
                          std::to_string(arquivos_.size()) + ".csv";
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(conteudo.data(), 1, conteudo.size(), f);
    std::fclose(f);
    arquivos_.push_back(p);
    return p;
  }
  // The mode-1 reduction of 01/05/2021 to 30/06/2021 at 25 %; a suspension
  // (adesao 2) without the percentage and rounding it disables.
  static std::vector<std::pair<std::string, std::string>> Inclusao(const char* adesao = "1") {
    // The positions are part of the contract with the tests, which overwrite entries by index: 2
    // is the start date, 3 the duration, 4 the final date and 9 the rounding. Insert new entries
    // at the end. Despite its name pNumeroMeses carries days: 31 in May plus 30 in June make 61.
    std::vector<std::pair<std::string, std::string>> v = {
        {"pTipoReducaoContrTrabalho", "1"}, {"pDataAcordo", "28/04/2021"}, {"pDataVigencia", "01/05/2021"},
        {"pNumeroMeses", "61"},           {"pDataFinalVigencia", "30/06/2021"}, {"pCodigoEstabil", "9"},
        {"pCodigoMotivo", "50"},          {"pTipoAdesao", adesao},          {"pPercentual", "25"},
        {"pArredondar", "0"},             {"pCompetUltSal", "03/2021"},     {"pCodigoEmpresa", "1"},
        {"pCodigoTipoContr", "1"}};
    // The two entries removed sit at indexes 8 and 9, so indexes 2 to 4 stay valid for a
    // suspension, while index 9 then means another parameter.
    if (std::string(adesao) == "2")
      std::erase_if(v, [](const auto& i) { return i.first == "pPercentual" || i.first == "pArredondar"; });
    return v;
  }
  // Runs the agreement screen once with the given values. An empty grade attaches no grid file at
  // all, which stands for a user who changed no row. The buttons are passed as a list in pressing
  // order, so naming one twice tests a second press within the same run.
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores, const std::string& grade,
                                std::vector<std::string> botoes) {
    pl::TnPedidoExecucao p;
    p.Tela = "actTnMoxDPReducaoContratoTrabalhoParametro";
    p.Valores = std::move(valores);
    if (!grade.empty()) p.Grades = {{"", Arquivo(grade)}};
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    // Nodes are numbered from 1 and a number without a node is skipped. The final message is
    // appended after the node texts, so a find on the result covers both, and the same text serves
    // as the explanation when an expectation fails.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }

  // Null when no database of the requested kind could be made, which is what makes SetUp skip.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> arquivos_;
  // The output settings as they were before SetUp changed them.
  pl::TnConfigSaida saida_;
};

// Mode 1, reduction: the marked rows get their agreement row, the reduced
// salary (type 1 only), the teacher's class values, the reduced schedule
// and the stability; a second press without a new run writes nothing.
TEST_P(ReducaoContrato, InclusaoDeReducaoGravaAcordoEHistoricos) {
  // The grid lists contracts 1, 2 and 4 with new schedule 2 and leaves out contract 3, which must
  // then be absent from every table checked below.
  const auto r = Rodar(Inclusao(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;1;2\n1;2;2\n1;4;2\n",
                       {"Gravar Ajuste", "Gravar Ajuste"});
  // The run as a whole does not end as concluded, because its last press was refused. The success
  // text of the first press is still in the tree, so both outcomes are checked on one result.
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(Arvore(r).find("Inclusão realizado com sucesso"), std::string::npos) << Arvore(r);
  EXPECT_NE(r.Mensagem.find("Execute a tela novamente antes de gravar outro ajuste."), std::string::npos) << r.Mensagem;
  // At 25 %, 1000 becomes 750 and 2000 becomes 1500, while Duda's salary type 4 gives 0. Ana's
  // account type 1 is stored as 0. Duda has a bank on her contract, yet with account type 4 her
  // row gets no bank or account and type -1, like Bruno's, who has none.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, DATAACORDO, TIPOADESAO, DATAINICIAL, DATAFINAL, DURACAO, "
                   "CODIGOESCALAANT, CODIGOESCALA, VALORSALANT, VALORSAL, CODIGOBANCO, NUMEROCONTA, TIPOCONTA, "
                   "APLICOUREDUCAO, CANCELADO FROM REDUCAOCONTRATOTRABALHO ORDER BY 1"),
            (std::vector<std::string>{
                "1|1|28/04/2021|1|01/05/2021|30/06/2021|61|1|2|1000|750|341|1234|0|1|0",
                "2|1|28/04/2021|1|01/05/2021|30/06/2021|61|1|2|2000|1500|||-1|1|0",
                "4|1|28/04/2021|1|01/05/2021|30/06/2021|61|1|2|1200|0|||-1|1|0"}));
  // Two rows only: Duda has an agreement row but no new salary row. The complement is reduced
  // along with the salary, 100 to 75, and the change is stored as a negative rise, -25.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPOSALARIO, VALORSAL, COMPLSAL, PERCAUMENTO, CODIGOMOTIVO FROM FUNCSALARIO "
                   "WHERE DATAINICIAL = DATE '2021-05-01' ORDER BY 1"),
            (std::vector<std::string>{"1|1|750|75|-25|50", "2|7|1500|75|-25|50"}));
  // The class value falls by the same share as the salary: 20.00 less 25 % is 15.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF WHERE DATAINICIAL = "
                   "DATE '2021-05-01'"),
            (std::vector<std::string>{"2|1|15"}));
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOESCALA, CODIGOMOTIVO, OBSERVACAO FROM FUNCESCALA WHERE DATAINICIAL = "
                   "DATE '2021-05-01' ORDER BY 1"),
            (std::vector<std::string>{
                "1|2|50|Acordo de Redução Proporcional de Jornada de 01/05/2021 a 30/06/2021 - 25,00%",
                "2|2|50|Acordo de Redução Proporcional de Jornada de 01/05/2021 a 30/06/2021 - 25,00%",
                "4|2|50|Acordo de Redução Proporcional de Jornada de 01/05/2021 a 30/06/2021 - 25,00%"}));
  // The stability covers the 61 days of the agreement and another 61 after it, 122 in all: 01/05
  // to 30/08. Duda is still covered until 31/07, so hers starts on 01/08 and runs the same 122
  // days to 30/11. The query has no date filter so that her older row is seen to stay unchanged.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOESTABIL, CODIGOMOTIVO FROM FUNCESTABIL ORDER "
                   "BY 1, 2"),
            (std::vector<std::string>{"1|01/05/2021|30/08/2021|9|50", "2|01/05/2021|30/08/2021|9|50",
                                      "4|01/04/2021|31/07/2021|9|50", "4|01/08/2021|30/11/2021|9|50"}));
}

// The same agreement recorded again by a new run at another percentage:
// each contract keeps one agreement row, rewritten with the new values
// (1,000 and 2,000 reduced by 30 %), and an untouched contract of the same
// agreement keeps its own.
TEST_P(ReducaoContrato, InclusaoRepetidaReescreveOAcordo) {
  // Contract 3 is included only in this first run, so its row at 25 % is the one the second run
  // must leave alone.
  Rodar(Inclusao(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;1;2\n1;2;2\n1;3;2\n", {"Gravar Ajuste"});
  auto valores = Inclusao();
  for (auto& [nome, valor] : valores)
    if (nome == "pPercentual") valor = "30";
  const auto r = Rodar(valores, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;1;2\n1;2;2\n", {"Gravar Ajuste"});
  EXPECT_NE(Arvore(r).find("Inclusão realizado com sucesso"), std::string::npos) << Arvore(r);
  // The base is the salary before the agreement, not the one already reduced: Ana gets 1000 less
  // 30 % = 700, where starting from 750 would give 525. SEQ stays 1 because the row is rewritten,
  // not added.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, DATAINICIAL, DATAFINAL, PERCREDUCAO, VALORSALANT, VALORSAL, CANCELADO "
                   "FROM REDUCAOCONTRATOTRABALHO ORDER BY 1, 2"),
            (std::vector<std::string>{"1|1|01/05/2021|30/06/2021|30|1000|700|0", "2|1|01/05/2021|30/06/2021|30|2000|1400|0",
                                      "3|1|01/05/2021|30/06/2021|25|1500|1125|0"}));
}

// Untouched reduction rows get nothing; the MPV period question answered
// "Não" keeps the panel open on the final date.
TEST_P(ReducaoContrato, LinhaNaoAlteradaEPerguntaDaVigencia) {
  // The button is pressed but no grid was supplied, so there is no changed row and the agreement
  // table stays empty.
  auto r = Rodar(Inclusao(), "", {"Gravar Ajuste"});
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM REDUCAOCONTRATOTRABALHO"), (std::vector<std::string>{"0"})) << Arvore(r);
  auto v = Inclusao();
  // Index 2 is the start date. Moving it to 27/04/2021 is what brings up the question answered on
  // the next line.
  v[2].second = "27/04/2021";
  // The answer has to be queued before the run, because the question is asked while ExecutarTela
  // is executing.
  pl::TnRespostasDialogo::Instancia().Adicionar("O período de Vigência dos Acordos Previstos na MPV*", "Não");
  // No button is given: the question comes from executing the screen, before anything could be
  // recorded. The result reports a parameter problem and names the field to go back to.
  r = Rodar(v, "", {});
  EXPECT_EQ(r.Codigo, pl::csParametro) << Arvore(r);
  EXPECT_EQ(r.Alias, "pDataFinalVigencia");
}

// Mode 1, suspension of 60 days with a situation of vacation-loss code 3:
// the leave and the open period moved by 60 days; the early end after 30
// days gives the period back the 30 days no longer suspended.
TEST_P(ReducaoContrato, SuspensaoEEncerramentoAntecipado) {
  // A suspension needs no grid: the leave is recorded with only the contract number given. The 60
  // days count both ends, 31 in May and 29 in June, hence the final date 29/06/2021.
  auto v = Inclusao("2");
  v[3].second = "60";
  v[4].second = "29/06/2021";
  v.push_back({"pCodigoSit", "37"});
  v.push_back({"pCodigoFuncContr", "3"});
  auto r = Rodar(v, "", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO FROM AFASTAMENTO"),
            (std::vector<std::string>{"3|01/05/2021|1|37|29/06/2021"}));
  // Sixty days after 28/02/2022 is 29/04/2022: 31 days of March and 29 of April. Only the end
  // moves; the start stays, and the counter records the 60 days so that later modes can take them
  // back.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, DIASSERVMILIT FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 3"),
            (std::vector<std::string>{"01/03/2021|29/04/2022|60"}));
  // A suspension leaves the pay history alone, so no salary row newer than the fixture's may exist
  // for any contract.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL > DATE '2019-03-01'"),
            (std::vector<std::string>{"0"}));
  // Mode 5 finds the agreement by its original date, 28/04/2021, and shortens it to 30 days, 01/05
  // to 30/05.
  r = Rodar({{"pTipoReducaoContrTrabalho", "5"}, {"pDataAcordoOrigem", "28/04/2021"}, {"pNumeroMeses", "30"},
             {"pDataFinalVigencia", "30/05/2021"}, {"pCodigoMotivo", "50"}, {"pTipoAdesao", "2"},
             {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "3"}},
            "", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas("SELECT DATAAFAST, DATATERMINO, ENVIARDATATERMINOESOCIAL FROM AFASTAMENTO"),
            (std::vector<std::string>{"01/05/2021|30/05/2021|1"}));
  // The row is updated in place and the end it had before, 29/06/2021, is kept in
  // DATAFINALANTERIOR.
  EXPECT_EQ(Linhas("SELECT DATAFINAL, DURACAO, DATAFINALANTERIOR FROM REDUCAOCONTRATOTRABALHO"),
            (std::vector<std::string>{"30/05/2021|30|29/06/2021"}));
  // Half of the shift is undone: 29/04/2022 less 30 days is 30/03/2022, and the counter goes from
  // 60 to 30.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, DIASSERVMILIT FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 3"),
            (std::vector<std::string>{"01/03/2021|30/03/2022|30"}));
  // The cancellation deletes the leave, gives the period its days back and
  // marks the agreement cancelled; a second press is refused.
  r = Rodar({{"pTipoReducaoContrTrabalho", "6"}, {"pDataAcordoOrigem", "28/04/2021"}, {"pTipoAdesao", "2"},
             {"pAlterarEstabilidade", "0"}, {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "3"}},
            "", {"Gravar Ajuste", "Gravar Ajuste"});
  // The result carries the refusal of the second press; the table checks that follow show the
  // effect of the first one.
  EXPECT_NE(r.Mensagem.find("Execute a tela novamente antes de gravar outro ajuste."), std::string::npos) << Arvore(r);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM AFASTAMENTO"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Linhas("SELECT CANCELADO FROM REDUCAOCONTRATOTRABALHO"), (std::vector<std::string>{"1"}));
  // Only the 30 days still counted are given back, not the original 60: 30/03/2022 less 30 days is
  // the fixture's 28/02/2022, and the counter returns to 0.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL, DIASSERVMILIT FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 3"),
            (std::vector<std::string>{"01/03/2021|28/02/2022|0"}));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 3"), (std::vector<std::string>{"0"}));
}

// Mode 2 extends the reductions that end the day before the new start (the
// others get the inconsistency notice), rewrites the reduced schedule's
// observation and continues the stability; mode 3 records a follow-up
// reduction with its salary and schedule rows at the new start, and a
// second press is refused.
TEST_P(ReducaoContrato, ProrrogacaoEReducaoSubsequente) {
  Rodar(Inclusao(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;1;2\n1;3;2\n", {"Gravar Ajuste"});
  // Ends Caio's agreement on 29/06, one day short of what the extension from 01/07 requires, while
  // Ana's still ends on 30/06. DURACAO keeps its 61 because only the date is changed here, as the
  // expected rows below show.
  Sql("UPDATE REDUCAOCONTRATOTRABALHO SET DATAFINAL = DATE '2021-06-29' WHERE CODIGOFUNCCONTR = 3");
  auto r = Rodar({{"pTipoReducaoContrTrabalho", "2"}, {"pDataAcordo", "25/06/2021"}, {"pDataVigencia", "01/07/2021"},
                  {"pNumeroMeses", "31"}, {"pDataFinalVigencia", "31/07/2021"}, {"pDataAcordoOrigem", "28/04/2021"},
                  {"pCodigoEstabil", "9"}, {"pCodigoMotivo", "50"}, {"pCodigoEmpresa", "1"}},
                 "", {"Gravar Ajuste"});
  // The notice about contract 3 does not make the run fail: Ana is extended and the result is
  // still concluded.
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_NE(Arvore(r).find("Não existem acordos a serem prorrogados"), std::string::npos) << Arvore(r);
  // The extension is a second row under the same agreement date with SEQ 2 and adhesion type 3.
  // Its own date goes to DATAACORDOPRORROGACAO, while schedule and reduced salary are carried over
  // from the first row.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, TIPOADESAO, DATAACORDO, DATAACORDOPRORROGACAO, DATAINICIAL, DATAFINAL, "
                   "DURACAO, CODIGOESCALA, VALORSAL FROM REDUCAOCONTRATOTRABALHO ORDER BY 1, 2"),
            (std::vector<std::string>{"1|1|1|28/04/2021||01/05/2021|30/06/2021|61|2|750",
                                      "1|2|3|28/04/2021|25/06/2021|01/07/2021|31/07/2021|31|2|750",
                                      "3|1|1|28/04/2021||01/05/2021|29/06/2021|61|2|1125"}));
  // No new schedule row is expected for the extension. The existing one, found by its start 01/05,
  // now states the whole span up to 31/07.
  EXPECT_EQ(Linhas("SELECT OBSERVACAO FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE '2021-05-01'"),
            (std::vector<std::string>{"Acordo de Redução Proporcional de Jornada de 01/05/2021 a 31/07/2021 - 25,00%"}));
  // The extension's stability starts the day after the first one ends and lasts twice the 31 days:
  // 62 days from 31/08 to 31/10.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 1 ORDER BY 1"),
            (std::vector<std::string>{"01/05/2021|30/08/2021", "31/08/2021|31/10/2021"}));
  // The follow-up starts on 01/06, while the first agreement is still running, and it does take a
  // grid, here to set schedule 4.
  r = Rodar({{"pTipoReducaoContrTrabalho", "3"}, {"pDataAcordo", "25/05/2021"}, {"pDataVigencia", "01/06/2021"},
             {"pNumeroMeses", "30"}, {"pDataFinalVigencia", "30/06/2021"}, {"pDataAcordoOrigem", "28/04/2021"},
             {"pCodigoEstabil", "9"}, {"pCodigoMotivo", "50"}, {"pPercentual", "50"}, {"pArredondar", "0"},
             {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "3"}},
            "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;3;4\n", {"Gravar Ajuste", "Gravar Ajuste"});
  EXPECT_NE(r.Mensagem.find("Execute a tela novamente antes de gravar outro ajuste."), std::string::npos) << Arvore(r);
  // The follow-up has an agreement date of its own, so its SEQ starts at 1 again and the rows are
  // ordered by DATAACORDO. The 50 % applies to the salary before the first agreement: 1500 gives
  // 750, not half of 1125. The first row stays as it was.
  EXPECT_EQ(Linhas("SELECT SEQ, DATAACORDO, DATAINICIAL, DATAFINAL, PERCREDUCAO, VALORSALANT, VALORSAL, CODIGOESCALA "
                   "FROM REDUCAOCONTRATOTRABALHO WHERE CODIGOFUNCCONTR = 3 ORDER BY 2"),
            (std::vector<std::string>{"1|28/04/2021|01/05/2021|29/06/2021|25|1500|1125|2",
                                      "1|25/05/2021|01/06/2021|30/06/2021|50|1500|750|4"}));
  EXPECT_EQ(Linhas("SELECT VALORSAL, COMPLSAL, PERCAUMENTO, CODIGOMOTIVO FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 3 AND "
                   "DATAINICIAL = DATE '2021-06-01'"),
            (std::vector<std::string>{"750|75|-50|50"}));
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, OBSERVACAO FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 3 AND DATAINICIAL = DATE "
                   "'2021-06-01'"),
            (std::vector<std::string>{"4|Acordo de Redução Proporcional de Jornada de 01/06/2021 a 30/06/2021 - 50,00%"}));
}

// A return whose schedule row clashes with one already there fails in the
// middle of the block: the salary row written before it does not stay.
// A cancellation stops while the agreement has an extension; without it
// the rows are marked cancelled and the histories deleted.
TEST_P(ReducaoContrato, FalhaNoBlocoRetornoECancelamento) {
  Rodar(Inclusao(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;1;2\n", {"Gravar Ajuste"});
  // The agreement ends on 30/06, so a return writes its rows at 01/07. This row occupies that date
  // in the schedule table beforehand to force the failure.
  Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, CODIGOMOTIVO) VALUES (1, 1, "
      "DATE '2021-07-01', 3, 51)");
  const std::vector<std::pair<std::string, std::string>> retorno = {
      {"pTipoReducaoContrTrabalho", "4"}, {"pDataAcordoOrigem", "28/04/2021"}, {"pCodigoMotivo", "51"},
      {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}};
  auto r = Rodar(retorno, "", {"Gravar Ajuste"});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(Arvore(r).find("Ocorreu um problema na inserção do registro"), std::string::npos) << Arvore(r);
  // Zero rows prove that the writes of one press are undone together; otherwise the contract would
  // have its old salary back while still on the reduced schedule.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2021-07-01'"),
            (std::vector<std::string>{"0"}));
  // With the obstacle gone the very same values must succeed, which shows that the failed attempt
  // left nothing in the way.
  Sql("DELETE FROM FUNCESCALA WHERE DATAINICIAL = DATE '2021-07-01'");
  r = Rodar(retorno, "", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // The return brings back the salary from before the agreement, 1000, under the motive given for
  // the return, 51. The schedule check after it does the same for schedule 1.
  EXPECT_EQ(Linhas("SELECT VALORSAL, CODIGOMOTIVO FROM FUNCSALARIO WHERE DATAINICIAL = DATE '2021-07-01'"),
            (std::vector<std::string>{"1000|51"}));
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, CODIGOMOTIVO FROM FUNCESCALA WHERE DATAINICIAL = DATE '2021-07-01'"),
            (std::vector<std::string>{"1|51"}));
  const std::vector<std::pair<std::string, std::string>> cancelar = {
      {"pTipoReducaoContrTrabalho", "6"}, {"pDataAcordoOrigem", "28/04/2021"}, {"pTipoAdesao", "1"}, {"pAlterarEstabilidade", "0"},
      {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}};
  // An extension row of type 3 is inserted directly, with the same agreement date and SEQ 2. It is
  // enough to block the cancellation and can be removed again by its SEQ.
  Sql("INSERT INTO REDUCAOCONTRATOTRABALHO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAACORDO, SEQ, DATAINICIAL, DATAFINAL, "
      "TIPOADESAO, APLICOUREDUCAO, CANCELADO) VALUES (1, 1, DATE '2021-04-28', 2, DATE '2021-07-01', DATE "
      "'2021-07-31', 3, '0', 0)");
  r = Rodar(cancelar, "", {"Gravar Ajuste"});
  EXPECT_NE(Arvore(r).find("Existe prorrogação para o Acordo, ou acordos posteriores."), std::string::npos) << Arvore(r);
  // A refused cancellation must not have marked any row, not even the first one of the agreement.
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM REDUCAOCONTRATOTRABALHO WHERE CANCELADO = 1"), (std::vector<std::string>{"0"}));
  Sql("DELETE FROM REDUCAOCONTRATOTRABALHO WHERE SEQ = 2");
  r = Rodar(cancelar, "", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas("SELECT CANCELADO FROM REDUCAOCONTRATOTRABALHO"), (std::vector<std::string>{"1"}));
  // Only the rows from 01/05/2021 are deleted. The fixture's row and the one the return wrote on
  // 01/07 remain, so cancelling does not undo a return made earlier.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 ORDER BY 1"),
            (std::vector<std::string>{"01/03/2019", "01/07/2021"}));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 1"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1 ORDER BY 1"),
            (std::vector<std::string>{"01/03/2019", "01/07/2021"}));
}

// The employer-portal file, its four kinds compared with lines written by
// hand from the layout: kind 1 quoted, the percentage bands (49.995 % no
// line, 50 % band 50, suspension 100 % band 70 and 0 % band 0), salaries
// in cents, a line per mother of the employee (one per name); kinds 2 to 4 unquoted; the name from
// the first establishment and the clock, "F" for establishments; an
// existing file kept when the overwrite is refused.
TEST_P(ReducaoContrato, ArquivoDoPortalDoEmpregador) {
  Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, 1, 'Matriz', 1, "
      "'12345678000195')");
  // No WHERE clause: all four people share this number and birth date, so in the expected lines
  // they differ by CPF and name.
  Sql("UPDATE FUNCPESSOA SET PISFUNC = '12345678901', DATANASC = DATE '1990-01-15'");
  // Maria is inserted before Joana but with the higher code, so the expected order, Joana first,
  // cannot come from the order of insertion.
  Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
      "(1, 1, 2, 'Maria', 3, '2')");
  Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO, SEXO) VALUES "
      "(1, 1, 1, 'Joana', 3, '2')");
  // Agreements are inserted directly, because the screen that records them could not easily give
  // these border percentages. As in the fixture, the text members go into the SQL unquoted, so
  // "NULL" is a null.
  struct A {
    int contr, tipo;
    const char* perc;
    const char* banco;
    const char* digitoAg;
    int tipoConta;
    const char* ult;
    const char* penult;
  } acordos[] = {{1, 1, "50", "341", "NULL", 0, "1.00", "0"},
                 {2, 1, "49.995", "NULL", "NULL", 0, "NULL", "NULL"},
                 {3, 2, "100", "NULL", "NULL", -1, "NULL", "NULL"},
                 {4, 2, "0", "NULL", "NULL", 1, "NULL", "NULL"}};
  // All agreements are dated 28/04/2021, inside the range 01/04 to 30/04 that rodar asks for. A
  // missing bank again empties agency, account and digit, but not the account type, which is
  // always written: contract 4 has type 1 without a bank.
  for (const A& a : acordos)
    Sql("INSERT INTO REDUCAOCONTRATOTRABALHO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAACORDO, TIPOADESAO, DATAINICIAL, "
        "DATAFINAL, DURACAO, PERCREDUCAO, CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA, NUMEROCONTA, DIGITOCONTA, TIPOCONTA, "
        "VALORULTSAL, VALORPENULTSAL, CANCELADO, APLICOUREDUCAO) VALUES (1, " + std::to_string(a.contr) +
        ", 1, DATE '2021-04-28', " + std::to_string(a.tipo) + ", DATE '2021-05-01', DATE '2021-06-30', 61, " + a.perc +
        ", " + a.banco + ", " + (std::string(a.banco) == "NULL" ? "NULL" : "100") + ", " + a.digitoAg + ", " +
        (std::string(a.banco) == "NULL" ? "NULL" : "'1234'") + ", " + (std::string(a.banco) == "NULL" ? "NULL" : "'5'") +
        ", " + std::to_string(a.tipoConta) + ", " + a.ult + ", " + a.penult + ", 0, '1')");
  // The connection type is part of the folder name, so the runs for different databases do not
  // meet. It is emptied first because a file left by an aborted run would bring up the overwrite
  // question.
  const std::string pasta = ::testing::TempDir() + "portal_" + std::to_string(static_cast<int>(GetParam())) + "/";
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directories(pasta);
  // The file name contains the time to the second, so the clock is held still: otherwise the name
  // could not be foretold and the second run could not hit the same file.
  pl::SetDataHoraFixa(pl::EncodeDate(2021, 7, 2) + pl::EncodeTime(10, 20, 30, 0));
  // Runs the export screen, with no grid and no buttons. Extra values are appended behind the
  // defaults, so pGerarArquivo can occur twice in the list; the later value takes effect, as the
  // "F" files below show.
  const auto rodar = [&](const char* tipo, std::vector<std::pair<std::string, std::string>> extra = {}) {
    std::vector<std::pair<std::string, std::string>> v = {
        {"pTipoArquivo", tipo},    {"pDataInicial", "01/04/2021"}, {"pDataFinal", "30/04/2021"},
        {"pGerarArquivo", "1"},    {"pCodigoEmpresa", "1"},        {"pDiretorio", pasta}};
    for (auto& e : extra) v.push_back(e);
    pl::TnPedidoExecucao p;
    p.Tela = "actTnIntegraEmpregadorWEB";
    p.Valores = v;
    return pl::ExecutarTela(p);
  };
  // Binary mode keeps "\r\n" intact for the comparison. A file that does not exist reads as an
  // empty text, so a missing export fails the comparison instead of stopping the test.
  const auto ler = [](const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  // Made up of "E", the 14 digits of the establishment's registration, the date 02072021 and the
  // time 102030.
  const std::string nome = "E1234567800019502072021102030.CSV";
  auto r = rodar("1");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_NE(Arvore(r).find("Processo concluído com sucesso! " + pasta + nome), std::string::npos) << Arvore(r);
  EXPECT_NE(Arvore(r).find("Funcionários Com Conta Bancária Tipo DOC "), std::string::npos);
  EXPECT_NE(Arvore(r).find("Funcionário: 3 - Caio"), std::string::npos);
  EXPECT_NE(Arvore(r).find("Funcionário: 1 possui mais de uma mãe cadastrada nos dependentes; o acordo foi enviado "
                           "em uma linha para cada uma."),
            std::string::npos)
      << Arvore(r);
  // Bruno is missing because 49.995 is not rounded up to 50. In Ana's lines the null agency digit
  // becomes "0", 1.00 becomes "100" and a previous salary of 0 is left empty. Suspensions carry
  // adhesion "0". Duda's account type is empty although 1 is stored, since she has no bank.
  const std::string cadastro =
      "\"Tipo Inscricao\";\"CNPJ/CEI\";\"CNO\";\"Data Admissao\";\"CPF Trabalhador\";\"PIS/PASEP Trabalhador\";"
      "\"Nome Trabalhador\";\"Nome Mae Trabalhador\";\"Data Nascimento Trabalhador\";\"Tipo Adesao\";\"Data Acordo\";"
      "\"Percentual Reducao Carga Horaria\";\"Dias Duracao\";\"Codigo Banco\";\"Agencia Bancaria\";\"DV Agencia "
      "Bancaria\";\"Conta Bancaria\";\"DV Conta Bancaria\";\"Tipo Conta\";\"Ultimo Salario\";\"Penultimo Salario\";"
      "\"Antepenultimo Salario\"\r\n"
      "\"1\";\"12345678000195\";\"\";\"01/03/2019\";\"00000000001\";\"12345678901\";\"Ana\";\"Joana\";\"15/01/1990\";"
      "\"1\";\"28/04/2021\";\"50\";\"61\";\"341\";\"100\";\"0\";\"1234\";\"5\";\"0\";\"100\";\"\";\"\"\r\n"
      "\"1\";\"12345678000195\";\"\";\"01/03/2019\";\"00000000001\";\"12345678901\";\"Ana\";\"Maria\";\"15/01/1990\";"
      "\"1\";\"28/04/2021\";\"50\";\"61\";\"341\";\"100\";\"0\";\"1234\";\"5\";\"0\";\"100\";\"\";\"\"\r\n"
      "\"1\";\"12345678000195\";\"\";\"01/03/2019\";\"00000000003\";\"12345678901\";\"Caio\";\"\";\"15/01/1990\";"
      "\"0\";\"28/04/2021\";\"70\";\"61\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"
      "\"1\";\"12345678000195\";\"\";\"01/03/2019\";\"00000000004\";\"12345678901\";\"Duda\";\"\";\"15/01/1990\";"
      "\"0\";\"28/04/2021\";\"0\";\"61\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n";
  EXPECT_EQ(ler(pasta + nome), cadastro);
  // The same second again: the overwrite refused keeps the file.
  Sql("UPDATE REDUCAOCONTRATOTRABALHO SET CANCELADO = 1 WHERE CODIGOFUNCCONTR = 1");
  // Kind 2 builds the same name as kind 1 under the fixed clock, so the question is certain to
  // come; its answer is queued before the run.
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe na pasta de destino", "Não");
  r = rodar("2");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE(r.Mensagem.find("Gravação do arquivo " + nome + " cancelada."), std::string::npos) << r.Mensagem;
  // Still the text of kind 1, byte for byte: the refusal came before the old file was opened for
  // writing or removed.
  EXPECT_EQ(ler(pasta + nome), cadastro);
  r = rodar("2", {{"pGerarArquivo", "2"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // Only the agreement cancelled above is listed, and once, although Ana has two mothers on
  // record: the line per mother belongs to kind 1.
  EXPECT_EQ(ler(pasta + "F1234567800019502072021102030.CSV"),
            "Tipo Inscricao;CNPJ/CEI;CNO;Data Admissao;CPF Trabalhador;Data Acordo\r\n"
            "1;12345678000195;;01/03/2019;00000000001;28/04/2021\r\n");
  // The next kind produces this same name, and no answer is queued for another overwrite question.
  std::filesystem::remove(pasta + "F1234567800019502072021102030.CSV");
  // A suspension's extension, type 4, of 30 days from 01/07 to 30/07. It keeps the original
  // agreement date, so the default date range still finds it.
  Sql("INSERT INTO REDUCAOCONTRATOTRABALHO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAACORDO, DATAACORDOPRORROGACAO, "
      "TIPOADESAO, DATAINICIAL, DATAFINAL, DURACAO, PERCREDUCAO, TIPOCONTA, CANCELADO, APLICOUREDUCAO) VALUES (1, 3, 2, "
      "DATE '2021-04-28', DATE '2021-06-25', 4, DATE '2021-07-01', DATE '2021-07-30', 30, 100, -1, 0, '1')");
  r = rodar("3", {{"pGerarArquivo", "2"}, {"pDataInicialProrrogacao", "01/07/2021"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // Here the column "Data Acordo" holds the start of the original agreement, 01/05/2021, not the
  // 28/04/2021 that kind 2 writes there. The last column is the extension's own duration.
  EXPECT_EQ(ler(pasta + "F1234567800019502072021102030.CSV"),
            "Tipo Inscricao;CNPJ/CEI;CNO;Data Admissao;CPF Trabalhador;Data Acordo;Dias Prorrogacao\r\n"
            "1;12345678000195;;01/03/2019;00000000003;01/05/2021;30\r\n");
  std::filesystem::remove(pasta + "F1234567800019502072021102030.CSV");
  // The old end is saved before it is replaced: the right-hand side reads the value from before
  // the update, so DATAFINALANTERIOR gets 30/06/2021 and DATAFINAL 15/06/2021.
  Sql("UPDATE REDUCAOCONTRATOTRABALHO SET DATAFINALANTERIOR = DATAFINAL, DATAFINAL = DATE '2021-06-15' WHERE "
      "CODIGOFUNCCONTR = 4");
  // Kind 4 picks agreements by their new end date, so the value has to be exactly the 15/06/2021
  // just stored.
  r = rodar("4", {{"pGerarArquivo", "2"}, {"pDataFinalVigencia", "15/06/2021"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(ler(pasta + "F1234567800019502072021102030.CSV"),
            "Tipo Inscricao;CNPJ/CEI;CNO;Data Admissao;CPF Trabalhador;Data Acordo;Data Antecipacao\r\n"
            "1;12345678000195;;01/03/2019;00000000004;01/05/2021;15/06/2021\r\n");
  // Nothing selected: no file.
  std::filesystem::remove(pasta + "F1234567800019502072021102030.CSV");
  // One day off, so nothing matches. The file of the previous run has just been removed, which
  // makes its absence below proof that this run wrote none.
  r = rodar("4", {{"pGerarArquivo", "2"}, {"pDataFinalVigencia", "16/06/2021"}});
  EXPECT_NE(Arvore(r).find("Não existe informação para gerar o arquivo!"), std::string::npos) << Arvore(r);
  EXPECT_FALSE(std::filesystem::exists(pasta + "F1234567800019502072021102030.CSV"));
  // The fixed clock would otherwise carry over into later tests. The checks above are EXPECTs,
  // which do not leave the function on failure, so this line is still reached after one of them
  // fails.
  pl::SetDataHoraFixa(0);
  std::filesystem::remove_all(pasta);
}

// A rounding step raises a reduced salary that is no multiple of it to the
// next one and keeps one that is; an early end of a reduction restores the
// salary and schedule in force before it from the day after the new end
// and rewrites the reduced schedule's observation.
TEST_P(ReducaoContrato, ArredondamentoEEncerramentoDeReducao) {
  auto v = Inclusao();
  // Index 9 is the rounding step, here 10.
  v[9].second = "10";
  auto r = Rodar(v, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALA\n1;1;2\n1;3;2\n", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // Ana's 750 is already a multiple of 10 and stays. Caio's 1500 less 25 % is 1125, which goes up
  // to 1130.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, VALORSAL FROM REDUCAOCONTRATOTRABALHO ORDER BY 1"),
            (std::vector<std::string>{"1|750", "3|1130"}));
  // Forty-six days are the 31 of May and the first 15 of June.
  r = Rodar({{"pTipoReducaoContrTrabalho", "5"}, {"pDataAcordoOrigem", "28/04/2021"}, {"pNumeroMeses", "46"},
             {"pDataFinalVigencia", "15/06/2021"}, {"pCodigoMotivo", "51"}, {"pTipoAdesao", "1"},
             {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}},
            "", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas("SELECT DATAFINAL, DURACAO, DATAFINALANTERIOR FROM REDUCAOCONTRATOTRABALHO WHERE CODIGOFUNCCONTR = 1"),
            (std::vector<std::string>{"15/06/2021|46|30/06/2021"}));
  // The day after the new end gets the full salary again, 1000, with motive 51. The row of 01/05
  // is not touched, so the history shows the reduced period between the two.
  EXPECT_EQ(Linhas("SELECT VALORSAL, CODIGOMOTIVO FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE "
                   "'2021-06-16'"),
            (std::vector<std::string>{"1000|51"}));
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, CODIGOMOTIVO FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE "
                   "'2021-06-16'"),
            (std::vector<std::string>{"1|51"}));
  EXPECT_EQ(Linhas("SELECT OBSERVACAO FROM FUNCESCALA WHERE CODIGOFUNCCONTR = 1 AND DATAINICIAL = DATE '2021-05-01'"),
            (std::vector<std::string>{"Acordo de Redução Proporcional de Jornada de 01/05/2021 a 15/06/2021 - 25,00%"}));
  // The same early end again is refused: the agreement was already shortened.
  r = Rodar({{"pTipoReducaoContrTrabalho", "5"}, {"pDataAcordoOrigem", "28/04/2021"}, {"pNumeroMeses", "40"},
             {"pDataFinalVigencia", "09/06/2021"}, {"pCodigoMotivo", "51"}, {"pTipoAdesao", "1"},
             {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1"}},
            "", {"Gravar Ajuste"});
  // The values themselves agree, 31 days and 9 make 40, so the dates are not what is refused. The
  // unchanged end below shows that nothing was written.
  EXPECT_NE(Arvore(r).find("Existem acordos com redução de vigência, verifique os funcionários abaixo."), std::string::npos)
      << Arvore(r);
  EXPECT_EQ(Linhas("SELECT DATAFINAL FROM REDUCAOCONTRATOTRABALHO WHERE CODIGOFUNCCONTR = 1"),
            (std::vector<std::string>{"15/06/2021"}));
}

// Mode 2 of a suspension: the extension row, a second leave for it with the
// first one rewritten, the open period moved by the extension's days too
// and the stability continued after the agreement's one.
TEST_P(ReducaoContrato, ProrrogacaoDeSuspensao) {
  auto v = Inclusao("2");
  v[3].second = "60";
  v[4].second = "29/06/2021";
  v.push_back({"pCodigoSit", "37"});
  v.push_back({"pCodigoFuncContr", "3"});
  auto r = Rodar(v, "", {"Gravar Ajuste"});
  // ASSERT rather than EXPECT: everything after this extends the suspension, so going on without
  // it would only produce misleading failures.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // The start is the day after the suspension's end on 29/06. One day of June and 30 of July make
  // the 31 days.
  r = Rodar({{"pTipoReducaoContrTrabalho", "2"}, {"pDataAcordo", "25/06/2021"}, {"pDataVigencia", "30/06/2021"},
             {"pNumeroMeses", "31"}, {"pDataFinalVigencia", "30/07/2021"}, {"pDataAcordoOrigem", "28/04/2021"},
             {"pCodigoEstabil", "9"}, {"pCodigoMotivo", "50"}, {"pTipoAdesao", "2"}, {"pCodigoSit", "37"},
             {"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "3"}},
            "", {"Gravar Ajuste"});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // An extension of a suspension gets type 4, where that of a reduction gets type 3, and the first
  // row keeps its own end and duration.
  EXPECT_EQ(Linhas("SELECT SEQ, TIPOADESAO, DATAINICIAL, DATAFINAL, DURACAO FROM REDUCAOCONTRATOTRABALHO ORDER BY 1"),
            (std::vector<std::string>{"1|2|01/05/2021|29/06/2021|60", "2|4|30/06/2021|30/07/2021|31"}));
  EXPECT_EQ(Linhas("SELECT DATAAFAST, DATATERMINO, CODIGOSIT FROM AFASTAMENTO ORDER BY 1"),
            (std::vector<std::string>{"01/05/2021|29/06/2021|37", "30/06/2021|30/07/2021|37"}));
  // The shifts add up: 60 and 31 days make 91, and 28/02/2022 plus 91 days is 30/05/2022.
  EXPECT_EQ(Linhas("SELECT DATAFINAL, DIASSERVMILIT FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 3"),
            (std::vector<std::string>{"30/05/2022|91"}));
  // Each stability lasts twice its own part: 120 days for the 60, from 01/05 to 28/08, then 62
  // days for the 31, from 29/08 to 29/10, with neither gap nor overlap.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM FUNCESTABIL WHERE CODIGOFUNCCONTR = 3 ORDER BY 1"),
            (std::vector<std::string>{"01/05/2021|28/08/2021", "29/08/2021|29/10/2021"}));
}

}  // namespace teste
