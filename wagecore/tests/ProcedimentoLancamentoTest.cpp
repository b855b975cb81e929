/*
 * Checks how _PegarValoresLancamento turns launch rows into the reference and value of an event.
 * The helpers build in-memory cursors whose columns are found by position, and a test hangs them
 * on a scenario before it calls the pack, either directly or through Executar. Sources tried here
 * are variable rows, the employee's fixed row, the company's fixed row and termination rows, and
 * many cases exist to show which source wins. The pack reads its context from the scenario's
 * container, so competence, payment date, current event and structure have to be set before the
 * call. The social-contribution hook sits outside the scenario and must be put back after use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;

// A variable launch: period, competence, reference, value, class type.
struct TLancto {
  int Periodo;
  pl::TDateTime Compet;
  double Referencia, Valor;
  // The defaults describe a plain launch of event 100 without a class type, so a test spells out
  // only the leading fields it cares about. Initialisation is positional, which means that a new
  // field in the middle would silently shift the values in the tests below.
  int TipoAula = 0;
  int TipoReferencia = 2;
  std::string Estrut = "01.01.01.01";
  int Evento = 100;
  pl::TDateTime DataPgto = 0;  // 0: the competence
};

// Turns the launches into a 17-column cursor keyed on C0 to C4. The launch's period is C4, the
// last part of the key, so rows of one event differ by period and an empty vector gives a cursor
// with columns but no rows.
std::unique_ptr<pl::TnClientDataSet> CursorVariavel(const std::vector<TLancto>& lanctos) {
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 17; ++i) {
    pl::TFieldType tipo = pl::ftInteger;
    // Types go by position and must agree with the values stored below: text in 2 and 11,
    // fractions in 5 and 6, dates in 12 and 13, integers elsewhere.
    if (i == 2 || i == 11) tipo = pl::ftString;
    if (i == 5 || i == 6) tipo = pl::ftFloat;
    if (i == 12 || i == 13) tipo = pl::ftDate;
    colunas.push_back({"C" + std::to_string(i), tipo});
  }
  std::vector<std::vector<pl::Variant>> linhas;
  for (const auto& l : lanctos) {
    std::vector<pl::Variant> v(17, pl::Variant(0));
    v[0] = 1;
    v[1] = 7;
    v[2] = l.Estrut;
    v[3] = l.Evento;
    v[4] = l.Periodo;
    v[5] = l.Referencia;
    v[6] = l.Valor;
    v[10] = l.TipoAula;
    v[11] = "Tipo " + std::to_string(l.TipoAula);
    // C12 is the date the payment-month test relies on. A launch that leaves it at 0 is treated as
    // paid on its competence date, so the other tests need not mention it.
    v[12] = D(l.DataPgto != 0 ? l.DataPgto : l.Compet);
    v[13] = D(l.Compet);
    v[16] = l.TipoReferencia;
    linhas.push_back(v);
  }
  return Cursor(colunas, linhas, "C0;C1;C2;C3;C4");
}

// One fixed row for event 100 under the default structure. The reference is in C4 and the value in
// C5, one column earlier than in the variable cursor.
std::unique_ptr<pl::TnClientDataSet> CursorFixo(double valor, double referencia = 0) {
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 11; ++i)
    colunas.push_back({"C" + std::to_string(i), (i == 2 || i == 10) ? pl::ftString : pl::ftFloat});
  std::vector<pl::Variant> l(11, pl::Variant(0));
  l[0] = 1;
  l[1] = 7;
  l[2] = "01.01.01.01";
  l[3] = 100;
  l[4] = referencia;
  l[5] = valor;
  l[10] = "";
  return Cursor(colunas, {l}, "C0;C1;C2;C3");
}

// One company-wide row for event 100 with the value in C3. Its C7 and C8 dates run from January to
// December 2024, a span that contains the February 2024 competence used by the tests.
std::unique_ptr<pl::TnClientDataSet> CursorEmpresa(double valor) {
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 13; ++i)
    colunas.push_back(
        {"C" + std::to_string(i), (i == 7 || i == 8) ? pl::ftDate : (i == 12 ? pl::ftString : pl::ftFloat)});
  std::vector<pl::Variant> l(13, pl::Variant(0));
  l[0] = 1;
  l[2] = 100;
  l[3] = valor;
  l[7] = D(EncodeDate(2024, 1, 1));
  l[8] = D(EncodeDate(2024, 12, 1));
  l[12] = "";
  return Cursor(colunas, {l}, "C0;C2");
}

// A single row of 47 columns in which C46, the category, is the value that varies. It decides
// whether a profit-sharing launch is accepted.
std::unique_ptr<pl::TnClientDataSet> CursorFuncionario(int categoria) {
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 47; ++i) colunas.push_back({"C" + std::to_string(i)});
  std::vector<pl::Variant> l(47, pl::Variant(0));
  l[0] = 1;
  l[1] = 7;
  l[46] = categoria;
  return Cursor(colunas, {l});
}

// Common ground for the direct calls: competence 02/2024, payment on 5 March 2024, and event 100
// as the current one. Tests replace cursors in the container and then call Pegar, which makes it
// possible to try several sources in one test.
class Lancamentos : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook is reached through a function that returns a reference, so an assignment here
    // outlives the test. TearDown resets it to null to keep one test's answer from reaching the
    // next.
    UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; };
    s.c.FCompet = EncodeDate(2024, 2, 1);
    s.c.FDataPgto = EncodeDate(2024, 3, 5);
    // The event cursor has to stand on the event being calculated, and the pack's own event code
    // and structure must match it.
    s.c.FcurEvento->FindKey({pl::Variant(100)});
    s.pack().FCodigoEvento = 100;
    s.pack().SetEstruturaEventoPack("01.01.01.01");
  }
  void TearDown() override { UsarCalculoPatronaleSocialAtual() = nullptr; }
  // Clears both results first, so a second call in the same test does not start from the previous
  // totals. The return value tells whether a launch was taken, which is separate from the amount
  // being zero.
  bool Pegar(int evento = 100) {
    TmoxOProcedBasePack& p = s.pack();
    p.FResultadoReferencia = 0;
    p.FResultadoValor = 0;
    return p._PegarValoresLancamento(evento);
  }
  double Referencia() { return s.pack().FResultadoReferencia; }
  double Valor() { return s.pack().FResultadoValor; }

  TCenario s{{{.Codigo = 100}}};
};

// A launch from a month before the competence still counts: January gives 10 and 100, February
// adds 5 and 40, hence 15 and 140.
TEST_F(Lancamentos, VariaveisDeDoisPeriodosSomam) {
  s.c.curEventoVariavel =
      CursorVariavel({{1, EncodeDate(2024, 1, 1), 10, 100}, {2, EncodeDate(2024, 2, 1), 5, 40}});
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Referencia(), 15);
  EXPECT_DOUBLE_EQ(Valor(), 140);
}

// The April row lies after the February competence and ends the reading instead of being skipped.
// The third row is in February and would qualify alone, yet its 7 is not added, so the total is
// 100 and not 107.
TEST_F(Lancamentos, CompetenciaPosteriorEncerraALeitura) {
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 1, 1), 10, 100},
                                          {2, EncodeDate(2024, 4, 1), 5, 40},
                                          {3, EncodeDate(2024, 2, 1), 1, 7}});
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 100);
}

// The only variable row is for May, so it contributes nothing itself, but its presence is enough
// to block the employee's fixed 70. The company's 55 is still accepted once its cursor is
// supplied.
TEST_F(Lancamentos, LancamentoFuturoTiraOFixoDoEmpregadoMasNaoODaEmpresa) {
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 5, 1), 10, 100}});
  s.c.FcurEventoFixo = CursorFixo(70);
  EXPECT_FALSE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 0);
  s.c.FcurEventoEmpresa = CursorEmpresa(55);
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 55);
  // Without any launch row the employee's fixed value is taken, and the company's is not.
  s.c.curEventoVariavel = CursorVariavel({});
  // Both fixed cursors are still in place here, so the 70 also shows the order of preference
  // between them.
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 70);
}

// In a vacation calculation the employee's fixed 70 is passed over and the company's 55 is used,
// the reverse of the preference seen in the ordinary calculation.
TEST_F(Lancamentos, FeriasNaoUsamOFixoDoEmpregado) {
  s.c.FCodigoTipoCalc = tncfFerias;
  std::vector<teste_container::TColuna> movim;
  for (int i = 0; i < 15; ++i)
    movim.push_back({"C" + std::to_string(i), i == 2 || i == 14 ? pl::ftString : pl::ftFloat});
  // The vacation movement cursor has its columns and key but no rows, so the search finds no
  // launch there and goes on to the fixed sources.
  s.c.FcurFeriasMovim = Cursor(movim, {}, "C0;C1;C2;C3");
  s.c.FcurEventoFixo = CursorFixo(70);
  s.c.FcurEventoEmpresa = CursorEmpresa(55);
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 55);
}

// With the hook answering true, hour references are not summed: of 10 and 8 the larger stays,
// while the values still add up to 100 + 80 = 180. With it answering false the same rows give a
// reference of 18.
TEST_F(Lancamentos, CalculoPatronaleSocialFicaComAMaiorReferenciaDeHoras) {
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
  s.c.curEventoVariavel = CursorVariavel(
      {{1, EncodeDate(2024, 1, 1), 10, 100, 0, treHora}, {2, EncodeDate(2024, 2, 1), 8, 80, 0, treHora}});
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Referencia(), 10);
  EXPECT_DOUBLE_EQ(Valor(), 180);
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; };
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Referencia(), 18);
}

// The row carries the same event code that is asked for, so the refusal comes from the event
// itself and not from a failed search.
TEST_F(Lancamentos, EventosDeTotalNuncaTemLancamento) {
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 1, 1), 10, 100, 0, 2, "01.01.01.01", 5001}});
  s.pack().FCodigoEvento = 5001;
  EXPECT_FALSE(Pegar(5001));
  EXPECT_DOUBLE_EQ(Valor(), 0);
}

// Category 701 makes both profit-sharing rows fail, leaving the value at 0 with a warning for
// each. Category 101 accepts the same rows and sums 500 + 300 = 800.
TEST_F(Lancamentos, PLRIncompativelComACategoria) {
  s.pack().SetEstruturaEventoPack("97.02.06");
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 1, 1), 0, 500, 0, 2, "97.02.06"},
                                          {2, EncodeDate(2024, 2, 1), 0, 300, 0, 2, "97.02.06"}});
  s.c.FcurFuncionario = CursorFuncionario(701);
  EXPECT_FALSE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 0);
  // The fatal form of the check matters, because the next statement takes the last group and item,
  // which must exist.
  ASSERT_EQ(s.c.FGerenteAviso->TotalAvisos(), 2);  // once per failing row
  EXPECT_EQ(s.c.FGerenteAviso->Grupos().back().Itens.back().Texto,
            "Empregado não calculado, evento de PLR informado para empregado com categoria do eSocial "
            "incompatível. "
            "Revise!");
  s.c.FcurFuncionario = CursorFuncionario(101);
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 800);
}

TEST_F(Lancamentos, AvosDoDecimoTerceiroSubstituemAReferencia) {
  s.c.FcurEvento = CursorEventos({{.Codigo = 100, .Proced = 41, .Estrut = "04.02.01.01"}});
  // The cursor has just been replaced, so the position set in SetUp is gone and it has to be
  // placed on its row again.
  s.c.FcurEvento->First();
  s.pack().SetEstruturaEventoPack("04.02.01.01");
  s.pack().FPegarAvosCalculado = [] {
    TInformAvos a;
    a.Avos13 = 7;
    return a;
  };
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 1, 1), 3, 100, 0, 2, "04.02.01.01"}});
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Referencia(), 7);

  s.c.FcurEvento = CursorEventos({{.Codigo = 100, .Proced = 41, .Estrut = "04.10.01.01"}});
  s.c.FcurEvento->First();
  s.pack().SetEstruturaEventoPack("04.10.01.01");
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 1, 1), 3, 100, 0, 2, "04.10.01.01"}});
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Referencia(), 1);
}

// An income-tax event (procedure 81) takes only the launches paid in the
// calculation's payment month (03/2024); another procedure takes them all.
struct TCasoMesPgto {
  const char* Nome;
  int Proced;
  double Valor;
};
// Builds its scenario inside the test body because the procedure number is a parameter of the
// event. Only the hook needs undoing afterwards.
class LancamentosMesPgto : public ::testing::TestWithParam<TCasoMesPgto> {
 protected:
  void TearDown() override { UsarCalculoPatronaleSocialAtual() = nullptr; }
};

TEST_P(LancamentosMesPgto, SoOsPagosNoMesDoPagamento) {
  const TCasoMesPgto& k = GetParam();
  UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return false; };
  TCenario s{{{.Codigo = 100, .Proced = k.Proced}}};
  s.c.FCompet = EncodeDate(2024, 2, 1);
  s.c.FDataPgto = EncodeDate(2024, 3, 5);
  s.c.FcurEvento->FindKey({pl::Variant(100)});
  s.pack().FCodigoEvento = 100;
  s.pack().SetEstruturaEventoPack("01.01.01.01");
  const pl::TDateTime fev = EncodeDate(2024, 2, 1);
  // The three payment dates sit at the edges of March: its last day, the last day of February and
  // the first day of April. Procedure 81 keeps only the 100, while the others add 100 + 40 + 7 =
  // 147. All three share the February competence, so the payment date alone separates them.
  s.c.curEventoVariavel = CursorVariavel({{1, fev, 0, 100, 0, 2, "01.01.01.01", 100, EncodeDate(2024, 3, 31)},
                                          {2, fev, 0, 40, 0, 2, "01.01.01.01", 100, EncodeDate(2024, 2, 29)},
                                          {3, fev, 0, 7, 0, 2, "01.01.01.01", 100, EncodeDate(2024, 4, 1)}});
  s.pack().FResultadoValor = 0;
  s.pack()._PegarValoresLancamento(100);
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, k.Valor) << k.Nome;
}

// Procedure 82 shows that the month filter does not extend to the next number. Case names use the
// index because Google Test allows no spaces in them, and one Nome has some; Nome appears in the
// failure message instead.
INSTANTIATE_TEST_SUITE_P(Tabela, LancamentosMesPgto,
                         ::testing::Values(TCasoMesPgto{"IRRF", 81, 100}, TCasoMesPgto{"outro", 1, 147},
                                           TCasoMesPgto{"vizinho do IRRF", 82, 147}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// Launches are matched to the class type selected in the pack, and amounts already read for
// another type remain with the event.
TEST_F(Lancamentos, TipoDeAulaDoProfessor) {
  s.c.FUtilCalcProfNovo = true;
  for (int tipo : {2, 3}) {
    auto contrato = std::make_unique<TContratoTipoAula>();
    contrato->CodigoProfTipoAula = tipo;
    // The container takes ownership of each contract, stored under its class type. Types 2 and 3
    // are both registered because the rows below use both.
    s.c.FContratosTipoAula[tipo] = std::move(contrato);
  }
  s.c.curEventoVariavel =
      CursorVariavel({{1, EncodeDate(2024, 1, 1), 0, 100, 2}, {2, EncodeDate(2024, 2, 1), 0, 40, 3}});
  s.pack().SetCodigoProfTipoAula(2);
  EXPECT_TRUE(Pegar());
  EXPECT_DOUBLE_EQ(Valor(), 100);  // the launch of class type 3 is skipped
  s.pack().SetCodigoProfTipoAula(3);
  EXPECT_TRUE(Pegar());
  // Pegar cleared the results before this call, so the extra 100 comes from what was kept for type
  // 2: 100 + 40 = 140.
  EXPECT_DOUBLE_EQ(Valor(), 140);  // the sum of what the event holds per class type so far
  s.pack().SetCodigoProfTipoAula(0);
}

// The fixture's competence is February, so a launch for March does not count as existing yet,
// while one for February itself does.
TEST_F(Lancamentos, ExisteLancamentoVariavel) {
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 3, 1), 1, 10}});
  EXPECT_FALSE(s.pack()._ExisteValoresLancadoEventoVariavel(100));
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 2, 1), 1, 10}});
  EXPECT_TRUE(s.pack()._ExisteValoresLancadoEventoVariavel(100));
}

// Through the frame: launched values replace the procedure's own calculation.
TEST(LancamentosNoCalculo, ValorLancadoDispensaOProcedimento) {
  TRespostaPatronaleSocial semOpcao(false);
  TCenario s({{.Codigo = 100}});
  s.c.FCompet = EncodeDate(2024, 2, 1);
  // Connects the calculation frame to the real launch reader. The lambda holds the scenario by
  // reference, so it may not be called after the scenario is gone.
  s.proc.BasePack().FPegarValoresLancamento = [&s](int e) { return s.pack()._PegarValoresLancamento(e); };
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 2, 1), 2, 150}});
  // The procedure would produce 999. Getting 150 and 2 instead shows that the launch took its
  // place, and Gravar that the event is marked to be written.
  s.proc.Valores[0] = 999;
  s.Executar(100);
  EXPECT_DOUBLE_EQ(s.Evento(100).Valor, 150);
  EXPECT_DOUBLE_EQ(s.Evento(100).Referencia, 2);
  EXPECT_TRUE(s.Evento(100).Gravar);
}

}  // namespace

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;

// Memory lines of the launched rows, under the event's reference and value lines.
TEST(LancamentosMemoria, RotulosDasLinhasTomadas) {
  // Runs the event twice into one calculation memory. The first run takes a zero variable row, so
  // the company's 55 is not used and no line is left for it; the second finds no variable rows and
  // shows the fixed reference 3 and value 70.
  TRespostaPatronaleSocial semOpcao(false);
  TCenario s({{.Codigo = 100, .Descricao = "Comissão"}});
  s.c.FCompet = EncodeDate(2024, 2, 1);
  s.c.FUtilMemCalc = true;
  // The memory is reached through a function rather than the scenario, so it is started afresh,
  // and its heading written, before anything is calculated.
  pl::MemCalc()->NovaMemoria();
  pl::MemCalc()->GerarMemCalculoID("Memória", "Empresa: 1 Funcionário: 7");
  s.c.curEventoVariavel = CursorVariavel({{1, EncodeDate(2024, 1, 1), 0, 0}});  // taken, nothing to show
  s.c.FcurEventoEmpresa = CursorEmpresa(55);
  s.proc.Valores[0] = 0;
  s.Executar(100);
  s.c.curEventoVariavel = CursorVariavel({});
  s.c.FcurEventoFixo = CursorFixo(70, 3);
  s.Executar(100);
  // Cleaning comes before the text is taken, and the expected text holds a single block for event
  // 100 although it was executed twice.
  pl::MemCalc()->LimparRegistrosInvalidos();
  EXPECT_EQ(pl::MemCalc()->ParaTexto(),
            "Memória\n"
            "Empresa: 1 Funcionário: 7\n"
            "  100 - Comissão\n"
            "    Base Cálculo = 0,00\n"
            "    Referência = 3,00\n"
            "      (+) Evento Fixo  = 3,00\n"
            "    Valor = 70,00\n"
            "      (+) Evento Fixo  = 70,00\n");
}

// In a termination the launches come from curRescisaoMovim. Category 305 rejects the row with its
// own warning text, different from the one for variable launches; category 101 accepts it and
// gives 400.
TEST(LancamentosRescisao, PLRDaRescisaoIncompativel) {
  TCenario s({{.Codigo = 100, .Estrut = "97.02.06"}});
  s.c.FCodigoTipoCalc = tncfRescisao;
  s.c.FcurFuncionario = CursorFuncionario(305);
  std::vector<teste_container::TColuna> colunas;
  for (int i = 0; i < 12; ++i)
    colunas.push_back({"C" + std::to_string(i),
                       i == 2 || i == 11 ? pl::ftString : (i == 5 || i == 6 ? pl::ftFloat : pl::ftInteger)});
  // In these rows C4 is the complement number and C5 the value, whereas the variable cursor keeps
  // its reference in C5. Reading the row of complement 1 as well would give 490 and a second
  // warning.
  auto linha = [](int complementar, double valor) {
    std::vector<pl::Variant> l(12, pl::Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[2] = "97.02.06";
    l[3] = 100;
    l[4] = complementar;
    l[5] = valor;
    l[11] = "";
    return l;
  };
  s.c.curRescisaoMovim = Cursor(colunas, {linha(0, 400), linha(1, 90)}, "C0;C1;C2;C3;C4");
  s.c.FcurEvento->First();
  s.pack().SetEstruturaEventoPack("97.02.06");
  EXPECT_FALSE(s.pack()._PegarValoresLancamento(100));
  ASSERT_EQ(s.c.FGerenteAviso->TotalAvisos(), 1);  // the complement above the current one is not read
  EXPECT_EQ(s.c.FGerenteAviso->Grupos().back().Itens.back().Texto,
            "Evento variável de PLR não calculado por ser incompatível com a categoria do eSocial");
  s.c.FcurFuncionario = CursorFuncionario(101);
  EXPECT_TRUE(s.pack()._PegarValoresLancamento(100));
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 400);
}

}  // namespace
