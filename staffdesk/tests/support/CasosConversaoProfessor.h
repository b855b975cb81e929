/*
 * Runs one conversion screen through pl::ExecutarTela and checks its messages and the rows it
 * leaves in the database. SetUp inserts the scenario; a test may add calculated results with
 * Calculos, then Rodar queues the answer to the confirmation question, supplies the four
 * destination events and runs the screen. Results are read back as compact text by Linhas and
 * compared with strings shared by the tests of types 1, 3 and 4. Those strings are worked out from
 * the numbers in Cenario and Calculos, so the three have to change together.
 */
#pragma once
// The conversion of old-model teacher contracts run as the host runs it,
// unchanged on Firebird and on PostgreSQL. The fixture: one school, an
// old-model teacher (contract 1, calculation form "Ambos") with two class
// types, a weekly timetable, registrations and three calculated periods,
// and a teacher of the new model (contract 2, form "Professor").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// The parameter is the kind of database. Some tests add check constraints and do not drop them, so
// each test needs a database of its own.
class ConvProfTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GoogleTest calls TearDown even after this skip, which is why TearDown tests banco_ before it
    // goes on.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // Configuration values, external variables and queued answers belong to the process, so they
    // are emptied before the scenario is built.
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    Cenario();
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (!banco_) return;
    // The order matters: the plugin goes first, while its connection still exists, then the
    // connection is closed, and the database object is released last.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // The rows of a query as "a/b/c;..." (null as "-").
  static std::string Linhas(const std::string& sql) {
    // No rows give an empty string, which the tests use to state that nothing was written. The
    // separator also appears inside dates, which come back as dd/mm/yyyy: 01/02/2024/1/-/3/0 is a
    // date, 1, null, 3 and 0. Decimals come back with a comma. A query for several rows needs an
    // ORDER BY for a stable comparison.
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!r.empty()) r += ";";
      for (int i = 0; i < ds->FieldCount(); ++i)
        r += (i ? "/" : "") + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
    }
    return r;
  }
  // The condition is mandatory, so a count of the whole table is asked for with 1 = 1.
  static int Conta(const std::string& tabela, const std::string& cond) {
    auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond);
    return ds->Fields(0)->AsInteger();
  }

  // Class types 10 and 11 (events 110 and 111), each with its teacher class
  // type of the same code; 11 is also the nocturnal old class type of 21.
  // Event 112 is the weekly rest of both; 200 and 201 other events
  // (201 of structure 98.01.01); 301 to 304 the destination events.
  static void Cenario() {
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Escola Um')");
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana Professora')");
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Bruno Mestre')");
    // Form 3 is the one the screen calls \"Ambos\". The registration M-ANA and the transfer date
    // are filled in so that the tests can see that a new contract does not inherit them.
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "FORMACALCULO, MATRICULAESOCIAL, DATATRANSFEMP) VALUES (1, 1, 1, 1, DATE '2024-02-01', 3, 'M-ANA', "
         "DATE '2024-02-01')");
    // Form 2 is the one called \"Professor\", which makes this contract a valid destination for
    // type 3. Its contract type 20 is also what a newly created contract is expected to get.
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "FORMACALCULO) VALUES (1, 2, 2, 20, DATE '2024-03-01', 2)");
    const char* eventos[][3] = {{"110", "Aula Fundamental", "01.01.01.01"}, {"111", "Aula Médio", "01.01.01.01"},
                                {"112", "DSR Aulas", "01.01.04.02"},        {"200", "Gratificação", "01.02.01"},
                                {"201", "Horas Extras", "98.01.01"},        {"301", "Hora Aula Diurna", "01.01.01"},
                                {"302", "Hora Aula Noturna", "01.01.02"},   {"303", "DSR Diurno", "01.01.05.01"},
                                {"304", "DSR Noturno", "01.01.05.02"}};
    for (auto& e : eventos)
      Exec(std::string("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (") + e[0] + ", '" + e[1] +
           "', '" + e[2] + "')");
    // These two rows tie event 112 to the class events 110 and 111, from which the conversion can
    // tell that it is their weekly rest and must be replaced too.
    Exec("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (112, 1, 110, 1)");
    Exec("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (112, 1, 111, 1)");
    Exec("INSERT INTO TIPOAULA (CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO) VALUES (10, 'Fundamental', 110)");
    Exec("INSERT INTO TIPOAULA (CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO) VALUES (11, 'Médio', 111)");
    Exec("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA, CODIGOTIPOAULA) VALUES "
         "(10, 'Fundamental', 1, 10)");
    Exec("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA, CODIGOTIPOAULA) VALUES "
         "(11, 'Médio', 1, 11)");
    // Old class type 11 is linked twice, to 11 by CODIGOTIPOAULA and to 21 by CODIGOTIPOAULANOT.
    // This is why the results of event 111 turn up under both diurnal and nocturnal destination
    // events.
    Exec("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA, CODIGOTIPOAULANOT) VALUES "
         "(21, 'Médio Noturno', 1, 11)");
    // the old model of contract 1: class assignments and timetable
    Exec("INSERT INTO FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) VALUES "
         "(1, 1, 10, DATE '2024-02-01', 25.5)");
    Exec("INSERT INTO FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) VALUES "
         "(1, 1, 11, DATE '2024-02-01', 30)");
    // The hours are added per class event: days 2 and 3 give 4 + 6 = 10 for event 110, and day 4
    // gives 8 for event 111. The weekly hours of the converted class types are expected to be 10
    // and 8.
    Exec("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, "
         "NUMEROHORAS) VALUES (1, 1, DATE '2024-02-01', 2, 1, 110, 4)");
    Exec("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, "
         "NUMEROHORAS) VALUES (1, 1, DATE '2024-02-01', 3, 1, 110, 6)");
    Exec("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, "
         "NUMEROHORAS) VALUES (1, 1, DATE '2024-02-01', 4, 1, 111, 8)");
    // registrations of contract 1
    Exec("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND, SINDICALIZADO) VALUES "
         "(1, 1, DATE '2024-02-01', 5, '1')");
    Exec("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND) VALUES (1, 1, 1, "
         "'Caio')");
    Exec("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
         "(1, 1, DATE '2024-02-01', 1, 3, 0)");
    // Salary and workplace both start on 1 February 2024, the dates expected later as DATASALARIO
    // and DATALOCAL of the copied periods.
    Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOADM) "
         "VALUES (1, 1, DATE '2024-02-01', 1, '01.02', 1)");
    Exec("INSERT INTO FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DESCRICAO) VALUES (1, 1, "
         "DATE '2024-02-01', 'Admissão')");
    // three monthly periods, each calculated for contract 1
    for (int p = 1; p <= 3; ++p) {
      const std::string per = std::to_string(p);
      // The period number doubles as the month of 2025, glued after a literal 0, so this form
      // works up to 9.
      Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, " + per +
           ", 1, DATE '2025-0" + per + "-01')");
      Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 1, " + per + ")");
    }
  }
  // The calculated events of contract 1: class types 10 and 11 (9.7 and
  // 70.3 hours: shares of 12.125 % and 87.875 %), their weekly rest and two
  // other events in February and March; January has no class-type value.
  static void Calculos() {
    for (int per = 1; per <= 3; ++per) {
      // January keeps event 200 alone, which gives a period that the conversion has to leave as it
      // is. With five events in each of the other two months the contract has 11 rows, the number
      // later used to prove that the origin was not touched.
      if (per > 1) {
        CE(1, per, 110, "25.5", "582", "1020");
        CE(1, per, 111, "30", "4218", "1080");
        CE(1, per, 112, "0", "600", "350");
        CE(1, per, 201, "20", "300", "-5");
      }
      CE(1, per, 200, "100", "0", "200");
    }
  }
  // The numbers come as text and go into the statement unquoted, so they need a decimal point,
  // unlike the expected strings with their comma.
  static void CE(int contrato, int per, int ev, const char* base, const char* ref, const char* valor) {
    Exec("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
         "REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, " + std::to_string(contrato) + ", " + std::to_string(per) +
         ", " + std::to_string(ev) + ", " + base + ", " + ref + ", " + valor + ", 1)");
  }
  // The converted results of a contract: destination events of February
  // and March, results per class type and the other events shared out.
  static std::string EventosConvertidos(int contrato) {
    // Columns are period, event, base, reference and value, in the order that EventosEsperados
    // builds.
    return Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO "
                  "WHERE CODIGOFUNCCONTR = " + std::to_string(contrato) + " ORDER BY 1, 2");
  }
  static std::string ResultadosProf(int contrato, int periodo) {
    return Linhas("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM "
                  "CALCULOPROF WHERE CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND CODIGOPERCALCULO = " +
                  std::to_string(periodo) + " ORDER BY 1, 2");
  }
  // Event 301 sums the class events: base 25.5 + 30 = 55.5, reference 582 + 4218 = 4800 and value
  // 1020 + 1080 = 2100. Event 302 has the same base and reference but the value 1080 of event 111,
  // the one with a nocturnal class type. Events 303 and 304 both carry the 350 of event 112, which
  // itself must be gone.
  static constexpr const char* kEventosPeriodo =
      "2/200/100/0/200;2/201/20/300/-5;2/301/55,5/4800/2100;2/302/55,5/4800/1080;2/303/55,5/600/350;"
      "2/304/55,5/4800/350";
  // Per class type: the four destination events, then 200 and 201 shared
  // 12.13 % / 87.87 % (the last class type closes the 100 %), 201 keeping
  // its whole reference, its negative value written as 0.
  static std::string EventosEsperados() {
    // January has no class event, so it contributes its single untouched row and none of the
    // destination events.
    std::string r = "1/200/100/0/200";
    for (const char* per : {"2", "3"}) {
      std::string linhas = kEventosPeriodo;
      // The template is written for period 2 and renumbered here. The text 2/ also occurs inside
      // 302/, so a match counts only at the start of the string or right after a semicolon.
      // Stepping by 2 moves past each match, including the ones left unchanged.
      for (size_t p = 0; (p = linhas.find("2/", p)) != std::string::npos; p += 2)
        if (p == 0 || linhas[p - 1] == ';') linhas[p] = per[0];
      r += ";" + linhas;
    }
    return r;
  }
  // Columns are event, class type, base, reference, value and ORIGEMDADO. Event 200, with base 100
  // and value 200, splits into 12.13 and 24.26 for type 10 and 87.87 and 175.74 for type 11; the
  // base 20 of event 201 into 2.43 and 17.57. Shared rows keep origin 1, destination events have
  // 2. Type 21 appears under 302 and 304 only.
  static constexpr const char* kResultadosPeriodo =
      "200/10/12,13/0/24,26/1;200/11/87,87/0/175,74/1;201/10/2,43/300/0/1;201/11/17,57/300/0/1;"
      "301/10/25,5/582/1020/2;301/11/30/4218/1080/2;302/21/30/4218/1080/2;303/10/0/600/350/2;303/11/0/600/350/2;"
      "304/21/0/600/350/2";

  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores,
                                       const char* resposta = "Sim") {
    // The answer has to be queued before the run, as ExecutarTela returns only when the screen is
    // done and nobody is there to reply.
    pl::TnRespostasDialogo::Instancia().Adicionar("Deseja realmente converter o Contrato de Professor", resposta);
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPDuplicarContrFunc";
    p.ConferirSelecao = false;
    std::vector<std::pair<std::string, std::string>> v = {
        {"CodigoEmpresa", "1"},
        {"CodigoEventoDestinoDiurno", "301"},
        {"CodigoEventoDestinoNoturno", "302"},
        {"CodigoEventoDsrDestinoDiurno", "303"},
        {"CodigoEventoDsrDestinoNoturno", "304"}};
    // The caller's pairs follow the common ones, so the origin, the conversion type and the
    // destination are set when company and events are already there.
    for (auto& x : valores) v.push_back(std::move(x));
    p.Valores = std::move(v);
    return pl::ExecutarTela(p);
  }
  // Message and tree are joined so that Tem finds a text wherever the screen reported it;
  // EXPECT_FALSE on Tem therefore excludes it from both.
  static std::string Tudo(const pl::TnResultadoExecucao& r) { return r.Mensagem + "\n" + r.Arvore.ParaTexto(); }
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return Tudo(r).find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

// The panel's checks: each refuses before anything is written.
TEST_P(ConvProfTela, PainelRecusaAntesDeGravar) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> valores;
    const char* alias;
    const char* mensagem;
  };
  // Contract 3 has the form that type 2 asks for, so the dismissal is the one thing left for the
  // screen to object to.
  Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (3, 'Carla Demitida')");
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
       "DATADEM, FORMACALCULO) VALUES (1, 3, 3, 1, DATE '2024-02-01', DATE '2024-12-31', 3)");
  // Each case breaks one rule for its type. Type 3 wants exactly one destination, so \"2;5\" is
  // refused with the same words as none at all. Contract 1 has form 3 and contract 2 form 2, which
  // makes each the wrong origin for the type it is paired with, and contract 1 the wrong
  // destination.
  const std::vector<Caso> casos = {
      {{{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "3"}}, "CodigoFuncContrDestino",
       "Código do contrato de destino deve ser informado"},
      {{{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "3"}, {"CodigoFuncContrDestino", "2;5"}},
       "CodigoFuncContrDestino", "Código do contrato de destino deve ser informado"},
      {{{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "4"}}, "CodigoFuncContrOrigem",
       "A Forma de Cálculo do contrato do funcionário de origem deve ser do tipo \"Professor\"."},
      {{{"CodigoFuncContrOrigem", "2"}, {"pTipoConversao", "1"}}, "CodigoFuncContrOrigem",
       "A Forma de Cálculo do contrato do funcionário de origem deve ser do tipo \"Ambos\"."},
      {{{"CodigoFuncContrOrigem", "3"}, {"pTipoConversao", "2"}}, "CodigoFuncContrOrigem",
       "O funcionário já foi demitido."},
      {{{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "3"}, {"CodigoFuncContrDestino", "1"}},
       "CodigoFuncContrDestino",
       "A Forma de Cálculo do contrato do funcionário de Destino deve ser do tipo \"Professor\"."},
  };
  for (const auto& c : casos) {
    const auto r = Rodar(c.valores);
    // A refusal has to name the field to correct as well as the reason, so code, alias and the
    // complete message are compared.
    EXPECT_EQ(r.Codigo, pl::csParametro) << c.mensagem << ": " << Tudo(r);
    EXPECT_EQ(r.Alias, c.alias) << c.mensagem;
    EXPECT_EQ(r.Mensagem, c.mensagem);
  }
  // an origin that already has class types of the new model
  Exec("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL) VALUES "
       "(1, 1, 10, DATE '2024-02-01')");
  auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "2"}});
  // The refusal is placed on the destination field, although type 2 was given none and the cause
  // lies in the origin.
  EXPECT_EQ(r.Alias, "CodigoFuncContrDestino");
  EXPECT_EQ(r.Mensagem, "Não será possível efetuar a conversão, pois o contrato selecionado já está convertido!.");
  // Two contracts of the scenario plus contract 3 added above: none of the seven runs created
  // another.
  EXPECT_EQ(Conta("FUNCCONTRATO", "1 = 1"), 3);
}

// Several origin contracts (or none) force type 4 and lock the type; one
// contract unlocks it; the destination is open for type 3 only.
TEST_P(ConvProfTela, VariasOrigensForcamConversaoNoProprioContrato) {
  // The screen is created directly instead of being run, because this test looks at how its fields
  // react to one another and not at a result.
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPDuplicarContrFunc");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  ASSERT_NE(tela, nullptr);
  // Releases the screen when the test body ends, also when an exception ends it early. This
  // happens before TearDown unloads the plugin. The reference lets the pointer variable itself be
  // handed over.
  struct Liberar {
    pl::TnComponent*& dm;
    ~Liberar() { pl::DestruirDMDefinitivo(dm); }
  } liberar{dm};
  // Type 1 is set first so that the following change to 4 is seen to come from the choice of
  // several origins.
  tela->SetControlValues("pTipoConversao", "1");
  tela->SetControlValues("CodigoFuncContrOrigem", "1;2");
  EXPECT_EQ(tela->Param("pTipoConversao"), "4");
  EXPECT_FALSE(tela->EdEnabledField("pTipoConversao"));
  // With several origins chosen the company is locked as well.
  EXPECT_FALSE(tela->EdEnabledField("CodigoEmpresa"));
  // Back to a single origin; the type can be changed again, which the next steps need.
  tela->SetControlValues("CodigoFuncContrOrigem", "1");
  EXPECT_TRUE(tela->EdEnabledField("pTipoConversao"));
  tela->SetControlValues("pTipoConversao", "3");
  EXPECT_TRUE(tela->EdEnabledField("CodigoFuncContrDestino"));
  tela->SetControlValues("pTipoConversao", "2");
  EXPECT_FALSE(tela->EdEnabledField("CodigoFuncContrDestino"));
  // An empty origin is treated like several ones. Type 2 was set just before, so the 4 has to come
  // from this change.
  tela->SetControlValues("CodigoFuncContrOrigem", "");
  EXPECT_EQ(tela->Param("pTipoConversao"), "4");
  // the look-ups list only open contracts of the right calculation form
  std::string cond;
  // The handler extends the condition it receives. An empty one is filled with a leading space and
  // no \"and\"; the existing one in the second call is kept and joined with \"and\". Spaces and
  // letter case are part of the comparison.
  tela->EdFindFieldControl("CodigoFuncContrOrigem").OnFiltroLookup(tela->EdFindFieldControl("CodigoFuncContrOrigem"),
                                                                    cond);
  EXPECT_EQ(cond, " FormaCalculo = 3 and DataDem is null");
  cond = "T_T.CODIGOEMPRESA = 1";
  tela->EdFindFieldControl("CodigoFuncContrDestino").OnFiltroLookup(
      tela->EdFindFieldControl("CodigoFuncContrDestino"), cond);
  EXPECT_EQ(cond, "T_T.CODIGOEMPRESA = 1 and FormaCalculo = 2 and DataDem is null");
}

// Type 2: a new teacher contract with the registrations, no history; the
// origin gets calculation form 1.
TEST_P(ConvProfTela, NovoContratoSemHistoricoCopiaOsCadastros) {
  // Results are inserted although type 2 ignores them, since otherwise the checks for no history
  // would pass with nothing to copy.
  Calculos();
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_TRUE(Tem(r, "1 Escola Um - Criado um novo contrato 3, a partir do contrato 1")) << Tudo(r);
  EXPECT_FALSE(Tem(r, "Verifique as horas semanais do contrato."));
  // The new contract keeps person 1 but takes contract type 20, form 2 and its own number 3 as
  // registration instead of M-ANA. Transfer and dismissal dates stay null.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, CODIGOTIPOCONTR, FORMACALCULO, MATRICULAESOCIAL, DATATRANSFEMP, "
                   "DATADEM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3"),
            "1/20/2/3/-/-");
  EXPECT_EQ(Linhas("SELECT FORMACALCULO, CODIGOTIPOCONTR FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "1/1");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND, SINDICALIZADO FROM FUNCSINDICATO WHERE CODIGOFUNCCONTR = 3"), "5/1");
  EXPECT_EQ(Linhas("SELECT NOMEDEPEND FROM DEPENDENTE WHERE CODIGOFUNCCONTR = 3"), "Caio");
  EXPECT_EQ(Conta("FUNCSALARIO", "CODIGOFUNCCONTR = 3"), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, CLASSIFORGAN, TIPOADM FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 3"),
            "1/01.02/1");
  EXPECT_EQ(Linhas("SELECT DESCRICAO FROM FUNCDOCUMENTO WHERE CODIGOFUNCCONTR = 3"), "Admissão");
  // The old-model class types and the timetable are copied as they are, with the values 25.5 and
  // 30 and the hours still split by day.
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOAULA, VALORHORA FROM FUNCAULA WHERE CODIGOFUNCCONTR = 3 ORDER BY 1"),
            "10/25,5;11/30");
  EXPECT_EQ(Linhas("SELECT DIASEMANA, CODIGOEVENTO, NUMEROHORAS FROM FUNCHORPROF WHERE CODIGOFUNCCONTR = 3 "
                   "ORDER BY 1"),
            "2/110/4;3/110/6;4/111/8");
  // no history, and the origin keeps its own
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 3"), 0);
  EXPECT_EQ(Conta("FUNCPERCALCULO", "CODIGOFUNCCONTR = 3"), 0);
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 1"), 11);
  EXPECT_EQ(Conta("FUNCAULA", "CODIGOFUNCCONTR = 1"), 2);
}

// A class type of the origin without a teacher class type of the same code
// stops the run before any change: every such class type under one header.
TEST_P(ConvProfTela, TipoAulaSemCorrespondenteParaAntesDeGravar) {
  Exec("INSERT INTO TIPOAULA (CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO) VALUES (12, 'Infantil', 120)");
  Exec("INSERT INTO TIPOAULA (CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO) VALUES (13, 'Reforço', 130)");
  // Type 12 is found through a class assignment, while type 13 is reached only through the
  // timetable: event 130 below belongs to it and it has no assignment row. Both ways have to be
  // searched.
  Exec("INSERT INTO FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL) VALUES "
       "(1, 1, 12, DATE '2024-02-01')");
  Exec("INSERT INTO FUNCHORPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DIASEMANA, SEQ, CODIGOEVENTO, "
       "NUMEROHORAS) VALUES (1, 1, DATE '2024-02-01', 5, 1, 130, 2)");
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "2"}});
  // The run counts as concluded even though it converted nothing; the list of class types is its
  // result.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  const std::string t = r.Arvore.ParaTexto();
  const std::string cab = "1 Escola Um - Não possui vinculado o Tipo de Aula Antigo, Para o Tipo de Aula Novo";
  ASSERT_NE(t.find(cab), std::string::npos) << t;
  // Searching again one character after the first hit must find nothing, so both class types stand
  // under a single header.
  EXPECT_EQ(t.find(cab, t.find(cab) + 1), std::string::npos) << t;
  EXPECT_TRUE(Tem(r, " Empregado: 1 - Ana Professora - Tipo Aula: 12 Infantil"));
  EXPECT_TRUE(Tem(r, " Empregado: 1 - Ana Professora - Tipo Aula: 13 Reforço"));
  EXPECT_FALSE(Tem(r, "Tipo Aula: 10 "));
  // No transaction was opened, which is stronger than one undone: the check comes before the first
  // write.
  EXPECT_EQ(r.Transacao, "nenhuma");
  EXPECT_EQ(Conta("FUNCCONTRATO", "1 = 1"), 2);
  EXPECT_EQ(Linhas("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "3");
}

// "Não" to the question changes nothing.
TEST_P(ConvProfTela, RespostaNaoNaoAlteraNada) {
  // The queued answer replaces the default \"Sim\". Declining is a normal end, so the code is
  // still csConcluido, with no transaction.
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "2"}}, "Não");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_EQ(r.Transacao, "nenhuma");
  EXPECT_EQ(Conta("FUNCCONTRATO", "1 = 1"), 2);
  EXPECT_EQ(Linhas("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "3");
  EXPECT_FALSE(Tem(r, "Criado um novo contrato"));
}

// A failing copy undoes the whole run: no new contract, no copied row, the
// origin's form unchanged, "Conversão cancelada." and the error.
TEST_P(ConvProfTela, FalhaNaCopiaDesfazTudo) {
  // The existing row belongs to contract 1 and passes the check, so the constraint can be added.
  // The new contract will get number 3, and copying its document then fails in the middle of the
  // run.
  Exec("ALTER TABLE FUNCDOCUMENTO ADD CONSTRAINT CK_TESTE_CONVPROF CHECK (CODIGOFUNCCONTR <> 3)");
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "2"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Tem(r, "Conversão cancelada.")) << Tudo(r);
  EXPECT_EQ(Conta("FUNCCONTRATO", "1 = 1"), 2);
  // These tables have no constraint of their own, so zero rows here come from undoing the whole
  // transaction and not from a refused insert.
  EXPECT_EQ(Conta("DEPENDENTE", "CODIGOFUNCCONTR = 3"), 0);
  EXPECT_EQ(Conta("FUNCLOCAL", "CODIGOFUNCCONTR = 3"), 0);
  EXPECT_EQ(Linhas("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "3");
}

// Type 4: each origin contract is converted in place.
TEST_P(ConvProfTela, ConversaoNoProprioContrato) {
  Calculos();
  // Type 4 accepts only an origin of form 2, and the scenario creates contract 1 with form 3.
  // Without this line the panel would refuse it.
  Exec("UPDATE FUNCCONTRATO SET FORMACALCULO = 2 WHERE CODIGOFUNCCONTR = 1");
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "4"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  // the old class-type and weekly-rest events are gone, the destination
  // events written where the period had class-type values
  EXPECT_EQ(EventosConvertidos(1), EventosEsperados());
  // January had no class event, so it gets no result per class type, not even for its event 200.
  EXPECT_EQ(ResultadosProf(1, 1), "");
  EXPECT_EQ(ResultadosProf(1, 2), kResultadosPeriodo);
  EXPECT_EQ(ResultadosProf(1, 3), kResultadosPeriodo);
  // Converting in place works on the contract's own three periods and adds none.
  EXPECT_EQ(Conta("FUNCPERCALCULO", "CODIGOFUNCCONTR = 1"), 3);
  // The start date is that of the old assignments and the end stays null. Type 10 has the 4 + 6
  // hours of days 2 and 3, type 11 the 8 of day 4; the nocturnal type 21 gets no row.
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA, DATAINICIAL, DATAFINAL, QTDEHORADIURNA, QTDEHORANOTURNA, "
                   "INDICESEMANAL, INDICEDSR, CODIGOMOTIVO, AFASTESCALA, STATUS FROM FUNCCONTRATOPROF ORDER BY 1"),
            "10/01/02/2024/-/10/0/4,5/0,75/1/0/1;11/01/02/2024/-/8/0/4,5/0,75/1/0/1");
  EXPECT_EQ(Linhas("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "2");
  // one salary row for the two competences of the same diurnal base
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQ, CODIGOMOTIVO, TIPOSALARIO, VALORSAL FROM FUNCSALARIO WHERE "
                   "CODIGOFUNCCONTR = 1 ORDER BY 1"),
            "01/02/2024/1/-/3/0;01/02/2025/1/1/3/0");
  // Both class types hang on the one salary row of February 2025, each with the base of its own
  // event, 25.5 and 30. The 0 in the salary row itself is no loss: the hourly values are kept
  // here.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, SEQFUNCSALARIO, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF ORDER BY 3"),
            "01/02/2025/1/10/25,5;01/02/2025/1/11/30");
  EXPECT_TRUE(Tem(r, "Verifique as horas semanais do contrato. "));
  EXPECT_TRUE(Tem(r, "1 Escola Um - Tipo Aula Antiga Convertida para o novo Tipo Aula")) << Tudo(r);
  EXPECT_TRUE(Tem(r, " Empregado: 1 - Ana Professora - Tipo Aula: 11 Médio"));
  EXPECT_TRUE(Tem(r, "1 Escola Um - Eventos que foram substituídos após a conversão"));
  EXPECT_TRUE(Tem(r, " Empregado: 1 - Ana Professora - Evento: 110 Aula Fundamental - Período de Cálculo: 3 "
                     "Competência: 03/2025"));
  // Each class and rest event found a destination, so the list of exceptions must not appear at
  // all.
  EXPECT_FALSE(Tem(r, "Eventos que não foram substituídos"));
}

// Type 1: a new contract with the registrations and the whole history
// converted; the origin keeps its own history and gets form 1.
TEST_P(ConvProfTela, NovoContratoComHistorico) {
  Calculos();
  // Base 3000 differs on purpose from the 2100 of the class events, so a plain copy of this row
  // cannot pass for the expected one.
  Exec("INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, "
       "BASECALCULO, VALORDEVIDO, VALORADICDEVIDO) VALUES (1, 1, DATE '2025-02-01', 1, 1, 1, 3000, 240, 0)");
  // a second monthly period of February, and a vacation discount of the
  // first: inside the company each row stays on its own period
  Exec("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 4, 1, "
       "DATE '2025-02-01')");
  Exec("INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
       "CODIGOEVENTO, VALOREVENTO, CODIGOPERCALCULO, SEQ) VALUES (1, 1, DATE '2024-02-01', DATE '2025-01-10', 1, 200, "
       "80, 2, 1)");
  // Contract 1 still has form 3 here, which is what type 1 asks for; types 3 and 1 can use the
  // scenario as it is, unlike type 4.
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_TRUE(Tem(r, "1 Escola Um - Criado um novo contrato 3, a partir do contrato 1"));
  EXPECT_TRUE(Tem(r, "Verifique as horas semanais do contrato. "));
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCONTR, FORMACALCULO, MATRICULAESOCIAL FROM FUNCCONTRATO WHERE "
                   "CODIGOFUNCCONTR = 3"),
            "20/2/3");
  EXPECT_EQ(EventosConvertidos(3), EventosEsperados());
  EXPECT_EQ(ResultadosProf(3, 2), kResultadosPeriodo);
  // Only the three periods calculated for the origin are copied. Period 4 exists in the company
  // but was not calculated for contract 1, so it must not appear.
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, DATASALARIO, DATALOCAL FROM FUNCPERCALCULO WHERE CODIGOFUNCCONTR = 3 "
                   "ORDER BY 1"),
            "1/01/02/2024/01/02/2024;2/01/02/2024/01/02/2024;3/01/02/2024/01/02/2024");
  EXPECT_EQ(Linhas("SELECT CODIGOPROFTIPOAULA, QTDEHORADIURNA FROM FUNCCONTRATOPROF WHERE CODIGOFUNCCONTR = 3 "
                   "ORDER BY 1"),
            "10/10;11/8");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, CODIGOPROFTIPOAULA, VALORAULA FROM FUNCSALARIOPROF WHERE CODIGOFUNCCONTR = 3 "
                   "ORDER BY 2"),
            "01/02/2025/10/25,5;01/02/2025/11/30");
  // Periods 2 and 4 have the same company, type and month. A copy that looked the period up by
  // month could land on 4, so the 2 shows that the code itself was kept.
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO FROM FERIASEVDCTO WHERE CODIGOFUNCCONTR = 3"),
            "2/200/80");
  // the FGTS of the class-type events of February: 8 % of their value
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, BASECALCULO, VALORDEVIDO, VALORADICDEVIDO "
                   "FROM DEBITOFGTSFUNC ORDER BY 1"),
            "1/01/02/2025/1/1/3000/240/0;3/01/02/2025/1/2/2100/168/0");
  // the origin: unchanged history, form 1
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 1"), 11);
  // Results per class type belong to the new contract alone; the origin still has its original 11
  // events and nothing in the new table.
  EXPECT_EQ(Conta("CALCULOPROF", "CODIGOFUNCCONTR = 1"), 0);
  EXPECT_EQ(Linhas("SELECT FORMACALCULO FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 1"), "1");
}

// Type 3: the history goes into another teacher contract; the origin is
// left as it is.
TEST_P(ConvProfTela, HistoricoLevadoParaOutroContrato) {
  Calculos();
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1"}, {"pTipoConversao", "3"}, {"CodigoFuncContrDestino", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_TRUE(Tem(r, "1 Escola Um - Criado históricos para o contrato 2, a partir do contrato 1")) << Tudo(r);
  EXPECT_FALSE(Tem(r, "Verifique as horas semanais do contrato."));
  // March is read here, where the type 1 test reads February; both months have the same amounts
  // and so the same expected string.
  EXPECT_EQ(ResultadosProf(2, 3), kResultadosPeriodo);
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 112"), 0);
  // One row for February and one for March. Contract 2 had no calculated events before, so both
  // come from the conversion.
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 301"), 2);
  EXPECT_EQ(Conta("FUNCCONTRATO", "1 = 1"), 2);
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 1"), 11);
  // The origin keeps form 3, whereas types 1 and 2 turn it into 1.
  EXPECT_EQ(Linhas("SELECT FORMACALCULO FROM FUNCCONTRATO ORDER BY CODIGOFUNCCONTR"), "3;2");
  // Contract 2 had no salary row in the scenario. This one is created by the conversion, dated by
  // the first month with class events.
  EXPECT_EQ(Linhas("SELECT DATAINICIAL FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 2"), "01/02/2025");
}

// A failure in the second of two contracts converted in place leaves the
// first unconverted too.
TEST_P(ConvProfTela, FalhaNoSegundoContratoDesfazOPrimeiro) {
  Calculos();
  Exec("UPDATE FUNCCONTRATO SET FORMACALCULO = 2");
  // Contract 2 needs a class type, a calculated period and an event 110 of its own, or there would
  // be nothing to turn into event 301 and the failure planned below would not occur.
  Exec("INSERT INTO FUNCAULA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOAULA, DATAINICIAL, VALORHORA) VALUES "
       "(1, 2, 10, DATE '2024-03-01', 20)");
  Exec("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 2, 3)");
  CE(2, 3, 110, "20", "600", "400");
  // The check forbids event 301 for contract 2 alone, so contract 1 can be converted completely
  // before the second one fails. A constraint on all contracts would stop the run too early to
  // prove anything.
  Exec("ALTER TABLE CALCULOEVENTO ADD CONSTRAINT CK_TESTE_CONVPROF2 CHECK (CODIGOFUNCCONTR <> 2 OR CODIGOEVENTO <> "
       "301)");
  // No conversion type is given: choosing two origins forces type 4.
  const auto r = Rodar({{"CodigoFuncContrOrigem", "1;2"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Tem(r, "Conversão cancelada.")) << Tudo(r);
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOEVENTO = 301"), 0);
  // February and March, as inserted. Event 110 would be gone from contract 1 if its conversion had
  // been kept.
  EXPECT_EQ(Conta("CALCULOEVENTO", "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 110"), 2);
  // Nor may the new tables hold a row of either contract, so the first conversion was undone as a
  // whole and not just its events.
  EXPECT_EQ(Conta("CALCULOPROF", "1 = 1"), 0);
  EXPECT_EQ(Conta("FUNCCONTRATOPROF", "1 = 1"), 0);
}

}  // namespace teste
