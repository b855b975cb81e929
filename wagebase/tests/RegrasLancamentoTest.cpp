// Event entry rules: health-plan events kept out of variable postings, the
// benefit-code field, the companies' apportionment setting and the
// cash-shortage check of the job's rules.
#include <functional>

#include "platform/core/Utilitarios.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/shared-rules/nMoxEventoEmpUtil.h"
#include "wagebase/shared-rules/nMoxUtilEventoCodBenef.h"
#include "wagebase/shared-rules/nMoxUtilEventoLimitaInsert.h"
#include "wagebase/shared-rules/nMoxUtilValidaCargoSelecao.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

// Tests the rules applied when a payroll event is entered, each by inserting rows and asking the
// rule class about single events. Some classes read once and answer from a loaded cursor, so those
// tests load explicitly and check what a reload changes. The cash-shortage tests extend this
// fixture with jobs and selections, and answer the confirmation dialog from prepared replies while
// recording the questions. Checks on invalid input that must not read anything run without a
// database.
class RegrasLancamento : public BancoRegras {
 protected:
  // The procedure and the structure are variants so that a test can store NULL in either of them.
  static void Evento(int codigo, const pl::Variant& proced, const pl::Variant& estrutura) {
    Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, CODIGOESTRUT",
            {codigo, "Evento " + std::to_string(codigo), proced, estrutura});
  }
};

// Only procedure 68 blocks the entry. An event whose procedure is NULL and an event that does not
// exist both give "0" and are let through without a message.
TEST_P(RegrasLancamento, PlanoDeSaudeNaoEntraNosEventosVariaveis) {
  Evento(10, 68, "97.09.01");
  Evento(11, 11, "01.01.11.05");
  Evento(12, pl::Variant::Null(), "01.01");
  struct Caso {
    int evento;
    bool bloqueia;
    const char* procedimento;
  } casos[] = {{10, true, "68"}, {11, false, "11"}, {12, false, "0"}, {99, false, "0"}};
  for (const auto& c : casos) {
    TnMoxUtilEventoLimitaInsert util;
    // Constructing the object is enough to register it; the test makes no call for that.
    EXPECT_TRUE(pl::UtilitarioRegistrado(&util));
    util.CodigoEvento = c.evento;
    EXPECT_EQ(util.VerificarEhPossivelInsertEvento(), c.bloqueia) << c.evento;
    EXPECT_EQ(util.Procedimento068, c.procedimento) << c.evento;
    EXPECT_EQ(util.MsgRaise, c.bloqueia ? "Não é permitido lançamentos de Plano de saúde nos eventos variáveis, "
                                          "utilize a rotina específica"
                                        : "")
        << c.evento;
  }
}

TEST_P(RegrasLancamento, CodigoDeBeneficioSoNasEstruturasExatas) {
  Evento(1, 1, "97.02.01");
  Evento(2, 1, "97.02.01.01");
  Evento(3, 1, "96.02.01");
  Evento(4, 1, "97.02.10");
  Evento(5, 1, "97.02.11");
  Evento(6, 1, pl::Variant::Null());
  auto& util = UtilEventoCodBenef();
  EXPECT_EQ(&util, &UtilEventoCodBenef());
  util.CarregarEventos();  // the process-wide instance may hold another database's events

  struct Caso {
    const char* argumento;
    bool habilita;
  } casos[] = {{"1", true},  {"2", false}, {"3", true},  {"4", true}, {"5", false},
               {"6", false}, {"7", false}, {"", false}, {"abc", false}, {"-1", false}};
  for (const auto& c : casos) {
    EXPECT_EQ(EstruturaUsaCodBenef({c.argumento}).AsBoolean(), c.habilita) << c.argumento;
  }
  // Called without arguments the function answers false instead of failing on the missing first
  // element.
  EXPECT_FALSE(EstruturaUsaCodBenef({}).AsBoolean());

  // What a plug-in registers answers through the instance.
  struct Registro {
    std::string nome;
    std::function<pl::Variant(const std::vector<std::string>&)> funcao;
    // RegistrarEstruturaUsaCodBenef accepts this local type, so a host needs only a
    // RegisterFunction of this shape. Name and function are kept so that the test can call the
    // function as the host would.
    void RegisterFunction(std::string_view n, std::function<pl::Variant(const std::vector<std::string>&)> f) {
      nome = n;
      funcao = std::move(f);
    }
  } registro;
  RegistrarEstruturaUsaCodBenef(registro);
  EXPECT_EQ(registro.nome, "ESTRUTURAUSACODBENEF");
  // Only the first argument is read; further ones are ignored.
  EXPECT_TRUE(registro.funcao({"4", "ignorado"}).AsBoolean());
  EXPECT_FALSE(registro.funcao({"2"}).AsBoolean());

  // Events created later are seen only after a reload.
  Evento(8, 1, "97.02.05");
  // The events are held in memory from the last load, so the new one is still unknown here, even
  // though its structure qualifies.
  EXPECT_FALSE(util.HabilitarEnabledCodigoBenef(8));
  util.CarregarEventos();
  EXPECT_TRUE(util.HabilitarEnabledCodigoBenef(8));
  // The look-up leaves the structure it found in this field, where callers can read it afterwards.
  EXPECT_EQ(util.EstruturaEvento, "97.02.05");
}

TEST(RegrasLancamentoSemBanco, CodigoDeBeneficioInvalidoNaoLeEventos) {
  // No connection is open: any read would raise.
  TnMoxUtilEventoCodBenef util;
  // Covers text, negative, zero and null codes. Each must be refused before the events are loaded;
  // the null cursor checked at the end proves that no load took place.
  for (const pl::Variant& v : {pl::Variant(""), pl::Variant("x1"), pl::Variant(-5), pl::Variant(0), pl::Variant()}) {
    EXPECT_FALSE(util.HabilitarEnabledCodigoBenef(v));
  }
  EXPECT_EQ(util.CurEvento(), nullptr);
}

// Two tests must both pass. The structure must not begin with 97.09 or 97.02, so event 10 is
// refused with 97.09 despite its setting of 1, while 97.0 is accepted. And the company's row, if
// there is one, must hold 1: 0 and NULL refuse, and no row at all permits.
TEST_P(RegrasLancamento, RateioPelaEmpresaEPelaEstrutura) {
  Inserir("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA", {1, 10, D(2020, 1, 1), 1});
  Inserir("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA", {1, 11, D(2020, 1, 1), 0});
  Inserir("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA",
          {1, 12, D(2020, 1, 1), pl::Variant::Null()});
  // The newest row of an event is its setting.
  Inserir("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA", {1, 13, D(2019, 1, 1), 1});
  // Event 13 was allowed from 2019 and is not from 2023, so an answer taken from the older row
  // would be wrong.
  Inserir("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA", {1, 13, D(2023, 1, 1), 0});
  Inserir("EVENTOEMP", "CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, RATEIOTIPOAULA", {2, 10, D(2020, 1, 1), 0});

  struct Caso {
    int empresa, evento;
    const char* estrutura;
    bool eventoEmp, permite;
  } casos[] = {
      {1, 10, "01.01", true, true},     {1, 11, "01.01", true, false},     {1, 12, "01.01", true, false},
      {1, 13, "01.01", true, false},    {1, 99, "01.01", false, true},     {1, 99, "97.09.01", false, false},
      {1, 99, "97.02.03", false, false}, {1, 10, "97.09", true, false},    {1, 10, "97.0", true, true},
      {2, 10, "01.01", false, true},  // company 2 is outside the filter
  };
  TnMoxEventoEmpUtil util;
  // Loads the rows once for company 1; the cases then only search what was loaded. Company 2
  // therefore seems to have no row for event 10 and is permitted by default.
  util.CarregaCursorEventoEmp(FiltroEmpresaEventoEmp("1"));
  for (const auto& c : casos) {
    util.SetCodigoEmpresa(c.empresa);
    util.SetCodigoEvento(c.evento);
    util.CodigoEstrutura = c.estrutura;
    EXPECT_EQ(util.EventoEmp, c.eventoEmp) << c.empresa << "/" << c.evento;
    EXPECT_EQ(util.PermiteRateio(), c.permite) << c.empresa << "/" << c.evento << " " << c.estrutura;
  }
  // Loading again with every company finds company 2's row.
  util.CarregaCursorEventoEmp("");
  // Company and event are set again after the reload, before EventoEmp is read. The row found now
  // holds 0, which turns the earlier permission into a refusal.
  util.SetCodigoEmpresa(2);
  util.SetCodigoEvento(10);
  util.CodigoEstrutura = "01.01";
  EXPECT_TRUE(util.EventoEmp);
  EXPECT_FALSE(util.PermiteRateio());
}

// The filter becomes part of the query text, so only the expected form is accepted. The three
// texts are a condition without the leading AND, a second statement, and a correct condition
// followed by a comment mark.
TEST_P(RegrasLancamento, FiltroDeEmpresaRecusaTextoQueAlteraAConsulta) {
  TnMoxEventoEmpUtil util;
  for (const char* filtro : {"OR 1=1", " AND 1=1; DELETE FROM EVENTOEMP", " AND C.CODIGOEMPRESA = 1 --"}) {
    EXPECT_NE(MensagemDe([&] { util.CarregaCursorEventoEmp(filtro); }).find("Filtro de empresas inválido"),
              std::string::npos)
        << filtro;
  }
  // The function that builds the filter checks its company list as well, before the loader ever
  // sees the result.
  EXPECT_THROW(FiltroEmpresaEventoEmp("1;DROP"), std::exception);
}

class QuebraDeCaixa : public RegrasLancamento {
 protected:
  // The rule follows a chain: contract, job in force, selection of that job, events of that
  // selection. Only job 100 satisfies it, with selection 1 of type 4 holding event 50. Selection 2
  // has the right type but another event, and selection 3 has event 50 but type 1, so each half of
  // the condition fails once alone.
  void SetUp() override {
    RegrasLancamento::SetUp();
    if (IsSkipped()) return;
    Evento(50, 11, "01.01.11.05");  // cash-shortage event
    Evento(51, 11, "01.01.11.06");
    Inserir("SELECAO", "CODIGOSELECAO, TIPOSELECAO", {1, 4});
    Inserir("SELECAO", "CODIGOSELECAO, TIPOSELECAO", {2, 4});
    Inserir("SELECAO", "CODIGOSELECAO, TIPOSELECAO", {3, 1});
    Inserir("EVENTOSELECAO", "CODIGOEVENTO, CODIGOSELECAO", {50, 1});
    Inserir("EVENTOSELECAO", "CODIGOEVENTO, CODIGOSELECAO", {51, 2});
    Inserir("EVENTOSELECAO", "CODIGOEVENTO, CODIGOSELECAO", {50, 3});
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CODIGOSELECAO", {100, "Caixa", 1});
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CODIGOSELECAO", {200, "Auxiliar", 2});
    Inserir("CARGO", "CODIGOCARGO, DESCRCARGO, CODIGOSELECAO", {300, "Vendedor", 3});
    // Contract 1: Auxiliar until March 2024, Caixa from April.
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO", {1, 1, D(2023, 1, 1), 200});
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO", {1, 1, D(2024, 4, 1), 100});
    Inserir("FUNCCARGO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO", {1, 2, D(2023, 1, 1), 300});
  }
  // The prepared replies sit in a shared instance, so a reply that was not used would otherwise
  // answer a dialog of a later test.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    RegrasLancamento::TearDown();
  }
  // Texts of the dialogs shown during the current case, filled by the recorder and emptied before
  // each case.
  std::vector<std::string> perguntas_;
};

// A question is asked only when the job's rules do not cover the event, and only the answer "Não"
// sets AbortarCadastro. The job is the one in force on the start date: contract 1 is asked on
// 31/03/2024 (job 200) but not on 01/04/2024 (job 100). Before the first job the codes are all 0
// and the question still appears.
TEST_P(QuebraDeCaixa, PerguntaQuandoAsRegrasDoCargoNaoPreveem) {
  const std::string pergunta =
      "As regras atuais não preveem quebra de caixa para este funcionário. Deseja continuar mesmo assim?";
  struct Caso {
    int contrato;
    pl::TDateTime inicio;
    const char* resposta;  // nullptr: no question expected
    int cargo, selecao, tipo;
    bool aborta;
  } casos[] = {
      {1, pl::EncodeDate(2024, 4, 1), nullptr, 100, 1, 4, false},  // Caixa: selection with the event
      {1, pl::EncodeDate(2024, 3, 31), "Sim", 200, 2, 4, false},   // Auxiliar: no cash-shortage event
      {1, pl::EncodeDate(2024, 3, 31), "Não", 200, 2, 4, true},
      {2, pl::EncodeDate(2024, 5, 1), "Não", 300, 3, 1, true},     // selection type 1
      {1, pl::EncodeDate(2022, 12, 31), "Não", 0, 0, 0, true},     // no job yet
  };
  for (const auto& c : casos) {
    perguntas_.clear();
    auto& respostas = pl::TnRespostasDialogo::Instancia();
    respostas.Limpar();
    // The recorder writes into this fixture through `this`, so it is valid only while the current
    // test runs.
    respostas.SetRegistro([this](const pl::TnRegistroDialogo& r) { perguntas_.push_back(r.Texto); });
    // The reply is matched by a piece of the question's text. For the case without a question none
    // is prepared.
    if (c.resposta) respostas.Adicionar("quebra de caixa", c.resposta);
    TnMoxUtilValidaCargoSelecao util;
    util.CodigoEmpresa = 1;
    util.CodigoFuncContr = c.contrato;
    util.DataInicialQuebra = c.inicio;
    util.ValidarCargoCodigoSelecao();
    // Job, selection and type are available only after ValidarCargoCodigoSelecao, which looks them
    // up.
    EXPECT_EQ(util.CodigoCargo(), c.cargo) << c.contrato;
    EXPECT_EQ(util.CodigoSelecao(), c.selecao) << c.contrato;
    EXPECT_EQ(util.TipoSelecao(), c.tipo) << c.contrato;
    EXPECT_EQ(util.AbortarCadastro, c.aborta) << c.contrato << " " << pl::DateToStr(c.inicio);
    // Compares the whole list, so a question asked twice fails just as a missing or unexpected one
    // does.
    EXPECT_EQ(perguntas_, c.resposta ? std::vector<std::string>{pergunta} : std::vector<std::string>{});
  }
}

// The derived fixture needs its own lines, since a TEST_P belongs to the fixture it names. One
// prefix per database lets a test filter run just one of them.
INSTANTIATE_TEST_SUITE_P(Firebird, RegrasLancamento, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, RegrasLancamento, ::testing::Values(pl::TTipoCon::PostgreSQL));
INSTANTIATE_TEST_SUITE_P(Firebird, QuebraDeCaixa, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, QuebraDeCaixa, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
