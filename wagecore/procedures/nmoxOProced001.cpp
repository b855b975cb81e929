/*
 * Turns the minutes gathered per work or leave situation into the reference, base and value of an
 * hour-based payroll event. ChecarEventoLancamento takes the reference from the situation table
 * or, when no row accepts the event, from the base class, and drops events whose reference is 0.
 * ExecutarInterno then prices those stored results with the hour value, so the check has to run
 * first for the same event. Payrolls that count days carry the minutes in the base instead of the
 * reference, and both methods must agree on that. FUtilCalcProfNovo selects a path of its own that
 * also works per class type.
 */
#include "wagecore/procedures/nmoxOProced001.h"

#include <initializer_list>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/services/nmoxValidacoesContratoVerdeAmarelo.h"

using container_linhas::Bool;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Columns read by the procedure.
constexpr int kEvValorCalculo = 6;
// A column number is only valid with the row its prefix stands for: kFunc with FcurFuncionario,
// kSal with FcurFuncSalario, kCfg with FcurCfgEmpresaMox, kTc with FcurTipoContrato, kResc with
// curRescisao, kSind with curSindicato. Mixing them compiles and reads another column.
constexpr int kFuncFormaCalculo = 11;
constexpr int kFuncCategESocial = 46;
constexpr int kFuncAntecip13Ferias = 48;
constexpr int kSalTipoSalario = 2;
constexpr int kCfgSepDsrMens = 7;
constexpr int kCfgFolhaHoraDia = 8;
constexpr int kCfgSepDsrHrMensFer = 22;
constexpr int kCfgEscalaMensalProf = 31;
constexpr int kTcProporcCalculoFeriasDia = 13;
constexpr int kRescDiasAviso = 4;
constexpr int kRescDiasAvisoReavido = 5;
constexpr int kRescAvisoPropFerias = 36;
constexpr int kSindSomaAvisoReavido = 5;

// Marks of a row of the situation table.
enum TRegra { rNenhuma, rA, rC, rMatern2, rMatern1, rD, rE, rF };

// One row serves a day structure and, where present, its night counterpart; the event's structure
// code decides which side is read.
struct TLinhaSit {
  const char* Dia;
  const char* Noite;  // nullptr: no night structure
  // Minutes of all listed situations are added, so {3, 47} yields one sum. The rD and rF rules,
  // and the day side of rA and rC outside the prof path, name their situations in the code, so
  // changing the list alone does not change them.
  std::vector<int> Situacoes;
  // When true, calculation form 2 outside the prof path leaves the reference untouched.
  bool G;
  TRegra Regra;
  // Null in the rE row, whose rule returns before a text is used. A row with another rule needs
  // both texts, because a std::string is built from them.
  const char* TextoDia;
  const char* TextoNoite;
};

// Built on the first call and shared afterwards. Each structure code occurs in one row only, so
// the order of rows does not affect which rule applies.
const std::vector<TLinhaSit>& Tabela() {
  static const std::vector<TLinhaSit> t = {
      {"01.01.01.01", "01.01.02.01", {1}, true, rA, "Hrs Diurnas (Normal)", "Hrs Noturnas (Normal)"},
      {"01.01.01.02", "01.01.02.02", {97}, true, rC, "Hrs DSR Diurnas", "Hrs DSR Noturnas"},
      {"02.01.01.01", "02.01.02.01", {3, 47}, false, rNenhuma, "Hrs Aux Doença Diurnas", "Hrs Aux Doença Noturnas"},
      {"02.02.01.01", "02.02.02.01", {4}, false, rNenhuma, "Hrs Acid Trab Diurnas", "Hrs Acid Trab Noturnas"},
      {"02.03.01.01", "02.03.02.01", {5}, false, rNenhuma, "Hrs Serv Militar Diurnas", "Hrs Serv Militar Noturnas"},
      {"02.04.01.01", "02.04.02.01", {6}, false, rMatern2, "Hrs Lic Mat Diurnas", "Hrs Lic Mat Noturnas"},
      {"02.11.01.01", "02.11.02.01", {26}, false, rMatern1, "Hrs Lic Mat Prorrog Diurnas",
       "Hrs Lic Mat Prorrog Noturnas"},
      {"02.13.01.01", "02.13.02.01", {28}, false, rNenhuma, "Hrs Lic Pater Prorrog Diurnas",
       "Hrs Lic Pater Prorrog Noturnas"},
      {"02.08.01.01", "02.08.02.01", {14}, false, rMatern1, "Hrs Lic Mat Diurnas (Dedução GPS)",
       "Hrs Lic Mat Noturnas (Dedução GPS)"},
      {"02.10.01.01", "02.10.02.01", {8}, false, rNenhuma, "Hrs Lic Sem Remun Diurnas", "Hrs Lic Sem Remun Noturnas"},
      {"02.05.01.01", "02.05.02.01", {10}, false, rNenhuma, "Hrs Lic Médica Diurnas S/ Concessão Benef. Previd",
       "Hrs Lic Médica Noturnas S/ Concessão Benef. Previd"},
      {"02.05.01.02", "02.05.02.02", {48}, false, rNenhuma, "Hrs Lic Médica Diurnas", "Hrs Lic Médica Noturnas"},
      {"02.05.01.03", "02.05.02.03", {117}, false, rNenhuma, "Hrs Lic Médica Diurnas C/ Concessão Benef. Previd",
       "Hrs Lic Médica Noturnas C/ Concessão Benef. Previd"},
      {"02.06.01.01", "02.06.02.01", {11}, false, rNenhuma, "Hrs Mandato Sindical Diurnas",
       "Hrs Mandato Sindical Noturnas"},
      {"01.01.01.03", "01.01.02.03", {78}, false, rNenhuma, "Hrs Justificadas Diurnas", "Hrs Justificadas Noturnas"},
      {"01.01.01.04", "01.01.02.04", {79}, false, rNenhuma, "Hrs Intra-Jornada Diurnas", "Hrs Intra-Jornada Noturnas"},
      {"01.01.01.05", "01.01.02.05", {16}, false, rNenhuma, "Hrs Casamento Diurnas", "Hrs Casamento Noturnas"},
      {"01.01.01.06", "01.01.02.06", {17}, false, rNenhuma, "Hrs Falecimento Diurnas", "Hrs Falecimento Noturnas"},
      {"01.01.01.07", "01.01.02.07", {18}, false, rNenhuma, "Hrs Paternidade Diurnas", "Hrs Paternidade Noturnas"},
      {"01.01.01.08", "01.01.02.08", {19}, false, rNenhuma, "Hrs Doação Sangue Diurnas", "Hrs Doação Sangue Noturnas"},
      {"01.01.01.09", "01.01.02.09", {20}, false, rNenhuma, "Hrs Comparecimento Juízo Diurnas",
       "Hrs Comparecimento Juízo Noturnas"},
      {"01.01.01.10", "01.01.02.10", {21}, false, rNenhuma, "Hrs Vestibular Diurnas", "Hrs Vestibular Noturnas"},
      {"01.01.01.14", "01.01.02.14", {74}, false, rNenhuma, "Hrs Sobre Aviso Diurnas", "Hrs Sobre Aviso Noturnas"},
      {"03.01.01.01", "03.01.02.01", {2}, true, rNenhuma, "Hrs Férias Diurnas", "Hrs Férias Noturnas"},
      {"03.02.01.01", "03.02.02.01", {90}, true, rNenhuma, "Hrs Abono Pecuniário Diurnas",
       "Hrs Abono Pecuniário Noturnas"},
      {"03.03.01.01", "03.03.02.01", {9}, false, rNenhuma, "Hrs Lic Remun Diurnas", "Hrs Lic Remun Noturnas"},
      {"05.01.01.01", "05.01.02.01", {1, 97}, true, rNenhuma, "Hrs Normais Resc Diurnas", "Hrs Normais Resc Noturnas"},
      {"05.01.01.02", "05.01.02.02", {72}, true, rNenhuma, "Hrs Aviso Prévio Trabalhado Diurno",
       "Hrs Aviso Prévio Trabalhaldo Noturno"},
      {"05.17.01.01", "05.17.02.01", {73}, true, rNenhuma, "Hrs Aviso Prévio Proporcional Diurno",
       "Hrs Aviso Prévio Proporcional Noturno"},
      {"05.19.01.01", "05.19.02.01", {73}, false, rD, "Hrs Férias Indenizadas Aviso Prévio Proporcional Diurno",
       "Hrs Férias Indenizadas Aviso Prévio Proporcional Noturno"},
      {"05.02.01.01", "05.02.02.01", {83}, true, rNenhuma, "Hrs Fim Contrato Empresa Diurnas",
       "Hrs Fim Contrato Empresa Noturnas"},
      {"05.03.01.01", "05.03.02.01", {84}, true, rNenhuma, "Hrs Fim Contrato Empregado Diurnas",
       "Hrs Fim Contrato Empregado Noturnas"},
      {"05.08.01.01", "05.08.02.01", {80}, true, rNenhuma, "Hrs Aviso Prev Inden Diurnas",
       "Hrs Aviso Prev Inden Noturnas"},
      {"05.09.01.01", "05.09.02.01", {81}, true, rNenhuma, "Hrs Aviso Reav Diurnas", "Hrs Aviso Reav Noturnas"},
      {"05.10.01.01", "05.10.02.01", {85}, true, rNenhuma, "Hrs Férias Venc Diurnas", "Hrs Férias Venc Noturnas"},
      {"05.11.01.01", "05.11.02.01", {86}, true, rNenhuma, "Hrs Férias Proporc Diurnas", "Hrs Férias Proporc Noturnas"},
      {"01.01.01.16", "01.01.02.16", {30}, true, rNenhuma, "Horas Diurnas Acompanhamento Membro Familiar",
       "Horas Noturnas Acompanhamento Membro Familiar"},
      {"01.01.01.18", "01.01.02.18", {37}, true, rNenhuma, "Horas Diurnas Licença Maternidade Aborto Não Criminoso",
       "Horas Noturnas Licença Maternidade Aborto Não Criminoso"},
      {"02.12.01.02", "02.12.02.02", {40}, true, rNenhuma, "Horas Lei Maria da Penha Diurna",
       "Horas Lei Maria da Penha Noturna"},
      {"02.06.01.02", "02.06.02.02", {43}, true, rNenhuma, "Horas Representante Sindical Diurna",
       "Horas Representante Sindical Noturna"},
      {"03.05.01.01", nullptr, {}, false, rE, nullptr, nullptr},
      {"05.20.01.01", "05.20.02.01", {71}, false, rF, "Horas Férias Proporcionais Diurnas API",
       "Horas Férias Proporcionais Noturnas API"},
  };
  return t;
}

// Compares whole codes by content; a shared prefix is not a match.
bool Em(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

TnTipoSit Sit(int codigo) { return static_cast<TnTipoSit>(codigo); }

}  // namespace

// The company setting and the employee's salary type decide together. A result of 2 means that the
// payroll counts days.
int TmoxOProced001::FolhaHoraDia() {
  TCalculoContainer& c = *Container;
  return PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, kCfgFolhaHoraDia), Int(c.FcurFuncSalario, kSalTipoSalario));
}

TTipoPropFerias TmoxOProced001::GetPropBaseFerias() { return FolhaHoraDia() == 1 ? tpfCalculo : tpfSempre; }

// Returns whether a row took charge of the event, not whether it found minutes: true can come with
// a reference of 0 or one left untouched. False hands the event to the base class.
bool TmoxOProced001::ReferenciaPelaTabela(int ACodigoEvento, const std::string& e) {
  TCalculoContainer& c = *Container;
  const bool prof = c.FUtilCalcProfNovo;
  const bool memoria = c.FUtilMemCalc;
  const int formaCalculo = Int(c.FcurFuncionario, kFuncFormaCalculo);
  auto dia = [&](int sit) { return double(GetHorasPreCalc(Sit(sit))->HorasDiurnas); };
  auto noite = [&](int sit) { return double(GetHorasPreCalc(Sit(sit))->HorasNoturnas); };
  auto total = [&](int sit) { return double(GetHorasPreCalc(Sit(sit))->GetTotalHoras()); };

  for (const TLinhaSit& l : Tabela()) {
    const bool ehDia = e == l.Dia;
    const bool ehNoite = l.Noite != nullptr && e == l.Noite;
    if (!ehDia && !ehNoite) continue;
    // A maternity row whose mark disagrees with FAuxMatern is passed over. No other row repeats
    // its codes, so the search ends with false and the base class decides.
    if (l.Regra == rMatern2 && c.FAuxMatern != 2) continue;
    if (l.Regra == rMatern1 && c.FAuxMatern != 1) continue;
    const char* texto = ehDia ? l.TextoDia : l.TextoNoite;
    // Only computed here; the rD, rE and rF rules come first and apply their own conditions, so
    // this block does not reach them.
    const bool bloqueado = l.G && !prof && formaCalculo == 2;

    if (l.Regra == rE) {
      // Intermittent vacation: one twelfth, per class type too.
      SetResultadoReferencia(1);
      if (prof)
        for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
          // The entry is written to right after the call, so the lookup must deliver one for every
          // contract in the map.
          TEventoTipoAula* ta = nullptr;
          c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, ta, true);
          ta->Referencia = 1;
        }
      return true;
    }

    if (l.Regra == rD) {
      // The monthly workload split by the day and night share of the notice.
      if (ehDia ? formaCalculo != 2 : (formaCalculo != 2 || prof)) {
        const double parte = ehDia ? dia(73) : noite(73);
        // With a workload of 13200 and a notice of 600 day and 200 night minutes, the day event
        // gets 13200 * 600 / 800 = 9900 and the night event 3300, which together restore the
        // workload.
        SetResultadoReferencia(GetCargaMensal() * pl::Dividir(parte, total(73)));
        if (memoria) SetFormulaRefer(texto);
      }
      return true;
    }

    if (l.Regra == rF) {
      // Outside the two termination types the event counts as handled, so the base class is not
      // asked, and the reference stays as it was.
      if (c.FCodigoTipoCalc != tncfRescisao && c.FCodigoTipoCalc != tncfRescisaoCompl) return true;
      const int n = Int(c.curRescisao, kRescDiasAviso);
      // The second day count joins the notice days only when the union's setting asks for it.
      const int x = Bool(c.curSindicato, kSindSomaAvisoReavido) ? Int(c.curRescisao, kRescDiasAvisoReavido) : 0;
      // From here on the reference is either minutes of situation 71 or, with porDias, a number of
      // days. ExecutarInterno repeats this test to choose the matching price, so both must change
      // together.
      const bool porDias = c.FFormaCalcFer13Sal == 2 &&
                           pl::Trim(Texto(c.FcurTipoContrato, kTcProporcCalculoFeriasDia)) == "0";
      if (!prof) {
        if (formaCalculo == 2) return true;
        double ref;
        if (!porDias)
          ref = ehDia ? dia(71) : noite(71);
        else {
          const double t71 = total(71);
          // The days are split by the day share of the minutes and rounded. With n + x = 33 and
          // 4800 day minutes out of 6000, 26.4 becomes 26.
          const double parteDia = double(pl::Round(pl::Dividir(n + x, t71) * dia(71)));
          // Night takes the remainder instead of rounding its own share, so both sides add up to n
          // + x: 33 - 26 = 7. Without minutes in situation 71 the night side is 0 and not the full
          // remainder.
          ref = ehDia ? parteDia : (t71 < 1 ? 0 : (n + x) - parteDia);
        }
        SetResultadoReferencia(ref);
      } else if (porDias) {
        const double totalEvento = total(71);
        for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
          const TDadosSituacao* h = GetHorasPreCalcTipoAula(Sit(71), contrato->CodigoProfTipoAula);
          // Every class type splits the same n + x days by its own day share; the days are not
          // divided among the class types.
          const double parteDia = double(pl::Round(pl::Dividir(n + x, h->GetTotalHoras()) * h->HorasDiurnas));
          TEventoTipoAula* ta = nullptr;
          c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, ta, true);
          if (ehDia)
            ta->Referencia = parteDia;
          else if (totalEvento > 0)
            ta->Referencia = (n + x) - parteDia;
        }
      } else {
        SetResultadoReferencia(CarregarHoraSituacaoTipoAula(ACodigoEvento, Sit(71), ehNoite));
      }
      if (memoria) SetFormulaRefer(texto);
      return true;
    }

    // Returning true keeps the base class from supplying a reference for a blocked row.
    // ChecarEventoLancamento then drops the event if its reference is still 0.
    if (bloqueado) return true;

    double ref = 0;
    // Steers only the wording of the memory text; the minutes themselves go into ref.
    bool feriado = false;
    if (prof) {
      for (int s : l.Situacoes) ref += CarregarHoraSituacaoTipoAula(ACodigoEvento, Sit(s), ehNoite);
    } else if (l.Regra == rA && ehDia) {
      const bool estagiario = c.GetEhBolsista() && Int(c.FcurFuncionario, kFuncCategESocial) == 901;
      ref = dia(1);
      // With this setting at 0 the rest minutes are paid inside the normal hours: 12000 + 2400 +
      // 480 gives 14880. The rC rule leaves situation 97 out in the same case, so those minutes
      // are not counted twice.
      if (estagiario && Int(c.FcurCfgEmpresaMox, kCfgSepDsrMens) == 0) ref += dia(97) + dia(94);
    } else if (l.Regra == rC && ehDia) {
      const bool estagiario = c.GetEhBolsista() && Int(c.FcurFuncionario, kFuncCategESocial) == 901;
      const int mens = Int(c.FcurCfgEmpresaMox, kCfgSepDsrMens);
      const int fer = Int(c.FcurCfgEmpresaMox, kCfgSepDsrHrMensFer);
      const bool fer12 = fer == 1 || fer == 2;
      // The order of these tests matters: setting 0 is settled first, so the second test covers
      // the remaining values other than 1. Everyone who is not estagiario falls through to the
      // plain minutes of situation 97.
      if (estagiario && mens == 0)
        ref = 0;
      else if (estagiario && fer12 && mens != 1)
        ref = 0;
      else if (estagiario && mens == 1 && !fer12)
        ref = dia(97) + dia(94);
      else
        ref = dia(97);
    } else {
      // The night sides of the rA and rC rows also arrive here, so the estagiario adjustments
      // change day minutes only.
      for (int s : l.Situacoes) ref += ehDia ? dia(s) : noite(s);
    }

    if (l.Regra == rC) {
      // Holiday rest minutes of the same part of day.
      const int fer = Int(c.FcurCfgEmpresaMox, kCfgSepDsrHrMensFer);
      // Values 1, 3, 4 and 6 keep situation 94 out of this event; any other value adds it to the
      // rest hours.
      if (fer != 1 && fer != 3 && fer != 4 && fer != 6) {
        if (prof)
          ref += CarregarHoraSituacaoTipoAula(ACodigoEvento, Sit(94), ehNoite);
        else {
          ref += ehDia ? dia(94) : noite(94);
          feriado = true;
        }
      }
    }
    // Stored even when 0, which replaces an older reference and lets the caller drop the event.
    SetResultadoReferencia(ref);
    if (memoria)
      SetFormulaRefer(std::string(texto) +
                      (!feriado ? "" : ehDia ? " + Hrs DSR Feriado Dirunas" : " + Hrs DSR Feriado Noturnas"));
    return true;
  }
  return false;
}

bool TmoxOProced001::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string e = GetEstruturaEvento();
  bool resultado = true;
  // For a complementary payroll of this kind, variable values already entered for the event take
  // precedence: the table is bypassed and the base class supplies reference and answer.
  if (c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0 && c.FTipoDctoCompl == 3 &&
      ExisteValoresLancadoEventoVariavel(ACodigoEvento)) {
    resultado = TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
  } else if (!ReferenciaPelaTabela(ACodigoEvento, e)) {
    resultado = TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
  }

  // This code has no table row, so the base class has already answered. For the category tested
  // here its reference is replaced by 1 or 0, and 0 drops the event below; other categories keep
  // what the base class set.
  if (e == "03.06.01.01") {
    TnValidacoesContratoVerdeAmarelo v;
    v.SetAntecipDecimoTerceiroeFerias(Texto(c.FcurFuncionario, kFuncAntecip13Ferias));
    v.SetCategoriaEsocial(Int(c.FcurFuncionario, kFuncCategESocial));
    if (v.EhCategoriaContratoVerdeAmarelo())
      SetResultadoReferencia(v.AnteciparDecimoTerceiroEFerias() && c.FTemDireitoAvoVerdeAmareloFerias ? 1 : 0);
  }

  const double ref = GetResultadoReferencia();
  // A reference of 0 overrides a positive answer from the base class and leaves before the base is
  // touched.
  if (ref == 0) return false;
  if (FolhaHoraDia() == 2) {
    // The payroll counts days: the minutes become the base.
    SetResultadoBase(ref);
    // Cleared because the reference will hold days, not minutes; the day branch of ExecutarInterno
    // rebuilds it as base divided by daily workload.
    SetResultadoReferencia(0);
    if (c.FUtilMemCalc) {
      // The reference text has to be copied to the base before it is emptied below.
      SetFormulaBase(GetFormulaRefer());
      // Rounding affects only the displayed text; the stored base keeps its fraction.
      SetCalculoBase(pl::FormatarTipoData(FTipoData, double(pl::Round(ref))));
      SetFormulaRefer("");
    }
  } else if (c.FUtilMemCalc) {
    SetCalculoRefer(pl::FormatarTipoData(FTipoData, double(pl::Round(ref))));
  }
  return resultado;
}

// Pays one twelfth of the base. With the table's reference of 1, a base of 2400 gives 2400 / (1 *
// 12) = 200. The reference is a divisor here, so it must be set beforehand.
void TmoxOProced001::CalcularEventoFeriasProporcionalIntermitente(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double total = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  const double ref = GetResultadoReferencia();
  SetResultadoBase(total);
  SetResultadoValor(pl::Dividir(total, ref * 12));
  if (c.FUtilMemCalc) {
    SetFormulaRefer("(Avos 13º Salário Intermitente)");
    SetCalculoRefer("( 1 )");
    TipoFormulaValor(24);
    SetCalculoValor("(" + pl::FloatToStr(GetTotalTipoBase(GetCodigoEvento(), 0, tbValores)) + " / 12 * " +
                    pl::FloatToStr(ref) + ")");
  }
}

// Picks one pricing rule; the order of the branches is part of the logic, as the prof path and the
// day count come before the tests for single structures. A branch whose conditions fail leaves the
// stored results as the check left them, and the closing steps still run.
bool TmoxOProced001::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const std::string e = GetEstruturaEvento();
  const double valorHora = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  // Used as a percentage: a share of the hours for contract-end events, a surcharge for
  // intra-jornada events.
  const double valorCalculo = Num(c.FcurEvento, kEvValorCalculo);
  const bool intraJornada = Em(e, {"01.01.01.04", "01.01.02.04"});
  // The first three codes are scaled even by a percentage of 0, which brings their value to 0. The
  // fourth is scaled only by a positive percentage and otherwise keeps its full hours.
  const bool fimContrato = Em(e, {"05.02.01.01", "05.02.02.01", "05.03.01.01"}) ||
                           (e == "05.03.02.01" && valorCalculo > 0);
  const bool avisoProporcional = Em(e, {"05.19.02.01", "05.19.01.01"});
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  // Does nothing when the calculation memory is off, so callers need no test of their own.
  auto memoriaHoras = [&] {
    if (!memoria) return;
    TipoFormulaValor(16);
    TipoCalculoValor(16);
    SetTpVlrRefer(pl::tnMCTpHora);
  };
  auto horaTexto = [&](double minutos) { return pl::FormatarTipoData(FTipoData, minutos); };

  if (c.FUtilCalcProfNovo) {
    const bool escala = Int(c.FcurCfgEmpresaMox, kCfgEscalaMensalProf) == 2;
    // Situations 3, 47, 10 and 48 are the ones behind the three leave codes tested below. Any
    // minutes in them make the normal hours use the same adjusted hour value as the leave.
    const bool licenca = GetHorasPreCalc(Sit(3))->GetTotalHoras() + GetHorasPreCalc(Sit(47))->GetTotalHoras() +
                             GetHorasPreCalc(Sit(10))->GetTotalHoras() +
                             GetHorasPreCalc(Sit(48))->GetTotalHoras() >
                         0;
    bool calcular = true;
    if (escala && (Em(e, {"02.01.01.01", "02.05.01.01", "02.05.01.02"}) ||
                   (Em(e, {"01.01.01.01", "01.01.02.01"}) && licenca))) {
      // The hour value of a 30-day month spread over the month's real days.
      const double carga = GetCargaMensal();
      // The workload cancels out, leaving a factor of 30 / days in the month: an hour value of
      // 15.50 becomes 15.00 in a 31-day month and rises in a 28-day one.
      SetResultadoBase(valorHora * pl::Dividir(carga, pl::Dividir(carga, 30) * pl::DaysInMonth(c.FCompet)));
    } else if (e == "03.05.01.01") {
      CalcularEventoFeriasProporcionalIntermitente(ACodigoEvento);
      // Keeps the generic formula below from overwriting the value just set, since this reference
      // counts twelfths and not minutes.
      calcular = false;
    } else {
      SetResultadoBase(valorHora);
    }
    if (calcular) {
      // The reference is in minutes and the base is the hour value: 600 * 20 / 60 = 200.
      double valor = GetResultadoReferencia() * GetResultadoBase() / 60;
      // A percentage of 50 multiplies by 1.5, so 200 becomes 300.
      if (intraJornada) valor *= valorCalculo / 100 + 1;
      SetResultadoValor(valor);
      memoriaHoras();
    }
  } else if (FolhaHoraDia() == 2) {
    if (!avisoProporcional) {
      // In a payroll that counts days the base arrives holding minutes, moved there by the check.
      double base = GetResultadoBase();
      if (fimContrato) {
        // Scaling the minutes before anything is derived from them keeps value and days
        // consistent: 6000 minutes at 50 percent count as 3000.
        base = base * valorCalculo / 100;
        if (memoria) {
          SetFormulaBase(GetFormulaBase() + " * (Valor Cálculo / 100)");
          SetCalculoBase(GetCalculoBase() + " * (" + pl::FloatToStr(valorCalculo) + " / 100)");
        }
      }
      SetResultadoBase(base);
      // 13200 minutes at an hour value of 20 give 4400; with a daily workload of 440 minutes the
      // reference next shows 30 days.
      SetResultadoValor(base * valorHora / 60);
      SetResultadoReferencia(pl::Dividir(base, c.FCargaDiaria));
      if (memoria) {
        SetFormulaRefer("(Bs Calc / Carga Diaria)");
        SetCalculoRefer("(" + horaTexto(double(pl::Round(base))) + " / " + horaTexto(c.FCargaDiaria) + ")");
        TipoFormulaValor(17);
        TipoCalculoValor(17);
      }
    } else if (rescisao && Int(c.curRescisao, kRescAvisoPropFerias) == 1) {
      // Minutes are first reduced to one part of GetDividir13, then paid once per avo. With 13200
      // minutes, a divisor of 12, an hour value of 20 and 2 avos: 1100 minutes, then 20 * 1100 /
      // 60 * 2 = 733.33.
      double base = GetResultadoBase() / GetDividir13();
      double valor = valorHora * (base / 60) * c.FAvos13APP;
      double ref = pl::Dividir(base, c.FCargaDiaria);
      // Without a value, base and reference are cleared too, so the event does not show hours that
      // were not paid.
      if (valor == 0) ref = base = 0;
      SetResultadoBase(base);
      SetResultadoReferencia(ref);
      SetResultadoValor(valor);
      if (memoria) {
        SetFormulaBase("(Carga Mensal * (Hrs direito / (Hrs Noturnas + Hrs Diurnas)) / 12 Avos)");
        SetCalculoBase("(" + pl::FloatToStr(base) + ")");
        SetFormulaRefer("(Base / Carga Diaria)");
        SetCalculoRefer("(" + pl::FloatToStr(ref) + ")");
        SetFormulaValor("(Referência * (Base / 60 ) * Avos de Direito)");
        SetCalculoValor("((" + pl::FloatToStr(ref) + " * (" + pl::FloatToStr(base) + " / 60) * " +
                        std::to_string(c.FAvos13APP) + ")");
      }
    }
  } else if (e == "03.05.01.01") {
    CalcularEventoFeriasProporcionalIntermitente(ACodigoEvento);
  } else if (avisoProporcional) {
    if (rescisao && Int(c.curRescisao, kRescAvisoPropFerias) == 1) {
      // Same arithmetic as in the day-counting branch with the roles exchanged: here the reference
      // carries the minutes and the base the hour value.
      double ref = GetResultadoReferencia() / GetDividir13();
      double base = valorHora;
      const double valor = base * (ref / 60) * c.FAvos13APP;
      if (valor == 0) ref = base = 0;
      SetResultadoBase(base);
      SetResultadoReferencia(ref);
      SetResultadoValor(valor);
      if (memoria) {
        SetFormulaBase("(Valor Hora)");
        SetCalculoBase("(" + pl::FloatToStr(base) + ")");
        SetFormulaRefer("(Carga Mensal * (Hrs Direito / (Hrs Noturnas + Hrs Diurnas)) / 12 Avos)");
        SetCalculoRefer("(" + pl::FloatToStr(ref) + ")");
        SetFormulaValor("(Base * (Referência / 60 ) * Avos de Direito)");
        SetCalculoValor("((" + pl::FloatToStr(base) + " * (" + pl::FloatToStr(ref) + " / 60) * " +
                        std::to_string(c.FAvos13APP) + ")");
      }
    }
  } else if (e == "03.06.01.01") {
    TnValidacoesContratoVerdeAmarelo v;
    v.SetAntecipDecimoTerceiroeFerias(Texto(c.FcurFuncionario, kFuncAntecip13Ferias));
    v.SetCategoriaEsocial(Int(c.FcurFuncionario, kFuncCategESocial));
    // All three conditions are needed; otherwise nothing is stored here and the results of the
    // check stand.
    if (v.EhCategoriaContratoVerdeAmarelo() && v.AnteciparDecimoTerceiroEFerias() &&
        c.FTemDireitoAvoVerdeAmareloFerias) {
      const double base = GetTotalTipoBase(GetCodigoEvento(), 0, tbValores);
      const double ref = GetResultadoReferencia();
      SetResultadoBase(base);
      // With the reference of 1 set by the check, this is one twelfth of the base: 2400 gives 200.
      SetResultadoValor(pl::Dividir(base, ref * 12));
      if (memoria) {
        SetFormulaRefer("(Férias Proporcionais Contrato Verde Amarelo)");
        SetCalculoRefer("( 1 )");
        SetFormulaBase("Vlr Base");
        SetCalculoBase(pl::FloatToStr(base));
        SetFormulaValor("Vlr Base / 12 ");
        // Reads back the base text, so it must follow SetCalculoBase.
        SetCalculoValor("(" + GetCalculoBase() + " / " + "12" + " * " + pl::FloatToStr(ref) + ")");
      }
    }
  } else {
    SetResultadoBase(valorHora);
    double ref = GetResultadoReferencia();
    // The percentage goes into the reference itself, so the stored hours match the paid ones, and
    // it must not be applied to the value again.
    if (fimContrato) ref = ref * valorCalculo / 100;
    SetResultadoReferencia(ref);
    double valor;
    if (c.FFormaCalcFer13Sal == 2 && Em(e, {"05.20.01.01", "05.20.02.01"}) &&
        pl::Trim(Texto(c.FcurTipoContrato, kTcProporcCalculoFeriasDia)) == "0") {
      // A salary not yet calculated counts as 0.
      TDadosEvento* salario = nullptr;
      // The pointer is read only when the lookup succeeds; it stays null otherwise.
      const double valorSalario = c.GetEvento(5002, salario) ? salario->Valor : 0;
      // Here the reference counts days, so the hour value does not apply: 33 days on a salary of
      // 3600 give 33 * 3600 / 360 = 330.
      valor = ref * valorSalario / 360;
    } else {
      // The usual case, with the reference in minutes: 13200 * 20 / 60 = 4400.
      valor = ref * valorHora / 60;
    }
    if (intraJornada) valor *= valorCalculo / 100 + 1;
    SetResultadoValor(valor);
    memoriaHoras();
  }
  // The closing steps receive only the event code, so whatever they should find in the results has
  // to be stored before this point.
  IntegraValorAcrescentar(ACodigoEvento);
  CalcularPropFerias(ACodigoEvento);
  // Success is reported even when a branch stored nothing; refusing an event is the task of
  // ChecarEventoLancamento.
  return true;
}

PL_REGISTER_CLASS(TmoxOProced001);
