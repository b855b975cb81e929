// Procedure 055: the alimony value of one event for every beneficiary, by
// payment type (percentage of the base net of tax, or a fixed value), by
// alimony structure and by calculation type. Every division by a workload,
// a day count or a divisor goes through Dividir: a zero divisor gives 0,
// never an infinite value in the employee's net.
#include <algorithm>
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoTipos.h"
#include "wagecore/procedures/nmoxOProced055.h"
#include "wagecore/procedures/nmoxOProced055Apoio.h"

using namespace proced055;

namespace {

// Positions in the union, company settings, vacation receipt, termination and employee cursors.
// They must follow the column order of those queries: the readers give 0 for a position past the
// last column, so a shift raises no error.
constexpr int kSindicatoPercAdto13 = 12;
constexpr int kSindicatoAdto13Desconta = 14;
constexpr int kCfgSalFamProporcional = 14;
constexpr int kReciboDiasAbono = 7;
constexpr int kReciboDiasFerias = 13;
constexpr int kRescisaoData = 8;
constexpr int kRescisaoJustaCausa = 32;
constexpr int kFuncionarioAdmissao = 4;

// A date of 0 means no date and matches no month, so an employee without a termination date is not
// taken as dismissed in the period.
bool MesmoMes(pl::TDateTime a, pl::TDateTime b) {
  return a != 0 && pl::YearOf(a) == pl::YearOf(b) && pl::MonthOf(a) == pl::MonthOf(b);
}

std::string Numero(double v) { return pl::FloatToStr(v); }

}  // namespace

// ---- Registry row values ------------------------------------------------------------------------

double TmoxOProced055::RetornaValorPensao() {
  // The column holds a percentage for payment type 1 and an amount for type 2. A fixed amount
  // counts as 0 in the complementary payroll when FCodigoSindDissidioEmp is positive.
  TCalculoContainer& c = *Container;
  if (Int(c.FcurPensaoJud, pjTipoPgto) == 2 && c.FCodigoTipoCalc == tncfFolhaCompl &&
      c.FCodigoSindDissidioEmp > 0)
    return 0;
  return Num(c.FcurPensaoJud, pjPercValor);
}

int TmoxOProced055::PegarCodigoEvento() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FCloneCurEvento;
  if (!Tem(ds)) return 0;
  const int linha = ds->RecNo();
  int codigo = 0;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (Txt(ds, 3) == "01.01.14.01" && Int(ds, 2) == 18) {
      codigo = Int(ds, 1);
      break;
    }
  ds->SetRecNo(linha);
  return codigo;
}

// For percentage beneficiaries, multiplies the base of the event found by PegarCodigoEvento by the
// quotas in the registry: a base of 60 with 2 quotas gives 120. No quotas, no such event or an
// event not yet calculated gives 0.
double TmoxOProced055::PegarValorQuotasSalarioFamilia() {
  TCalculoContainer& c = *Container;
  const int quotas = Int(c.FcurPensaoJud, pjQuotasSalFam);
  if (Int(c.FcurPensaoJud, pjTipoPgto) != 1 || quotas <= 0) return 0;
  const int codigo = PegarCodigoEvento();
  if (codigo == 0) return 0;
  TDadosEvento* e = nullptr;
  if (!c.GetEvento(codigo, e) || e == nullptr) return 0;
  // In a month of proportional hiring or dismissal, 97.02.01 takes the event's base once, without
  // multiplying by the quotas: 60 stays 60.
  if (EhSalFamAdmDemProporcional() && GetEstruturaEvento() == "97.02.01" && e->Base > 0) return e->Base;
  return e->Base * quotas;
}

double TmoxOProced055::GetIdexacaoQuotaSalarioFamilia() {
  return PegarValorQuotasSalarioFamilia() * FPensaoJudicial.QtdeCotasSalarioFamilia;
}

bool TmoxOProced055::GetAdmissaoCompet() { return MesmoMes(Container->FDataAdmFunc, Container->FCompet); }
bool TmoxOProced055::GetDemissaoCompet() { return MesmoMes(Container->FDataDemFunc, Container->FCompet); }

// Needs both option 2 in the company settings and a hiring or dismissal in the month of FCompet.
// It changes the quota value and also how RegrasFechamento sets the result.
bool TmoxOProced055::EhSalFamAdmDemProporcional() {
  return Int(Container->FcurCfgEmpresaMox, kCfgSalFamProporcional) == 2 && GetAdmissaoDemissaoCompet();
}

// Start and end of the days worked: the hiring or dismissal date replaces the period limit when it
// falls in the month of FCompet.
pl::TDateTime TmoxOProced055::RetornaDataInicial() {
  return GetAdmissaoCompet() ? Container->FDataAdmFunc : Container->FDataInicial;
}
pl::TDateTime TmoxOProced055::RetornaDataFim() {
  return GetDemissaoCompet() ? Container->FDataDemFunc : Container->FDataFinal;
}
int TmoxOProced055::RetornaDiasProporcionais() {
  // Both ends count: hired on the 10th in a period ending on the 30th gives 30 - 10 + 1 = 21 days.
  return static_cast<int>(std::lround(pl::DateOf(RetornaDataFim()) - pl::DateOf(RetornaDataInicial()) + 1));
}

// Builds the result from the totals in FPensaoJudicial rather than from one beneficiary's V, so
// its caller stores it in place of the running sum. The family allowance is spread by days: 60 in
// a 30-day month with 21 days gives 42.
double TmoxOProced055::CalcularResultadoValorPensaoJudicial() {
  TCalculoContainer& c = *Container;
  const double salFam =
      pl::Dividir(GetIdexacaoQuotaSalarioFamilia(), pl::DaysInMonth(c.FCompet)) * RetornaDiasProporcionais();
  // Fixed values: the sum of the beneficiaries' fixed values.
  if (Int(c.FcurPensaoJud, pjTipoPgto) != 1) return FPensaoJudicial.ValorPensao + salFam;
  return GetResultadoBase() * FPensaoJudicial.PercentualTotal / 100 + salFam;
}

// Used at termination when the base events include one of the codes tested in RegrasFechamento. A
// flag of "0" counts FAvos13 and "1" adds FAvos13API; any other text gives 0 and leaves the result
// alone.
double TmoxOProced055::ObterValorPensaoJudicialSobre13Salario() {
  TCalculoContainer& c = *Container;
  const std::string indenizado = Txt(c.FcurPensaoJud, pjDesc13Indenizado);
  if (indenizado != "0" && indenizado != "1") return 0;
  // With 6 twelfths, a base of 2400 at 30% gives 2400 / 12 * 6 * 30 / 100 = 360, and a fixed 600
  // gives 600 / 12 * 6 = 300.
  const int avos = c.FAvos13 + (indenizado == "1" ? c.FAvos13API : 0);
  const double perc = Num(c.FcurPensaoJud, pjPercValor);
  const double v =
      Int(c.FcurPensaoJud, pjTipoPgto) == 1 ? GetResultadoBase() / 12 * avos * perc / 100 : perc / 12 * avos;
  // Adds to the event's result here, so the caller must not add the returned value again.
  SetResultadoValor(GetResultadoValor() + v);
  return v;
}

// ---- Amounts already taken ------------------------------------------------------------------------

double TmoxOProced055::DescontarPensaoJundicialSobreAdtoSalPagas() {
  // Sums the 97.02.08 rows paid in the month of FCompet and writes each one to the calculation
  // memory. The walk stops at the first other structure, so it depends on the cursor being ordered
  // by structure.
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurCalculoEvento;
  if (!Localizar(ds, {pl::Variant(std::string("97.02.08"))})) return 0;
  double soma = 0;
  for (; !ds->Eof() && Txt(ds, 0) == "97.02.08"; ds->Next()) {
    if (!MesmoMes(Data(ds, 2), c.FCompet)) continue;
    const double v = Num(ds, 6);
    soma += v;
    if (c.FUtilMemCalc) {
      const int evento = Int(ds, 1);
      std::string descricao;
      // This search moves the event cursor, not the one being walked, so the loop keeps its place.
      if (Localizar(c.FCloneCurEvento, {pl::Variant(evento)})) descricao = Txt(c.FCloneCurEvento, 42);
      Linha(std::to_string(evento) + "-" + descricao, v, 2, Cabecalho());
    }
  }
  return soma;
}

// Applies to 97.02.03 in types 60 and 61. It sums the 98.02.04 rows of the year of FCompet that
// came from calculation type tncfDecTerSalMesDif, and RegrasPercentual takes the sum off the
// alimony base.
double TmoxOProced055::PegarINSSPagoDecTercPgtoDifDez() {
  TCalculoContainer& c = *Container;
  if (GetEstruturaEvento() != "97.02.03" || !Um(c.FCodigoTipoCalc, {60, 61})) return 0;
  auto& ds = c.FcurCalculoEvento;
  if (!Localizar(ds, {pl::Variant(std::string("98.02.04"))})) return 0;
  const pl::TField* fTipo = ds->FindField("CODIGOTIPOCALC");
  double soma = 0;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  for (; !ds->Eof() && Txt(ds, 0) == "98.02.04"; ds->Next()) {
    if (pl::YearOf(Data(ds, 2)) != pl::YearOf(c.FCompet)) continue;
    // The calculation type is read by field name when the cursor has that field, otherwise from
    // column 7.
    if ((fTipo ? fTipo->AsInteger() : Int(ds, 7)) != tncfDecTerSalMesDif) continue;
    const double v = Num(ds, 6);
    soma += v;
    if (c.FUtilMemCalc) {
      const int evento = Int(ds, 1);
      std::string descricao;
      if (Localizar(c.FCloneCurEvento, {pl::Variant(evento)})) descricao = Txt(c.FCloneCurEvento, 42);
      Linha(std::to_string(evento) + "-" + descricao + ". INSS S/13o Salário ", v, 2, Cabecalho());
      // Calling Cabecalho here can create the beneficiary's header before V is known, which is why
      // RegrasPercentual checks FIdG before making one.
      m.AtualizarValor(Cabecalho(), -v, true);
    }
  }
  return soma;
}

// Looks among the current beneficiary's base events for discount code 7 on a structure starting
// with 99.02. The key search finds the first row and the loop ends when employee or beneficiary
// changes.
bool TmoxOProced055::DescontarAbonoPecuniario() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FCloneCurPensaoJudEv;
  const int benef = Int(c.FcurPensaoJud, pjBenef);
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(benef)}))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, peEmpresa, peFuncContr) && Int(ds, peBenef) == benef;
       ds->Next())
    if (Int(ds, peDescontar) == 7 && Txt(ds, peEstrut).rfind("99.02", 0) == 0) return true;
  return false;
}

double TmoxOProced055::AbonoHoras() { return GetHorasPreCalc(tntsAbonoFerias)->GetTotalHoras(); }

// Cheap conditions come first: the base events are scanned for vacation types 50 and 52 with
// allowance hours above 0, and skipped otherwise.
bool TmoxOProced055::DescontarAbonoPecuniarioValorPensaoFerias() {
  return Um(Container->FCodigoTipoCalc, {50, 52}) && AbonoHoras() > 0 && DescontarAbonoPecuniario();
}

bool TmoxOProced055::PossuiHorasProporcionaisDeFerias() {
  return GetHorasPreCalc(tntsFeriasProporcionaisRescisao)->GetTotalHoras() > 0;
}

// Both ends of the acquisition period count as inside. An index past the list gives false.
bool TmoxOProced055::DataRescisaoEntrePeriodoAquisitivo(std::size_t AIndiceRecibo) {
  TCalculoContainer& c = *Container;
  if (AIndiceRecibo >= c.FDadosFeriasRecibo.size()) return false;
  const TDadosFerias& r = *c.FDadosFeriasRecibo[AIndiceRecibo];
  const pl::TDateTime data = pl::DateOf(Data(c.curRescisao, kRescisaoData));
  return data >= pl::DateOf(r.DataInicialPerAquis) && data <= pl::DateOf(r.DataFinalPerAquis);
}

// A 1 in the column means just cause. With no termination row Int gives 0, so the answer is true.
bool TmoxOProced055::VerificarRescisaoNotJustaCausa() {
  return Int(Container->curRescisao, kRescisaoJustaCausa) != 1;
}

// The divisor that turns a vacation value into a value per hour. The vacation workload is used
// when the monthly vacation payment type is 1 and there are allowance hours; otherwise the real
// monthly workload.
double TmoxOProced055::CargaFerias() {
  return GetTipoPgtoFeriasMensal() == 1 && AbonoHoras() > 0 ? GetCargaMensalFerias() : GetCargaMensalReal();
}

// One base event with a code above 4999 is enough. Through VerifProporcRescisao it brings a
// percentage beneficiary into the termination proration.
bool TmoxOProced055::BaseComEventoAcimaDe4999() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FCloneCurPensaoJudEv;
  const int benef = Int(c.FcurPensaoJud, pjBenef);
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(benef)}))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, peEmpresa, peFuncContr) && Int(ds, peBenef) == benef;
       ds->Next())
    if (Int(ds, peEvento) > 4999) return true;
  return false;
}

// The beneficiary's own base events say the salary advance is discounted.
bool TmoxOProced055::BeneficiarioDescontaAdtoSalarial() {
  TCalculoContainer& c = *Container;
  auto& ds = c.FCloneCurPensaoJudEv;
  const int benef = Int(c.FcurPensaoJud, pjBenef);
  if (!Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(benef)}))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, peEmpresa, peFuncContr) && Int(ds, peBenef) == benef;
       ds->Next())
    if (Int(ds, peDescontar) == 6) return true;
  return false;
}

// A header of the current beneficiary under the event's value line, made
// once per event when a line of the beneficiary needs a parent.
int TmoxOProced055::Cabecalho() {
  // FIdG is set back to 0 for each beneficiary in ExecutarInterno. The header starts with value 0
  // and receives the final V in RegrasFechamento.
  if (FIdG == 0)
    FIdG = Linha("Código Beneficiado - " + std::to_string(FBenefAtual), 0, 3, pl::MemCalc()->IdValor);
  return FIdG;
}

// ---- Proportions --------------------------------------------------------------------------------

bool TmoxOProced055::VerifProporcRescisao() {
  // Fixed values are prorated at termination in any case; percentages need a base event above
  // 4999.
  return Int(Container->FcurPensaoJud, pjTipoPgto) == 2 || BaseComEventoAcimaDe4999();
}

// Scales V to the days of the period over a 30-day month, capped at 30. A period from the 1st to
// the 15th turns 900 into 450, while one from the 1st to the 31st leaves it at 900.
void TmoxOProced055::ProporcRescisao(int ATipo, double& V) {
  TCalculoContainer& c = *Container;
  if (!VerifProporcRescisao()) return;
  const int dias =
      std::min(30, static_cast<int>(std::lround(pl::DateOf(c.FDataFinal) - pl::DateOf(c.FDataInicial) + 1)));
  V = pl::Dividir(V, 30) * dias;
  if (!c.FUtilMemCalc) return;
  // Type 2, used for fixed values, writes its lines at once. The other type extends the formula
  // texts, which RegrasPercentual writes at its end. In the memory lines of this unit, operation 2
  // goes with amounts subtracted, 4 with divisors and 5 with multipliers.
  if (ATipo == 2) {
    Linha("Dias Mês", 30, 4, Cabecalho());
    Linha("Dias Rescisão", dias, 5, Cabecalho());
  } else {
    SetFormulaValor(GetFormulaValor() + " / 30 * (Data Final - Data Inicial + 1)");
    SetCalculoValor(GetCalculoValor() + " / 30 * " + std::to_string(dias) + ")");
  }
}

// Takes out of the monthly alimony the part already covered by vacation alimony. Receipts of type
// 3 are ignored, and a recorded row must match the beneficiary, the vacation start date and the
// receipt sequence.
void TmoxOProced055::ProporcFerias(double& V) {
  TCalculoContainer& c = *Container;
  auto& pf = c.FcurCalculoPensaoFerias;
  if (!Tem(pf)) return;
  const int benef = Int(c.FcurPensaoJud, pjBenef);
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (r->TipoRecibo == 3) continue;
    for (pf->First(); !pf->Eof(); pf->Next()) {
      if (!c.MesmoFuncionario(*pf, 0, 1) || Int(pf, pfBenef) != benef ||
          pl::DateOf(Data(pf, pfDataInicialFerias)) != pl::DateOf(r->DataInicialFerias) ||
          Int(pf, pfSeqRecibo) != r->SeqReciboFerias)
        continue;
      // A is the share of V for the allowance hours and C the recorded alimony per vacation day.
      // With V 3000, 22 of 220 hours, and 900 recorded for 30 days of which 10 fall in the month:
      // A = 300, C = 30, and V becomes 3000 - 300 - 300 = 2400. A later match starts from the
      // reduced V.
      const double A = pl::Dividir(V, GetCargaMensalReal()) * AbonoHoras();
      const double C = pl::Dividir(Num(pf, pfValor), r->DiasFerias);
      V = V - C * r->DiasMesFerias - A;
      if (c.FUtilMemCalc) Linha("Proporção Férias", C * r->DiasMesFerias, 2, Cabecalho());
    }
  }
}

// ---- Percentage beneficiaries ---------------------------------------------------------------------

void TmoxOProced055::RegrasPercentual(int ACodigoEvento, const std::string& AEstrut, double& V) {
  // Works in a fixed order: net base, percentage, family allowance, the rules of the structure,
  // then the memory lines. V reaches the caller through the reference.
  TCalculoContainer& c = *Container;
  const int benef = FBenefAtual;
  TDadosEvento* R = Registro(benef, AEstrut);
  // Without a record for this beneficiary and structure there is no base to work on, and V stays
  // as the caller set it.
  if (R == nullptr) return;
  const double perc = Num(c.FcurPensaoJud, pjPercValor);
  const int tipo = c.FCodigoTipoCalc;
  const bool dezembro = pl::MonthOf(c.FCompet) == 12;
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // A percentage of 0 clears the base and skips the tax simulation. Otherwise the record keeps the
  // net base, so applying this again to the same record would subtract the tax twice.
  if (perc == 0)
    R->Base = 0;
  else
    R->Base = R->Base - SimularIRRF(*R, FPensaoJudicial.PercentuaIRRF) - PegarINSSPagoDecTercPgtoDifDez();
  // Must be set before RegrasFechamento runs, because the closing calculations read the base back
  // through GetResultadoBase.
  SetResultadoBase(R->Base);
  // With a base of 3000 and a tax of 100, 30% of 2900 gives 870. Rounding comes before the family
  // allowance and the rules below.
  V = pl::RoundValor(R->Base * perc / 100, 2);
  if (AEstrut != "97.02.03") V += PegarValorQuotasSalarioFamilia();

  // Subtracts a 13th advance already recorded, if ValorAdto13 finds one. A null formula leaves the
  // formula texts alone and writes just the value line.
  auto descontoAdto = [&](const std::string& estrut, const char* formula, const char* linha) {
    double a = 0;
    if (!ValorAdto13(benef, estrut, a)) return;
    V -= a;
    if (!memoria) return;
    if (formula != nullptr) {
      SetFormulaValor(GetFormulaValor() + formula);
      SetCalculoValor(GetCalculoValor() + " - " + Numero(a));
    }
    Linha(linha, a, 2, Cabecalho());
  };

  if (AEstrut == "97.02.03") {
    // Type 1 counts here in December alone; for the other listed types the month does not matter.
    if (Um(tipo, {7, 15, 60, 61}) || (tipo == 1 && dezembro)) {
      if (memoria) {
        if (FIdG == 0)
          FIdG = Linha("Código Beneficiado - " + std::to_string(benef), V, 3, m.IdValor);
        else
          m.AtualizarValor(FIdG, V, false);
        SetFormulaValor("Fórmula: (Bs Calc * Campo Pensão Judicial (Percentual/Valor Benefício) / 100)");
        SetCalculoValor("Cálculo: (" + Numero(R->Base) + " * " + Numero(perc) + " / 100)");
      }
      // Advances may be recorded under either structure, so both are looked up and deducted.
      descontoAdto("97.02.03", " - Desconto 13º Salário ", "Desconto 13º Salário");
      descontoAdto("97.02.04", " - Desconto Adto 13º Salário ", "Desconto Adto 13º Salário");
    }
  } else if (AEstrut == "97.02.01") {
    // Proration for the termination comes first, so the vacation part is then taken from the
    // prorated value.
    if (Um(tipo, {60, 61})) ProporcRescisao(1, V);
    if (c.FTemFerias && R->DiferencaBase == 1) ProporcFerias(V);
    // The salary advance is taken off when both the registry flag and the beneficiary's own base
    // events ask for it.
    if (Um(tipo, {1, 40, 41, 42}) && Ligado(c.FcurPensaoJud, pjDescAdtoSalarial) &&
        BeneficiarioDescontaAdtoSalarial())
      V -= DescontarPensaoJundicialSobreAdtoSalPagas();
  } else if (AEstrut == "97.02.04") {
    // When DiferencaBase is 1, V still stands for the whole and is cut to the union's advance
    // percentage: 1000 at 50% gives 500. A missing union row reads as 0 and makes V 0.
    if (R->DiferencaBase == 1) {
      const double percAdto = Num(c.curSindicato, kSindicatoPercAdto13);
      V = V * percAdto / 100;
      if (memoria) {
        SetFormulaValor(GetFormulaValor() + " * Campo Sindicato (% Adiant) / 100)");
        SetCalculoValor(GetCalculoValor() + " * " + Numero(percAdto) + " / 100)");
      }
    }
    descontoAdto("97.02.04", nullptr, "Desconto Adto 13º");
  } else if (AEstrut == "97.02.05") {
    if (Um(tipo, {60, 61}) && VerifProporcRescisao()) {
      double dias = 0;
      for (const auto& r : c.FDadosFeriasRecibo)
        if (r->TipoRecibo == 3) dias += r->DiasFerias;
      // Days come from the type 3 receipts: 900 with 20 days gives 600. Dismissal for just cause
      // gives 0.
      V = VerificarRescisaoNotJustaCausa() ? pl::Dividir(V, 30) * dias : 0;
      if (memoria) {
        SetFormulaValor(GetFormulaValor() + " / 30 * Dias Férias)");
        SetCalculoValor(GetCalculoValor() + " / 30 * " + Numero(dias) + ")");
      }
    }
  } else if (AEstrut == "97.02.10") {
    // The allowance part is V per hour times the allowance hours: 2200 over a workload of 220 with
    // 22 hours gives 220. Without such hours, types 50 and 52 give 0.
    if (DescontarAbonoPecuniarioValorPensaoFerias())
      V = pl::Dividir(V, CargaFerias()) * AbonoHoras();
    else if (Um(tipo, {50, 52}) && AbonoHoras() == 0)
      V = 0;
  } else if (AEstrut == "97.02.02") {
    // The counterpart of 97.02.10: when the allowance is split off, this structure keeps the share
    // of the vacation hours.
    if (DescontarAbonoPecuniarioValorPensaoFerias())
      V = pl::Dividir(V, CargaFerias()) * GetHorasPreCalc(tntsFerias)->GetTotalHoras();
  }

  // Writes the texts collected by the rules above as two lines, the second carrying the value.
  if (memoria && !(GetFormulaValor().empty() && GetCalculoValor().empty())) {
    Linha(GetFormulaValor(), 0, 0, Cabecalho());
    Linha(GetCalculoValor(), V, 1, Cabecalho());
  }
  // The rules append to these texts, so they are emptied to keep one beneficiary's formula out of
  // the next one's.
  SetFormulaValor("");
  SetCalculoValor("");
  (void)ACodigoEvento;
}

// ---- Fixed-value beneficiaries ----------------------------------------------------------------------

void TmoxOProced055::RegrasValorFixo(const std::string& AEstrut, double& V) {
  // First decides whether the registry amount applies, by structure, calculation type and flag,
  // and then prorates it. When it does not apply, V keeps the 0 it came in with.
  TCalculoContainer& c = *Container;
  auto& pj = c.FcurPensaoJud;
  const int tipo = c.FCodigoTipoCalc;
  const bool dezembro = pl::MonthOf(c.FCompet) == 12;
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // These two type lists serve twice: they decide whether the amount applies and later select the
  // 13th branches, so a change affects both.
  const bool tipos13 = Um(tipo, {5, 6, 7, 15, 21, 23, 40, 41, 42, 60, 61}) || (tipo == 1 && dezembro);
  const bool tiposAdto13 = Um(tipo, {1, 20, 40, 41, 42, 50, 52});
  bool aplica = false;
  if (AEstrut == "97.02.01")
    aplica = Um(tipo, {1, 5, 6, 7, 15, 40, 41, 42, 60, 61}) && Ligado(pj, pjDescNormal);
  else if (AEstrut == "97.02.03")
    aplica = tipos13 && Ligado(pj, pjDesc13);
  else if (AEstrut == "97.02.04")
    aplica = tiposAdto13 && !dezembro && c.FAvos13 > 0 && Ligado(pj, pjDesc13Adto);
  else if (AEstrut == "97.02.02" || AEstrut == "97.02.10")
    aplica = Um(tipo, {50, 52}) && Ligado(pj, pjDescFerias);
  else if (AEstrut == "97.02.05")
    aplica = Um(tipo, {60, 61}) && Ligado(pj, pjDescFerias);
  if (aplica) {
    V = RetornaValorPensao();
    if (memoria) {
      if (FIdG == 0) FIdG = Linha("Código Beneficiado - " + std::to_string(FBenefAtual), 0, 1, m.IdValor);
      Linha("(Campo Pensão Judicial (Percentual/Valor Benefício)", V, 1, FIdG);
    }
  }
  // Lines of the proration, under the beneficiary's header (made here when
  // the fixed value did not apply).
  auto linha = [&](const std::string& texto, double valor, int op) {
    if (!memoria) return;
    Linha(texto, valor, op, Cabecalho());
  };
  // Days of vacation that fall in the month, over the receipts other than type 3.
  auto diasMesFerias = [&]() {
    double d = 0;
    for (const auto& r : c.FDadosFeriasRecibo)
      if (r->TipoRecibo != 3) d += r->DiasMesFerias;
    return d;
  };
  // Same deduction as in the percentage rules, but written directly as a value line, since fixed
  // values do not collect formula texts.
  auto descontarAdto = [&](const std::string& estrut) {
    double a = 0;
    if (!ValorAdto13(FBenefAtual, estrut, a)) return;
    V -= a;
    linha("Desconto Adto 13º", a, 2);
  };

  if (AEstrut == "97.02.01") {
    if (Um(tipo, {60, 61})) {
      ProporcRescisao(2, V);
    }
    if (c.FTemFerias) ProporcFerias(V);
  } else if (AEstrut == "97.02.02" || AEstrut == "97.02.10") {
    const bool abono = AEstrut == "97.02.10";
    if (Um(tipo, {50, 52})) {
      // The allowance and the vacation days sit in different columns of the same receipt: a fixed
      // 600 with 10 days gives 200.
      const double dias = Num(c.curReciboFerias, abono ? kReciboDiasAbono : kReciboDiasFerias);
      V = pl::Dividir(V, 30) * dias;
      linha("Dias Mês", 30, 4);
      linha(abono ? "Dias Abono" : "Dias Férias", dias, 5);
    } else {
      const double dias = diasMesFerias();
      V = pl::Dividir(V, 30) * dias;
      linha("Dias Mês", 30, 4);
      linha("Dias Mês Férias", dias, 5);
    }
  } else if (AEstrut == "97.02.05") {
    double dias = 0;
    for (std::size_t i = 0; i < c.FDadosFeriasRecibo.size(); ++i) {
      const TDadosFerias& r = *c.FDadosFeriasRecibo[i];
      // With proportional vacation hours, all type 3 receipts count. Without them, a receipt whose
      // acquisition period contains the termination date is left out.
      if (r.TipoRecibo == 3 && (PossuiHorasProporcionaisDeFerias() || !DataRescisaoEntrePeriodoAquisitivo(i)))
        dias += r.DiasFerias;
    }
    if (dias != 0) {
      V = pl::Dividir(V, 30) * dias;
      linha("Dias Mês", 30, 4);
      linha("Dias Férias", dias, 5);
    }
  } else if (AEstrut == "97.02.03" && tipos13) {
    // The divisor may count months or days, and the 13th counts must be in the same unit. With 12,
    // a fixed 1200 and 6 + 2 twelfths give 800.
    const int divisor = GetDividir13();
    V = pl::Dividir(V, divisor) * (c.FAvos13 + c.FAvos13LicMat);
    linha("Meses ou Dias Ano", divisor, 4);
    linha("Avos 13º + Avos 13º Lic Mat", c.FAvos13 + c.FAvos13LicMat, 5);
    // Narrower than tipos13: types 21, 23, 40, 41, 42 and 60 are prorated above without deducting
    // the advances.
    if (Um(tipo, {5, 6, 7, 15, 61}) || (tipo == 1 && dezembro)) {
      descontarAdto("97.02.03");
      descontarAdto("97.02.04");
    }
    // Advances larger than the amount due give 0 instead of a negative alimony.
    if (V < 0) V = 0;
  } else if (AEstrut == "97.02.04" && tiposAdto13) {
    if (dezembro || c.FAvos13 <= 0) return;
    const int divisor = GetDividir13();
    const double percAdto = Num(c.curSindicato, kSindicatoPercAdto13);
    // A fixed 1200 with divisor 12, 6 twelfths and 50% gives 1200 / 12 * 6 * 50 / 100 = 300.
    V = pl::Dividir(V, divisor) * c.FAvos13 * percAdto / 100;
    linha("Meses ou Dias Ano", divisor, 4);
    linha("Avos 13º", c.FAvos13, 5);
    linha("Campo Sindicato (% Adiant)", percAdto, 5);
    linha("", 100, 4);
    auto& a = c.FcurCalculoPensaoAdto13;
    // The result of the search can be ignored because the loop tests employee, beneficiary and
    // structure before using a row.
    Localizar(a, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(FBenefAtual),
                  pl::Variant(AEstrut)});
    for (; NaLinha(a) && c.MesmoFuncionario(*a, a13Empresa, a13FuncContr) &&
           Int(a, a13Benef) == FBenefAtual && Txt(a, a13Estrut) == AEstrut;
         a->Next()) {
      // With 0 in this union column, a single recorded advance cancels the new one; otherwise each
      // recorded advance is subtracted.
      if (Int(c.curSindicato, kSindicatoAdto13Desconta) == 0) {
        V = 0;
        break;
      }
      V -= Num(a, a13Valor);
      linha("Desconto Adto 13º", Num(a, a13Valor), 2);
    }
    if (V < 0) V = 0;
  } else {
    const pl::TDateTime admissao = pl::DateOf(Data(c.FcurFuncionario, kFuncionarioAdmissao));
    if (admissao > pl::DateOf(c.FDataInicial)) {
      const double periodo = pl::DateOf(c.FDataFinal) - pl::DateOf(c.FDataInicial) + 1;
      const double trabalhados = pl::DateOf(c.FDataFinal) - admissao + 1;
      V = pl::Dividir(V, periodo) * trabalhados;
      linha("Data Final - Data Inicial + 1", periodo, 4);
      linha("Data Final - Data Admissão + 1", trabalhados, 5);
    }
  }
}

// ---- Closing rules ----------------------------------------------------------------------------------

void TmoxOProced055::RegrasFechamento(const std::string& AEstrut, double& V) {
  // Runs for both payment types after their own rules. It may replace V, and it puts the
  // beneficiary's value into the event's result.
  TCalculoContainer& c = *Container;
  const int benef = FBenefAtual;
  const int tipo = c.FCodigoTipoCalc;
  if (AEstrut == "97.02.07") {
    // Structure 97.02.07 starts from the value recorded under 96.02.01 and removes the 13th
    // alimony. The 97.02.03 record gets its value when that event runs through ExecutarInterno, so
    // that event has to come first.
    if (const TDadosEvento* r96 = Registro(benef, "96.02.01")) V = r96->Valor;
    if (const TDadosEvento* r13 = Registro(benef, "97.02.03")) {
      if (Um(tipo, {5, 6, 7, 61})) {
        double a = 0, b = 0;
        ValorAdto13(benef, "97.02.03", a);
        ValorAdto13(benef, "97.02.04", b);
        const double s = a + b;
        // In these types the advances come off together with the 13th. With V 1000, a 13th of 300
        // and advances of 150 the result is 550; with V 400 it is 0, not -50.
        V = r13->Valor + s > V ? 0 : V - r13->Valor - s;
      } else {
        V -= r13->Valor;
      }
    }
  }
  bool somar = true;
  if (AEstrut == "97.02.03" && Um(tipo, {60, 61})) {
    // The search key has no beneficiary, so one of these codes on any beneficiary of the employee
    // switches the rule on.
    bool integral = false;
    auto& ev = c.FCloneCurPensaoJudEv;
    if (Localizar(ev, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
      for (; !ev->Eof() && c.MesmoFuncionario(*ev, peEmpresa, peFuncContr); ev->Next())
        if (Um(Int(ev, peEvento), {5001, 5002, 5015})) integral = true;
    if (integral) {
      V = ObterValorPensaoJudicialSobre13Salario();
      // ObterValorPensaoJudicialSobre13Salario has already added the value to the result; adding V
      // again would double it.
      somar = false;
    }
  }
  if (somar) {
    // This case overwrites the result, because the calculation is made from the totals of the
    // beneficiaries. The other branch accumulates V one beneficiary at a time.
    if (EhSalFamAdmDemProporcional() && AEstrut == "97.02.01" && PegarValorQuotasSalarioFamilia() > 0)
      SetResultadoValor(CalcularResultadoValorPensaoJudicial());
    else
      SetResultadoValor(GetResultadoValor() + V);
  }
  // Puts the final V on the header line, which may have been created with 0. FIdG is 0 when no
  // line was made.
  if (c.FUtilMemCalc && FIdG != 0) pl::MemCalc()->AtualizarValor(FIdG, V, false);
}

// ---- The event ------------------------------------------------------------------------------------

bool TmoxOProced055::ExecutarInterno(int ACodigoEvento) {
  // Fills the alimony data, works through the beneficiaries one by one and then finishes the event
  // as a whole. The rules it calls share FBenefAtual, FIdG and the current registry row.
  TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  PreencherInformacoesPensaoJudicial();
  // Loops over a copy, so the loop does not depend on FListaPens. No list means no beneficiaries,
  // and the steps after the loop still run.
  const std::vector<int> beneficiarios = FListaPens ? *FListaPens : std::vector<int>();
  for (int benef : beneficiarios) {
    // The rules read the registry through its current row, so it must stand on this beneficiary
    // before anything else; one that cannot be positioned is skipped.
    if (!PosicionarBeneficiario(benef)) continue;
    FBenefAtual = benef;
    FIdG = 0;
    // For 96.02.01 the recorded values are just summed, with no payment rules or closing.
    if (estrut == "96.02.01") {
      if (const TDadosEvento* r = Registro(benef, "96.02.01"))
        SetResultadoValor(GetResultadoValor() + r->Valor);
      continue;
    }
    const int tipoPgto = Int(c.FcurPensaoJud, pjTipoPgto);
    // With a single percentage beneficiary the event can show one base and one percentage as its
    // reference. RegrasPercentual later replaces this base with the net one if the record exists.
    if (beneficiarios.size() == 1 && tipoPgto == 1) {
      const double perc = Num(c.FcurPensaoJud, pjPercValor);
      SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbValores));
      SetResultadoReferencia(perc);
      if (c.FUtilMemCalc) {
        SetFormulaRefer("Campo Pensão Judicial (Percentual/Valor Benefício)");
        SetCalculoRefer(Numero(perc));
      }
    }
    // Starts at 0 for each beneficiary. A payment type other than 1 or 2 leaves it so, and the
    // closing rules still run.
    double V = 0;
    if (tipoPgto == 1)
      RegrasPercentual(ACodigoEvento, estrut, V);
    else if (tipoPgto == 2)
      RegrasValorFixo(estrut, V);
    RegrasFechamento(estrut, V);
    // Stored after the closing rules so the record holds the final V. Later events read it, as
    // 97.02.07 does with the 97.02.03 record.
    if (TDadosEvento* r = Registro(benef, estrut))
      r->Valor += V;
    else
      RegistroNovo(benef, estrut).Valor = V;
  }
  IntegraValorAcrescentar(ACodigoEvento);
  if (!c.FUtilCalcProfNovo) CalcularPropFerias(ACodigoEvento);
  // An event without value shows no base either; this waits until all beneficiaries have been
  // added.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  // Drops the list so that the next event does not work with this one's beneficiaries.
  FListaPens.reset();
  SetCalculoTipo(0);
  // The counterpart of the earlier test on the same flag: here the vacation proportion is worked
  // out per class type, after the event has been distributed among them.
  if (c.FUtilCalcProfNovo) {
    DistribuirEventoTipoAula(ACodigoEvento, {0});
    CalcularPropFeriasTipoAula(ACodigoEvento);
  }
  return true;
}
