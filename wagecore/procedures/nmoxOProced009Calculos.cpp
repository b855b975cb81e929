// Procedure 009: the calculators that carry an annuity entry of the table
// method into each situation (monthly payroll, vacation, leaves, 13th salary,
// termination), and the value by salary band that they share.
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced009.h"

using campos_cursor::Campo;
using campos_cursor::CampoInt;
using container_linhas::Bool;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int sinPercAdiant13 = 12, sinSomaDias = 5;
constexpr int resDiasAviso = 4, resDiasExtra = 5, resDataRescisao = 8, resDiasAvisoProp = 34;
constexpr TnTipoSit kAuxDoenca = static_cast<TnTipoSit>(3), kLicSemRemun = static_cast<TnTipoSit>(8),
                    kLicMatDedGPS = static_cast<TnTipoSit>(14),
                    kFeriasIndenizadas = static_cast<TnTipoSit>(71);

bool EhRescisao(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
}
// The 13th salary of a termination other than its complement is valued by
// the termination's own structures.
bool Calcula13NoCalculo(const TCalculoContainer& c) { return !EhRescisao(c) || c.FRescisao13 == "Complem"; }
bool Grava13(const TCalculoContainer& c) {
  return c.FCodigoTipoCalc == tncfDecTerSal || c.FCodigoTipoCalc == tncfDecTerSalMesDif;
}
std::string Num2Str(double v) { return pl::FloatToStr(v); }

}  // namespace

bool TmoxOProced009::UsaFaixa() const {
  const auto& faixas = Container->FcurFaixaValorAdicional;
  return FDadoAnuidade.ConsideraFaixaSalarial == 1 && FDadoAnuidade.CodigoFaixa >= 1 && faixas &&
         faixas->Active() && !faixas->IsEmpty();
}

void TmoxOProced009::MemoriaValor(int ATipo) {
  if (!Container->FUtilMemCalc) return;
  TipoFormulaValor(static_cast<std::uint8_t>(ATipo));
  TipoCalculoValor(static_cast<std::uint8_t>(ATipo));
}

void TmoxOProced009::CalcularResultadoValorPorFaixaSalarial(int /*ACodigoEvento*/, double ADivisor,
                                                            double AMultiplicador) {
  if (!UsaFaixa()) return;
  TCalculoContainer& c = *Container;
  TDadosEvento* salario = nullptr;
  const double s = c.GetEvento(5002, salario) ? salario->Valor : 0;
  double w = 0;
  // Every row of the band table is read in place: the cursor keeps no
  // restriction behind.
  pl::TnClientDataSet& f = *c.FcurFaixaValorAdicional;
  for (f.First(); !f.Eof(); f.Next()) {
    if (CampoInt(f, "CODIGOFAIXASALARIO") != FDadoAnuidade.CodigoFaixa) continue;
    if (s < Campo(f, "FAIXAINICIAL") || s > Campo(f, "FAIXAFINAL")) continue;
    const int op = FDadoAnuidade.OpcaoVlr;
    if (op >= 1 && op <= 5) w = Campo(f, "VALOR" + std::to_string(op));
  }
  SetResultadoReferencia(w);
  SetResultadoValor(pl::Dividir(w * FDadoAnuidade.FatorMultiplicador, ADivisor) * AMultiplicador);
}

void TmoxOProced009::CalculaResultadoValor(int ACodigoEvento, int ATipo) {
  TCalculoContainer& c = *Container;
  const double r = GetResultadoReferencia();
  if (ATipo == 1) {
    SetResultadoValor(pl::Dividir(r * GetResultadoBase(), 100));
    SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
    MemoriaValor(1);
    return;
  }
  const double b = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
  const double cm = GetCargaMensal();
  SetResultadoBase(b);
  SetResultadoValor(pl::Dividir(r * b, cm));
  CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, cm, b);
  if (c.FUtilMemCalc) {
    SetFormulaValor("((Horas Base Evento * Valor Anuidade / Carga Mensal)");
    SetCalculoValor("(" + Num2Str(b) + " * " + Num2Str(r) + " / " + Num2Str(cm) + ")");
  }
}

void TmoxOProced009::CalculaNormal(int ACodigoEvento, const std::string& AEstrutura, int ATipoAnuidade) {
  if (AEstrutura != "01.01.13") return;
  CalculaResultadoValor(ACodigoEvento, ATipoAnuidade);
  Valorizado();
}

// Value entry of vacation, leave and the fallback: the annuity value over
// the pre-calculated monthly workload for the event's reference hours.
void TmoxOProced009::ValorPorHorasReferencia(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double b = GetResultadoBase();
  const double t6 = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
  const double pcm = c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0;
  const double p = pl::RoundValor(pl::Dividir(pl::Dividir(b * 100, pcm) * t6, 100), 2);
  SetResultadoValor(pl::Dividir(p * GetResultadoReferencia(), b));
  CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, GetCargaMensal(), t6);
}

void TmoxOProced009::CalculaFerias(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "03.01.13" && AEstrutura != "03.02.13") return;
  if (EntradaValor()) {
    ValorPorHorasReferencia(ACodigoEvento);
  } else {
    const double b = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
    const double t1 = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    SetResultadoBase(b);
    double p = b / 60 * GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) + t1;
    if (p <= 0) p = t1;
    SetResultadoValor(p * GetResultadoReferencia() / 100);
  }
  Valorizado();
}

void TmoxOProced009::CalculaAfastamento(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "02.02.13") return;
  if (EntradaValor()) {
    ValorPorHorasReferencia(ACodigoEvento);
  } else {
    const double b = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
    SetResultadoBase(b);
    SetResultadoValor(b / 60 * GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) * GetResultadoReferencia() /
                      100);
  }
  Valorizado();
}

void TmoxOProced009::CalculaAdiant13(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "04.01.13") return;
  TCalculoContainer& c = *Container;
  if (pl::MonthOf(c.FCompet) == 12 || c.FAvos13 < 1) {
    SetResultadoValor(0);
    Valorizado();
    return;
  }
  const double p12 = Num(c.curSindicato, sinPercAdiant13);
  const double d13 = GetDividir13();
  const double avos = c.FAvos13 + (c.FAuxMatern == 1 ? c.FAvos13LicMat : 0);
  if (EntradaValor()) {
    if (!UsaFaixa()) {
      const double r = GetResultadoReferencia() * p12 / 100;
      SetResultadoReferencia(r);
      SetResultadoValor(pl::Dividir(r, d13) * avos);
      SetResultadoBase(0);
    } else {
      SetResultadoBase(0);
      CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, avos);
      SetResultadoValor(GetResultadoValor() * p12 / 100);
    }
    if (!DescontarValoresJaPagos13(ACodigoEvento)) {
      Valorizado();
      return;
    }
  } else {
    const double r = GetResultadoReferencia();
    double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) / c.FAvos13;
    if (b > 0) {
      b *= avos;
      SetResultadoValor(b * r / 100);
    } else {
      b = GetTotalTipoBase(ACodigoEvento, 0, tbAvos) / d13 * avos;
      SetResultadoValor(b * p12 / 100 * r / 100);
    }
    SetResultadoBase(GetCargaMensal() * p12 / 100);
  }
  MemoriaValor(3);
  SetValorTotal13Adto(GetResultadoValor());
  SetValorTotalAnual(pl::Dividir(GetResultadoValor(), p12) * 100);
  // The value entry has had its discount; a percentage entry is discounted
  // unless a 13th-salary event is among its bases.
  if (!EntradaValor()) {
    bool base13 = false;
    auto& eb = c.FcurEventoBase;
    if (container_busca::Localizar(eb, {pl::Variant(ACodigoEvento)}))
      for (; !eb->Eof() && Int(eb, 0) == ACodigoEvento && !base13; eb->Next())
        base13 = pl::Trim(container_linhas::Texto(eb, 4)).rfind("04", 0) == 0;
    if (!base13) DescontarValoresJaPagos13(ACodigoEvento);
  }
  Valorizado();
}

void TmoxOProced009::Calcula13Integral(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "04.02.13") return;
  TCalculoContainer& c = *Container;
  if (!Calcula13NoCalculo(c)) return;
  const double d13 = GetDividir13();
  const double avos = c.FAvos13ComLicMat;
  const double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                   GetTotalTipoBase(ACodigoEvento, 0, tbAvos) / d13 * avos +
                   GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                       GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
  SetResultadoBase(b);
  if (EntradaValor()) {
    SetResultadoValor(pl::Dividir(GetResultadoReferencia() * avos, d13));
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, avos);
  } else {
    SetResultadoValor(b * GetResultadoReferencia() / 100);
  }
  SetValorTotalAnual(pl::Dividir(GetResultadoValor(), 360.0 - c.FDiasLicMat - c.FDiasLicMatProrrog) * 360);
  SetResultadoBase(GetCargaMensal());
  SetGravar(Grava13(c));
  SetAcumular(Grava13(c) || c.FCalculandoProvisao);
  Valorizado();
}

void TmoxOProced009::Calcula13Maternidade(int ACodigoEvento, const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  int caso = 0;
  double n = 0;
  if (AEstrutura == "04.05.13" && c.FAuxMatern == 1) {
    caso = 1, n = c.FDiasLicMat;
  } else if (AEstrutura == "04.07.13" && c.FAuxMatern == 1) {
    caso = 1, n = c.FDiasLicMatProrrog;
  } else if (AEstrutura == "04.04.13" && c.FAuxMatern == 2) {
    caso = 2, n = c.FAvos13LicMat;
  }
  if (caso == 0) return;
  if (Calcula13NoCalculo(c)) {
    const double d13 = GetDividir13();
    const double r = GetResultadoReferencia();
    const double t1 = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const double t9 = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
    const double horas = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                         GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
    if (caso == 1) {
      if (EntradaValor()) {
        SetResultadoValor(d13 == 12 ? pl::Dividir(r, d13) / 30 * n : pl::Dividir(r, d13) * n);
        CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, t1);
      } else {
        const double g = d13 == 12 ? t9 / d13 / 30 : t9 / d13;
        const double b = t1 + g * n + horas;
        SetResultadoValor(b * r / 100);
        SetResultadoBase(0);
      }
      SetValorTotalAnual(pl::Dividir(GetResultadoValor(), n) * 360);
    } else {
      if (EntradaValor()) {
        SetResultadoValor(pl::Dividir(r * n, d13));
        CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, t1);
      } else {
        const double b = t1 + t9 / d13 * n + horas;
        SetResultadoValor(b * r / 100);
        SetResultadoBase(0);
      }
      SetValorTotalAnual(pl::Dividir(GetResultadoValor(), 360.0 - c.FDiasLicMat - c.FDiasLicMatProrrog) *
                         360);
    }
  }
  SetGravar(Grava13(c));
  SetAcumular(Grava13(c) || c.FCalculandoProvisao);
  Valorizado();
}

void TmoxOProced009::Calcula13ProporcRescisao(int ACodigoEvento, const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  if (AEstrutura != "05.12.13" || c.FRescisao13 != "Proporc") return;
  const double d13 = GetDividir13();
  const double avos = c.FAvos13ComLicMat;
  if (EntradaValor()) {
    SetResultadoBase(avos);
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, avos);
    SetResultadoValor(pl::Dividir(GetResultadoReferencia() * avos, d13));
  } else {
    const double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                     GetTotalTipoBase(ACodigoEvento, 0, tbAvos) / d13 * avos +
                     GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                         GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
    SetResultadoValor(b * GetResultadoReferencia() / 100);
    SetResultadoBase(GetCargaMensal() / 12.0 * avos);
  }
  SetValorTotalAnual(pl::Dividir(GetResultadoValor(), 360.0 - c.FDiasLicMat - c.FDiasLicMatProrrog) * 360);
  MemoriaValor(4);
  Valorizado();
}

void TmoxOProced009::Calcula13IndenRescisao(int ACodigoEvento, const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  if (AEstrutura != "05.13.13" || c.FRescisao13 != "Proporc") return;
  const double d13 = GetDividir13();
  const double api = c.FAvos13API;
  const double r = GetResultadoReferencia();
  if (EntradaValor()) {
    SetResultadoBase(api);
    SetResultadoValor(pl::Dividir(r * api, d13));
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, api);
    SetValorTotalAnual(pl::Dividir(GetResultadoValor(), api) * d13);
  } else if (c.FFormaCalcFer13Sal == 2) {
    const double e = Bool(c.curSindicato, sinSomaDias) ? Num(c.curRescisao, resDiasExtra) : 0;
    const double k = Num(c.curRescisao, resDiasAviso) + e;
    const double v = GetTotalTipoBase(ACodigoEvento, 0, tbAvos) / 360 * k * r / 100;
    SetResultadoValor(v);
    SetResultadoBase(GetCargaMensal() / 360.0 * k);
    SetValorTotalAnual(pl::Dividir(v, k) * 360);
  } else {
    const double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                     GetTotalTipoBase(ACodigoEvento, 0, tbAvos) / d13 * api +
                     GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                         GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
    SetResultadoValor(b * r / 100);
    SetResultadoBase(GetCargaMensal() / 12.0 * api);
    SetValorTotalAnual(pl::Dividir(GetResultadoValor(), api) * d13);
  }
  MemoriaValor(4);
  Valorizado();
}

void TmoxOProced009::CalculaProp13MaterRescisao(int ACodigoEvento, const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  if (c.FRescisao13 != "Proporc") return;
  int caso = 0, memoria = 0;
  double n = 0;
  if (AEstrutura == "05.15.13" && c.FAuxMatern == 1) {
    caso = 1, n = c.FDiasLicMat, memoria = 27;
  } else if (AEstrutura == "05.21.13" && c.FAuxMatern == 1) {
    caso = 2, n = c.FDiasLicMatProrrog, memoria = 30;
  } else if (AEstrutura == "05.14.13" && c.FAuxMatern == 2) {
    caso = 3, n = c.FAvos13LicMat, memoria = 5;
  }
  if (caso == 0) return;
  const double d13 = GetDividir13();
  const double r = GetResultadoReferencia();
  if (EntradaValor()) {
    SetResultadoBase(n);
    if (caso == 3) {
      SetResultadoValor(pl::Dividir(r * n, d13));
    } else if (d13 == 12) {
      SetResultadoValor(pl::Dividir(r, d13) / 30 * n);
      if (caso == 1)
        CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12,
                                               GetTotalTipoBase(ACodigoEvento, 0, tbValores));
    } else {
      SetResultadoValor(pl::Dividir(r, d13) * n);
    }
  } else if (caso == 3) {
    SetResultadoValor(GetResultadoBase() * r / 100);
  } else {
    const double t1 = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    SetResultadoBase(t1);
    if (t1 != 0) {
      SetResultadoValor(t1 * r / 100);
    } else {
      const double t9 = GetTotalTipoBase(ACodigoEvento, 0, tbAvos);
      SetResultadoBase(t9);
      SetResultadoValor(t9 / 360 * n * r / 100);
    }
  }
  if (caso == 3)
    SetValorTotalAnual(pl::Dividir(GetResultadoValor(), 360.0 - c.FDiasLicMat - c.FDiasLicMatProrrog) * 360);
  else
    SetValorTotalAnual(pl::Dividir(GetResultadoValor(), n) * 360);
  MemoriaValor(memoria);
  Valorizado();
}

void TmoxOProced009::CalculaAPP(int ACodigoEvento, const std::string& AEstrutura) {
  TCalculoContainer& c = *Container;
  if (!EhRescisao(c)) return;
  const bool dias = AEstrutura == "05.17.13", dec13 = AEstrutura == "05.18.13",
             ferias = AEstrutura == "05.19.13";
  if (!dias && !dec13 && !ferias) return;
  std::vector<int> vetor;
  if (!dias) {
    vetor = TnMoxAvisoPrevio().PegarDiasAvisoPrevio(c.FCodigoEmpresa, c.FCodigoFuncContr,
                                                    Data(c.curRescisao, resDataRescisao));
    const int ix = dec13 ? TnMoxAvisoPrevio::GetixVetor13salario() : TnMoxAvisoPrevio::GetixVetorFerias();
    if (ix >= static_cast<int>(vetor.size()) || vetor[ix] != 1) return;
  }
  const double dd = Num(c.curRescisao, resDiasAvisoProp);
  const double d13 = GetDividir13();
  const double app = ferias ? c.FAvosFeriasAPP : c.FAvos13APP;
  const double r = GetResultadoReferencia();
  const double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                   GetTotalTipoBase(ACodigoEvento, 0, tbAvos) +
                   GetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                       GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) / 60;
  if (dias) {
    if (EntradaValor()) {
      SetResultadoValor(r / 30 * dd);
      CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, r / 30);
    } else {
      SetResultadoValor(b * r / 100);
    }
  } else if (EntradaValor()) {
    SetResultadoValor(pl::Dividir(r, d13) * app);
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, 12, app);
  } else if (dec13) {
    SetResultadoValor(pl::Dividir(b * r / 100, d13) * app);
  } else {
    SetResultadoValor(b * r / 100 * app);
  }
  // The texts show the base the value was computed on.
  if (c.FUtilMemCalc) {
    const double ref = GetResultadoReferencia();
    SetFormulaBase("(Base do Evento " + std::to_string(ACodigoEvento) + ")");
    SetCalculoBase("(" + Num2Str(b) + ")");
    SetFormulaRefer("(Dias de Aviso Proporcional)");
    SetCalculoRefer("(" + Num2Str(ref) + ")");
    if (dias) {
      SetFormulaValor("((Bs Calc Vlrs / Dias do mes) * Dias APP)");
      SetCalculoValor("((" + Num2Str(b) + " / 30 ) * " + Num2Str(ref) + ")");
    } else {
      SetFormulaValor("((Bs Calc Vlrs / Meses no Ano(12)) * Dias APP)");
      SetCalculoValor("((" + Num2Str(b) + " / 12 ) * " + Num2Str(ref) + ")");
    }
  }
  SetResultadoBase(0);
  Valorizado();
}

void TmoxOProced009::CalcularFeriasSobreAPI(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "05.20.13") return;
  TCalculoContainer& c = *Container;
  const double t6 = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
  const double cm = GetCargaMensal();
  if (EntradaValor()) {
    const double horas = GetHorasPreCalc(kFeriasIndenizadas)->GetTotalHoras();
    if (horas > 0) SetResultadoValor(pl::Dividir(GetResultadoReferencia(), cm) * horas);
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, cm, t6);
    SetResultadoBase(0);
  } else {
    const double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                     GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) * t6 / 60;
    SetResultadoValor(b * GetResultadoReferencia() / 100);
    SetResultadoBase(c.FFormaCalcFer13Sal == 1 ? cm / 360 * t6 : t6);
  }
  MemoriaValor(4);
  Valorizado();
}

void TmoxOProced009::CalcularAuxDoenca(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "02.01.13") return;
  const double horas = GetHorasPreCalc(kAuxDoenca)->GetTotalHoras();
  if (EntradaValor()) {
    SetResultadoBase(horas);
    SetResultadoValor(pl::Dividir(GetResultadoReferencia() * horas, GetCargaMensal()));
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, GetCargaMensal(),
                                           GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
    MemoriaValor(25);
  } else {
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
    SetResultadoBase(horas);
    MemoriaValor(2);
  }
  Valorizado();
}

void TmoxOProced009::CalcularLicMaternidade(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "02.08.13") return;
  if (EntradaValor()) {
    const double horas = GetHorasPreCalc(kLicMatDedGPS)->GetTotalHoras();
    SetResultadoBase(horas);
    SetResultadoValor(pl::Dividir(GetResultadoReferencia() * horas, GetCargaMensal()));
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, GetCargaMensal(),
                                           GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
    MemoriaValor(25);
  } else {
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
    SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
    MemoriaValor(2);
  }
  Valorizado();
}

void TmoxOProced009::CalcularLicSemRemuneracao(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura != "02.10.13") return;
  if (EntradaValor()) {
    const double horas = GetHorasPreCalc(kLicSemRemun)->GetTotalHoras();
    SetResultadoBase(horas);
    SetResultadoValor(pl::Dividir(GetResultadoReferencia() * horas, GetCargaMensal()));
    CalcularResultadoValorPorFaixaSalarial(ACodigoEvento, GetCargaMensal(),
                                           GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
    MemoriaValor(25);
  } else {
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 100);
    MemoriaValor(2);
  }
  Valorizado();
}

// The 13th-salary complement has no rule of its own: the fallback values it.
void TmoxOProced009::Calcular13Comp(int, const std::string&) {}

void TmoxOProced009::CalculaOutras(int ACodigoEvento, const std::string& /*AEstrutura*/) {
  if (FJaCalculou) return;
  if (EntradaValor()) {
    ValorPorHorasReferencia(ACodigoEvento);
  } else {
    const double r = GetResultadoReferencia();
    const double t3 = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
    const double t6 = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
    double b = GetTotalTipoBase(ACodigoEvento, 0, tbValores) + t6 * t3 / 60;
    SetResultadoBase(b);
    SetResultadoValor(b * r / 100);
    if (b <= 0) {
      b = t6;
      SetResultadoBase(b);
      SetResultadoValor(b / 60 * t3 * r / 100);
    }
  }
  Valorizado();
}

void TmoxOProced009::AjustarBase(int ACodigoEvento, const std::string& AEstrutura) {
  if (AEstrutura == "05.08.13" || AEstrutura == "05.11.13" || AEstrutura == "05.20.13" ||
      AEstrutura == "05.19.13" || AEstrutura == "05.10.13")
    SetResultadoBase(GetTotalTipoBase(ACodigoEvento, 0, tbReferencias));
}
