// Checks of overdue and programmed vacation, experience contracts, salary
// on confirmation, driving licence, life insurance and medical exams.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"
#include "wagebase/shared-rules/nMoxRegrasFerias.h"
#include "wagecore/calculation-input/AfastamentosFuncionario.h"
#include "wagecore/services/notifications/nMoxNotApoio.h"
#include "wagecore/services/notifications/nMoxNotChecagens.h"

using namespace notificacoes;

namespace {

// Columns of the acquisition periods.
enum : int {
  // Each value is a field position handed to Data, Int or Num, so these numbers must follow the
  // column order of the cursor's query; a column inserted before one of them shifts every later
  // read without any compile error.
  paDataInicial = 2,
  paDataFinal = 3,
  paSitPeriodo = 4,
  paDiasJaPagos = 5,
  paDiasAbono = 6,
  paDiasFaltas = 7,
  paDiasAfast = 8,
  paDataLimPgto = 12,
};
// Columns of the vacation programme.
enum : int {
  pfDataInicial = 2,
  pfInicProgFerias = 3,
  pfDiasFerias = 5,
  pfDiasAbono = 6,
  pfDataAbono = 7,
  pfPagaAdto13 = 8,
  pfDataPgto = 9,
  pfDescAdto = 10,
};
// Scheduled exams and the exam catalogue.
enum : int { feCodigoExame = 2, feDataExame = 3, feDataRealizado = 4 };
// The checks below compare emTipoExame with 2 for periodic exams, 3 for return to work and 4 for
// change of function.
enum : int { emDescricao = 1, emTipoExame = 3 };
// Leaves counted for service time.
enum : int { atsDataAfast = 2, atsDataTermino = 3, atsExameRetorno = 9, atsCodigoSit = 10 };
// Situation catalogue, job history, contract types, union, salary history.
constexpr int kSitDescricao = 6;
enum : int { fcCodigoCargo = 2, fcDataInicial = 4, fcDescrCargo = 5, fcCBO = 6 };
constexpr int kTcProporcCalculoFeriasDia = 13;
enum : int { sinContrPerAquis = 20, sinDiasAvoFerias = 81 };
enum : int { fsValorSal = 3, fsDataInicial = 6 };

// A non-null result also proves that the manager exists, which is why each Executar dereferences
// GetGerente() without a second test. Keep this call and its null check ahead of that dereference.
TCalculoContainer* ContainerDe(const TnMoxNotChecagem& ch) {
  TnMoxGerenteNotificacao* g = ch.GetGerente();
  return g != nullptr ? g->GetContainer() : nullptr;
}

// Dates are day counts with the time as the fraction, so the whole parts are compared. The 1e-9
// lifts a value that rounding left just under midnight into the day it belongs to.
bool MesmoDia(pl::TDateTime a, pl::TDateTime b) { return std::floor(a + 1e-9) == std::floor(b + 1e-9); }

// Whole days from `de` to `ate`, the fraction dropped.
int DiasInteiros(pl::TDateTime de, pl::TDateTime ate) { return static_cast<int>(std::trunc(ate - de)); }

// Day numbers of the overdue-vacation check, as ranges: a ";" list gives its
// items (a range item counts as 0); otherwise every number from the first to
// the last item of the text split at ".." (empty text: the single number 0;
// an item that is no whole number fails the conversion).
std::vector<std::pair<int, int>> DiasFerias(const std::string& texto) {
  // "5;10" gives (5,5) and (10,10), "10..30" gives (10,30), and a lone "10" gives (10,10). A
  // reversed range such as "30..10" is kept as it is and can match nothing in Executar, where the
  // lower bound then exceeds the upper one.
  std::vector<std::pair<int, int>> r;
  if (texto.find(';') != std::string::npos) {
    for (const std::string& item : pl::StrToStrArray(texto, ";")) {
      // An item that is not a number also becomes 0 here, unlike in the other branch. Zero is a
      // real day number, not a skipped item: it can still make a period due once base and period
      // end are not after E.
      const int n = item.find("..") != std::string::npos ? 0 : pl::StrToIntDef(pl::Trim(item), 0);
      r.emplace_back(n, n);
    }
  } else {
    const std::vector<std::string> partes = pl::StrToStrArray(texto, "..");
    if (partes.empty())
      r.emplace_back(0, 0);
    else
      r.emplace_back(pl::StrToInt(pl::Trim(partes.front())), pl::StrToInt(pl::Trim(partes.back())));
  }
  return r;
}

// Smallest whole number not below x, and greatest not above it.
double Teto(double x) { return std::ceil(x - 1e-9); }
// The slack absorbs rounding left by date subtraction: 29.9999999999 gives 30 here and
// 30.0000000001 gives 30 in Teto, where plain floor and ceil would give 29 and 31.
double Piso(double x) { return std::floor(x + 1e-9); }

// Vacation days left of the acquisition period on which the cursor stands.
double PegaDiasDeSaldo(TCalculoContainer& c) {
  const auto& per = c.FcurPeriodoAqui;
  const pl::TDateTime ini = Data(per, paDataInicial);
  const pl::TDateTime fim = Data(per, paDataFinal);
  const pl::TDateTime e = c.FDataFinal;
  // These cursors belong to the shared container and the lookups below can move them, hence a
  // state object for each. The period cursor has none because it is only read here, and the
  // caller's loop depends on its position.
  TEstadoCursor afast(c.FcurAfastamento), tipo(c.FcurTipoContrato), sind(c.curSindicato),
      direito(c.FcurDireitoFerias);

  const TnDiasAfastamento dias = DiasAfastamentoFuncionario(c, ini, fim, false, c.FDataDemFunc);
  // The lookup must come first: the column is read from the row it finds. An employee whose
  // contract type is not found is counted as not porDia.
  const bool porDia = Localizar(c.FcurTipoContrato, {pl::Variant(IntFunc(c, "CodigoTipoContr"))}) &&
                      pl::Trim(Texto(c.FcurTipoContrato, kTcProporcCalculoFeriasDia)) == "1";
  const int codigoSind = IntFunc(c, "CodigoSind");
  int avos = 0;
  // With a union code, a period that starts on or after E skips the calculation and keeps avos at
  // 0.
  if (codigoSind <= 0 || e > ini) {
    const pl::TDateTime dfa = regras_ferias::GetDataFinalAtual(ini, fim, e);
    const int meses = c.PegarMesesAfastado(ini, dfa);
    // These defaults hold when the employee has no union code or the code is not in the union
    // table; otherwise both values come from the union's row.
    int contr = 1, diasAvo = 15;
    if (codigoSind > 0 && Localizar(c.curSindicato, {pl::Variant(codigoSind)})) {
      contr = Int(c.curSindicato, sinContrPerAquis);
      diasAvo = Int(c.curSindicato, sinDiasAvoFerias);
    }
    avos = CalcularAvosFeriasPassandoMesesAfastados(ini, dfa, contr, diasAvo, c.FCodigoEmpresa,
                                                    c.FCodigoFuncContr, meses, porDia, 0, dias.ServicoMilitar,
                                                    true);
  }
  const TDadosDireitoFerias d = c.DiasDireitoFerias(dias.Faltas);
  // With porDia the count is scaled down before use, so 365 becomes about 12 and the formula below
  // can treat both cases alike.
  const double x = porDia ? avos / 30.41666667 : static_cast<double>(avos);
  double total = 0;
  // Example: x = 6, DiasDireito = 24, AvoDiasFerias = 2.5 and MaxDiasDireito = 30 give 6 * 24 *
  // 2.5 / 30 = 12 days. A zero MaxDiasDireito yields 0 instead of a division by zero.
  if (d.DiasDireito >= 1)
    total = d.MaxDiasDireito != 0 ? x * d.DiasDireito * d.AvoDiasFerias / d.MaxDiasDireito : 0;
  else if (d.AvoDiasFerias > 0)
    total = x * d.AvoDiasFerias;
  // The accrued days cannot exceed the entitlement: 13 * 2.5 = 32.5 becomes 30 when DiasDireito is
  // 30.
  total = std::min(total, static_cast<double>(d.DiasDireito));
  // The result is not held at zero. With 12.5 days accrued and 20 already paid it is -7.5, and
  // that figure goes into the notification.
  return total - (Int(per, paDiasJaPagos) + Int(per, paDiasAbono));
}

}  // namespace

// ---- Overdue vacation ---------------------------------------------------------------------------

TnMoxNotChecagemFerias::TnMoxNotChecagemFerias() { SetTitulo("Férias Vencidas"); }

// The first text of each pair repeats a member name that Executar fills in the notification, the
// second is its caption. They are plain strings, so renaming a member means changing the text here
// by hand.
void TnMoxNotChecagemFerias::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataLimPgto", "Lim.S/Dobra");
  AddDescrPropriedade("DataAdmissao", "Data Admissão");
  AddDescrPropriedade("PerDataIni", "Per. Data Ini");
  AddDescrPropriedade("PerDataFim", "Per. Data Fim");
  AddDescrPropriedade("DiasFaltas", "Faltas");
  AddDescrPropriedade("DiasAfast", "Afast");
  AddDescrPropriedade("DiasSaldos", "Saldo");
  AddDescrPropriedade("DiasPagos", "Pagos");
  AddDescrPropriedade("Tipo", "Tipo");
  AddDescrPropriedade("Quantidade", "Quantidade");
}

// Walks the current employee's acquisition periods, keeps those in situation 1, tests each against
// the configured day numbers and adds one notification for each due period. An employee without
// periods ends the check at once.
void TnMoxNotChecagemFerias::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& per = c.FcurPeriodoAqui;
  TEstadoCursor estado(per);
  if (!PosicionarFuncionario(c, per)) return;
  // Parsed once, ahead of the loop, but after the employee is known to have periods; a text that
  // cannot be converted therefore fails only for employees who have some.
  const std::vector<std::pair<int, int>> dias = DiasFerias(g.FNotFeriasQtdDiasAntes);
  const std::string baseAvisos = pl::Trim(g.FNotBaseAvisos);
  // Any other setting, an empty one included, selects the stricter test with the reminder date.
  const bool logoQueVencer = pl::Trim(g.FNotPeriodosAvisar) == "2";
  const pl::TDateTime e = c.FDataFinal;
  // With a setting other than "1" or "2" base stays 0 for the whole loop, so the period's end
  // alone decides the lower bound below.
  pl::TDateTime base = 0;
  for (; NoFuncionario(c, per); per->Next()) {
    if (Int(per, paSitPeriodo) != 1) continue;
    const pl::TDateTime fimPer = Data(per, paDataFinal);
    if (baseAvisos == "1")
      base = fimPer;
    else if (baseAvisos == "2")
      base = Data(per, paDataLimPgto);
    // A number n makes the period due when the base is not after E + n, the
    // period's end is not after E + n either and, unless the period is due
    // as soon as it has ended, the reminder date base - n is not before the
    // period start: each range of the list is met against those bounds.
    bool devido = false;
    // DiasInteiros drops the fraction, so under logoQueVencer a period that ends less than one
    // full day after E already counts as ended.
    if (!logoQueVencer || DiasInteiros(e, fimPer) <= 0)
      for (const auto& [de, ate] : dias) {
        // Example with E on day 100, FDataInicial on day 70 and both base and period end on day
        // 120: the range 10..30 gives menor = max(10, 20) = 20 and maior = min(30, 50) = 30, so
        // the period is due. The range 5..10 gives 20 and 10, so it is not. Comparing bounds costs
        // the same however wide the range is.
        const double menor = std::max<double>(de, Teto(std::max(base - e, fimPer - e)));
        // This bound is what drops old periods. With base on day 40, FDataInicial on day 70 and
        // the range 10..30, maior is min(30, -30) = -30 and nothing matches; under logoQueVencer
        // it stays 30 and the period is still reported.
        const double maior = logoQueVencer ? ate : std::min<double>(ate, Piso(base - c.FDataInicial));
        if (menor <= maior) {
          devido = true;
          break;
        }
      }
    if (!devido) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncFerias>(g);
    l->DataLimPgto = Data(per, paDataLimPgto);
    l->DataAdmissao = DataAdm(c);
    l->PerDataIni = Data(per, paDataInicial);
    l->PerDataFim = fimPer;
    l->DiasFaltas = Num(per, paDiasFaltas);
    l->DiasAfast = Num(per, paDiasAfast);
    // Works on the row where the period cursor stands, so it has to run before the loop advances.
    l->DiasSaldos = PegaDiasDeSaldo(c);
    l->DiasPagos = Num(per, paDiasJaPagos) + Num(per, paDiasAbono);
    const int d = DiasInteiros(e, fimPer);
    // With E on day 100, a period ending on day 120 gives "A" and 20, one ending on day 90 gives
    // "V" and 10, and one ending on E itself gives "V" and 0. Quantidade never carries a sign;
    // Tipo holds the direction.
    l->Tipo = d > 0 ? "A" : "V";
    l->Quantidade = d > 0 ? d : -d;
    // Ownership passes to Adicionar, so the notification must be complete by now and l cannot be
    // used afterwards. A false result ends the whole check, not just this period.
    if (!Adicionar(std::move(l))) return;
  }
}

// ---- Vacation programme -------------------------------------------------------------------------

TnMoxNotChecagemProgFerias::TnMoxNotChecagemProgFerias() { SetTitulo("Programação de Férias"); }

void TnMoxNotChecagemProgFerias::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataAdmissao", "Data Admissão");
  AddDescrPropriedade("DataInicial", "Data Inicial");
  AddDescrPropriedade("DataFinal", "Data Final");
  AddDescrPropriedade("DataIniPerFerias", "Data Ini Per Férias");
  AddDescrPropriedade("DiasFerias", "Férias");
  AddDescrPropriedade("DiasAbono", "Abono");
  AddDescrPropriedade("DataAbono", "Data Abono");
  AddDescrPropriedade("Adto13", "Adto 13");
  AddDescrPropriedade("DataPgto", "Data Pgto");
  AddDescrPropriedade("DescAdto", "Desc Abono");
}

// Joins two cursors: for each programme row the period cursor is put back on the employee's rows
// and searched for a period in situation 1 with the same start date. A programme row without such
// a period gives no notification.
void TnMoxNotChecagemProgFerias::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& prog = c.FcurProgFerias;
  const auto& per = c.FcurPeriodoAqui;
  TEstadoCursor estadoProg(prog), estadoPer(per);
  if (!PosicionarFuncionario(c, prog)) return;
  // Oldest period start accepted, 120 months before FDataInicial. Neither loop changes it, so it
  // is computed once.
  const pl::TDateTime limite = pl::IncMonth(c.FDataInicial, -120);
  for (; NoFuncionario(c, prog); prog->Next()) {
    if (!PosicionarFuncionario(c, per)) return;
    for (; NoFuncionario(c, per); per->Next()) {
      const pl::TDateTime ini = Data(per, paDataInicial);
      if (ini < limite || ini > c.FDataFinal) break;
      // The two start dates are matched by calendar day, so a differing time part does not break
      // the link between programme and period.
      if (Int(per, paSitPeriodo) != 1 || !MesmoDia(ini, Data(prog, pfDataInicial))) continue;
      // The date tested is the start of the programmed vacation, not that of the acquisition
      // period. The last argument is fixed to false here, while the licence, insurance and
      // periodic exam checks pass a setting in its place.
      if (!Notificar(g.FNotProgFeriasQtdDiasAntes, Data(prog, pfInicProgFerias), false)) continue;
      auto l = std::make_unique<TnMoxNotNotificacaoFuncProgFerias>(g);
      l->DataAdmissao = DataAdm(c);
      l->DataInicial = ini;
      l->DataFinal = Data(per, paDataFinal);
      l->DataIniPerFerias = Data(prog, pfInicProgFerias);
      l->DiasFerias = Num(prog, pfDiasFerias);
      l->DiasAbono = Int(prog, pfDiasAbono);
      l->DataAbono = Data(prog, pfDataAbono);
      l->Adto13 = container_linhas::Bool(prog, pfPagaAdto13) ? "Sim" : "Não";
      l->DataPgto = Data(prog, pfDataPgto);
      l->DescAdto = container_linhas::Bool(prog, pfDescAdto) ? "Sim" : "Não";
      if (!Adicionar(std::move(l))) return;
    }
  }
}

// ---- Experience contract ending -----------------------------------------------------------------

TnMoxNotChecagemContExp::TnMoxNotChecagemContExp() { SetTitulo("Contratos de Experiência"); }

void TnMoxNotChecagemContExp::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataAdmissao", "Data Admissão");
  AddDescrPropriedade("DiasTrab", "Dias Trab");
  AddDescrPropriedade("DiasContratoExp", "Dias Contrato Exp");
  AddDescrPropriedade("DataVencContrato", "Data Vencimento");
  AddDescrPropriedade("DiasProrrExp", "Dias Prorr Exp");
  AddDescrPropriedade("DataVencProrrogacao", "Data Venc Prorrog");
}

// Needs no cursor loop: the terms are fields of the employee, and at most one notification is
// added even when both end dates are due.
void TnMoxNotChecagemContExp::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const int considerar = g.FNotConsidContratoExp;
  const int diasExp = IntFunc(c, "DiaContrExp");
  const int diasProrr = IntFunc(c, "DiaProrrogContrExp");
  // Setting 1 counts the first term, 2 the extension and 3 both. The term left out becomes 0 in a
  // or b, while diasExp and diasProrr keep the full figures for the dates and for the
  // notification.
  const int a = considerar == 1 || considerar == 3 ? diasExp : 0;
  const int b = considerar == 2 || considerar == 3 ? diasProrr : 0;
  // Also ends the check for a setting outside 1 to 3, since both counts are then 0.
  if (a + b < 1) return;
  const pl::TDateTime adm = DataAdm(c);
  // The extension ends after the whole first term, also when only the
  // extension counts.
  const pl::TDateTime fim = adm + (b > 0 ? diasExp + b - 1 : a - 1);
  // The admission day is day one, hence the - 1. Admitted on 1 March with 45 + 45 days and setting
  // 3, primeiro is 14 April and fim is 29 May. This date is read only under setting 3.
  const pl::TDateTime primeiro = adm + (a - 1);
  const bool devido = Notificar(g.FNotVenContExpQtdDiasAntes, fim, false) ||
                      (considerar == 3 && Notificar(g.FNotVenContExpQtdDiasAntes, primeiro, false));
  if (!devido) return;
  auto l = std::make_unique<TnMoxNotNotificacaoFuncExp>(g);
  l->DataAdmissao = adm;
  // Counted up to fim with both ends included, 90 in the 45 + 45 case, even when it was the end of
  // the first term that made the notice due.
  l->DiasTrab = DiasInteiros(adm, fim) + 1;
  l->DiasContratoExp = diasExp;
  // Both end dates are filled whatever the setting selects; with no extension days they are the
  // same.
  l->DataVencContrato = adm + diasExp - 1;
  l->DiasProrrExp = diasProrr;
  l->DataVencProrrogacao = adm + diasExp + diasProrr - 1;
  Adicionar(std::move(l));
}

// ---- Salary change on confirmation --------------------------------------------------------------

TnMoxNotChecagemEfetExp::TnMoxNotChecagemEfetExp() {
  SetTitulo("Alteração de Salário na Efetivação da Experiência");
}

void TnMoxNotChecagemEfetExp::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataAdmissao", "Data Admissão");
  AddDescrPropriedade("DiasProrrogacao", "Dias Prorrogação");
  AddDescrPropriedade("DataVencProrr", "Data Efetivação");
  AddDescrPropriedade("DataUltimoSal", "Data Último Sal");
  AddDescrPropriedade("ValorUltimoSal", "Valor Último Sal");
}

// Reports an employee whose experience terms have just run out while no salary record starts on
// FDataInicial. It adds one notification at most.
void TnMoxNotChecagemEfetExp::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const int total = IntFunc(c, "DiaContrExp") + IntFunc(c, "DiaProrrogContrExp");
  if (total < 1) return;
  const pl::TDateTime adm = DataAdm(c);
  // No - 1 here, unlike in the contract check: this is the first day after the last term.
  // Admission on 1 March with 45 + 45 days gives 30 May, where the contract check gives 29 May.
  const pl::TDateTime fim = adm + total;
  // The window is widened to whole months, from the first day of FDataInicial's month to the last
  // day of FDataFinal's. DateOf removes the time that the end of a month carries, so the upper
  // bound is midnight of that last day.
  if (fim < pl::DateOf(pl::StartOfTheMonth(c.FDataInicial)) ||
      fim > pl::DateOf(pl::EndOfTheMonth(c.FDataFinal)))
    return;
  const auto& sal = c.FcurFuncSalario;
  // A closed salary cursor means no notice at all. An open one without rows for the employee still
  // leads to a notice, with last date and value 0.
  if (!Aberto(sal)) return;
  TEstadoCursor estado(sal);
  pl::TDateTime ultimaData = 0;
  double ultimoValor = 0;
  bool noInicio = false;
  if (PosicionarFuncionario(c, sal)) {
    // Each row overwrites the one before, so the values kept are those of the last row in cursor
    // order; they are the latest salary only while the rows come in ascending date order. The loop
    // runs to the end for that reason, even after noInicio is set.
    for (; NoFuncionario(c, sal); sal->Next()) {
      ultimaData = Data(sal, fsDataInicial);
      ultimoValor = Num(sal, fsValorSal);
      if (MesmoDia(ultimaData, c.FDataInicial)) noInicio = true;
    }
  }
  // A single salary record starting on the day of FDataInicial is enough to suppress the notice,
  // whatever its value.
  if (noInicio) return;
  auto l = std::make_unique<TnMoxNotNotificacaoFuncEfetExp>(g);
  l->DataAdmissao = adm;
  l->DiasProrrogacao = IntFunc(c, "DiaProrrogContrExp");
  l->DataVencProrr = fim;
  l->DataUltimoSal = ultimaData;
  l->ValorUltimoSal = ultimoValor;
  Adicionar(std::move(l));
}

// ---- Driving licence and life insurance ---------------------------------------------------------

TnMoxNotChecagemCNH::TnMoxNotChecagemCNH() { SetTitulo("Carteira de Habilitação"); }

void TnMoxNotChecagemCNH::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataAdmissao", "Data Admissão");
  AddDescrPropriedade("NumeroCNH", "Número CNH");
  AddDescrPropriedade("CategoriaCNH", "Categoria CNH");
  AddDescrPropriedade("DataValidade", "Data Validade");
}

// Tests one date taken from the employee's own fields, so there is no cursor to walk and one
// notification at most.
void TnMoxNotChecagemCNH::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  // When the employee data has no such field, the check ends quietly instead of testing a date
  // that was never supplied.
  if (CampoFunc(c, "VALIDCNH") == nullptr) return;
  const pl::TDateTime validade = DataFunc(c, "VALIDCNH");
  if (!Notificar(g.FNotCNHQtdDiasAntes, validade, g.FNotCNHContnuada)) return;
  auto l = std::make_unique<TnMoxNotNotificacaoFuncCNH>(g);
  l->DataAdmissao = DataAdm(c);
  l->NumeroCNH = TextoFunc(c, "CNHFUNC");
  l->CategoriaCNH = TextoFunc(c, "CATEGCNH");
  l->DataValidade = validade;
  Adicionar(std::move(l));
}

TnMoxNotChecagemSeguroVida::TnMoxNotChecagemSeguroVida() { SetTitulo("Seguro de Vida"); }

void TnMoxNotChecagemSeguroVida::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataAdmissaoFunc", "Data Admissão");
  AddDescrPropriedade("NumeroApolice", "Número Apólice");
  AddDescrPropriedade("DataValidadeSeg", "Data Validade");
}

void TnMoxNotChecagemSeguroVida::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  // Same guard as in the licence check: without the field there is no expiry date to test.
  if (CampoFunc(c, "DATAVALIDADE") == nullptr) return;
  const pl::TDateTime validade = DataFunc(c, "DATAVALIDADE");
  if (!Notificar(g.FNotSegVidaQtdDiasAntes, validade, g.FNotSegVidaContinuada)) return;
  auto l = std::make_unique<TnMoxNotNotificacaoSeguroVida>(g);
  l->DataAdmissaoFunc = DataAdm(c);
  l->NumeroApolice = TextoFunc(c, "NUMEROAPOLICE");
  l->DataValidadeSeg = validade;
  Adicionar(std::move(l));
}

// ---- Medical exams ------------------------------------------------------------------------------

namespace {

// The catalogue's exam type (0 when the code is not there).
int TipoExame(TCalculoContainer& c, int codigo, bool* achou = nullptr) {
  // Leaves the shared catalogue cursor on the row found, which the periodic check reads
  // afterwards; callers hold a state object for it. Since 0 cannot tell a missing code from a row
  // whose type is 0, achou reports the lookup itself.
  const bool a = Localizar(c.FcurExameMedico, {pl::Variant(codigo)});
  if (achou) *achou = a;
  return a ? Int(c.FcurExameMedico, emTipoExame) : 0;
}

// Start of the window of the return and change-of-function exams.
pl::TDateTime InicioJanelaExame(TCalculoContainer& c, const TnMoxGerenteNotificacao& g) {
  // In continued mode events since admission stay in view until an exam settles them; otherwise
  // those before FDataInicial are left out.
  return g.FNotExameContinuado ? DataAdm(c) : c.FDataInicial;
}

}  // namespace

TnMoxNotChecagemExameMedico::TnMoxNotChecagemExameMedico() { SetTitulo("Exames Médicos Periódicos"); }

void TnMoxNotChecagemExameMedico::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoExame", "Código");
  AddDescrPropriedade("NomeExame", "Nome Exame");
  AddDescrPropriedade("DataExame", "Data Limite");
}

// Goes through the employee's scheduled exams and reports those not yet carried out whose
// scheduled date Notificar accepts.
void TnMoxNotChecagemExameMedico::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& fe = c.FcurFuncExameMedico;
  TEstadoCursor estado(fe), catalogo(c.FcurExameMedico);
  if (!PosicionarFuncionario(c, fe)) return;
  for (; NoFuncionario(c, fe); fe->Next()) {
    const int codigo = Int(fe, feCodigoExame);
    // The order of the operands matters: TipoExame sets noCatalogo, which the right side then
    // reads. For a missing code the type is 0 but noCatalogo is false, so the row is kept.
    bool noCatalogo = false;
    // A code missing from the catalogue is listed, so that the clerk sees it.
    if (TipoExame(c, codigo, &noCatalogo) != 2 && noCatalogo) continue;
    if (!Nulo(fe, feDataRealizado)) continue;
    const pl::TDateTime data = Data(fe, feDataExame);
    if (!Notificar(g.FNotExameQtdDiasAntes, data, g.FNotExameContinuado)) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncExameMedico>(g);
    l->CodigoExame = codigo;
    // The description comes from the row on which TipoExame left the catalogue cursor, so no other
    // catalogue lookup may be placed between the two.
    l->NomeExame = noCatalogo ? Texto(c.FcurExameMedico, emDescricao)
                              : "Código do Exame " + std::to_string(codigo) + " não encontrado.";
    l->DataExame = data;
    if (!Adicionar(std::move(l))) return;
  }
}

TnMoxNotChecagemRetornoTrab::TnMoxNotChecagemRetornoTrab() { SetTitulo("Exames de Retorno ao Trabalho"); }

void TnMoxNotChecagemRetornoTrab::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("CodigoSitAfast", "Situação");
  AddDescrPropriedade("NomeSitAfast", "Descrição");
  AddDescrPropriedade("NomeCargo", "Cargo");
  AddDescrPropriedade("DataAfast", "Data Afast");
  AddDescrPropriedade("DataTermino", "Data Término");
}

// For each leave in the window that asks for a return exam, searches the employee's exams for one
// that settles it and reports the leave when none does.
void TnMoxNotChecagemRetornoTrab::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& af = c.FcurAfastTempoServ;
  const auto& fe = c.FcurFuncExameMedico;
  TEstadoCursor estadoAf(af), estadoFe(fe), catalogo(c.FcurExameMedico), sit(c.FcurSituacao),
      cargo(c.FcurFuncCargo);
  if (!PosicionarFuncionario(c, af)) return;
  const pl::TDateTime ini = InicioJanelaExame(c, g);
  for (; NoFuncionario(c, af); af->Next()) {
    const pl::TDateTime afast = Data(af, atsDataAfast);
    // Earlier leaves are skipped but the first one after FDataFinal ends the loop, so the rows
    // must come in ascending order of leave date; otherwise leaves inside the window would be
    // missed.
    if (afast < ini) continue;
    if (afast > c.FDataFinal) break;
    if (Int(af, atsExameRetorno) != 1 || Nulo(af, atsDataTermino)) continue;
    const pl::TDateTime termino = Data(af, atsDataTermino);
    // Without any scheduled exam there is nothing to look for.
    if (!PosicionarFuncionario(c, fe)) return;
    // An exam settles the leave when it is of type 3, is scheduled on or after the end of the
    // leave and has been carried out. For a leave ending on 10 May, an exam scheduled for 12 May
    // and done is enough; one scheduled for 9 May, or still not done, is not.
    bool realizado = false;
    for (; NoFuncionario(c, fe) && !realizado; fe->Next())
      realizado = TipoExame(c, Int(fe, feCodigoExame)) == 3 && Data(fe, feDataExame) >= termino &&
                  !Nulo(fe, feDataRealizado);
    if (realizado) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncExameRetAfast>(g);
    l->CodigoSitAfast = Int(af, atsCodigoSit);
    // An unknown situation code is still reported, with a text that holds the code in place of the
    // description.
    l->NomeSitAfast = Localizar(c.FcurSituacao, {pl::Variant(l->CodigoSitAfast)})
                          ? Texto(c.FcurSituacao, kSitDescricao)
                          : "Situação " + std::to_string(l->CodigoSitAfast) + " não encontrado.";
    l->DataAfast = afast;
    l->DataTermino = termino;
    // The job title comes from the row on which positioning leaves the job history; no date is
    // compared with the leave.
    if (PosicionarFuncionario(c, c.FcurFuncCargo)) l->NomeCargo = Texto(c.FcurFuncCargo, fcDescrCargo);
    if (!Adicionar(std::move(l))) return;
  }
}

TnMoxNotChecagemMudancaFunc::TnMoxNotChecagemMudancaFunc() { SetTitulo("Exames de Mudança de Função"); }

void TnMoxNotChecagemMudancaFunc::CarregarDescrPropriedade() {
  TnMoxNotChecagem::CarregarDescrPropriedade();
  AddDescrPropriedade("DataAlteracao", "Data Alteração");
  AddDescrPropriedade("CodigoCargo", "Cargo");
  AddDescrPropriedade("CBO", "CBO");
  AddDescrPropriedade("NomeCargo", "Descrição");
}

// Reports each job record started inside the window, other than the one from admission, for which
// no change-of-function exam is scheduled between the change and FDataFinal.
void TnMoxNotChecagemMudancaFunc::Executar(pl::TnNotFiltro&) {
  TCalculoContainer* pc = ContainerDe(*this);
  if (pc == nullptr) return;
  TCalculoContainer& c = *pc;
  TnMoxGerenteNotificacao& g = *GetGerente();
  const auto& cargo = c.FcurFuncCargo;
  // The clone of the exam cursor is the one moved here, so the position of FcurFuncExameMedico is
  // not touched by this check.
  const auto& exames = c.FcurFuncExameMedicoClone;
  TEstadoCursor estadoCargo(cargo), estadoExames(exames), catalogo(c.FcurExameMedico);
  if (!PosicionarFuncionario(c, cargo)) return;
  const pl::TDateTime ini = InicioJanelaExame(c, g);
  const pl::TDateTime adm = DataAdm(c);
  for (; NoFuncionario(c, cargo); cargo->Next()) {
    const pl::TDateTime mudanca = Data(cargo, fcDataInicial);
    // As with the leaves, skipping early rows and stopping at the first late one relies on job
    // records in ascending order of start date.
    if (mudanca < ini) continue;
    if (mudanca > c.FDataFinal) break;
    if (MesmoDia(mudanca, adm)) continue;  // the admission is no change of function
    bool atendida = false;
    // An employee without any exam rows still gets the notice, because atendida then stays false;
    // the return check ends in that case.
    if (PosicionarFuncionario(c, exames))
      for (; NoFuncionario(c, exames) && !atendida; exames->Next()) {
        const pl::TDateTime data = Data(exames, feDataExame);
        // With a change on 5 June and FDataFinal on 30 June, a type 4 exam scheduled for 20 June
        // settles it, while one on 3 June or 2 July does not. The dates are tested first, so the
        // catalogue is searched only for exams inside that span.
        atendida = data >= mudanca && data <= c.FDataFinal && TipoExame(c, Int(exames, feCodigoExame)) == 4;
      }
    if (atendida) continue;
    auto l = std::make_unique<TnMoxNotNotificacaoFuncExameMudCargo>(g);
    l->CodigoCargo = Int(cargo, fcCodigoCargo);
    l->NomeCargo = Texto(cargo, fcDescrCargo);
    l->DataAlteracao = mudanca;
    l->CBO = Texto(cargo, fcCBO);
    if (!Adicionar(std::move(l))) return;
  }
}
