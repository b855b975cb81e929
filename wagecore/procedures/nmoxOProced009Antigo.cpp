// Procedure 009, legacy method: the annuity rules kept on the employee, the
// company or the union, counted in whole years between dates, carried into
// the 13th salary and the termination structures.
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/FolhaHoraDia.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/nmoxOProced009.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Positions in the employee, company, salary and union cursors; they must follow the column order
// of those cursors.
constexpr int fnCodigoSind = 3, fnDataAdm = 4;
constexpr int cfgFolhaHoraDia = 8, fsTipoSalario = 2, sinPercAdiant13 = 12;

enum TOrigem { oFuncionario, oEmpresa, oSindicato };

// One rule row, by the column positions of its source.
struct TRegra {
  // A DataFinal of 0 means that the rule has no end date.
  pl::TDateTime Inicio = 0, DataFinal = 0;
  double PA = 0, TT = 0, PG = 0, PO = 0;
  // NA and NO are intervals in years and are also compared with the annuity number of the event's
  // structure, so an NA of 3 serves structures ending in "13.03". Tipo 2 marks a rule in value
  // instead of percentage.
  int NA = 0, CA = 0, NO = 0, RE = 0, Tipo = 0;
};

// Employee rows carry their own start, end and guaranteed percentage. Company and union rows share
// a shorter layout and start at the admission; their DataFinal and PG stay 0, so the steps for
// ended rules do not apply to them.
TRegra LerRegra(const std::unique_ptr<pl::TnClientDataSet>& ds, TOrigem o, pl::TDateTime admissao) {
  TRegra r;
  if (o == oFuncionario) {
    r.Inicio = Data(ds, 2);
    r.PA = Num(ds, 3), r.NA = Int(ds, 4), r.TT = Num(ds, 5), r.CA = Int(ds, 6);
    r.DataFinal = Data(ds, 7), r.PG = Num(ds, 8), r.PO = Num(ds, 9), r.NO = Int(ds, 10);
    r.RE = Int(ds, 11), r.Tipo = Int(ds, 12);
  } else {
    r.Inicio = admissao;
    r.PA = Num(ds, 1), r.NA = Int(ds, 2), r.TT = Num(ds, 3), r.CA = Int(ds, 4);
    r.PO = Num(ds, 5), r.NO = Int(ds, 6), r.RE = Int(ds, 7), r.Tipo = Int(ds, 8);
  }
  return r;
}

// The combination rule: whether the other percentage is computed, and
// whether it is added (n: the principal annuities).
struct TRegraEntre {
  bool Calcula = false, Adiciona = false, LimitaUm = false;
};
TRegraEntre RegraEntre(const TRegra& r, int p, int n) {
  TRegraEntre k;
  int re = r.RE;
  // Codes 6 to 10 repeat 1 to 5 with a limit of one annuity: 7 behaves as 2.
  if (re >= 6 && re <= 10) {
    k.LimitaUm = true;
    re -= 5;
  }
  // Tells on which side of the rule the event stands: the other interval, the principal one, or
  // both when they are equal.
  const bool no = r.NO == p, na = r.NA == p;
  switch (re) {
    case 1:
      k.Calcula = no, k.Adiciona = true;
      break;
    case 2:
      // The other percentage goes to the event of the other interval while there is no principal
      // annuity, and moves to the principal's event as soon as there is one, so with different
      // intervals it is not paid twice.
      k.Calcula = no || na, k.Adiciona = (no && n == 0) || (na && n > 0);
      break;
    case 3:
      k.Calcula = no, k.Adiciona = n > 0;
      break;
    case 4:
      k.Calcula = na, k.Adiciona = true;
      break;
    case 5:
      k.Calcula = na, k.Adiciona = n > 0;
      break;
    // With any other code nothing is calculated or added for the other interval.
    default:
      break;
  }
  return k;
}

const char* Campo(TOrigem o) {
  switch (o) {
    case oFuncionario:
      return "Campo Funcionário Anuidade";
    case oEmpresa:
      return "Campo Empresa Anuidade";
    default:
      return "Campo Sindicato Anuidade";
  }
}

std::string Real(double v) { return pl::FloatToStr(v); }

// Structures that have no step of their own at the end of ExecutarAntigo but keep the value
// already calculated; those neither handled there nor listed here are set to zero.
bool EstaNaLista(const std::string& p) {
  static const char* const kSemValorZero[] = {"01.01.13", "02.01.13", "02.02.13", "02.04.13", "02.08.13",
                                              "03.01.13", "03.02.13", "03.03.13", "05.03.13", "05.08.13",
                                              "05.09.13", "05.10.13", "05.11.13", "02.10.13", "02.11.13",
                                              "02.13.13", "05.20.13"};
  for (const char* s : kSemValorZero)
    if (p == s) return true;
  return false;
}

}  // namespace

int TmoxOProced009::CalcularDiasAfastamento(pl::TDateTime ADataInicial) {
  return Container->CalcularDiasAfastamento(ADataInicial);
}

bool TmoxOProced009::ExecutarAntigo(int ACodigoEvento) {
  // Works in three stages: find the source of the rules, work out the value and the avos amount by
  // value or by percentage, then adjust both to the structure of the event.
  TCalculoContainer& c = *Container;
  const bool mem = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (mem) m.IdReferencia = 0;
  bool resultado = true;

  const std::string estrutura = GetEstruturaEvento();
  // An event outside group "13", or numbered other than 01 to 05, leaves with its results
  // untouched; service time ("06") is therefore not handled by this method.
  if (estrutura.size() < 11 || estrutura.substr(6, 2) != "13") return true;
  const std::string g4 = estrutura.substr(9, 2);
  if (g4 != "01" && g4 != "02" && g4 != "03" && g4 != "04" && g4 != "05") return true;
  const int p = g4[1] - '0';
  const std::string prefixo = estrutura.substr(0, 8);

  // Gives 0 when no calculation memory is kept, so the returned ids can be passed on as parents
  // without a test.
  const auto linha = [&](const std::string& texto, double valor, int pai) {
    return mem ? m.AddMemCalc(ACodigoEvento, texto, valor, 0, pai) : 0;
  };

  // Percentages gathered over the rows: s from the principal interval, q from the other one and g
  // guaranteed by ended rules. The flag l tells whether the last counted row has the event's
  // interval as its principal.
  double s = 0, q = 0, g = 0;
  bool l = false;
  // The end of the count, which a rule may move back; df keeps the end of the period for the date
  // tests.
  pl::TDateTime e = pl::DateOf(c.FDataFinal);
  const pl::TDateTime df = pl::DateOf(c.FDataFinal);
  pl::TDateTime admissao = Data(c.FcurFuncionario, fnDataAdm);
  if (admissao == 0) admissao = c.FDataAdmFunc;
  admissao = pl::DateOf(admissao);

  // The source of the rules: the employee's, else the company's, else the union's.
  const pl::Variant emp(c.FCodigoEmpresa), contr(c.FCodigoFuncContr);
  // The first source with a row for its key is used alone, and sources are not combined. The
  // search also leaves that cursor where the reading below begins.
  const std::unique_ptr<pl::TnClientDataSet>* fonte = nullptr;
  TOrigem origem = oFuncionario;
  if (container_busca::Localizar(c.FcurFuncAnuidade, {emp, contr})) {
    fonte = &c.FcurFuncAnuidade;
  } else if (container_busca::Localizar(c.FcurEmpresaAnuidade, {emp})) {
    fonte = &c.FcurEmpresaAnuidade, origem = oEmpresa;
  } else if (container_busca::Localizar(c.FcurSindicatoAnuidade,
                                        {pl::Variant(Int(c.FcurFuncionario, fnCodigoSind))})) {
    fonte = &c.FcurSindicatoAnuidade, origem = oSindicato;
  }

  const bool horas = PegarFolhaHoraDia(Int(c.FcurCfgEmpresaMox, cfgFolhaHoraDia),
                                       Int(c.FcurFuncSalario, fsTipoSalario)) == 1;
  const std::string inicioTexto = horas ? "(Bs Calc Refer" : "(Bs Calc Bases";
  const double d13 = GetDividir13();
  double b = 0, r = 0, v = 0, va = 0;
  bool porValor = false;

  if (fonte == nullptr) {
    // Without rules the result is false, yet the percentage block below still runs; its sums are
    // all zero, so the value stays 0.
    SetResultadoReferencia(0);
    SetResultadoBase(0);
    SetResultadoValor(0);
    resultado = false;
  } else if (LerRegra(*fonte, origem, admissao).Tipo == 2) {
    // ---- Value kind: the annuities in value of events 5054 and 5055 ----
    porValor = true;
    // The kind is taken from the row where the search stopped and holds for the whole source.
    const TRegra regra = LerRegra(*fonte, origem, admissao);
    const double pcm = c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0;
    const double t1 = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const double t9 = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
    TDadosEvento* salario = nullptr;
    const double vlrSalario = c.GetEvento(5002, salario) ? salario->Valor : 0;
    b = horas ? GetTotalTipoBase(ACodigoEvento, 0, tbReferencias)
              : GetTotalTipoBase(ACodigoEvento, 0, tbBases);
    std::string formula, calculo;
    // The amount of one annuity for the event's hours or bases, or for its
    // values against the salary.
    const auto fator = [&](const TDadosEvento& a, const char* nome) {
      // With a base, the share of the monthly hours is applied to the event's base: 110 of 220
      // hours is 50 percent, and 50 percent of 80 gives 40. Without one, the values are weighed
      // against the salary: 1000 of 2000 gives the same 50 percent.
      if (b > 0) {
        formula += inicioTexto + " * 100 / Carga Mensal) * Bs Calc " + nome + " / 100)";
        calculo += "((" + Real(b) + " * 100 / " + Real(pcm) + ") * " + Real(a.Base) + " / 100)";
        // One annuity is rounded to cents before it is multiplied by their number, so three
        // annuities of 40.00 make exactly 120.00.
        return pl::RoundValor(pl::Dividir(pl::Dividir(b * 100, pcm) * a.Base, 100), 2);
      }
      formula += std::string("((Bs Calc Vlrs * 100 / Vlr ") + nome + ") * Bs Calc " + nome + " / 100)";
      // The divisor shown is the salary the value is divided by.
      calculo += "((" + Real(t1) + " * 100 / " + Real(vlrSalario) + ") * " + Real(a.Base) + " / 100)";
      return pl::RoundValor(pl::Dividir(pl::Dividir(t1 * 100, vlrSalario) * a.Base, 100), 2);
    };
    // Stands in for a missing event, so the code below can read the fields without testing the
    // pointer.
    TDadosEvento vazio;
    TDadosEvento* pa = nullptr;
    const TDadosEvento& a = c.GetEvento(5054, pa) ? *pa : vazio;
    const double f = fator(a, "Anuidade em Valor");
    r = a.Referencia;
    v = f * r;
    int idAvos = 0;
    if (t9 > 0) {
      r = a.Referencia;
      // Valor covers all the annuities, so it is divided by their number to get one: 300 for 3
      // annuities gives 100.
      va = pl::Dividir(a.Valor, a.Referencia);
      if (mem && a.Valor > 0) {
        idAvos = linha("Valor Avos", va, m.IdValor);
        linha("Anuidade em Valor - Valor", a.Valor, idAvos);
      }
    }
    // The event does not belong to the principal interval, so that part is dropped; the other
    // interval may still be added below.
    if (regra.NA != p) {
      v = 0;
      r = 0;
    }
    const TRegraEntre k = RegraEntre(regra, p, static_cast<int>(a.Referencia));
    if (k.Calcula && k.Adiciona) {
      TDadosEvento* po = nullptr;
      const TDadosEvento& o = c.GetEvento(5055, po) ? *po : vazio;
      formula += " + ";
      calculo += " + ";
      const double fo = fator(o, "Anuidade Outra em Valor");
      r += o.Referencia;
      v += fo * o.Referencia;
      if (t9 > 0) {
        va += o.Valor;
        if (idAvos != 0) linha("Anuidade em Valor Outra - Valor", o.Valor, idAvos);
      }
    }
    // For rules in value the ceiling is an amount and applies to the sum of both intervals.
    if (regra.TT > 0 && v > regra.TT) {
      v = regra.TT;
      if (mem) MCValorMaximo(regra.TT, 0);
    }
    // Brings the amount to one part of the year for all annuities: 100 with a divisor of 12 and 3
    // annuities gives 25.
    va = pl::Dividir(va, d13) * r;
    if (idAvos != 0) {
      linha("Meses ou Dias Ano", d13, idAvos);
      linha("Referência", r, idAvos);
      // The parent line was written with the amount of one annuity, because its detail lines
      // needed the id; it now receives the final amount.
      m.AtualizarValor(idAvos, va, false);
    }
    SetResultadoBase(b);
    SetResultadoReferencia(r);
    SetResultadoValor(v);
    if (mem) {
      SetFormulaValor(formula);
      SetCalculoValor(calculo);
    }
  } else {
    // ---- Percentage kind: every row of the source ----
    auto& ds = *fonte;
    const std::string campo = Campo(origem);
    for (; !ds->Eof(); ds->Next()) {
      if (origem == oFuncionario) {
        if (Int(ds, 0) != c.FCodigoEmpresa || Int(ds, 1) != c.FCodigoFuncContr) break;
        // Leaving the loop here relies on the rows of an employee being in order of start date.
        if (pl::DateOf(Data(ds, 2)) > df) break;
      } else {
        const int chave = origem == oEmpresa ? c.FCodigoEmpresa : Int(c.FcurFuncionario, fnCodigoSind);
        if (Int(ds, 0) != chave || admissao > df) break;
      }
      const TRegra regra = LerRegra(ds, origem, admissao);
      if (regra.NA != p && regra.NO != p) continue;
      if (origem == oFuncionario && regra.DataFinal != 0) {
        // A rule with an end date is not counted in years. Once ended it contributes its
        // guaranteed percentage, and only to the event of its principal interval.
        if (pl::DateOf(regra.DataFinal) <= df && regra.NA == p) {
          g += regra.PG;
          const int id = linha("% Anuidade", regra.PG, m.IdEvento);
          linha("Fórmula: Campo Funcionário Anuidade (% Garantido)", 0, id);
          linha("Cálculo: " + Real(regra.PG), 0, id);
        }
        continue;
      }
      // Leaves push the start forward by their days, which shortens the service counted.
      const pl::TDateTime inicio =
          pl::DateOf(regra.Inicio) + CalcularDiasAfastamento(pl::DateOf(regra.Inicio));
      // Moves the end of the count to the last day of the month before: 31 May becomes 30 April.
      if (regra.CA == 2) e = pl::StartOfTheMonth(e) - 1;
      const int anos = static_cast<int>(pl::TimeStampDiff(pl::tsiYear, inicio, e));
      // A period of no years grants no annuities.
      int n = regra.NA > 0 ? std::max(0, anos) / regra.NA : 0;
      if (regra.RE >= 6 && regra.RE <= 10 && n > 1) n = 1;
      s += regra.PA * n;
      int id = linha("% Anuidade", regra.PA * n, m.IdEvento);
      linha("Fórmula: " + campo + " (% Anuidade) * Nº Anuidades", 0, id);
      linha("Cálculo: " + Real(regra.PA) + " * " + std::to_string(n), 0, id);
      const TRegraEntre k2 = RegraEntre(regra, p, n);
      if (k2.Calcula) {
        // The other interval starts where the last complete principal one ends, so no year is
        // counted twice: after 2 annuities of 3 years, 7 years of service leave 1 year for it.
        const pl::TDateTime inicio2 =
            pl::TimeStampAdd(pl::tsiYear, static_cast<std::int64_t>(regra.NA) * n, inicio);
        const int anos2 = static_cast<int>(pl::TimeStampDiff(pl::tsiYear, inicio2, e));
        const int mo = regra.NO > 0 ? std::max(0, anos2) / regra.NO : 0;
        const double op = regra.PO * mo;
        if (op > 0 && k2.Adiciona) {
          q += op;
          id = linha("% Anuidade", op, m.IdEvento);
          linha("Fórmula: " + campo + " (% Anuidade Outra) * Nº Anuidades Outra", 0, id);
          linha("Cálculo: " + Real(regra.PO) + " * " + std::to_string(mo), 0, id);
        }
      }
      // The ceiling is applied on the running sums, and the guaranteed part has priority. With TT
      // 20, g 5, s 12 and q 6, the event of the principal interval gets s 15 and q 0, while that
      // of the other interval gets q 3 and s 0.
      if (regra.TT > 0 && regra.TT < s + g + q) {
        if (regra.TT < g) {
          s = 0, q = 0;
        } else if (regra.NA == p) {
          s = regra.TT - g, q = 0;
        } else {
          q = std::max(0.0, regra.TT - g - s), s = 0;
        }
      }
      l = regra.NA == p;
    }
  }

  if (!porValor) {
    // ---- Percentage block ----
    if (!l) s = 0;
    // By this point s is zero unless the last counted row has the event's interval as its
    // principal; otherwise that percentage belongs to another event.
    r = s + g + q;
    const double t1 = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const double t3 = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    b = horas ? GetTotalTipoBase(ACodigoEvento, 0, tbReferencias)
              : GetTotalTipoBase(ACodigoEvento, 0, tbBases);
    SetResultadoReferencia(r);
    SetResultadoBase(b);
    if (b == 0) {
      // Without hours or bases the percentage falls on the values alone: 10 percent of 1000 gives
      // 100.
      v = r * pl::Dividir(t1, 100);
      SetResultadoValor(v);
      MemoriaValor(1);
    } else {
      // The 6000 joins the 100 of the percentage with the 60 that divides the references: a base
      // of 600 at 10 percent and an hour value of 20 gives 20, and the percentage on the values is
      // added to it.
      v = b * r * t3 / 6000 + t1 * r / 100;
      SetResultadoValor(v);
      if (mem) SetFormulaValor(inicioTexto);
      MemoriaValor(2);
    }
    // The amount for one part of the year; the structure step multiplies it by the avos or days
    // that are due.
    va = pl::Dividir(GetTotalTipoBase(ACodigoEvento, 0, tbAvos), d13) * r / 100;
    if (mem) MCValorAvos(va, 1);
  }
  SetValorAvos(va);

  // ---- Structure step ----
  v = GetResultadoValor();
  r = GetResultadoReferencia();
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  // In a termination, the 13th salary structures that test this are calculated only under
  // "Complem", while most of the termination ones below ask for "Proporc".
  const bool calcula13 = !rescisao || c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  const bool grava = c.FCodigoTipoCalc == tncfDecTerSal || c.FCodigoTipoCalc == tncfDecTerSalMesDif;
  const auto flags13 = [&] {
    // The event is recorded only in the 13th salary calculations, but is accumulated during a
    // provision too.
    SetGravar(grava);
    SetAcumular(grava || c.FCalculandoProvisao);
  };
  const auto porDias = [&](double dias, int tipoMem) {
    // With a divisor of 12, va is the amount of a month and is split over 30 days: 30 for 15 days
    // gives 15. With another divisor it is multiplied by the days as it is.
    v = d13 == 12 ? v + va / 30 * dias : v + va * dias;
    SetResultadoValor(v);
    SetValorTotalAnual(pl::Dividir(v, dias) * 360);
    MemoriaValor(tipoMem);
  };
  const auto porAvos = [&](double avos, int tipoMem) {
    // The yearly total takes the whole divisor and the value only the avos due: with v 0, va 50, a
    // divisor of 12 and 7 avos, they are 600 and 350.
    SetValorTotalAnual(v + va * d13);
    SetResultadoValor(v + va * avos);
    MemoriaValor(tipoMem);
  };
  if (prefixo == "04.01.13") {
    // No advance is paid in December or with less than one avo.
    if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 < 1) {
      SetResultadoValor(0);
    } else {
      const double p12 = Num(c.curSindicato, sinPercAdiant13);
      // From here r holds the avos and no longer the percentage; the leave avos join them when
      // FAuxMatern is 1.
      r = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
      SetResultadoReferencia(r);
      // The value so far is only the advance's share, so it is brought back to the whole: 500 at
      // 50 percent is 1000. Both totals must be taken before v is replaced below.
      SetValorTotalAnual(pl::Dividir(v, p12) * 100 + va * d13);
      SetValorTotal13Int(pl::Dividir(v, p12) * 100 + va * r);
      // The avos part receives the advance percentage here: 100 for 6 avos at 50 percent adds 300.
      v = v + va * r * p12 / 100;
      SetResultadoValor(v);
      MemoriaValor(3);
      SetValorTotal13Adto(v);
      // Looks for a base event whose structure begins with "04"; when there is one, the amounts
      // already paid are not deducted at this point.
      bool base13 = false;
      auto& eb = c.FcurEventoBase;
      if (container_busca::Localizar(eb, {pl::Variant(ACodigoEvento)}))
        for (; !eb->Eof() && Int(eb, 0) == ACodigoEvento && !base13; eb->Next())
          base13 = pl::Trim(Texto(eb, 4)).rfind("04", 0) == 0;
      // A false answer from the deduction ends the method at once, before the correction of
      // negative values.
      if (!base13 && !DescontarValoresJaPagos13(ACodigoEvento)) return resultado;
      if (GetResultadoValor() < 0) SetResultadoValor(0);
    }
  } else if (prefixo == "04.02.13") {
    if (calcula13) {
      porAvos(c.FAvos13ComLicMat, 4);
      flags13();
    }
  } else if (prefixo == "04.05.13") {
    // FAuxMatern decides how the leave is paid: 1 by days, here and in the extension below, and 2
    // by avos under "04.04.13".
    if (c.FAuxMatern == 1 && calcula13) {
      porDias(c.FDiasLicMat, 27);
      flags13();
    }
  } else if (prefixo == "04.07.13") {
    if (c.FAuxMatern == 1 && calcula13) {
      porDias(c.FDiasLicMatProrrog, 30);
      flags13();
    }
  } else if (prefixo == "04.04.13") {
    if (c.FAuxMatern == 2 && calcula13) {
      porAvos(c.FAvos13LicMat, 5);
      flags13();
    }
  } else if (prefixo == "05.12.13") {
    // The termination structures repeat the formulas of the 13th salary ones but leave the record
    // and accumulate marks as they are.
    if (proporc) porAvos(c.FAvos13ComLicMat, 4);
  } else if (prefixo == "05.13.13") {
    // Unlike its neighbours, this structure does not depend on the kind of 13th salary in the
    // termination.
    porAvos(c.FAvos13API, 6);
  } else if (prefixo == "05.15.13") {
    if (proporc && c.FAuxMatern == 1) porDias(c.FDiasLicMat, 27);
  } else if (prefixo == "05.21.13") {
    if (proporc && c.FAuxMatern == 1) porDias(c.FDiasLicMatProrrog, 30);
  } else if (prefixo == "05.14.13") {
    if (proporc && c.FAuxMatern == 2) porAvos(c.FAvos13LicMat, 5);
  } else if (!EstaNaLista(prefixo)) {
    // A structure with no step above and not in the list pays nothing, so whatever the earlier
    // blocks calculated is discarded.
    SetResultadoValor(0);
  }
  return resultado;
}
