// The twenty personnel checks through the manager, on an in-memory
// container: the day-list rule, each check's due and not-due cases, the
// duplicate rule and the shared cursors left where they stood.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"
#include "wagecore/services/notifications/nMoxNotificacoes.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;
using pl::Variant;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

// Runs the checks through the notification manager on a container whose cursors are small
// in-memory tables. A test fills the cursors it needs, enables one check with So, calls Executar
// and reads the notices of one type with Linhas. Most tables are built to full width by Posicoes
// and Linha, so that each column keeps its position. Notices pile up in the manager from one run
// to the next, which is why tests with several cases clear them in between. The period is March
// 2024 unless a test moves it.
const Variant N = Variant::Null();

// Columns by position: the named ones where given, integers "C<i>" elsewhere.
std::vector<TColuna> Posicoes(int total, const std::map<int, TColuna>& nomeadas) {
  // Posicoes(7, {{6, DESCRSIT}}) gives C0 to C5 and then DESCRSIT. A filler name can still be used
  // as an index, as "C0" is further down.
  std::vector<TColuna> r;
  for (int i = 0; i < total; ++i) {
    auto it = nomeadas.find(i);
    r.push_back(it != nomeadas.end() ? it->second : TColuna{"C" + std::to_string(i)});
  }
  return r;
}

// A row of `total` values: the given positions, 0 elsewhere.
std::vector<Variant> Linha(int total, const std::map<int, Variant>& valores) {
  // The filler is 0 and not null, so a date that is meant to be missing has to be passed as N. The
  // positions must be below total, because the vector is indexed without a check.
  std::vector<Variant> r(static_cast<std::size_t>(total), Variant(0));
  for (const auto& [i, v] : valores) r[static_cast<std::size_t>(i)] = v;
  return r;
}

constexpr auto DT = pl::ftDateTime;
constexpr auto S = pl::ftString;
constexpr auto F = pl::ftFloat;

// The employee as the employee cursor holds it.
struct TFunc {
  int Contrato = 7;
  std::string Nome = "Ana Lima";
  pl::TDateTime Adm = EncodeDate(2020, 3, 1);
  // Null means not filled in, so an employee left as it is here has no trial contract, licence or
  // insurance date.
  Variant DiaContrExp = N, DiaProrrogContrExp = N, ValidCNH = N, DataValidade = N;
  int CodigoSind = 0, CodigoTipoContr = 1;
};

// Holds the manager, the container and the notice list, and the small steps the tests are written
// in. The manager and the container each keep their own copy of the company and the period, so the
// fixture sets both sides together.
class ChecagensNotificacao : public ::testing::Test {
 protected:
  void SetUp() override {
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoTipoCalc = tncfNormal;
    c.FGerenteAviso = &aviso;
    Periodo(2024, 3);
    Funcionarios({TFunc{}});
    g.SetContexto(1);
    g.SetContainer(&c);
    // The manager takes ownership of the filter, while the container itself is passed by plain
    // pointer and stays with the fixture.
    g.GetFiltros().Add(std::make_unique<TnMoxNotFiltroContainer>(&c));
    g.FCodigoEmpresa = 1;
    g.FNomeEmpresa = "Comercial Alfa";
  }
  // Writes the same dates to the container and to the manager; a test that changed one side alone
  // would have the two disagree. DateOf cuts the time of day, so the period ends on the plain date
  // 31/03.
  void Periodo(int ano, int mes) {
    c.FCompet = EncodeDate(ano, mes, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::DateOf(pl::EndOfTheMonth(c.FCompet));
    g.FCompet = c.FCompet;
    g.FDataInicial = c.FDataInicial;
    g.FDataFinal = c.FDataFinal;
  }
  void Funcionarios(const std::vector<TFunc>& fs) {
    std::vector<std::vector<Variant>> linhas;
    // The values follow the column list below one for one. The licence number, its category and
    // the policy number are fixed, and the licence and insurance tests expect them back.
    for (const TFunc& f : fs)
      linhas.push_back({1, f.Contrato, f.Nome, D(f.Adm), f.DiaContrExp, f.DiaProrrogContrExp, f.ValidCNH,
                        "123", "B", f.DataValidade, "AP-9", f.CodigoSind, f.CodigoTipoContr});
    c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"},
                                {"CODIGOFUNCCONTR"},
                                {"NOMEFUNC", S},
                                {"DataAdm", DT},
                                {"DiaContrExp"},
                                {"DiaProrrogContrExp"},
                                {"VALIDCNH", DT},
                                {"CNHFUNC", S},
                                {"CATEGCNH", S},
                                {"DATAVALIDADE", DT},
                                {"NUMEROAPOLICE", S},
                                {"CodigoSind"},
                                {"CodigoTipoContr"}},
                               linhas);
  }
  // The employee `contrato` becomes the current one.
  void Empregado(int contrato) {
    // The code and the cursor row describe the same employee and have to move together.
    c.FCodigoFuncContr = contrato;
    c.FcurFuncionario->Locate("CODIGOFUNCCONTR", Variant(contrato));
  }
  // Only check T is enabled.
  template <class T>
  T& So() {
    // Switches every check off before enabling the one asked for, so a second call for another
    // type turns the first one off again.
    T* achada = nullptr;
    for (const auto& ch : g.GetChecagens().Itens()) {
      ch->SetHabilitado(false);
      if (auto* t = dynamic_cast<T*>(ch.get())) achada = t;
    }
    // The type must be among the manager's checks, since the pointer is used without a test for
    // null.
    achada->SetHabilitado(true);
    return *achada;
  }
  template <class R>
  std::vector<const R*> Linhas() const {
    // The pointers belong to the manager's list and are no longer valid after Clear, so the tests
    // call this again after each clearing. Notices of other types are left out, in list order.
    std::vector<const R*> r;
    for (const auto& n : g.GetNotificacoes().Itens())
      if (auto* l = dynamic_cast<const R*>(n.get())) r.push_back(l);
    return r;
  }
  void Executar() { g.Executar(); }

  // The manager and the container hold plain pointers to the members above them. This order builds
  // those first and destroys them last.
  pl::TnAviso aviso;
  TCalculoContainer c;
  TnMoxGerenteNotificacao g;
};

// ---- Day-list rule ------------------------------------------------------------------------------

TEST_F(ChecagensNotificacao, RegraDaListaDeDias) {
  // A day number n makes the check due when the reference date less n falls inside the period. A
  // range is due when one of its numbers does, and items are joined by ";" with spaces ignored.
  // With continuado set, a notice day already past also counts: 15/03 less 40 is 04/02, before
  // March, and only the continued case is due. An empty list is due in neither mode, and a range
  // written from high to low holds no number.
  const struct {
    std::string lista;
    pl::TDateTime referencia;
    int mes;  // period of 2024
    bool continuado, esperado;
  } casos[] = {
      {"30", EncodeDate(2024, 3, 15), 2, false, true},       // 14/02 in February
      {"30", EncodeDate(2024, 3, 15), 3, false, false},      // not in March
      {"30", EncodeDate(2024, 3, 15), 3, true, true},        // continued: stays due
      {"25..30", EncodeDate(2024, 4, 26), 3, false, true},   // 26 gives 31/03
      {"25..30", EncodeDate(2024, 4, 5), 3, false, true},    // 25 gives 11/03
      {"25..30", EncodeDate(2024, 5, 1), 3, false, false},   // 30 gives 01/04
      {"25..29", EncodeDate(2024, 4, 30), 3, false, false},  // 30 is not listed
      {"25..30", EncodeDate(2024, 4, 30), 3, false, true},
      {"30;60", EncodeDate(2024, 5, 30), 3, false, true},  // 60 gives 31/03
      {"30", EncodeDate(2024, 5, 30), 3, false, false},
      {" 5 ; 10..12 ", EncodeDate(2024, 4, 11), 3, false, true},  // 11 gives 31/03
      {"", EncodeDate(2024, 3, 15), 3, false, false},
      {"", EncodeDate(2024, 3, 15), 3, true, false},
      {"x", EncodeDate(2024, 3, 15), 3, false, true},  // no number: 0 days
      // Wide ranges are met as ranges, never written out number by number.
      {"1..1000000000", EncodeDate(2024, 3, 15), 3, false, true},
      {"40..1000000000", EncodeDate(2024, 3, 15), 3, false, false},
      {"40..1000000000", EncodeDate(2024, 3, 15), 3, true, true},
      {"30..20", EncodeDate(2024, 4, 10), 3, false, false},
  };
  // Notificar is called directly, with no run and no notice, so the answer depends on its three
  // arguments and on the period set in the loop.
  TnMoxNotChecagemCNH& ch = So<TnMoxNotChecagemCNH>();
  for (const auto& k : casos) {
    Periodo(2024, k.mes);
    EXPECT_EQ(ch.Notificar(k.lista, k.referencia, k.continuado), k.esperado)
        << "'" << k.lista << "' " << pl::FormatDateTime("dd/mm/yyyy", k.referencia) << " mês " << k.mes
        << (k.continuado ? " continuado" : "");
  }
  // The order is by number and not by text, which would put "10" before "5". An item that is no
  // number counts as 0 and comes first; repeated items are kept.
  std::vector<std::string> dias{"30", "5", "x", "10", "5"};
  TnMoxNotChecagem::OrdenarQtdDiasAntes(dias);
  EXPECT_EQ(dias, (std::vector<std::string>{"x", "5", "5", "10", "30"}));
}

// ---- Vacation -----------------------------------------------------------------------------------

class ChecagemFerias : public ChecagensNotificacao {
 protected:
  // Periods: start, end, status, paid, sold, limit.
  struct TPer {
    pl::TDateTime Ini, Fim;
    // 1 is an open period and 2 a closed one; the programme test uses both.
    int Sit = 1;
    int Pagos = 0, Abono = 0;
    pl::TDateTime Limite = 0;
    int Contrato = 7;
  };
  // Positions 7 and 8 hold fixed values, and the first test expects them back as 2 days of absence
  // and 3 of leave. A limit of 0 is written as null.
  void Periodos(const std::vector<TPer>& ps) {
    std::vector<std::vector<Variant>> linhas;
    for (const TPer& p : ps)
      linhas.push_back(Linha(15, {{0, 1},
                                  {1, p.Contrato},
                                  {2, D(p.Ini)},
                                  {3, D(p.Fim)},
                                  {4, p.Sit},
                                  {5, p.Pagos},
                                  {6, p.Abono},
                                  {7, 2},
                                  {8, 3},
                                  {12, p.Limite ? D(p.Limite) : N}}));
    // The index on company and contract comes as the last argument.
    c.FcurPeriodoAqui = Cursor(Posicoes(15, {{0, {"CODIGOEMPRESA"}},
                                             {1, {"CODIGOFUNCCONTR"}},
                                             {2, {"DATAINICIAL", DT}},
                                             {3, {"DATAFINAL", DT}},
                                             {4, {"SITPERIODO"}},
                                             {12, {"DATALIMPGTO", DT}}}),
                               linhas, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  }
  // One band of the entitlement table: up to 5 absences give 30 days, at 2.5 days per twelfth and
  // 30 at most. Only the test that checks the balance loads it.
  void Direito() {
    c.FcurDireitoFerias = Cursor({{"CODIGOEMPRESA"},
                                  {"CODIGOFUNCCONTR"},
                                  {"DiasFaltas"},
                                  {"DiasDireitoSemFalta"},
                                  {"DiasDireitoComFalta"},
                                  {"AvoDiasFerias", F},
                                  {"MaxDiasDireito"}},
                                 {{1, 7, 5, 30, 30, 2.5, 30}});
  }
};

// The list of periods to warn about is "2" here, and the notice has type "V"; the next test uses
// "1" and gets type "A". The second period ends only in February 2025 and gives no notice.
TEST_F(ChecagemFerias, PeriodoVencidoLogoQueTerminaDaTipoVEOsDiasDesdeOFim) {
  g.FNotPeriodosAvisar = "2";
  g.FNotBaseAvisos = "1";
  // An empty list counts as day 0 for this check, while Notificar is not due on an empty list.
  g.FNotFeriasQtdDiasAntes = "";  // the single day number 0
  Direito();
  Periodos({{EncodeDate(2023, 3, 1), EncodeDate(2024, 2, 29), 1, 10, 0, EncodeDate(2025, 1, 31)},
            {EncodeDate(2024, 3, 1), EncodeDate(2025, 2, 28)}});
  So<TnMoxNotChecagemFerias>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncFerias>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->Tipo, "V");
  // Days from the end of the vacation period to the end of the month: 29/02 to 31/03 is 31.
  EXPECT_EQ(l[0]->Quantidade, 31);
  EXPECT_EQ(l[0]->PerDataFim, EncodeDate(2024, 2, 29));
  EXPECT_EQ(l[0]->DataLimPgto, EncodeDate(2025, 1, 31));
  EXPECT_EQ(l[0]->DataAdmissao, EncodeDate(2020, 3, 1));
  EXPECT_EQ(l[0]->DiasPagos, 10);
  EXPECT_EQ(l[0]->DiasFaltas, 2);
  EXPECT_EQ(l[0]->DiasAfast, 3);
  // Twelve twelfths of 2.5 days = 30 days, less the 10 paid.
  EXPECT_DOUBLE_EQ(l[0]->DiasSaldos, 20);
  EXPECT_EQ(l[0]->NomeFunc, "Ana Lima");
  EXPECT_EQ(l[0]->Checagem->GetTitulo(), "Férias Vencidas");
  // A second run over the employee adds nothing.
  Executar();
  EXPECT_EQ(Linhas<TnMoxNotNotificacaoFuncFerias>().size(), 1u);
}

// The vacation check reads its day list its own way: a ";" list does not
// expand ranges (a range item counts as 0), a single range does.
TEST_F(ChecagemFerias, ListaDeDiasDaChecagemDeFerias) {
  g.FNotBaseAvisos = "1";
  g.FNotPeriodosAvisar = "1";
  const struct {
    std::string lista;
    bool devido;
  } casos[] = {{"20", true},  {"10..20", true}, {"5;10..20", false},     {"10", false},
               {"46", false}, {"45", true},     {"0..1000000000", true}, {"46..1000000000", false}};
  for (const auto& k : casos) {
    // Cleared for each case, so the count below belongs to one list alone. The period is the same
    // in all of them and a notice left over would be taken for a new one.
    g.GetNotificacoes().Clear();
    g.FNotFeriasQtdDiasAntes = k.lista;
    // Ends on 15/04: due for n from 15 (the end not after 31/03 + n) to 45
    // (15/04 - n still in March).
    Periodos({{EncodeDate(2023, 4, 16), EncodeDate(2024, 4, 15)}});
    So<TnMoxNotChecagemFerias>();
    Executar();
    auto l = Linhas<TnMoxNotNotificacaoFuncFerias>();
    // "20" and "45" lie within 15 to 45, "10" and "46" do not. "5;10..20" counts as 5 and 0, both
    // too small, while "10..20" on its own is read as a range and reaches 15. The wide ranges are
    // due or not by where they begin.
    ASSERT_EQ(l.size(), k.devido ? 1u : 0u) << k.lista;
    if (k.devido) {
      EXPECT_EQ(l[0]->Tipo, "A") << k.lista;
      // Counted the other way from the expired case: from 31/03 forward to the end on 15/04 is 15
      // days.
      EXPECT_EQ(l[0]->Quantidade, 15) << k.lista;
    }
  }
  // A range item that is no number fails the conversion; the cursor stays.
  g.FNotFeriasQtdDiasAntes = "a..20";
  // Last and then Next put the cursor past its end, a place that a walk from the first row has to
  // restore. The check below shows that this holds on the way out of an exception too, and that
  // Executar lets the exception through.
  c.FcurPeriodoAqui->Last();
  c.FcurPeriodoAqui->Next();
  EXPECT_THROW(Executar(), pl::Exception);
  EXPECT_TRUE(c.FcurPeriodoAqui->Eof());
}

// A programme belongs to the period with the same start date. Both programmes begin on 10/04, so
// only the status of their periods separates them.
TEST_F(ChecagemFerias, ProgramacaoDoPeriodoEmAberto) {
  Periodos({{EncodeDate(2023, 3, 1), EncodeDate(2024, 2, 29)},
            {EncodeDate(2022, 3, 1), EncodeDate(2023, 2, 28), 2}});
  c.FcurProgFerias = Cursor(Posicoes(11, {{2, {"DATAINICIAL", DT}},
                                          {3, {"INICPROGFERIAS", DT}},
                                          {4, {"FIMPROGFERIAS", DT}},
                                          {7, {"DATAABONO", DT}},
                                          {8, {"PAGAADTO13", pl::ftBoolean}},
                                          {9, {"DATAPGTO", DT}},
                                          {10, {"DESCADTO", pl::ftBoolean}}}),
                            {Linha(11, {{0, 1},
                                        {1, 7},
                                        {2, D(EncodeDate(2023, 3, 1))},
                                        {3, D(EncodeDate(2024, 4, 10))},
                                        {4, D(EncodeDate(2024, 4, 29))},
                                        {5, 20},
                                        {6, 10},
                                        {7, N},
                                        {8, true},
                                        {9, D(EncodeDate(2024, 4, 8))},
                                        {10, false}}),
                             // The closed period's programme is never due.
                             Linha(11, {{0, 1},
                                        {1, 7},
                                        {2, D(EncodeDate(2022, 3, 1))},
                                        {3, D(EncodeDate(2024, 4, 10))},
                                        {7, N},
                                        {8, false},
                                        {9, N},
                                        {10, false}})});
  // 10/04 less 30 days is 11/03, inside the period.
  g.FNotProgFeriasQtdDiasAntes = "30";
  So<TnMoxNotChecagemProgFerias>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncProgFerias>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->DataInicial, EncodeDate(2023, 3, 1));
  // The programme row has no end for the vacation period; this date comes from the period table.
  EXPECT_EQ(l[0]->DataFinal, EncodeDate(2024, 2, 29));
  EXPECT_EQ(l[0]->DataIniPerFerias, EncodeDate(2024, 4, 10));
  EXPECT_EQ(l[0]->DiasFerias, 20);
  EXPECT_EQ(l[0]->DiasAbono, 10);
  // The two flags are turned into words for the notice, true as "Sim" and false as "Não".
  EXPECT_EQ(l[0]->Adto13, "Sim");
  EXPECT_EQ(l[0]->DescAdto, "Não");
  // A null date in the cursor becomes 0 in the notice.
  EXPECT_EQ(l[0]->DataAbono, 0);
}

// ---- Contracts, licence, insurance --------------------------------------------------------------

TEST_F(ChecagensNotificacao, ContratoDeExperienciaAvisaAntesDeCadaFim) {
  // Both trial terms count the admission day as day one: 01/03 and 44 days more is 14/04, and 89
  // days more is 29/05.
  TFunc f;
  f.Adm = EncodeDate(2024, 3, 1);
  f.DiaContrExp = 45;
  f.DiaProrrogContrExp = 45;
  Funcionarios({f});
  g.FNotVenContExpQtdDiasAntes = "5";
  // 45 + 45 from 01/03: first end 14/04 (notice 09/04), last 29/05 (24/05);
  // counting only the extension warns at its end, not at the first one.
  const struct {
    // The first number chooses the ends that warn: 1 the first end, 2 the end of the extension, 3
    // both, 0 none. With 3 the notice therefore comes in April and again in May, but not in March
    // or June.
    int considerar, mes;
    bool devido;
  } casos[] = {{3, 3, false}, {3, 4, true},  {3, 5, true}, {3, 6, false}, {1, 4, true},
               {1, 5, false}, {2, 4, false}, {2, 5, true}, {0, 4, false}};
  for (const auto& k : casos) {
    g.GetNotificacoes().Clear();
    g.FNotConsidContratoExp = k.considerar;
    Periodo(2024, k.mes);
    So<TnMoxNotChecagemContExp>();
    Executar();
    auto l = Linhas<TnMoxNotNotificacaoFuncExp>();
    ASSERT_EQ(l.size(), k.devido ? 1u : 0u) << k.considerar << " mês " << k.mes;
    if (!k.devido) continue;
    // Both ends are filled in whichever of them raised the notice.
    EXPECT_EQ(l[0]->DataVencContrato, EncodeDate(2024, 4, 14));
    EXPECT_EQ(l[0]->DataVencProrrogacao, EncodeDate(2024, 5, 29));
    EXPECT_EQ(l[0]->DiasContratoExp, 45);
    EXPECT_EQ(l[0]->DiasProrrExp, 45);
    // Only mode 1 counts the first term alone. In mode 3 the notice of April already shows 45 + 45
    // = 90.
    EXPECT_EQ(l[0]->DiasTrab, k.considerar == 1 ? 45 : 90);
  }
}

// The confirmation date is the admission plus 90 days, 01/01 + 90 = 31/03, which is the day after
// the ninetieth day. A salary that changed at the start of the period silences the notice; without
// a change the last salary is reported.
TEST_F(ChecagensNotificacao, SalarioNaEfetivacaoSemAlteracaoNoInicioDoPeriodo) {
  TFunc f;
  f.Adm = EncodeDate(2024, 1, 1);
  f.DiaContrExp = 45;
  f.DiaProrrogContrExp = 45;  // confirmed on 31/03
  Funcionarios({f});
  // Rebuilds the salary cursor, with or without a change to 2 500 on 01/03. The index is on
  // company and contract, so the rows of contract 8 come after those of contract 7.
  auto salarios = [&](bool alteracao) {
    std::vector<std::vector<Variant>> l{
        Linha(7, {{0, 1}, {1, 7}, {3, 2000.0}, {6, D(EncodeDate(2024, 1, 1))}})};
    if (alteracao) l.push_back(Linha(7, {{0, 1}, {1, 7}, {3, 2500.0}, {6, D(EncodeDate(2024, 3, 1))}}));
    // Another employee's salary begins on the very day looked for. It must not count as a change
    // for contract 7, or the first run would find nothing.
    l.push_back(Linha(7, {{0, 1}, {1, 8}, {3, 900.0}, {6, D(EncodeDate(2024, 3, 1))}}));
    c.FcurFuncSalario = Cursor(Posicoes(7, {{0, {"CODIGOEMPRESA"}},
                                            {1, {"CODIGOFUNCCONTR"}},
                                            {3, {"VALORSAL", F}},
                                            {6, {"DataInicial", DT}}}),
                               l, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  };
  salarios(false);
  So<TnMoxNotChecagemEfetExp>();
  // Leaves the cursor on the row of contract 8, outside the employee's own rows. Without the
  // change the table has two rows, so the record number to come back to is 2.
  c.FcurFuncSalario->Last();
  Executar();
  EXPECT_EQ(c.FcurFuncSalario->RecNo(), 2) << "o cursor volta onde estava";
  auto l = Linhas<TnMoxNotNotificacaoFuncEfetExp>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->DataVencProrr, EncodeDate(2024, 3, 31));
  EXPECT_EQ(l[0]->DataUltimoSal, EncodeDate(2024, 1, 1));
  EXPECT_EQ(l[0]->ValorUltimoSal, 2000);
  EXPECT_EQ(l[0]->DiasProrrogacao, 45);
  // Needed before the second run: an empty list then means the check raised nothing, not that a
  // repeat was refused.
  g.GetNotificacoes().Clear();
  salarios(true);
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncEfetExp>().empty());
}

// Two checks run together with the same day list. The insurance ended on 01/02, so its notice day,
// 02/01, is long past, and only the continued reminder brings it up in March.
TEST_F(ChecagensNotificacao, HabilitacaoESeguroDeVidaComLembreteContinuado) {
  TFunc f;
  f.ValidCNH = D(EncodeDate(2024, 4, 20));     // 30 days before: 21/03
  f.DataValidade = D(EncodeDate(2024, 2, 1));  // already past in March
  Funcionarios({f});
  g.FNotCNHQtdDiasAntes = "30";
  g.FNotSegVidaQtdDiasAntes = "30";
  for (auto& ch : g.GetChecagens().Itens()) ch->SetHabilitado(false);
  So<TnMoxNotChecagemCNH>();
  // So would switch the licence check off again, so the insurance check is enabled by hand.
  for (auto& ch : g.GetChecagens().Itens())
    if (dynamic_cast<TnMoxNotChecagemSeguroVida*>(ch.get())) ch->SetHabilitado(true);
  Executar();
  auto cnh = Linhas<TnMoxNotNotificacaoFuncCNH>();
  ASSERT_EQ(cnh.size(), 1u);
  EXPECT_EQ(cnh[0]->NumeroCNH, "123");
  EXPECT_EQ(cnh[0]->CategoriaCNH, "B");
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoSeguroVida>().empty())
      << "sem continuar, a validade passada não avisa";
  g.FNotSegVidaContinuada = true;
  // The list is not cleared here on purpose: the licence is due again in this run, and its count
  // has to stay at 1.
  Executar();
  auto seg = Linhas<TnMoxNotNotificacaoSeguroVida>();
  ASSERT_EQ(seg.size(), 1u);
  EXPECT_EQ(seg[0]->NumeroApolice, "AP-9");
  EXPECT_EQ(Linhas<TnMoxNotNotificacaoFuncCNH>().size(), 1u) << "a CNH não se repete";
}

// ---- Medical exams ------------------------------------------------------------------------------

class ChecagemExames : public ChecagensNotificacao {
 protected:
  // The base set-up runs first, as it prepares the container and the manager. The catalogue gives
  // each exam a code and a type, and the two differ: code 3 is type 2, periodic; code 5 is type 3,
  // return to work; code 6 is type 4, change of position. The tests pass codes.
  void SetUp() override {
    ChecagensNotificacao::SetUp();
    c.FcurExameMedico = Cursor({{"CODIGOEXAMEMED"}, {"DESCREXAMEMED", S}, {"MESESRENOV"}, {"TIPOEXAMEMED"}},
                               {{1, "Admissional", 0, 1},
                                {3, "Periódico", 12, 2},
                                {5, "Retorno", 0, 3},
                                {6, "Mudança de função", 0, 4}},
                               "CODIGOEXAMEMED");
  }
  // Scheduled exams: code, date, performed.
  void Exames(const std::vector<std::tuple<int, pl::TDateTime, pl::TDateTime>>& es) {
    // A performed date of 0 is written as null, an exam still to be done. Each call replaces the
    // whole table.
    std::vector<std::vector<Variant>> l;
    for (const auto& [cod, data, feito] : es)
      l.push_back(Linha(5, {{0, 1}, {1, 7}, {2, cod}, {3, D(data)}, {4, feito ? D(feito) : N}}));
    c.FcurFuncExameMedico = Cursor(Posicoes(5, {{0, {"CODIGOEMPRESA"}},
                                                {1, {"CODIGOFUNCCONTR"}},
                                                {3, {"DATAEXAME", DT}},
                                                {4, {"DATAREALIZADO", DT}}}),
                                   l, "CODIGOEMPRESA;CODIGOFUNCCONTR");
    // A second cursor over the same rows, in order of the performed date. It has to be made again
    // whenever the exam table is, or it would go on showing the rows of the call before.
    c.FcurFuncExameMedicoClone = pl::CloneCDS(*c.FcurFuncExameMedico, true);
    c.FcurFuncExameMedicoClone->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;DATAREALIZADO");
  }
  // Each pair is a position code and its start date; the name is built from the code, so code 40
  // reads "Cargo 40".
  void Cargos(const std::vector<std::pair<int, pl::TDateTime>>& cs) {
    std::vector<std::vector<Variant>> l;
    for (const auto& [cargo, data] : cs)
      l.push_back({1, 7, cargo, 0, D(data), "Cargo " + std::to_string(cargo), "2521-05"});
    c.FcurFuncCargo = Cursor({{"CODIGOEMPRESA"},
                              {"CODIGOFUNCCONTR"},
                              {"CODIGOCARGO"},
                              {"CODIGOSELECAO"},
                              {"DATAINICIAL", DT},
                              {"DESCRCARGO", S},
                              {"CBO", S}},
                             l);
  }
};

// Two of the five exams are due: 10/04 and 12/04 less 30 days are 11/03 and 13/03. An exam whose
// code is not in the catalogue is still reported, as its type cannot rule it out.
TEST_F(ChecagemExames, PeriodicoComCodigoForaDoCatalogo) {
  Exames({{7, EncodeDate(2024, 4, 10), 0},
          {3, EncodeDate(2024, 4, 12), 0},
          {3, EncodeDate(2024, 4, 14), EncodeDate(2024, 4, 1)},  // performed
          {1, EncodeDate(2024, 4, 15), 0},                       // not periodic
          {3, EncodeDate(2024, 8, 1), 0}});                      // too far
  g.FNotExameQtdDiasAntes = "30";
  So<TnMoxNotChecagemExameMedico>();
  Executar();
  // The same exams are found a second time, and the list has to stay at two.
  Executar();  // nothing twice
  auto l = Linhas<TnMoxNotNotificacaoFuncExameMedico>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->CodigoExame, 7);
  // The text that stands in for a name when the catalogue has no such code.
  EXPECT_EQ(l[0]->NomeExame, "Código do Exame 7 não encontrado.");
  EXPECT_EQ(l[1]->NomeExame, "Periódico");
  EXPECT_EQ(l[1]->DataExame, EncodeDate(2024, 4, 12));
}

// A leave asks for a return exam performed after its end. Of the three leaves, the first ended in
// 2023 and the second on 20/03; the third has 0 in column 9 where the others have 1, and it is
// left out of each run, continued or not.
TEST_F(ChecagemExames, RetornoAoTrabalhoSemExameRealizado) {
  c.FcurAfastTempoServ = Cursor(Posicoes(11, {{2, {"DATAAFAST", DT}}, {3, {"DATATERMINO", DT}}}),
                                {Linha(11, {{0, 1},
                                            {1, 7},
                                            {2, D(EncodeDate(2023, 5, 1))},
                                            {3, D(EncodeDate(2023, 5, 20))},
                                            {9, 1},
                                            {10, 15}}),
                                 Linha(11, {{0, 1},
                                            {1, 7},
                                            {2, D(EncodeDate(2024, 3, 2))},
                                            {3, D(EncodeDate(2024, 3, 20))},
                                            {9, 1},
                                            {10, 15}}),
                                 Linha(11, {{0, 1},
                                            {1, 7},
                                            {2, D(EncodeDate(2024, 3, 22))},
                                            {3, D(EncodeDate(2024, 3, 25))},
                                            {9, 0},
                                            {10, 3}})});
  // Only situation 3 is in this table, so the name of situation 15 is not found and the notice
  // carries the replacement text.
  c.FcurSituacao =
      Cursor(Posicoes(7, {{6, {"DESCRSIT", S}}}), {Linha(7, {{0, 3}, {6, "Auxílio Doença"}})}, "C0");
  // The position held since 2020 gives the notice its "Cargo 40".
  Cargos({{40, EncodeDate(2020, 3, 1)}});
  Exames({{5, EncodeDate(2024, 3, 19), EncodeDate(2024, 3, 19)}});  // before the return: does not count
  So<TnMoxNotChecagemRetornoTrab>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncExameRetAfast>();
  ASSERT_EQ(l.size(), 1u) << "só o afastamento do período";
  EXPECT_EQ(l[0]->CodigoSitAfast, 15);
  EXPECT_EQ(l[0]->NomeSitAfast, "Situação 15 não encontrado.");
  EXPECT_EQ(l[0]->NomeCargo, "Cargo 40");
  EXPECT_EQ(l[0]->DataTermino, EncodeDate(2024, 3, 20));
  // A return exam performed after the end satisfies the leave.
  g.GetNotificacoes().Clear();
  Exames({{5, EncodeDate(2024, 3, 21), EncodeDate(2024, 3, 21)}});
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncExameRetAfast>().empty());
  // Continued: the leave of 2023 counts too; a periodic exam satisfies none.
  g.FNotExameContinuado = true;
  Exames({{3, EncodeDate(2024, 3, 21), EncodeDate(2024, 3, 21)}});
  Executar();
  l = Linhas<TnMoxNotNotificacaoFuncExameRetAfast>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->DataAfast, EncodeDate(2023, 5, 1));
  // No scheduled exam at all: nothing.
  g.GetNotificacoes().Clear();
  Exames({});
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncExameRetAfast>().empty());
}

// Position 40 begins on the admission date, so it is the first position and not a change. The exam
// of 22/03 comes after the change of 10/03 and settles it, but not the one of 25/03. The periodic
// exam, not yet performed, settles nothing.
TEST_F(ChecagemExames, MudancaDeFuncaoIgnoraAAdmissao) {
  Cargos({{40, EncodeDate(2024, 3, 1)}, {41, EncodeDate(2024, 3, 10)}, {42, EncodeDate(2024, 3, 25)}});
  TFunc f;
  // Moved from 2020 to the start of position 40; with the usual admission date that row would not
  // match it.
  f.Adm = EncodeDate(2024, 3, 1);
  Funcionarios({f});
  // Covers the change of 10/03, not the later one.
  Exames({{6, EncodeDate(2024, 3, 22), EncodeDate(2024, 3, 22)}, {3, EncodeDate(2024, 3, 28), 0}});
  So<TnMoxNotChecagemMudancaFunc>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncExameMudCargo>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->CodigoCargo, 42);
  EXPECT_EQ(l[0]->NomeCargo, "Cargo 42");
  EXPECT_EQ(l[0]->CBO, "2521-05");
  EXPECT_EQ(l[0]->DataAlteracao, EncodeDate(2024, 3, 25));
}

// ---- Documents, dependants, events --------------------------------------------------------------

TEST_F(ChecagensNotificacao, DocumentosPendentes) {
  // Builds one document row from the values that decide: document, delivery date, GERAAVISO flag,
  // who is responsible and the date from which it is asked for. The rest is the same in each row.
  auto item = [](int doc, Variant entrega, const char* gera, int resp, pl::TDateTime inicio) {
    return Linha(11, {{0, 1},
                      {1, 7},
                      {2, D(EncodeDate(2024, 1, 1))},
                      {3, doc},
                      {4, entrega},
                      {5, "Doc " + std::to_string(doc)},
                      {6, resp},
                      {7, gera},
                      {9, D(inicio)},
                      {10, "Admissão"}});
  };
  // Documents 1 and 5 are pending and give notices. Number 2 was delivered, number 3 has the flag
  // "0", and number 4 is asked for only from 01/04, after the period.
  c.FcurFuncDoc =
      Cursor(Posicoes(11, {{2, {"DATAINICIAL", DT}},
                           {4, {"DATAENTREGA", DT}},
                           {5, {"DESCRICAO", S}},
                           {7, {"GERAAVISO", S}},
                           {9, {"DOCDATAINICIAL", DT}},
                           {10, {"DESCR", S}}}),
             {item(1, N, "1", 2, EncodeDate(2024, 1, 1)),
              item(2, D(EncodeDate(2024, 2, 1)), "1", 1, EncodeDate(2024, 1, 1)),
              item(3, N, "0", 1, EncodeDate(2024, 1, 1)), item(4, N, "1", 3, EncodeDate(2024, 4, 1)),
              item(5, N, "1", 9, EncodeDate(2024, 1, 1))});
  So<TnMoxNotChecagemDoc>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncDoc>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->CodigoDoc, 1);
  EXPECT_EQ(l[0]->NomeDoc, "Doc 1");
  // The notice keeps the number and the name of the responsible party: 2 is "Empresa", and a
  // number with no name leaves the name empty without dropping the notice.
  EXPECT_EQ(l[0]->GetRespNumero(), 2);
  EXPECT_EQ(l[0]->RespNome, "Empresa");
  EXPECT_EQ(l[1]->RespNome, "") << "responsabilidade 9 não tem nome";
}

// Adds what the dependants' check needs before it looks at a dependant: the company settings, the
// contract type, the bands of the family allowance and a calculated allowance. The tests then vary
// the dependants, the school rows or the allowance.
class ChecagemDependentes : public ChecagensNotificacao {
 protected:
  void SetUp() override {
    ChecagensNotificacao::SetUp();
    std::vector<TColuna> cfg = Posicoes(27, {{6, {"VACINFREQ", S}}, {26, {"NOMEEMPRESA", S}}});
    c.FcurCfgEmpresaMox = Cursor(cfg, {Linha(27, {{0, 1}, {6, "1"}, {26, "Comercial Alfa"}})});
    // The employee's contract type 1 finds this row, and the value 1001 in position 10 matches the
    // table code of the first two bands below.
    c.FcurTipoContrato = Cursor(Posicoes(15, {}), {Linha(15, {{0, 1}, {10, 1001}})}, "C0");
    // The allowance of 124.08 lies between 50.01 and 200, the band of table 1001 with a quota
    // above zero; 30.00 does not. The row of table 1002 would hold both values, so it shows that
    // the table code is respected.
    c.FcurFaixaSalFam =
        Cursor({{"CODIGOTABINSS"}, {"LIMITEDE", F}, {"LIMITEATE", F}, {"VALORQUOTA", F}},
               {{1001, 0.0, 50.0, 0.0}, {1001, 50.01, 200.0, 62.04}, {1002, 0.0, 999.0, 10.0}});
    SalarioFamilia(124.08);
  }
  // Replaces the calculated events with event 5041 alone. With 0 the event is absent altogether,
  // which is a different case from an allowance that is too low.
  void SalarioFamilia(double valor) {
    c.FEventoCalculado.clear();
    if (valor > 0) {
      auto e = std::make_unique<TDadosEvento>(5041);
      e->Valor = valor;
      c.FEventoCalculado.push_back(std::move(e));
    }
  }
  // Dependants: code, birth, vaccination, control.
  void Dependentes(const std::vector<std::tuple<int, pl::TDateTime, pl::TDateTime, int>>& ds) {
    // A vaccination date of 0 is written as null. The last value, in position 8, decides whether
    // the vaccination is looked at: in the first test 1 and 3 do so, 0 and 2 do not.
    std::vector<std::vector<Variant>> l;
    for (const auto& [cod, nasc, vacina, controle] : ds)
      l.push_back(Linha(13, {{0, 1},
                             {1, 7},
                             {2, cod},
                             {3, D(nasc)},
                             {5, 14},
                             {7, vacina ? D(vacina) : N},
                             {8, controle},
                             {10, "Filho " + std::to_string(cod)}}));
    c.FcurDependente =
        Cursor(Posicoes(13, {{3, {"DATANASC", DT}}, {7, {"DATAVACIN", DT}}, {10, {"NOMEDEPEND", S}}}), l);
  }
  // The table holds this one row, so a month or a dependant other than the one given has no
  // attendance on record.
  void Frequencia(int dependente, pl::TDateTime compet, Variant frequencia) {
    c.FcurDependEduc =
        Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGODEPEND"}, {"COMPET", DT}, {"FREQUENCIA"}},
               {{1, 7, dependente, D(compet), frequencia}});
  }
};

// Dependant 1 was vaccinated seven months before and is due, number 2 five months before and is
// not. Number 3 has no vaccination at all. Numbers 4 and 5 would be due by their dates, but their
// control value leaves the vaccination out.
TEST_F(ChecagemDependentes, VacinacaoDosMenoresDeSete) {
  // At 31/03/2024: aged 6; the vaccination 7 or 5 months before.
  Dependentes({{1, EncodeDate(2017, 6, 1), EncodeDate(2023, 8, 20), 3},
               {2, EncodeDate(2017, 6, 1), EncodeDate(2023, 10, 20), 3},
               {3, EncodeDate(2018, 6, 1), 0, 1},
               {4, EncodeDate(2018, 6, 1), EncodeDate(2023, 8, 20), 2},
               {5, EncodeDate(2018, 6, 1), 0, 0}});
  So<TnMoxNotChecagemDocDepend>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncDocDepend>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->CodigoDependente, 1);
  EXPECT_EQ(l[0]->NomeDependente, "Filho 1");
  EXPECT_EQ(l[0]->DataVacinacao, EncodeDate(2023, 8, 20));
  // No school month is given for a child under seven, even though no attendance was loaded.
  EXPECT_EQ(l[0]->DataEducacao, 0);
  EXPECT_EQ(l[1]->CodigoDependente, 3);
  // Without family allowance (no band holds the value): nothing.
  g.GetNotificacoes().Clear();
  SalarioFamilia(30.0);
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncDocDepend>().empty());
  SalarioFamilia(0);
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncDocDepend>().empty());
}

// In March the month asked for is November of the year before. Only a row of that month with
// attendance 1 satisfies the check; a 0, a null or a row of another month does not. The control
// value is 0 here, so it has no say in the attendance.
TEST_F(ChecagemDependentes, FrequenciaEscolarDeNovembroNaCompetenciaDeMarco) {
  Dependentes({{1, EncodeDate(2016, 6, 1), 0, 0}});  // aged 7 at 31/03/2024
  const struct {
    pl::TDateTime compet;
    Variant frequencia;
    bool devido;
  } casos[] = {{EncodeDate(2023, 11, 1), 1, false},
               {EncodeDate(2023, 11, 1), 0, true},
               {EncodeDate(2023, 11, 1), N, true},
               {EncodeDate(2023, 5, 1), 1, true}};
  So<TnMoxNotChecagemDocDepend>();
  for (const auto& k : casos) {
    g.GetNotificacoes().Clear();
    Frequencia(1, k.compet, k.frequencia);
    Executar();
    auto l = Linhas<TnMoxNotNotificacaoFuncDocDepend>();
    ASSERT_EQ(l.size(), k.devido ? 1u : 0u) << pl::FormatDateTime("mm/yyyy", k.compet);
    // The notice names the month that was asked for, also when the row on record is of May.
    if (k.devido) { EXPECT_EQ(l[0]->DataEducacao, EncodeDate(2023, 11, 1)); }
  }
  g.GetNotificacoes().Clear();
  Frequencia(2, EncodeDate(2023, 11, 1), 1);  // another dependant's row
  Executar();
  EXPECT_EQ(Linhas<TnMoxNotNotificacaoFuncDocDepend>().size(), 1u);
  // In July the reference month is May.
  g.GetNotificacoes().Clear();
  // Moves both the age and the reference month: at 31/07/2024 the child is 8, still of school age
  // for this check.
  Periodo(2024, 7);
  Frequencia(1, EncodeDate(2024, 5, 1), 1);
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncDocDepend>().empty());
}

// An event gives a notice when it is on the watched list and has an amount. Event 600 is watched
// but came to 0, and event 700 has 9.00 but is not watched.
TEST_F(ChecagensNotificacao, EventosCalculadosObservados) {
  c.FcurNotEvento = Cursor({{"CODIGOEVENTO"}, {"DESCREVENTO", S}, {"CODIGOESTRUT", S}},
                           {{500, "Hora extra 100%", "01"}, {600, "Prêmio", "01"}});
  for (auto [codigo, valor] : std::vector<std::pair<int, double>>{{500, 120.5}, {600, 0.0}, {700, 9.0}}) {
    auto e = std::make_unique<TDadosEvento>(codigo);
    e->Valor = valor;
    c.FEventoCalculado.push_back(std::move(e));
  }
  So<TnMoxNotChecagemEvento>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncEvento>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->CodigoEvento, 500);
  EXPECT_EQ(l[0]->DescrEvento, "Hora extra 100%");
  EXPECT_EQ(l[0]->Valor, 120.5);
  EXPECT_EQ(l[0]->DataCompet, EncodeDate(2024, 3, 1));
}

// ---- Leaves, debits, notices, union -------------------------------------------------------------

std::unique_ptr<pl::TnClientDataSet> Afastamentos(
    const std::vector<std::tuple<int, pl::TDateTime, pl::TDateTime, pl::TDateTime>>& as, int contrato = 7) {
  // Each entry is situation, start, end and expected end, with 0 written as null for the last two.
  // The description is built from the situation code, so 15 reads "Situação 15".
  std::vector<std::vector<Variant>> l;
  for (const auto& [sit, ini, fim, prev] : as)
    l.push_back(Linha(22, {{0, 1},
                           {1, contrato},
                           {2, D(ini)},
                           {6, sit},
                           {8, fim ? D(fim) : N},
                           {10, prev ? D(prev) : N},
                           {21, "Situação " + std::to_string(sit)}}));
  return Cursor(Posicoes(22, {{0, {"CODIGOEMPRESA"}},
                              {1, {"CODIGOFUNCCONTR"}},
                              {2, {"DATAAFAST", DT}},
                              {8, {"DATATERMINO", DT}},
                              {10, {"DATAPREVTERMINO", DT}},
                              {21, {"DESCRSIT", S}}}),
                l);
}

// Seven leaves with the same start, four of them in the situations that are passed over. Of the
// rest, 15 is due by its end and 16 by its expected end, 05/04 less 30 days being 06/03. Number 17
// has neither date, so there is nothing to count back from.
TEST_F(ChecagensNotificacao, RetornoDeAfastamentoExcetoSituacoes1_2_27E99) {
  const pl::TDateTime ini = EncodeDate(2024, 2, 1), fim = EncodeDate(2024, 4, 10);
  c.FcurAfastamento = Afastamentos({{1, ini, fim, 0},
                                    {2, ini, fim, 0},
                                    {27, ini, fim, 0},
                                    {99, ini, fim, 0},
                                    {15, ini, fim, 0},
                                    {16, ini, 0, EncodeDate(2024, 4, 5)},
                                    {17, ini, 0, 0}});
  g.FNotRetAfastQtdDiasAntes = "30";
  So<TnMoxNotChecagemRetAfast>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoRetAfast>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->CodigoAfast, 15);
  EXPECT_EQ(l[0]->DescrAfast, "Situação 15");
  // The return is the day after the end: 10/04 + 1.
  EXPECT_EQ(l[0]->DataRetAfast, EncodeDate(2024, 4, 11));
  EXPECT_EQ(l[1]->CodigoAfast, 16);
  EXPECT_EQ(l[1]->DataPrevTermino, EncodeDate(2024, 4, 5));
  EXPECT_EQ(l[1]->DataRetAfast, 0) << "sem término não há retorno";
}

// The balance is the debit less the credit, 100 - 40 = 60, and a null credit counts as 0, which
// leaves the full 80. All three debits fell due in February, before the period.
TEST_F(ChecagensNotificacao, DebitosVencidosComSaldoETipoDeMovimento) {
  c.FcurDebitoFolhaVencido = Cursor({{"CODIGOEMPRESA"},
                                     {"CodigoFuncContr"},
                                     {"TIPOMOVIMENTO"},
                                     {"DATAVENCIMENTO", DT},
                                     {"VALORDEBITO", F},
                                     {"ValorCredito", F}},
                                    {{1, 7, 4, D(EncodeDate(2024, 2, 10)), 100.0, 40.0},
                                     {1, 7, 21, D(EncodeDate(2024, 2, 15)), 80.0, N},
                                     {1, 7, 14, D(EncodeDate(2024, 2, 20)), 10.0, N}});
  So<TnMoxNotChecagemDebitoFolha>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoDebitoFolha>();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_DOUBLE_EQ(l[0]->Saldo, 60.0);
  EXPECT_EQ(l[0]->TipoMovimento, "Vales");
  EXPECT_DOUBLE_EQ(l[1]->Saldo, 80.0);
  EXPECT_EQ(l[1]->TipoMovimento, "Pensão Judicial S/Participação Lucros e Resultados");
  // Type 14 has no name here; the debit is reported all the same, with the name left empty.
  EXPECT_EQ(l[2]->TipoMovimento, "");
  // The notice tree shows the amounts in their display format.
  pl::TnAviso arvore;
  // Shown in a list of its own, apart from the fixture's. Grouping is by check title, and the
  // balance is now text with a decimal comma.
  g.Show(arvore);
  ASSERT_FALSE(arvore.Grupos().empty());
  EXPECT_EQ(arvore.Grupos()[0].Titulo, "Débitos de Folha de Pagamento");
  EXPECT_NE(arvore.Grupos()[0].Itens[0].Texto.find("Saldo: 60,00"), std::string::npos)
      << arvore.Grupos()[0].Itens[0].Texto;
}

TEST_F(ChecagensNotificacao, AvisoPrevioSemRescisaoCalculada) {
  // A contract of 0 is written as null and stands for a notice with no termination calculated yet.
  // The payment date is set 10 days after the termination.
  auto aviso = [](int contrRescisao, int tipo, pl::TDateTime resc) {
    return std::vector<Variant>{1,
                                7,
                                contrRescisao ? Variant(contrRescisao) : N,
                                tipo,
                                D(resc),
                                D(EncodeDate(2024, 3, 1)),
                                2,
                                "Sem justa causa",
                                D(resc + 10)};
  };
  c.FcurAvisoPrevio = Cursor({{"CODIGOEMPRESA"},
                              {"CODIGOFUNCCONTR"},
                              {"CODIGOFUNCCONTRRESCISAO"},
                              {"AVISOPREVIO"},
                              {"DATARESC", DT},
                              {"DATAAVPREVIO", DT},
                              {"CODIGOCAUSA"},
                              {"DESCRCAUSA", S},
                              {"DATAPGTORESC", DT}},
                             {aviso(0, 1, EncodeDate(2024, 4, 20)), aviso(7, 4, EncodeDate(2024, 4, 25))});
  // 20/04 and 25/04 less 30 days are 21/03 and 26/03, so by date both rows are due. The second is
  // held back only because its termination is already calculated.
  g.FNotAvisoPrevioQtdDiasAntes = "30";
  So<TnMoxNotChecagemAvisoPrevio>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoAvisoPrevio>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->AvisoPrevio, "Trabalhado");
  EXPECT_EQ(l[0]->DescrCausa, "Sem justa causa");
  // A duplicate ends the check: a new run starts from an empty list.
  g.GetNotificacoes().Clear();
  // Lets the row with a calculated termination in, so both types appear: 1 as "Trabalhado" and 4
  // as "Trabalhado Parcial".
  g.FNotAvisoPrevioRescisaoCalc = true;
  Executar();
  l = Linhas<TnMoxNotNotificacaoAvisoPrevio>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1]->AvisoPrevio, "Trabalhado Parcial");
}

// Contracts 7 and 8 share union 4, and contract 9 belongs to union 5. The base month is taken in
// the year of the period, not in that of the agreement's start: April 2024 is due, while September
// less 30 days falls in August.
TEST_F(ChecagensNotificacao, DataBaseDoSindicatoUmaLinhaPorEmpresaESindicato) {
  TFunc a, b, outro;
  a.CodigoSind = b.CodigoSind = 4;
  b.Contrato = 8;
  outro.Contrato = 9;
  outro.CodigoSind = 5;
  Funcionarios({a, b, outro});
  c.FcurSindicatoConvencoes =
      Cursor({{"CODIGOSIND"}, {"NOMESIND", S}, {"DATAINICIAL", DT}, {"MESDATABASE"}, {"DIVMEDIA13INTEGRAL"}},
             {{4, "Comerciários", D(EncodeDate(2023, 4, 1)), 4, 0},
              {5, "Metalúrgicos", D(EncodeDate(2023, 9, 1)), 9, 0}});
  g.FNotDataSindcatQtdDiasAntes = "30";  // base 01/04/2024: 02/03
  So<TnMoxNotChecagemDataSindicatoCateg>();
  // One run for each employee, without clearing. The second employee of union 4 meets the notice
  // the first one left and must not add another.
  for (int contrato : {7, 8, 9}) {
    Empregado(contrato);
    Executar();
  }
  auto l = Linhas<TnMoxNotNotificacaoDataSindicatoCateg>();
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->CodigoEmpresa, 1);
  EXPECT_EQ(l[0]->NomeEmpresa, "Comercial Alfa");
  EXPECT_EQ(l[0]->CodigoSind, 4);
  EXPECT_EQ(l[0]->NomeSind, "Comerciários");
  EXPECT_EQ(l[0]->DtBase, "abril");
  // The notice speaks of a company and a union, so it carries no contract.
  EXPECT_EQ(l[0]->Contrato(), 0);
}

// ---- Terminations -------------------------------------------------------------------------------

class ChecagemRescisao : public ChecagensNotificacao {
 protected:
  // The period and the kind of calculation are changed after the base set-up, which would
  // otherwise put back March and the normal calculation.
  void SetUp() override {
    ChecagensNotificacao::SetUp();
    c.FCodigoTipoCalc = tncfRescisao;
    Periodo(2024, 6);
  }
  // The date goes both to the termination row and to the container's dismissal date, so the two
  // agree. The notice days are in position 4, and the last argument is a flag kept as text.
  void Rescisao(pl::TDateTime data, int diasAviso, const char* proporcional) {
    c.curRescisao =
        Cursor(Posicoes(34, {{0, {"CODIGOEMPRESA"}},
                             {1, {"CODIGOFUNCCONTR"}},
                             {2, {"COMPLEMENTAR"}},
                             {8, {"DATARESC", DT}},
                             {33, {"AVISOPREVIOPROP", S}}}),
               {Linha(34, {{0, 1}, {1, 7}, {2, 1}, {4, diasAviso}, {8, D(data)}, {33, proporcional}})});
    c.FDataDemFunc = data;
  }
};

// The dismissal has to fall strictly inside the stability. The 15th does; the 1st and the 30th,
// its first and last days, do not.
TEST_F(ChecagemRescisao, EstabilidadeQueAtravessaADemissao) {
  c.FcurFuncEstabil =
      Cursor(Posicoes(10, {{2, {"DATAINICIAL", DT}}, {3, {"DATAFINAL", DT}}, {8, {"DESCRMOTIVO", S}}}),
             {Linha(10, {{0, 1},
                         {1, 7},
                         {2, D(EncodeDate(2024, 6, 1))},
                         {3, D(EncodeDate(2024, 6, 30))},
                         {5, 12},
                         {8, "Cipa"}})});
  So<TnMoxNotChecagemEstab>();
  for (const auto& [dia, devido] : std::vector<std::pair<int, bool>>{{15, true}, {30, false}, {1, false}}) {
    g.GetNotificacoes().Clear();
    // Only the container's dismissal date is changed, as this test loads no termination row.
    c.FDataDemFunc = EncodeDate(2024, 6, dia);
    Executar();
    auto l = Linhas<TnMoxNotNotificacaoEstab>();
    ASSERT_EQ(l.size(), devido ? 1u : 0u) << dia;
    if (devido) {
      EXPECT_EQ(l[0]->Codigo, 12);
      EXPECT_EQ(l[0]->DescrMotivo, "Cipa");
    }
  }
}

// Union 4 has July as its base month, in position 21, so the base is 01/07 and the thirty days
// before it begin on 01/06. What has to fall in them is the end of the notice, the termination
// date plus the notice days: 05/06 + 20 = 25/06 does.
TEST_F(ChecagemRescisao, TrintaDiasAntesDaDataBase) {
  TFunc f;
  f.CodigoSind = 4;
  Funcionarios({f});
  c.curSindicato = Cursor(Posicoes(22, {{0, {"CODIGOSIND"}}}), {Linha(22, {{0, 4}, {21, 7}})}, "CODIGOSIND");
  So<TnMoxNotChecagem30AntDataBase>();
  const struct {
    pl::TDateTime resc;
    int aviso;
    bool devido;
  } casos[] = {{EncodeDate(2024, 6, 5), 20, true},     // notice ends 25/06
               {EncodeDate(2024, 6, 10), 21, false},   // 01/07: the base itself
               {EncodeDate(2024, 5, 20), 10, false}};  // 30/05: before 01/06
  for (const auto& k : casos) {
    g.GetNotificacoes().Clear();
    Rescisao(k.resc, k.aviso, "0");
    Executar();
    auto l = Linhas<TnMoxNotNotificacao30AntDataBase>();
    ASSERT_EQ(l.size(), k.devido ? 1u : 0u) << pl::FormatDateTime("dd/mm", k.resc);
    if (k.devido) { EXPECT_EQ(l[0]->MesDataBase, EncodeDate(2024, 7, 1)); }
  }
}

// The flag "1" asks for the proportional notice and "0" gives none, with the same dates. The
// admission comes from the fixture's default employee.
TEST_F(ChecagemRescisao, AvisoPrevioProporcionalPelaLei) {
  So<TnMoxNotChecagemAvPrevioProp>();
  Rescisao(EncodeDate(2024, 6, 15), 30, "1");  // admitted 01/03/2020: 4 whole years
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncAvPrevioProp>();
  ASSERT_EQ(l.size(), 1u);
  // 30 days and 3 more for each of the 4 whole years: 30 + 12 = 42.
  EXPECT_EQ(l[0]->QuantDias, 42);
  EXPECT_EQ(l[0]->SobreFerias, "Sim");
  EXPECT_EQ(l[0]->Sobre13, "Sim");
  g.GetNotificacoes().Clear();
  Rescisao(EncodeDate(2024, 6, 15), 30, "0");
  Executar();
  EXPECT_TRUE(Linhas<TnMoxNotNotificacaoFuncAvPrevioProp>().empty());
}

TEST_F(ChecagemRescisao, AfastamentoQueAlcancaARescisao) {
  // This row is where the test gives its dates: termination on 10/06, notice from 11/05.
  c.FcurFuncAvPrevAPT = Cursor({{"CODIGOEMPRESA"},
                                {"CODIGOFUNCCONTR"},
                                {"COMPLEMENTAR"},
                                {"DATARESC", DT},
                                {"DATAAVPREVIO", DT},
                                {"INICIOCONTAGEM", DT}},
                               {{1, 7, 0, D(EncodeDate(2024, 6, 10)), D(EncodeDate(2024, 5, 11)), N}});
  // The first leave overlaps the notice but ends on 31/05, before the termination, and gives
  // nothing. The second has no end and so reaches 10/06; the third lasts that single day, which
  // shows that both ends count.
  c.FcurAfastamento = Afastamentos({{15, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 31), 0},
                                    {16, EncodeDate(2024, 6, 1), 0, 0},
                                    {17, EncodeDate(2024, 6, 10), EncodeDate(2024, 6, 10), 0}});
  So<TnMoxNotChecagemPerConflit>();
  Executar();
  auto l = Linhas<TnMoxNotNotificacaoFuncPerConflit>();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->Codigo, 16);
  // An open leave has 0 as its end in the notice.
  EXPECT_EQ(l[0]->DataFinal, 0);
  EXPECT_EQ(l[1]->Codigo, 17);
  EXPECT_EQ(l[1]->DescrAfast, "Situação 17");
}

// ---- Shared cursors -----------------------------------------------------------------------------

// Every check that walks a cursor of the container leaves it on the row (or
// past the end) where it found it, with its index and range unchanged.
TEST_F(ChecagensNotificacao, CursoresCompartilhadosVoltamAoEstadoAnterior) {
  // The employee gets a union so that the base-date check has an agreement to look for, the middle
  // row of three.
  TFunc f;
  f.CodigoSind = 4;
  Funcionarios({f});
  const pl::TDateTime d = EncodeDate(2024, 3, 10);
  // Builds a cursor with rows for contracts 6, 7, 7 and 8, so the employee's own rows have others
  // before and after them and a check has to narrow the cursor to walk them. The two maps are
  // taken by value and completed with the key columns; the caller's maps are not touched.
  auto duas = [&](int total, std::map<int, TColuna> nomes, std::map<int, Variant> valores) {
    nomes.emplace(0, TColuna{"CODIGOEMPRESA"});
    nomes.emplace(1, TColuna{"CODIGOFUNCCONTR"});
    valores[0] = 1;
    std::vector<std::vector<Variant>> l;
    for (int contrato : {6, 7, 7, 8}) {
      valores[1] = contrato;
      l.push_back(Linha(total, valores));
    }
    return Cursor(Posicoes(total, nomes), l, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  };
  c.FcurPeriodoAqui = duas(15, {{2, {"DATAINICIAL", DT}}, {3, {"DATAFINAL", DT}}, {12, {"DATALIMPGTO", DT}}},
                           {{2, D(d - 365)}, {3, D(d)}, {4, 1}, {12, D(d)}});
  c.FcurProgFerias =
      duas(11, {{2, {"DATAINICIAL", DT}}, {3, {"INICPROGFERIAS", DT}}}, {{2, D(d - 365)}, {3, D(d)}});
  c.FcurFuncExameMedico =
      duas(5, {{3, {"DATAEXAME", DT}}, {4, {"DATAREALIZADO", DT}}}, {{2, 3}, {3, D(d)}, {4, N}});
  c.FcurFuncExameMedicoClone =
      duas(5, {{3, {"DATAEXAME", DT}}, {4, {"DATAREALIZADO", DT}}}, {{2, 3}, {3, D(d)}, {4, N}});
  c.FcurExameMedico = Cursor({{"CODIGOEXAMEMED"}, {"DESCREXAMEMED", S}, {"MESESRENOV"}, {"TIPOEXAMEMED"}},
                             {{1, "A", 0, 1}, {3, "P", 12, 2}}, "CODIGOEXAMEMED");
  c.FcurAfastTempoServ =
      duas(11, {{2, {"DATAAFAST", DT}}, {3, {"DATATERMINO", DT}}}, {{2, D(d)}, {3, D(d)}, {9, 1}});
  c.FcurFuncCargo = duas(7, {{4, {"DATAINICIAL", DT}}, {5, {"DESCRCARGO", S}}}, {{4, D(d)}, {5, "X"}});
  c.FcurFuncDoc =
      duas(11, {{2, {"DATAINICIAL", DT}}, {4, {"DATAENTREGA", DT}}, {7, {"GERAAVISO", S}}, {9, {"D9", DT}}},
           {{2, D(d)}, {4, N}, {7, "1"}, {9, D(d - 30)}});
  c.FcurAfastamento = duas(22, {{2, {"DATAAFAST", DT}}, {8, {"DATATERMINO", DT}}, {21, {"DESCRSIT", S}}},
                           {{2, D(d)}, {6, 15}, {8, D(d)}, {21, "S"}});
  c.FcurDebitoFolhaVencido = duas(6, {{3, {"DATAVENCIMENTO", DT}}}, {{2, 1}, {3, D(d)}, {4, 10}});
  c.FcurAvisoPrevio = duas(9, {{2, {"R"}}, {4, {"DATARESC", DT}}}, {{2, N}, {3, 1}, {4, D(d)}});
  c.FcurFuncEstabil =
      duas(10, {{2, {"DATAINICIAL", DT}}, {3, {"DATAFINAL", DT}}}, {{2, D(d - 10)}, {3, D(d + 10)}});
  c.FcurFuncSalario = duas(7, {{6, {"DataInicial", DT}}}, {{3, 100}, {6, D(d)}});
  c.FcurSindicatoConvencoes = Cursor({{"CODIGOSIND"}, {"NOMESIND", S}, {"DATAINICIAL", DT}, {"MESDATABASE"}},
                                     {{3, "A", D(d), 4}, {4, "B", D(d), 4}, {5, "C", D(d), 4}});
  c.FcurNotEvento = Cursor({{"CODIGOEVENTO"}, {"DESCREVENTO", S}}, {{1, "a"}, {2, "b"}});
  // The range holds 0 to 9, which bring the common date 10/03 to a day in March, so checks using
  // these lists have something due to report and do walk their cursors.
  g.FNotFeriasQtdDiasAntes = g.FNotProgFeriasQtdDiasAntes = g.FNotExameQtdDiasAntes = "0..40";
  g.FNotRetAfastQtdDiasAntes = g.FNotAvisoPrevioQtdDiasAntes = g.FNotDataSindcatQtdDiasAntes = "0..40";
  g.FNotBaseAvisos = "1";
  // Puts the dismissal inside the stability built above, which runs from 10 days before to 10 days
  // after.
  c.FDataDemFunc = d;
  const std::vector<std::unique_ptr<pl::TnClientDataSet>*> cursores = {
      &c.FcurPeriodoAqui, &c.FcurProgFerias,          &c.FcurFuncExameMedico, &c.FcurFuncExameMedicoClone,
      &c.FcurExameMedico, &c.FcurAfastTempoServ,      &c.FcurFuncCargo,       &c.FcurFuncDoc,
      &c.FcurAfastamento, &c.FcurDebitoFolhaVencido,  &c.FcurAvisoPrevio,     &c.FcurFuncEstabil,
      &c.FcurFuncSalario, &c.FcurSindicatoConvencoes, &c.FcurNotEvento};
  // Two starting places: the row before the last, and past the end. The second is the harder one
  // to restore, since no row number describes it.
  for (const bool noFim : {false, true}) {
    for (auto* cur : cursores) {
      (*cur)->Last();
      if (noFim)
        (*cur)->Next();
      else
        (*cur)->Prior();
    }
    // Some checks concern a termination, so both kinds of calculation are run. The cursors are not
    // placed again between the two: the second run starts where the first one left them, and the
    // same place is expected again.
    for (const std::uint8_t tipo : {std::uint8_t(tncfNormal), std::uint8_t(tncfRescisao)}) {
      c.FCodigoTipoCalc = tipo;
      for (auto& ch : g.GetChecagens().Itens()) ch->SetHabilitado(true);
      Executar();
      for (auto* cur : cursores) {
        EXPECT_EQ((*cur)->Eof(), noFim) << (*cur)->Fields(2)->FieldName();
        if (!noFim) { EXPECT_EQ((*cur)->RecNo(), (*cur)->RecordCount() - 1) << (*cur)->Fields(2)->FieldName(); }
        // A range left on would hide the other employees' rows from whoever uses the cursor next.
        EXPECT_FALSE((*cur)->IsRanged());
      }
    }
  }
  // Guards against an empty success: cursors that did not move prove little if no check found
  // anything to report.
  EXPECT_FALSE(g.GetNotificacoes().Itens().empty());
  EXPECT_EQ(c.FcurPeriodoAqui->GetIndexFieldNames(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

}  // namespace
