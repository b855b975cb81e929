#include "wagecore/procedures/nmoxOProced091.h"

#include <initializer_list>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/RegrasRecibosFerias.h"

namespace {

constexpr int kSindPercAdto13 = 12;      // union: 13th-salary advance percentage
constexpr int kRescDiasAvisoProp = 34;   // termination: days of proportional notice

std::string Real(double v) { return pl::FloatToStr(v); }

bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

// Situation, memory name of its hours and the workload the rule divides by.
struct TRegraHoras {
  const char* Estrutura;
  TnTipoSit Situacao;
  bool CargaFerias;
  const char* Formula;
};

constexpr TRegraHoras kHorasFeriasRescisao[] = {
    {"03.01.11.06", tntsFerias, true, "Hrs Férias Diurnas + Hrs Férias Noturnas"},
    {"03.02.11.06", tntsAbonoFerias, true, "Hrs Abono Pecuniário Diurnas + Hrs Abono Pecuniário Noturnas"},
    {"03.03.11.05", tntsLicencaRemunerada, true,
     "Hrs Licença Remunerada Diurnas + Hrs Licença Remunerada Noturnas"},
    {"05.08.11.06", tntsAvisoPrevioIndenizado, false,
     "Hrs Aviso Previo Indenizado Diurnas + Hrs Aviso Previo Indenizado Noturnas"},
    {"05.09.11.06", tntsAvisoReavido, false, "Hrs Aviso Previo Reavido Diurnas + Hrs Aviso Previo Reavido Noturnas"},
    {"05.10.11.06", tntsFeriasVencidasRescisao, false, "Hrs Férias Vencidas Diurnas + Hrs Férias Vencidas Noturnas"},
    {"05.11.11.06", tntsFeriasProporcionaisRescisao, false,
     "Hrs Férias Vencidas Diurnas + Hrs Férias Vencidas Noturnas"},
    {"05.20.11.06", tntsFeriasIndenizadas, false, "Hrs Férias Indenizadas Diurnas + Hrs Férias Indenizadas Noturnas"},
    {"05.02.11.06", tntsFimContratoEmpresa, false, "Hrs Fim Contrato Empresa Diurnas + Hrs Fim Contrato Empresa Noturnas"},
    {"05.03.11.06", tntsFimContratoEmpregado, false,
     "Hrs Fim Contrato Empregado Diurnas + Hrs Fim Contrato Empregado Noturnas"},
};

constexpr TRegraHoras kHorasAfastamento[] = {
    {"02.04.11.06", tntsLicencaMaternidade, false, "Hrs Lic Mat Diurnas + Hrs Lic Mat Noturnas"},
    {"02.08.11.06", tntsLicencaMaternidadeDeducaoGPS, false,
     "Hrs Lic Mat Diurnas (Dedução GPS) + Hrs Lic Mat Noturnas (Dedução GPS)"},
    {"02.11.11.06", tntsLicencaMaternidadeProrrogacao, false,
     "Hrs Lic Mat Prorrog Diurnas + Hrs Lic Mat Prorrog Noturnas"},
    {"02.13.11.06", tntsLicencaPaternidadeProrrogacao, false,
     "Hrs Lic Pater Prorrog Diurnas + Hrs Lic Pater Prorrog Noturnas"},
    {"02.01.11.06", tntsAuxilioDoenca, false, "Hrs Aux Doença Diurnas + Hrs Aux Doença Noturnas"},
    {"02.10.11.06", tntsLicencaSemRemuneracao, false, "Hrs Lic Sem Remun Diurnas + Hrs Lic Sem Remun Noturnas"},
    {"02.02.11.06", tntsAcidenteDeTrabalho, false, "Hrs Acid Trab Diurnas + Hrs Acid Trab Noturnas"},
};

}  // namespace

void TmoxOProced091::GravarComo13() {
  const int tipo = Container->FCodigoTipoCalc;
  const bool t13 = tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif;
  SetGravar(t13);
  SetAcumular(t13 || Container->FCalculandoProvisao);
}

void TmoxOProced091::HorasAfastamento(const std::string& AEstrutura, double ABase) {
  const TCalculoContainer& c = *Container;
  for (const TRegraHoras& r : kHorasAfastamento) {
    if (AEstrutura != r.Estrutura) continue;
    const double horas = GetHorasPreCalc(r.Situacao)->GetTotalHoras();
    const double carga = GetCargaMensal();
    SetResultadoValor(pl::Dividir(ABase, carga) * horas);
    if (c.FUtilMemCalc) {
      SetFormulaValor(std::string("(Bs Calc Vlrs / Carga Mensal) * (") + r.Formula + ")");
      SetCalculoValor("(" + Real(ABase) + " / " + Real(carga) + ") * (" +
                      pl::FormatarTipoData(FTipoData, horas) + ")");
    }
    break;
  }
  // These rules leave the reference as it stood: in days.
  SetResultadoReferencia(pl::Dividir(GetResultadoReferencia(), c.FCargaDiaria));
}

bool TmoxOProced091::HorasFeriasRescisao(const std::string& AEstrutura, double ABase) {
  const TCalculoContainer& c = *Container;
  for (const TRegraHoras& r : kHorasFeriasRescisao) {
    if (AEstrutura != r.Estrutura) continue;
    TDadosSituacao* sit = GetHorasPreCalc(r.Situacao);
    const double horas = sit->GetTotalHoras();
    double referencia = horas;
    // End of a fixed-term contract: night minutes count half.
    if (r.Situacao == tntsFimContratoEmpresa || r.Situacao == tntsFimContratoEmpregado)
      referencia = sit->HorasDiurnas + sit->HorasNoturnas / 2.0;
    double carga = r.CargaFerias ? GetCargaMensalFerias() : GetCargaMensal();
    if (AEstrutura == "05.10.11.06") {
      int vencidos = 0;
      if (Rescisao(c.FCodigoTipoCalc))
        for (const auto& recibo : c.FDadosFeriasRecibo)
          if (regras_proced::ReciboFeriasVencido(c, *recibo)) ++vencidos;
      carga *= vencidos;
    }
    SetResultadoReferencia(referencia);
    SetResultadoValor(pl::Dividir(ABase, carga) * referencia);
    SetResultadoReferencia(pl::Dividir(referencia, c.FCargaDiaria));
    if (c.FUtilMemCalc) {
      SetFormulaRefer(r.Formula);
      SetCalculoRefer(Real(GetResultadoReferencia()));
      SetFormulaValor(std::string(r.CargaFerias ? "(Bs Calc Vlrs / Carga Mensal Férias) * ("
                                                : "(Bs Calc Vlrs / Carga Mensal) * (") +
                      r.Formula + ")");
      SetCalculoValor("(" + Real(ABase) + " / " + Real(carga) + ") * (" + pl::FormatarTipoData(FTipoData, horas) +
                      ")");
    }
    return true;
  }
  return false;
}

bool TmoxOProced091::Avos(const std::string& e, double ABase, bool& AContinuar) {
  TCalculoContainer& c = *Container;
  AContinuar = true;
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = Rescisao(tipo);
  const bool complem = c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  const bool foraOuComplem = !rescisao || complem;
  const double divisor = GetDividir13();
  const bool memoria = c.FUtilMemCalc;
  auto valorDia = [&](double ref) { return divisor == 12 ? ABase / 12 / 30 * ref : pl::Dividir(ABase, divisor) * ref; };
  auto referencia = [&](double ref, const std::string& formula) {
    SetResultadoReferencia(ref);
    if (memoria) {
      SetFormulaRefer(formula);
      SetCalculoRefer(Real(ref));
    }
  };
  auto tipoValor = [&](int t) {
    if (!memoria) return;
    TipoFormulaValor(static_cast<std::uint8_t>(t));
    TipoCalculoValor(static_cast<std::uint8_t>(t));
  };

  if (e == "04.01.11.06") {
    if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 < 1) return true;
    const bool comLicMat = c.FAuxMatern == 1;
    const double ref = c.FAvos13 + (comLicMat ? c.FAvos13LicMat : 0);
    SetResultadoReferencia(ref);
    const double perc = container_linhas::Num(c.curSindicato, kSindPercAdto13);
    SetResultadoValor(ABase * perc / 100 / divisor * ref);
    SetValorTotalAnual(ABase / divisor * ref);
    SetValorTotal13Int(ABase / divisor * ref);
    if (memoria) {
      SetFormulaRefer(std::string("(Base Calc Méd Hr/ Meses ou Dias Ano * Avos 13º") +
                      (comLicMat ? " + Avos 13º Lic Mat" : "") + ")");
      SetCalculoRefer("(" + std::to_string(c.FAvos13) + (comLicMat ? " + " + std::to_string(c.FAvos13LicMat) : "") +
                      ")");
      SetFormulaValor("(Base Calc Vlrs * % Adiant / 100 / Meses ou Dias Ano * Referência)");
      SetCalculoValor("(" + Real(ABase) + " * " + Real(perc) + " / 100 / " + Real(divisor) + " * " + Real(ref) + ")");
    }
    if (!DescontarValoresJaPagos13(FCodigoEvento)) {
      AContinuar = false;
      return true;
    }
    if (GetResultadoValor() < 0) SetResultadoValor(0);
    return true;
  }
  if (e == "04.02.11.06") {
    if (!foraOuComplem) return true;
    referencia(c.FAvos13ComLicMat, "(Avos 13º + Avos 13º Lic Mat)");
    SetResultadoValor(ABase / divisor * GetResultadoReferencia());
    SetValorTotalAnual(ABase);
    SetValorTotal13Int(GetResultadoValor());
    GravarComo13();
    tipoValor(24);
    return true;
  }
  if (e == "04.05.11.06") {
    if (rescisao && !(c.FAuxMatern == 1 && complem)) return true;
    referencia(c.FDiasLicMat, "Dias Lic Mat");
    SetResultadoValor(valorDia(c.FDiasLicMat));
    GravarComo13();
    tipoValor(28);
    return true;
  }
  if (e == "04.07.11.06") {
    if (c.FAuxMatern != 1 || !foraOuComplem) return true;
    referencia(c.FDiasLicMatProrrog, "Dias Lic Mat Prorrog");
    SetResultadoValor(valorDia(c.FDiasLicMatProrrog));
    GravarComo13();
    tipoValor(28);
    return true;
  }
  if (e == "04.04.11.06") {
    if (c.FAuxMatern != 2 || !foraOuComplem) return true;
    referencia(c.FAvos13LicMat, "Avos 13º Lic Mat");
    SetResultadoValor(ABase / divisor * c.FAvos13LicMat);
    GravarComo13();
    tipoValor(24);
    return true;
  }
  if (e == "05.12.11.06") {
    if (!proporc) return true;
    referencia(c.FAvos13ComLicMat, "(Avos 13º + Avos 13º Lic Mat)");
    SetResultadoValor(ABase / divisor * c.FAvos13ComLicMat);
    SetValorTotalAnual(ABase);
    SetValorTotal13Int(GetResultadoValor());
    tipoValor(24);
    return true;
  }
  if (e == "05.13.11.06") {
    referencia(c.FAvos13API, "Avos 13º API");
    SetResultadoValor(ABase / divisor * c.FAvos13API);
    tipoValor(24);
    return true;
  }
  if (e == "05.15.11.06" || e == "05.21.11.06") {
    if (!proporc || c.FAuxMatern != 1) return true;
    const bool prorrog = e == "05.21.11.06";
    const int dias = prorrog ? c.FDiasLicMatProrrog : c.FDiasLicMat;
    referencia(dias, prorrog ? "Dias Lic Mat Prorrog" : "Dias Lic Mat");
    SetResultadoValor(valorDia(dias));
    tipoValor(28);
    return true;
  }
  if (e == "05.14.11.06") {
    if (!proporc || c.FAuxMatern != 2) return true;
    referencia(c.FAvos13LicMat, "Avos 13º Lic Mat");
    SetResultadoValor(ABase / divisor * c.FAvos13LicMat);
    tipoValor(24);
    return true;
  }
  if (e == "05.17.11.06") {
    if (!proporc) return true;
    const double dias = container_linhas::Num(c.curRescisao, kRescDiasAvisoProp);
    const double razao = pl::Dividir(GetCargaMensal(), c.FCargaDiaria);
    referencia(dias, "Dias Aviso Prévio Proporcionais");
    SetResultadoValor(pl::Dividir(ABase, razao) * dias);
    if (memoria) {
      SetFormulaValor("(Bs Calc Vlrs / Carga Mensal) * (Dias Aviso Prévio Proporcionais)");
      SetCalculoValor("(" + Real(ABase) + " / " + Real(razao) + ") * (" + Real(dias) + ")");
    }
    return true;
  }
  if (e == "05.18.11.06" || e == "05.19.11.06") {
    if (!proporc) return true;
    const char* horas = "Hrs Aviso Prévio Proporcional Diurno + Hrs Aviso Prévio Proporcional Noturnas";
    const int avos = e == "05.19.11.06" ? c.FAvosFeriasAPP : c.FAvos13APP;
    referencia(avos, horas);
    SetResultadoValor(ABase / 12 * avos);
    if (memoria) {
      SetFormulaValor(std::string("(Bs Calc Vlrs / Carga Mensal) * (") + horas + ")");
      SetCalculoValor("(" + Real(ABase) + " / " + Real(GetCargaMensal()) + ") * (" +
                      pl::FormatarTipoData(FTipoData, GetHorasPreCalc(tntsAvisoPrevioProporcional)->GetTotalHoras()) +
                      ")");
    }
    return true;
  }
  return false;
}

void TmoxOProced091::HorasNormais() {
  TCalculoContainer& c = *Container;
  const double base = GetResultadoValor();
  SetResultadoBase(base);
  TDadosSituacao* normal = nullptr;
  TDadosSituacao* medica = nullptr;
  double horas = 0;
  if (c.EncontrarTipoSit(normal, tntsTrabalhando, false)) horas += normal->GetTotalHoras();
  if (c.EncontrarTipoSit(medica, tntsLicencaMedica, false)) horas += medica->GetTotalHoras();
  const double carga = GetCargaMensal();
  SetResultadoReferencia(pl::Dividir(horas, carga));
  SetResultadoValor(base * GetResultadoReferencia());
  if (c.FUtilMemCalc) {
    SetFormulaRefer(
        "(Hrs Normais Diurnas + Hrs Normais Noturnas + Hrs Licença Médica Diurnas + Hrs Licença Médica Noturna) / "
        "(Carga Horária)");
    SetCalculoRefer("(" + pl::FormatarTipoData(FTipoData, horas) + ")/(" + Real(carga) + ")");
    SetFormulaValor(
        "(Bs Calc Vlrs / Carga Mensal) * (Hrs Normais Diurnas + Hrs Normais Noturnas + Hrs Licença Médica Diurnas + "
        "Hrs Licença Médica Noturna)");
    SetCalculoValor("(" + Real(base) + " / " + Real(carga) + ") * (" + pl::FormatarTipoData(FTipoData, horas) + ")");
  }
}

bool TmoxOProced091::CalcularPorEstrutura(const std::string& e, double ABase) {
  if (e.starts_with("02")) {
    HorasAfastamento(e, ABase);
    return true;
  }
  if (HorasFeriasRescisao(e, ABase)) return true;
  if (e == "01.01.11.06") {
    HorasNormais();
    return true;
  }
  bool continuar = true;
  Avos(e, ABase, continuar);
  return continuar;
}

bool TmoxOProced091::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  FCodigoEvento = ACodigoEvento;
  TDadosEvento* evento = nullptr;
  c.GetEvento(ACodigoEvento, evento);
  const int tipoRefer = evento ? evento->ReferEvento : 0;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  double fixo = GetTotalTipoBase(ACodigoEvento, 0, tbFixo);
  const bool memoria = c.FUtilMemCalc;
  SetResultadoBase(base);
  const std::string e = GetEstruturaEvento();

  if (tipoRefer == treValor) {
    if (!CalcularPorEstrutura(e, base)) return true;
    fixo = 1;
  } else {
    SetResultadoValor(base);
    if (memoria) {
      SetFormulaValor("(Bs Calc Vlrs)");
      SetCalculoValor("(" + Real(GetResultadoValor()) + ")");
    }
  }
  SetResultadoValor(GetResultadoValor() * fixo);
  if (memoria) {
    SetFormulaValor(GetFormulaValor() + " * Bs Calc Fixo");
    SetCalculoValor(GetCalculoValor() + " * " + Real(fixo));
  }
  if (tipoRefer == trePercentual) {
    SetResultadoReferencia(fixo * 100);
    if (memoria) {
      SetFormulaRefer("(Bs Calc Fixo * 100)");
      SetCalculoRefer("(" + Real(fixo) + " * 100)");
    }
  }
  if (GetResultadoValor() <= 0) {
    SetResultadoValor(0);
    SetResultadoReferencia(0);
    SetResultadoBase(0);
  }
  if (e.starts_with("04.02") || e == "04.05.11.06") {
    GravarComo13();
    IntegraValorAcrescentar(ACodigoEvento);
  } else {
    IntegraValorAcrescentar(ACodigoEvento);
    CalcularPropFerias(ACodigoEvento);
  }
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced091);
