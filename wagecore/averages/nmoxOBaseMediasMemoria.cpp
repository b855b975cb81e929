// Calculation-memory lines and result texts of the averages.
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOBaseMedias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"

namespace {

constexpr int snPercAdto = 12;
constexpr int snPercAdicNoturno = 22;
constexpr int cbUtil = 2;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }
std::string MesAno(pl::TDateTime d) { return pl::FormatDateTime("mm/yyyy", d); }
std::string Num(double v) { return pl::FloatToStr(v); }
std::string Int(long long v) { return std::to_string(v); }

}  // namespace

void TmoxOBaseMedias::MCInfoInicial(int ACodigoEventoUtil, int ACodigoTipo, pl::TDateTime ACompet) {
  if (ACompet != FUltimaCompet || ACodigoEventoUtil != FUltimoEvento) {
    TCalculoContainer& c = C();
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    const int pai = c.CodigoTipoIDMemCalc(ACodigoTipo);
    std::string descricao;
    if (!Vazio(c.FCloneCurEvento) && container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)}))
      descricao = c.FCloneCurEvento->Fields(42)->AsString();
    const int h = m.AddMemCalc(ACodigoEventoUtil, Int(ACodigoEventoUtil) + " - " + descricao, 0, 3, pai,
                               pl::tnMCTpValor, 1, 1);
    m.IdCabecalhoMedia = h;
    m.AddMemCalc(0, "Período Utilizado: " + pl::DateToStr(FCompetInicial) + " à " + pl::DateToStr(FCompetFinal), 0, 0,
                 h, pl::tnMCTpValor, 1, 1);
    m.AddMemCalc(0, "Divisor Encontrado: ", FDivisorEncontrado, 0, h, pl::tnMCTpValor, 1, 1);
    m.AddMemCalc(0, "Maiores Média: ", GetMaior(), 0, h, pl::tnMCTpValor, 1, 1);
    m.AddMemCalc(0, "Meses Média: ", FMesesMedia, 0, h, pl::tnMCTpValor, 1, 1);
    m.ValidarRegistroID(pai);
  }
  FUltimoEvento = ACodigoEventoUtil;
  FUltimaCompet = ACompet;
  FGravouInfoMC = true;
}

int TmoxOBaseMedias::MCVlrPerCalc(double AValor, pl::TnTipoMemCalculoTpVlr ATipoValor, const std::string& ATexto) {
  if (!FGravouInfoMC) return -1;
  TCalculoContainer& c = C();
  const auto& ce = c.FcurCalculoEvento;
  const auto& base = c.FcurEventoBase;
  const bool linhaDaBase = !Vazio(ce) && !Vazio(base) &&
                           ce->FieldByName("CodigoEvento")->AsInteger() == base->Fields(cbUtil)->AsInteger();
  const pl::TDateTime d = linhaDaBase ? ce->FieldByName("Compet")->AsDateTime() : c.FDataInicial;
  std::string rotulo;
  if ((c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) && c.FDataDemFunc > 0 &&
      pl::StartOfTheMonth(d) == pl::StartOfTheMonth(c.FDataDemFunc))
    rotulo = "Rescisão";
  else
    rotulo = "Per Calc: " + Int(Vazio(ce) ? 0 : ce->FieldByName("CodigoPerCalculo")->AsInteger());
  std::string texto = rotulo + ", Compet: " + MesAno(d) + GetDescrTipoAula();
  if (!ATexto.empty()) texto += " (" + ATexto + ")";
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  return m.AddMemCalc(0, texto, AValor, 1, m.IdCabecalhoMedia, ATipoValor, 1, 1);
}

int TmoxOBaseMedias::MCVlrPerCalcAtual(double AValor, pl::TnTipoMemCalculoTpVlr ATipoValor,
                                       const std::string& ATexto) {
  if (!FGravouInfoMC) return -1;
  TCalculoContainer& c = C();
  std::string texto = "Per Calc: " + Int(c.FCodigoPerCalc) + " - Complementar, " + "Compet: " + MesAno(c.FCompet) +
                      GetDescrTipoAula();
  if (!ATexto.empty()) texto += " (" + ATexto + ")";
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  return m.AddMemCalc(0, texto, AValor, 1, m.IdCabecalhoMedia, ATipoValor, 1, 1);
}

void TmoxOBaseMedias::MCTotalPerCalc(double ATotal, pl::TnTipoMemCalculoTpVlr ATipoValor) {
  if (!FGravouInfoMC) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  m.AddMemCalc(0, "Total Evento", ATotal, 3, m.IdCabecalhoMedia, ATipoValor, 1, 1);
}

void TmoxOBaseMedias::MCMediaPerCalc(double ATotal, double AMedia, std::int8_t ASinal,
                                     pl::TnTipoMemCalculoTpVlr ATipoValor) {
  if (!FGravouInfoMC) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int h = m.IdCabecalhoMedia;
  m.AddMemCalc(0, "Fórmula: (Total / Divisor (Nº Meses)) * Sinal", 0, 0, h, pl::tnMCTpValor, 1, 1);
  const std::string total =
      ATipoValor == pl::tnMCTpHora ? pl::FormatarTipoData(FTipoData, double(pl::Round(ATotal))) : Num(ATotal);
  m.AddMemCalc(0, "Cálculo: (" + total + " / " + Int(FDivisorEncontrado) + ") * " + Int(ASinal), AMedia, 3, h,
               ATipoValor, 1, 1);
  m.AtualizarValor(h, AMedia, false);
  m.AtualizarTipoValor(h, ATipoValor);
}

void TmoxOBaseMedias::MCMediaProp(double AValor) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int id = m.AddMemCalc(0, "Média Proporcional", AValor, 3, m.IdValor, pl::tnMCTpValor, 1, 1);
  if (!FFormulaMedProp.empty()) m.AddMemCalc(0, "Fórmula: " + FFormulaMedProp, 0, 0, id, pl::tnMCTpValor, 1, 1);
  if (!FCalculoMedProp.empty())
    m.AddMemCalc(0, "Cálculo: " + FCalculoMedProp, FValorMediaProp, 3, id, pl::tnMCTpValor, 1, 1);
}

// ---- Result texts ------------------------------------------------------------------------------

namespace {
bool Valor(int tipo) {
  return tipo == 4 || tipo == 5 || tipo == 6 || tipo == 10 || tipo == 11 || tipo == 12 || tipo == 14 || tipo == 16;
}
}  // namespace

void TmoxOBaseMedias::SetFormulaRefer(int ATipo) {
  const bool lm = C().FAuxMatern == 1;
  const std::string s30 = GetDividir13() == 12 ? "/ 30" : "";
  std::string f;
  switch (ATipo) {
    case 1: f = "(Base Calc Méd Hr / Carga Mensal) * (Hrs Diurnas + Hrs Noturnas)"; break;
    case 2: f = "(Hrs Diurnas + Hrs Noturnas)"; break;
    case 3: f = std::string("(Base Calc Méd Hr/ Meses ou Dias Ano * (Avos 13º") + (lm ? " + Avos 13º Lic Mat" : "") + "))"; break;
    case 4: f = std::string("(Avos 13º") + (lm ? " + Avos 13º Lic Mat" : "") + ")"; break;
    case 5: f = "(Avos 13º Lic Mat)"; break;
    case 6: f = "(Avos 13º API)"; break;
    case 7: f = "(Hrs Diurnas + Hrs Noturnas) * 50%"; break;
    case 8: f = "(Base Calc Vlrs / Carga Mensal) * (Horas Diurnas + Horas Noturnas)"; break;
    case 9: f = "(Base Calc Vlrs / Carga Mensal) * (Horas Diurnas + Horas Noturnas) * 50%"; break;
    case 10: f = "(Avos 13º APP)"; break;
    case 11: f = "(Avos Férias APP)"; break;
    case 12: f = "(Dias Lic Mat)"; break;
    case 13: f = "(Base Calc Méd Hr/ Meses ou Dias Ano " + s30 + " * Dias Lic Mat)"; break;
    case 14: f = "(Dias Lic Mat Prorrog)"; break;
    case 15: f = "(Base Calc Méd Hr/ Meses ou Dias Ano " + s30 + " * Dias Lic Mat Prorrog)"; break;
    case 16: f = "(Avos 13º + Avos 13º Lic Mat)"; break;
    case 17: f = "(Base Calc Méd Hr / Carga Mensal Férias) * (Hrs Diurnas + Hrs Noturnas)"; break;
    case 18: f = "(Base Calc Vlrs / Carga Mensal Férias) * (Horas Diurnas + Horas Noturnas)"; break;
    default: return;
  }
  SetTpVlrRefer(Valor(ATipo) ? pl::tnMCTpValor : pl::tnMCTpHora);
  TmoxOProcedBase::SetFormulaRefer(f);
}

void TmoxOBaseMedias::SetCalculoRefer(int ATipo) {
  TCalculoContainer& c = C();
  const bool lm = c.FAuxMatern == 1;
  auto h = [this](double v) { return pl::FormatarTipoData(FTipoData, v); };
  const std::string rbf = h(double(pl::Round(GetResultadoBase())));
  const std::string rb = Num(GetResultadoBase());
  const std::string cm = h(GetCargaMensal()), cmf = h(GetCargaMensalFerias());
  const std::string hd = h(FHorasDiurnas), hn = h(FHorasNoturnas);
  const int d13v = GetDividir13();
  const std::string d13 = Int(d13v), s30 = d13v == 12 ? " / 30" : "";
  const std::string tv = Num(FTotalValoresMedia);
  auto bmh = [&] { return h(GetTotalTipoBase(GetCodigoEvento(), 0, tbMediasHora)); };
  auto avos = [&] { return BasePack().FPegarAvosCalculado(); };
  std::string t;
  switch (ATipo) {
    case 1: t = "(" + rbf + " / " + cm + ") * (" + hd + " + " + hn + ")"; break;
    case 2: t = "(" + hd + " + " + hn + ")"; break;
    case 3: t = "(" + bmh() + " / " + d13 + " * " + rb + ")"; break;
    case 4: {
      const TInformAvos a = avos();
      t = "(" + Int(a.Avos13) + (lm ? " + " + Int(a.Avos13LicMat) : "") + ")";
      break;
    }
    case 5: t = "(" + Int(avos().Avos13LicMat) + ")"; break;
    case 6: t = "(" + Int(avos().Avos13API) + ")"; break;
    case 7: t = "(" + hd + " + " + hn + ") * 0.5"; break;
    case 8: t = "(" + tv + " / " + cm + ") * (" + hd + " + " + hn + ")"; break;
    case 9: t = "(" + tv + " / " + cm + ") * (" + hd + " + " + hn + ") * 0.5"; break;
    case 10: t = "(" + Int(avos().Avos13APP) + ")"; break;
    case 11: t = "(" + Int(c.FAvosFeriasAPP) + ")"; break;
    case 12: t = "(" + Int(c.FDiasLicMat) + ")"; break;
    case 13:
    case 15: t = "(" + bmh() + " / " + d13 + s30 + " * " + rb + ")"; break;
    case 14: t = "(" + Int(c.FDiasLicMatProrrog) + ")"; break;
    case 16: t = "(" + Int(avos().Avos13ComLicMat) + ")"; break;
    case 17: t = "(" + rbf + " / " + cmf + ") * (" + hd + " + " + hn + ")"; break;
    case 18: t = "(" + tv + " / " + cmf + ") * (" + hd + " + " + hn + ")"; break;
    default: return;
  }
  TmoxOProcedBase::SetCalculoRefer(t);
}

void TmoxOBaseMedias::SetFormulaValor(int ATipo) {
  const std::string s30 = GetDividir13() == 12 ? "/ 30" : "";
  std::string f;
  switch (ATipo) {
    case 1: f = "(Base Calc Vlrs Hora * Referência * Valor Cálculo)"; break;
    case 2: f = "((Referência) * Base Calc Vlrs Hora * Valor Cálculo)"; break;
    case 3: f = "((Referência) * (% Adiant / 100) * Base Calc Vlrs Hora * Valor Cálculo)"; break;
    case 4: f = "((Base Calc Méd Vlr / Carga Mensal) * (Hr Diurnas + Hr Noturnas) * Valor Cálculo)"; break;
    case 5:
    case 11: f = "((Base Calc Méd Vlr / Carga Mensal) * Referência * Valor Cálculo)"; break;
    case 6: f = "(Base Calc Méd Vlr * % Adiant / 100 / Meses ou Dias Ano * Referência * Valor Cálculo)"; break;
    case 7: f = "(Base Calc Méd Vlr / Meses ou Dias Ano * Referência * Valor Cálculo)"; break;
    case 8: f = "(Base Calc Méd Vlr / Carga Mensal * Recibo Rescisão) * Referência * Valor Cálculo)"; break;
    case 9: f = "(Méd Proporc * Referência * Base Calc Méd Vlr / 100)"; break;
    case 10: f = "(Base Calc Méd Vlr / Meses ou Dias Ano " + s30 + " * Referência * Valor Cálculo)"; break;
    case 12:
      f = "(((Referência) * Base Calc Vlrs Hora) + Base Calc Valor) * Valor Cálculo * % Adc Not / 100";
      break;
    case 13: f = "((Base Calc Méd Vlr / Carga Mensal Férias) * (Hr Diurnas + Hr Noturnas) * Valor Cálculo)"; break;
    case 14: f = "((Base Calc Méd Vlr / Carga Mensal Férias) * Referência * Valor Cálculo)"; break;
    case 15:
      f = "(((Referência) * (% Adiant / 100) * Base Calc Vlrs Hora) + Base Calc Valor) * Valor Cálculo * % Adc Not / "
          "100";
      break;
    default: return;
  }
  TmoxOProcedBase::SetFormulaValor(f);
}

void TmoxOBaseMedias::SetCalculoValor(int ATipo) {
  auto h = [this](double v) { return pl::FormatarTipoData(FTipoData, v); };
  const double rbv = GetResultadoBase();
  const std::string rb = Num(rbv);
  const double rfv = GetResultadoReferencia();
  const std::string rf = h(double(pl::Round(rfv))), rfn = Num(rfv), rfi = Int(pl::Round(rfv));
  const std::string cm = h(GetCargaMensal()), cmf = h(GetCargaMensalFerias());
  const std::string hd = h(FHorasDiurnas), hn = h(FHorasNoturnas);
  const int d13v = GetDividir13();
  const std::string d13 = Int(d13v), s30 = d13v == 12 ? " / 30" : "";
  const std::string vc = Num(FValorCalculo), vp = Num(FValorMediaProp);
  const std::string pa = SindicatoTexto(snPercAdto), pn = SindicatoTexto(snPercAdicNoturno);
  const int ev = GetCodigoEvento();
  auto bvh = [&] { return Num(GetTotalTipoBase(ev, 0, tbValoresHora)); };
  auto bv = [&] { return Num(GetTotalTipoBase(ev, 0, tbValores)); };
  std::string t;
  switch (ATipo) {
    case 1: t = "(" + bvh() + " * " + rf + " * " + vc + ")"; break;
    case 2: t = "(" + rf + " * " + bvh() + " * " + vc + ")"; break;
    case 3: t = "((" + rf + " ) * (" + pa + " / 100) * " + bvh() + " * " + vc + ")"; break;
    case 4: t = "((" + rb + " / " + cm + ") * (" + hd + " + " + hn + ") * " + vc + ")"; break;
    case 5: t = "((" + rb + " / " + cm + ") * " + rf + " * " + vc + ")"; break;
    case 6: t = "(" + rb + " * " + pa + " / 100 / " + d13 + " * " + rf + " * " + vc + ")"; break;
    case 7: t = "(" + rb + " / " + d13 + " * " + rfn + " * " + vc + ")"; break;
    case 8: t = "((" + rb + " / " + cm + " * " + Int(FRecibosRescisao) + ") * " + rf + " * " + vc + ")"; break;
    case 9: t = "(" + vp + " * " + rfn + " * " + rb + " / 100 )"; break;
    case 10: t = "(" + rb + " / " + d13 + s30 + " * " + rfi + " * " + vc + ")"; break;
    case 11: t = "((" + h(rbv) + " / " + cm + ") * " + rf + " * " + vc + ")"; break;
    case 12: t = "((" + rf + " * " + bvh() + ") + " + bv() + " ) * " + vc + " * " + pn + " / 100"; break;
    case 13: t = "((" + rb + " / " + cmf + ") * (" + hd + " + " + hn + ") * " + vc + ")"; break;
    case 14: t = "((" + rb + " / " + cmf + ") * " + rf + " * " + vc + ")"; break;
    case 15:
      t = "((" + rf + " * (" + pa + " / 100) * " + bvh() + ") + " + bv() + " ) * " + vc + " * " + pn + " / 100";
      break;
    default: return;
  }
  TmoxOProcedBase::SetCalculoValor(t);
}

void TmoxOBaseMedias::SetFormulaMedProp(int ATipo) {
  switch (ATipo) {
    case 1: FFormulaMedProp = "(Base Calc Vlrs * % Adiant / 100 / Meses ou Dias Ano)"; break;
    case 2: FFormulaMedProp = "(Base Calc Vlrs / Meses ou Dias Ano)"; break;
    case 3:
      FFormulaMedProp = std::string("(Base Calc Vlrs / Meses ou Dias Ano ") + (GetDividir13() == 12 ? "/ 30 " : "") + ")";
      break;
    default: break;
  }
}

void TmoxOBaseMedias::SetCalculoMedProp(int ATipo) {
  const int d13v = GetDividir13();
  const std::string tv = Num(FTotalValoresMedia), d13 = Int(d13v);
  switch (ATipo) {
    case 1: FCalculoMedProp = tv + " * " + SindicatoTexto(snPercAdto) + " / 100 / " + d13; break;
    case 2: FCalculoMedProp = "(" + tv + " / " + d13 + ")"; break;
    case 3: FCalculoMedProp = "(" + tv + " / " + d13 + (d13v == 12 ? " / 30" : "") + ")"; break;
    default: break;
  }
}
