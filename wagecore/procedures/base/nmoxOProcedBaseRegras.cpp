// Rules of the procedure base shared by the numbered procedures: the value
// formula and calculation texts of the memory, the class-type hours of a
// situation and the memory line of an earlier calculation's row.
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

// Columns of the employee cursor and of the union cursor read by the texts.
constexpr int kFuncDataAdmissao = 4;
constexpr int kSindPercAdiant13 = 12;
// Columns of the earlier-calculations cursor.
constexpr int kCalcCompet = 2;
constexpr int kCalcPerCalculo = 3;

std::string Num(double v) { return pl::FloatToStr(v); }

}  // namespace

void TmoxOProcedBase::TipoFormulaValor(std::uint8_t ATipo) {
  const bool doze = GetDividir13() == 12;
  const std::string d = doze ? "/ 30 " : "";
  const std::string d2 = doze ? "/ 30" : "";
  std::string f = GetFormulaValor();
  switch (ATipo) {
    case 1: f = "(Referência * Base Calc Vlrs / 100)"; break;
    case 2: f += " * Referência * Base Calc Vlrs Hora / 100 / 60 + Base Calc Vlrs * Referência / 100)"; break;
    case 3: f += " + (Vlr Avos * Avos 13º * % Adiant / 100)"; break;
    case 4: f += " + (Vlr Avos * Avos 13º)"; break;
    case 5: f += " + (Vlr Avos * Avos 13º Lic Mat)"; break;
    case 6: f += " + (Vlr Avos * Avos 13º API)"; break;
    case 7: f = "(Referência * Base Calc Vlrs / 30)"; break;
    case 8: f += " * Referência * Base Calc Vlrs Hora / 60 + Base Calc Vlrs * Referência) / 30"; break;
    case 9: f = "((Base Calc Vlrs + (Base Calc Vlrs Hora * Base Calc Refer / 60))"; break;
    case 10: f += " * Referência / 100)"; break;
    case 11: f += " / 30 * Referência)"; break;
    case 12: f = "(Referência / (Data Final - Data Inicial + 1) * (Data Final - Data Admissão + 1))"; break;
    case 13: f = "(Referência)"; break;
    case 14: f = "(Base Calc Vlrs"; break;
    case 15: f = "(Base Calc * Referência / 60)"; break;
    case 16: f = "(Referência * Base Calc Vlrs Hora / 60)"; break;
    case 17: f = "(Base Calc * Base Calc Vlrs Hora / 60)"; break;
    case 18: f = "(((Base Calc Avos / Meses ou Dias Ano * Referência) + Base Calc Vlrs) * (% Adiant / 100))"; break;
    case 19: f = "((Base Calc Avos / Meses ou Dias Ano * Referência) + Base Calc Vlrs)"; break;
    case 20: f = "((Base Calc Avos + Base Calc Vlrs) / Meses ou Dias Ano * Referência)"; break;
    case 21: f = "(Base Calc Avos + Base Calc Vlrs)"; break;
    case 22: f = "((Base Calc Vlrs) + (Base Calc Avos / Meses ou Dias Ano * Referência))"; break;
    case 23: f = "(Base Calc Vlrs * Referência / 100)"; break;
    case 24: f = "(Base Calc Vlrs / Meses ou Dias Ano * Referência)"; break;
    case 25: f = "(Referencia * Base Calc VlrsHrs) / Carga Mensal"; break;
    case 26: f = "((Base Calc Avos / Meses ou Dias Ano " + d + " * Referência) + Base Calc Vlrs)"; break;
    case 27: f += " + (Vlr Avos / 30 * Dias Lic Mat)"; break;
    case 28: f = "(Base Calc Vlrs / Meses ou Dias Ano " + d + " * Referência)"; break;
    case 29: f = "((Base Calc Vlrs) + (Base Calc Avos / Meses ou Dias Ano " + d2 + " * Referência))"; break;
    case 30: f += " + (Vlr Avos / 30 * Dias Lic Mat Prorrog)"; break;
    default: return;
  }
  SetFormulaValor(f);
}

void TmoxOProcedBase::TipoCalculoValor(std::uint8_t ATipo) {
  if (ATipo < 1 || ATipo > 29) return;
  TCalculoContainer& c = *Container;
  const int ev = GetCodigoEvento();
  const int div = GetDividir13();
  const std::string e = div == 12 ? " / 30 " : "";
  const std::string e2 = div == 12 ? " / 30" : "";
  const std::string ref = Num(GetResultadoReferencia());
  const std::string base = Num(GetResultadoBase());
  auto vlrs = [&] { return Num(GetTotalTipoBase(ev, 0, tbValores)); };
  auto hora = [&] { return Num(GetTotalTipoBase(ev, 0, tbValoresHora)); };
  auto avos = [&] { return Num(GetTotalTipoBase(ev, 0, tbAvos)); };
  auto adiant = [&] { return Texto(c.curSindicato, kSindPercAdiant13); };
  const std::string vlrAvos = Num(FValorAvos);
  const std::string sdiv = std::to_string(div);
  std::string t = GetCalculoValor();
  switch (ATipo) {
    case 1: t = "(" + ref + " * " + vlrs() + " / 100)"; break;
    case 2: t = "(" + base + " * " + ref + " * " + hora() + " / 100 / 60 + " + vlrs() + " * " + ref + " / 100)"; break;
    case 3: t += " + (" + vlrAvos + " * " + std::to_string(c.FAvos13) + " * " + adiant() + " / 100)"; break;
    case 4: t += " + (" + vlrAvos + " * " + std::to_string(c.FAvos13) + ")"; break;
    case 5: t += " + (" + vlrAvos + " * " + std::to_string(c.FAvos13LicMat) + ")"; break;
    case 6: t += " + (" + vlrAvos + " * " + std::to_string(c.FAvos13API) + ")"; break;
    case 7: t = "(" + ref + " * " + vlrs() + " / 30)"; break;
    case 8: t += " * " + ref + " * " + hora() + " / 60 + " + vlrs() + " * " + ref + ") / 30"; break;
    case 9: t = "((" + vlrs() + " + (" + hora() + " * " + Num(GetTotalTipoBase(ev, 0, tbReferencias)) + " / 60))"; break;
    case 10: t += " * " + ref + " / 100)"; break;
    case 11: t += " / 30 * " + ref + ")"; break;
    case 12: {
      const std::string df = pl::DateToStr(c.FDataFinal);
      t = "(" + ref + " / (" + df + " - " + pl::DateToStr(c.FDataInicial) + " + 1) * (" + df + " - " +
          Texto(c.FcurFuncionario, kFuncDataAdmissao) + " + 1))";
      break;
    }
    case 13: t = "(" + ref + ")"; break;
    case 14: t = "(" + vlrs(); break;
    case 15: t = "(" + base + " * " + ref + " / 60)"; break;
    case 16:
      t = "(" + pl::FormatarTipoData(FTipoData, double(pl::Round(GetResultadoReferencia()))) + " * " + base + " / 60)";
      break;
    case 17:
      t = "(" + pl::FormatarTipoData(FTipoData, double(pl::Round(GetResultadoBase()))) + " * " + hora() + " / 60)";
      break;
    case 18: t = "(((" + avos() + " / " + sdiv + " * " + ref + ") + " + vlrs() + ") * (" + adiant() + " / 100))"; break;
    case 19: t = "((" + avos() + " / " + sdiv + " * " + ref + ") + " + vlrs() + ")"; break;
    case 20: t = "((" + avos() + " + " + vlrs() + ") / " + sdiv + " * " + ref + ")"; break;
    case 21: t = "(" + avos() + " + " + vlrs() + ")"; break;
    case 22: t = "((" + vlrs() + ") + (" + avos() + " / " + sdiv + " * " + ref + "))"; break;
    case 23: t = "(" + base + " * " + ref + " / 100)"; break;
    case 24: t = "(" + base + " / " + sdiv + " * " + ref + ")"; break;
    case 25: t = "(" + ref + " * " + base + ") / " + std::to_string(GetCargaMensal()); break;
    case 26: t = "((" + avos() + " / " + sdiv + e + " * " + ref + ") + " + vlrs() + ")"; break;
    case 27: t += " + (" + Num(div == 12 ? FValorAvos : FValorAvos / 30) + " * " + std::to_string(c.FDiasLicMat) + ")"; break;
    case 28: t = "(" + base + " / " + sdiv + e + " * " + ref + ")"; break;
    case 29: t = "((" + vlrs() + ") + (" + avos() + " / " + sdiv + e2 + " * " + ref + "))"; break;
    default: return;
  }
  SetCalculoValor(t);
}

double TmoxOProcedBase::CarregarHoraSituacaoTipoAula(int ACodigoEvento, TnTipoSit ATipoSit, bool ANoturno) {
  TCalculoContainer& c = *Container;
  double total = 0;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, e, true);
    const TDadosSituacao* h = GetHorasPreCalcTipoAula(ATipoSit, contrato->CodigoProfTipoAula);
    if (h != nullptr) e->Referencia += ANoturno ? h->HorasNoturnas : h->HorasDiurnas;
    total += e->Referencia;
    if (c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(0, std::to_string(contrato->CodigoProfTipoAula) + " - " + contrato->DescrTipoAula, e->Referencia,
                   1, m.IdReferencia, 1, 1, 1);
    }
  }
  return total;
}

void TmoxOProcedBase::MCPerCalcDescAdiant(double AValor, const std::string& ATexto) {
  TCalculoContainer& c = *Container;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const std::string texto = "Per Calc: " + std::to_string(Int(c.FcurCalculoEvento, kCalcPerCalculo)) + ", " +
                            "Compet: " + pl::FormatDateTime("mm/yyyy", Data(c.FcurCalculoEvento, kCalcCompet)) +
                            ATexto;
  m.AddMemCalc(0, texto, AValor, 1, m.IdValor, 1, 1, 1);
}

pl::TnTipoData TmoxOProcedBase::PegarTipoMinutosParaHora() {
  return pl::PegarValorExternalVar("gHoraCent") == "1" ? pl::ntdMinutoParaHorasCent : pl::ntdMinutoParaHoras;
}
