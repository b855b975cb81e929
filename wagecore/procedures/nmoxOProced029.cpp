/*
 * Prices an event from the minutes paid, a workload in minutes and the value of event 5001.
 * ExecutarInterno sums the paid minutes, gets the workload from CalcularCargaProp13200, then
 * rescales both by union rules 55 and 56 and the minutes by the avos. The value is salary /
 * workload * reference less the event's value bases, raised to what PegarValoPagoAnterior finds
 * already paid. Container is the shared state: the methods read its settings and move its cursors.
 */
#include "wagecore/procedures/nmoxOProced029.h"

#include <initializer_list>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {

// Workloads and references in this procedure are minutes, so 220 * 60 = 13200.
constexpr int kCargaPadrao = 13200;  // 220 hours
constexpr int kSalarioNormativo = 5001;
constexpr int kFuncAdmissao = 4;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgPgtoAdmMens = 3;
constexpr int kCfgPgtoDemMens = 20;
constexpr int kSindPercAdto13 = 12;
constexpr int kSindRegra55 = 55;
constexpr int kSindRegra56 = 56;
constexpr int kEvValorCalculo = 6;
constexpr int kPerCodigo = 1;
constexpr int kCeValor = 6;

bool Um(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (v == x) return true;
  return false;
}

std::string Real(double v) { return pl::FloatToStr(v); }

}  // namespace

// AdicionarMemoriaCalculo lists the same five situations, so one added here needs a line there
// too, or the detail no longer adds up to its parent line.
double TmoxOProced029::ObterResultadoReferencia() {
  double r = 0;
  for (TnTipoSit s : {tntsTrabalhando, tntsDSRNormal, tntsLicencaRemunerada, tntsLicencaMedica,
                      tntsLicencaMaternidadeDeducaoGPS})
    r += GetHorasPreCalc(s)->GetTotalHoras();
  return r;
}

void TmoxOProced029::AdicionarMemoriaCalculo(double AReferencia) {
  if (!Container->FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int pai = m.AddMemCalc(0, "Horas Pagas Empresa", AReferencia, 3, m.IdReferencia, pl::tnMCTpHora);
  const std::pair<TnTipoSit, const char*> linhas[] = {
      {tntsTrabalhando, "Horas Normais"},
      {tntsDSRNormal, "Horas DSR Normais"},
      {tntsLicencaRemunerada, "Horas Lic Remun"},
      {tntsLicencaMedica, "Horas Lic Médica"},
      {tntsLicencaMaternidadeDeducaoGPS, "Horas Lic Mat (Dedução GPS)"}};
  for (const auto& [sit, texto] : linhas) {
    const double h = GetHorasPreCalc(sit)->GetTotalHoras();
    if (h > 0) m.AddMemCalc(0, texto, h, 1, pai, pl::tnMCTpHora);
  }
}

// Leaves 13200 in ACarga unless a rule picks another load: 1 and 3 take the monthly load, 2 the
// daily load times the days of the month, such as 440 * 31 = 13640.
void TmoxOProced029::CalcularCargaProp13200(int& ACarga) {
  TCalculoContainer& c = *Container;
  ACarga = kCargaPadrao;
  const int mensal = c.FPreCalculo->FCargaHoraMensal;
  const int dias = pl::DaysInMonth(c.FCompet) * c.FCargaDiaria;
  auto porRegra = [&](int regra) {
    if (regra == 1 || regra == 3) ACarga = mensal;
    if (regra == 2) ACarga = dias;
  };
  if (c.GetEhMensalista()) {
    const pl::TDateTime admissao = Data(c.FcurFuncionario, kFuncAdmissao);
    // Admission is tested before termination, so an employee who joins and leaves in the same
    // period follows the admission setting. An admission on the first day itself does not count as
    // one here.
    if (admissao > c.FDataInicial)
      porRegra(Int(c.FcurCfgEmpresaMox, kCfgPgtoAdmMens));
    else if (c.FDataDemFunc != 0 && c.FDataDemFunc >= c.FDataInicial && c.FDataDemFunc <= c.FDataFinal)
      porRegra(Int(c.FcurCfgEmpresaMox, kCfgPgtoDemMens));
    else
      ACarga = mensal;
    return;
  }
  const int forma = c.PegarFormaEscalaHorista();
  if (forma == 1 || forma == 3) ACarga = mensal;
  if (forma == 2) ACarga = Int(c.curSindicato, kSindRegra56) == 1 ? mensal : dias;
}

// Adds, over the periods in FcurPerCalculoCalcs, the value stored for this event, structure and
// competence. Returns 0 for calculation types other than 5, 6 and 7 or when that cursor is not
// open; a period without the event adds nothing.
double TmoxOProced029::PegarValoPagoAnterior(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!Um(c.FCodigoTipoCalc, {5, 6, 7}) || !container_busca::Aberto(c.FcurPerCalculoCalcs)) return 0;
  auto& per = c.FcurPerCalculoCalcs;
  double r = 0;
  for (per->First(); !per->Eof(); per->Next()) {
    const int periodo = Int(per, kPerCodigo);
    if (container_busca::Localizar(c.FcurCalculoEvento,
                                   {pl::Variant(GetEstruturaEvento()), pl::Variant(ACodigoEvento),
                                    pl::Variant::FromDate(c.FCompet), pl::Variant(periodo)}))
      r += Num(c.FcurCalculoEvento, kCeValor);
  }
  return r;
}

bool TmoxOProced029::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FDiretor) return true;
  TDadosEvento* normativo = nullptr;
  // The value of this event prices the whole procedure, so its absence from the list stops the
  // calculation.
  if (!c.EncontrarEvento(kSalarioNormativo, normativo, false))
    throw pl::Exception("Não encontrado evento " + std::to_string(kSalarioNormativo) +
                        " na lista de cálculo");
  const bool memoria = c.FUtilMemCalc;
  const int tipo = c.FCodigoTipoCalc;
  const int tipoSalario = Int(c.FcurFuncSalario, kSalTipoSalario);
  const int regra55 = Int(c.curSindicato, kSindRegra55);
  const int regra56 = Int(c.curSindicato, kSindRegra56);
  const pl::TDateTime admissao = Data(c.FcurFuncionario, kFuncAdmissao);
  const std::string dIni = pl::DateToStr(c.FDataInicial), dFim = pl::DateToStr(c.FDataFinal),
                    dAdm = pl::DateToStr(admissao);
  auto horas = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };

  double ref = ObterResultadoReferencia();
  const double inicial = ref;
  AdicionarMemoriaCalculo(ref);
  int carga = 0;
  CalcularCargaProp13200(carga);
  std::string formulaCarga = "(" + std::to_string(carga) + ")";
  std::string calculoCarga = "(" + Real(carga) + ")";

  const double dias = c.FDataFinal - c.FDataInicial + 1;
  if ((regra55 == 1 && tipoSalario != 5) || (regra56 == 1 && tipoSalario == 5)) {
    if (Um(tipo, {tncfRescisao, tncfRescisaoCompl})) {
      if (dias < 30) {
        // The texts show the values going into the formula, so they must be built before ref and
        // carga are overwritten.
        if (memoria) {
          SetFormulaRefer("(Horas Paga Empresa / (Data Final - Data Inicial + 1) * 30)");
          SetCalculoRefer("(" + horas(ref) + " / (" + dFim + " - " + dIni + " + 1) * 30)");
          formulaCarga = "(13200 / (Data Final - Data Inicial + 1) * 30)";
          calculoCarga = "(" + Real(carga) + " / (" + dFim + " - " + dIni + " + 1) * 30)";
        }
        // Brings a short period up to 30 days. For 15 days, 6600 minutes become 13200 and a load
        // of 13200 becomes 26400; scaling both keeps their quotient, apart from rounding and the
        // cap below.
        ref = ref / dias * 30;
        carga = static_cast<int>(pl::Round(carga / dias * 30));
      }
    } else if (admissao >= c.FDataInicial) {
      const double trabalhados = c.FDataFinal - admissao + 1;
      if (trabalhados < 30) {
        const bool curto = dias < 30;
        // In a period under 30 days the missing days count as worked: with 28 days and admission
        // on the 15th, 13 + (31 - 28) = 16 rather than 14.
        const double fator = curto ? c.FDataFinal - admissao + (31 - dias) : trabalhados;
        if (memoria) {
          const std::string parte =
              curto ? "(Data Final - Data Admissão + (31 - (Data Final - Data Inicial + 1))))"
                    : "(Data Final - Data Admissão + 1))";
          const std::string calc = curto
                                       ? dFim + " - " + dAdm + " + (31 - (" + dFim + " - " + dIni + " + 1))))"
                                       : dFim + " - " + dAdm + " + 1))";
          SetFormulaRefer("(Horas Paga Empresa / 30 * " + parte);
          SetCalculoRefer("(" + horas(ref) + " / 30 * (" + calc);
          formulaCarga = "(13200 / 30 * " + parte;
          calculoCarga = "(" + Real(carga) + " / 30 * (" + calc;
        }
        ref = ref / 30 * fator;
        carga = static_cast<int>(pl::Round(carga / 30.0 * fator));
      }
    } else if (Um(tipo, {tncfDecTerAdiant, tncfDecTerSal, tncfDecTerSalMesDif})) {
      // These types start from the full workload; the avos are applied further down.
      ref = carga;
    } else {
      ref = regra56 == 1 ? carga : kCargaPadrao;
    }
    // A 31-day termination at 440 minutes a day sums 13640 and is cut to 13200. The workload
    // itself is not capped.
    if (ref > kCargaPadrao) {
      ref = kCargaPadrao;
      formulaCarga = "(13200)";
    }
  }
  if (regra56 == 3 && tipoSalario == 5 && !Um(tipo, {tncfRescisao, tncfRescisaoCompl}) &&
      admissao < c.FDataInicial) {
    // Scales the minutes to the real days: 13200 over 31 days gives 13640. With salary type 5 the
    // block above needs rule 56 equal to 1, so its cap never applies here.
    ref = ref / 30 * dias;
    if (memoria) SetFormulaRefer("(Horas Paga Empresa / 30 * (Data Final - Data Inicial + 1))");
  }
  if (Um(tipo, {tncfDecTerAdiant, tncfDecTerSal, tncfDecTerSalMesDif})) {
    const int d13 = GetDividir13();
    if (memoria) {
      SetFormulaRefer("(Horas Paga Empresa / " + std::to_string(d13) + " * Avos 13º)");
      SetCalculoRefer("(" + Real(ref) + " / " + std::to_string(d13) + " * " + std::to_string(c.FAvos13) +
                      ")");
    }
    // With a divisor of 12 and 6 avos, 13200 becomes 6600.
    ref = pl::Dividir(ref, d13) * c.FAvos13;
  }

  const double pago = PegarValoPagoAnterior(ACodigoEvento);
  const double V = normativo->Valor;
  const bool mensalista = c.GetEhMensalista();
  double S = V;
  // V is the salary for 13200 minutes, restated for the load the rule asks for. At 440 a day, a
  // 31-day month gives V * 13640 / 13200, while the fixed 30 days give V itself.
  if (!mensalista && regra56 == 3)
    S = V / kCargaPadrao * (c.FCargaDiaria * pl::DaysInMonth(c.FCompet));
  else if ((mensalista && regra55 == 2) || (!mensalista && regra56 == 2))
    S = V / kCargaPadrao * (c.FCargaDiaria * 30);
  const double bases = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  // A workload of 0 pays nothing rather than an infinite hour value.
  double valor = pl::Dividir(S, carga) * ref - bases;
  if (tipo == tncfDecTerAdiant) valor = valor * Num(c.curSindicato, kSindPercAdto13) / 100;
  SetResultadoReferencia(ref);
  // Earlier payments set a floor at this point; the steps after it can still change the value.
  if (valor < pago) {
    valor = pago;
    if (memoria) {
      SetFormulaValor("Soma Valores Pagos Anteriormente");
      SetCalculoValor("(" + Real(pago) + ")");
    }
  } else if (memoria) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    const int linha = m.AddMemCalc(0, "Carga Proporc", carga, 3, m.IdValor);
    m.AddMemCalc(0, "Fórmula: " + formulaCarga, 0, 0, linha);
    m.AddMemCalc(0, "Cálculo: " + calculoCarga, carga, 1, linha);
    std::string formula = "((Valor Salário Normativo / Carga Proporc * Referência) - Bs Calc Vlrs)";
    std::string calculo =
        "((" + Real(S) + " / " + Real(carga) + " * " + Real(ref) + ") - " + Real(bases) + ")";
    if (tipo == tncfDecTerAdiant) {
      formula += " * Perc Adto / 100";
      calculo += " * " + Real(Num(c.curSindicato, kSindPercAdto13)) + " / 100";
    }
    SetFormulaValor(formula);
    SetCalculoValor(calculo);
  }
  SetResultadoValor(valor);
  IntegraValorAcrescentar(ACodigoEvento);
  if (GetResultadoValor() < 0) SetResultadoValor(0);
  // The event's own field acts as a minimum: a result under it is dropped to zero, one equal to it
  // is kept.
  if (Num(c.FcurEvento, kEvValorCalculo) > GetResultadoValor()) SetResultadoValor(0);
  // The hour value comes from the rescaled minutes, so it must be computed before the next line
  // puts back the minutes first summed. A value of 1100 over 13200 minutes gives 1100 / 220 = 5.
  SetResultadoBase(pl::Dividir(GetResultadoValor(), GetResultadoReferencia() / 60));
  SetResultadoReferencia(inicial);
  if (c.FUtilCalcProfNovo) DistribuirEventoTipoAula(ACodigoEvento, {0});
  return true;
}

PL_REGISTER_CLASS(TmoxOProced029);
