// Base, reference and value of an event paid by the value averages of
// procedures 025 and 026: leaves, vacation, the 13th salary, terminations
// and the monthly average itself, by the event's structure.
#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOProcedBaseMediaValor.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

constexpr int snPercAdto13 = 12;
constexpr int snCodigoMoeda = 18;
constexpr int snDiaConversao = 19;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

pl::TDateTime Data(pl::TnClientDataSet& ds, const char* nome) {
  pl::TField* f = ds.FindField(nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0;
}

// Leave rows: situation of the hours and whether the reference line is written.
struct TLicenca {
  const char* Estrutura;
  int Situacao;
  bool SoValor;  // memory of the value only
};

const TLicenca kLicencas[] = {
    {"02.04.07.01", 6, true},   {"02.08.07.01", 14, false}, {"02.11.07.01", 26, false},
    {"02.13.07.01", 28, false}, {"02.01.07.01", 3, false},  {"02.10.07.01", 8, false},
    {"02.02.07.01", 4, false},  {"02.05.07.01", 10, false}, {"02.05.07.03", 117, false},
    {"02.05.07.02", 48, false},
};

}  // namespace

void TmoxOProcedBaseMediaValor::LerHorasSituacao(int ASituacao) {
  TDadosSituacao* h = GetHorasPreCalc(static_cast<TnTipoSit>(ASituacao));
  FHorasDiurnas = h ? h->HorasDiurnas : 0;
  FHorasNoturnas = h ? h->HorasNoturnas : 0;
}

void TmoxOProcedBaseMediaValor::MemoriaMedia(int ARefer, int AValor) {
  if (!Container->FUtilMemCalc) return;
  if (ARefer > 0) {
    SetFormulaRefer(ARefer);
    SetCalculoRefer(ARefer);
  }
  if (AValor > 0) {
    SetFormulaValor(AValor);
    SetCalculoValor(AValor);
  }
}

double TmoxOProcedBaseMediaValor::BaseMesAnteriorLicenca(int ACodigoEvento, double ABase, TVariante AVariante) {
  TCalculoContainer& c = *Container;
  auto& ce = c.FcurCalculoEvento;
  if (Vazio(ce)) return ABase;
  const std::string e = GetEstruturaEvento();
  const bool v026 = AVariante == TVariante::Proced026;
  // The medical leaves keep the average of the current month.
  const bool mantem = Na(e, {"02.05.07.01", "02.05.07.02", "02.05.07.03", "02.05.08.01", "02.05.08.02",
                             "02.05.08.03", "02.05.09.01", "02.05.09.02", "02.05.09.03"});
  if (v026 && mantem) return ABase;
  if (!pl::SameText(ce->GetIndexFieldNames(), "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo"))
    ce->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  const pl::TDateTime anterior = pl::IncMonth(c.FCompet, -1);
  const std::vector<pl::Variant> chave = {pl::Variant(e), pl::Variant(ACodigoEvento), pl::Variant::FromDate(anterior)};
  if (!ce->FindKey(chave)) return ABase;
  const bool prof = c.FUtilCalcProfNovo;
  // Base of the row found (the class type's when it has hours).
  auto baseLinha = [&]() {
    if (prof && c.EncontrarEventoProfessor(GetCodigoProfTipoAula()) && !Vazio(c.FcurFuncContratoProfHoras)) {
      pl::TField* f = c.FcurFuncContratoProfHoras->FindField("BaseEvento");
      if (f) return f->AsFloat();
    }
    return ce->FieldByName("BaseEvento")->AsFloat();
  };
  double base = ABase;
  if (v026) {
    base = ce->FieldByName("BaseEvento")->AsFloat();
  } else if (!mantem) {
    base = 0;
    pl::TField* fPer = ce->FieldByName("CodigoPerCalculo");
    for (; !ce->Eof() && ce->FieldByName("CodigoEstrut")->AsString() == e &&
           ce->FieldByName("CodigoEvento")->AsInteger() == ACodigoEvento &&
           pl::DateOf(ce->FieldByName("Compet")->AsDateTime()) == anterior;
         ce->Next()) {
      if (fPer->IsNull()) continue;
      base = baseLinha();
    }
  }
  if (FCodigoMoeda == 0 || !ce->FindKey(chave)) return base;
  const double baseAnterior = v026 ? ce->FieldByName("BaseEvento")->AsFloat() : baseLinha();
  const char* campo = FDiaConversao == 1   ? "DataInicialFolha"
                      : FDiaConversao == 2 ? "DataFinalFolha"
                      : FDiaConversao == 3 ? "DataPgto"
                                           : "Compet";
  double q = 0;
  const bool corrigeIndice = FDiaConversao == 4 || FDiaConversao == 5;
  if (CotacaoNaData(FCodigoMoeda, Data(*ce, campo), q))
    base = corrigeIndice ? base * (1 + q) : pl::Dividir(base, q);
  else if (v026)
    base = baseAnterior;
  if (corrigeIndice) return base;
  const pl::TDateTime data = FDiaConversao == 1 ? c.FDataInicial : FDiaConversao == 2 ? c.FDataFinal : c.FDataPgto;
  if (CotacaoNaData(FCodigoMoeda, data, q))
    base *= q;
  else
    base = baseAnterior;
  return base;
}

void TmoxOProcedBaseMediaValor::CalcularFeriasVencidas(int ACodigoEvento, double ABase, TVariante) {
  TCalculoContainer& c = *Container;
  const double cm = GetCargaMensal();
  const double vc = FValorCalculo;
  const double horas = double(FHorasDiurnas) + double(FHorasNoturnas);
  if (!(TipoMediaValVarConfig() == 1 && Rescisao(c.FCodigoTipoCalc))) {
    SetResultadoReferencia(horas);
    double valor = 0;
    const double n = FRecibosRescisao;
    for (int i = 0; i < FRecibosRescisao; ++i)
      valor += pl::Dividir(ABase, cm * n) * pl::RoundValor(pl::Dividir(horas, n), 2) * vc;
    SetResultadoValor(valor);
    MemoriaMedia(2, 8);
    return;
  }
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  SetResultadoValor(0);
  double totalDias = 0;
  for (const auto& r : c.FDadosFeriasRecibo)
    if (FReciboFeriasVencido(*r)) totalDias += r->DiasFerias;
  auto h = [this](double v) { return pl::FormatarTipoData(FTipoData, double(pl::Round(v))); };
  const bool memoria = c.FUtilMemCalc;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  int paiRefer = 0, paiValor = 0;
  if (memoria) {
    const bool porTipoAula = c.FUtilCalcProfNovo && BasePack().FEventoTipoAulaSeparado();
    auto pai = [&](int linha) {
      return porTipoAula ? m.AddMemCalc(0, GetDescrTipoAula(), 0, 0, linha, pl::tnMCTpValor, 1, 1) : linha;
    };
    paiRefer = pai(m.IdReferencia);
    m.AddMemCalc(0, "Fórmula: (Horas dos Períodos / Total Dias Ferias * Dias Ferias Período))", 0, 0, paiRefer,
                 pl::tnMCTpValor, 1, 1);
    paiValor = pai(m.IdValor);
    m.AddMemCalc(0, "Fórmula: (Base Vlr Hr / Carga Hr Mensal * Referencia * Valor Calculo)", 0, 0, paiValor,
                 pl::tnMCTpValor, 1, 1);
    TmoxOProcedBase::SetFormulaRefer(std::string());
    TmoxOProcedBase::SetFormulaValor(std::string());
  }
  double base = 0, refer = 0, valor = 0;
  for (const auto& r : c.FDadosFeriasRecibo) {
    if (!FReciboFeriasVencido(*r)) continue;
    const double bi = GetTotalTipoPerAquisBase(ACodigoEvento, tbMediasValor, r->DataInicialPerAquis) *
                      ValorCotacao(FCodigoMoeda);
    // Receipts without vacation days share no hours.
    const double ri = pl::Dividir(horas, totalDias) * r->DiasFerias;
    const double vi = pl::Dividir(bi, cm) * ri * vc;
    base += bi;
    refer += ri;
    valor += vi;
    if (memoria) {
      m.AddMemCalc(0,
                   "Cálculo: (" + h(horas) + " / " + pl::FloatToStr(totalDias) + " * " +
                       pl::FloatToStr(r->DiasFerias) + ") ",
                   ri, 1, paiRefer, pl::tnMCTpHora, 1, 1);
      m.AddMemCalc(0,
                   "Cálculo: (" + pl::FloatToStr(bi) + " / " + h(cm) + " * " + h(ri) + " * " + pl::FloatToStr(vc) +
                       ")",
                   vi, 1, paiValor, pl::tnMCTpValor, 1, 1);
      TmoxOProcedBase::SetCalculoRefer(std::string());
      TmoxOProcedBase::SetCalculoValor(std::string());
    }
  }
  SetResultadoBase(base);
  SetResultadoReferencia(refer);
  SetResultadoValor(valor);
}

bool TmoxOProcedBaseMediaValor::ExecutarMediaValor(int ACodigoEvento, TVariante AVariante) {
  TCalculoContainer& c = *Container;
  const bool v026 = AVariante == TVariante::Proced026;
  const TInformAvos avos = BasePack().FPegarAvosCalculado();
  FHorasDiurnas = 0;
  FHorasNoturnas = 0;
  const double vcEvento = Vazio(c.FcurEvento) ? 0 : c.FcurEvento->Fields(6)->AsFloat();
  FValorCalculo = vcEvento != 0 ? vcEvento / 100 : 1;
  const double vc = FValorCalculo;
  if (TemExcecao()) {
    const auto& exc = c.FcurSindExcecaoMedia;
    FCodigoMoeda = exc->FieldByName("CODIGOMOEDA")->AsInteger();
    FDiaConversao = exc->FieldByName("DIACONVERSAO")->AsInteger();
  } else {
    FCodigoMoeda = Sindicato(snCodigoMoeda);
    FDiaConversao = Sindicato(snDiaConversao);
  }
  const double b0 = GetTotalTipoBase(ACodigoEvento, 0, tbMediasValor);
  double b = b0 * ValorCotacao(FCodigoMoeda);
  SetResultadoBase(b);

  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = Rescisao(tipo);
  const bool complOuNaoRescisao = !rescisao || c.FRescisao13 == "Complem";
  const bool proporc = c.FRescisao13 == "Proporc";
  const double d13 = GetDividir13();
  const double cm = GetCargaMensal();

  auto horas = [&](int situacao) {
    LerHorasSituacao(situacao);
    SetResultadoReferencia(double(FHorasDiurnas) + double(FHorasNoturnas));
  };
  auto porCarga = [&](double divisor, bool comVc = true) {
    SetResultadoValor(pl::Dividir(GetResultadoBase(), divisor) * GetResultadoReferencia() * (comVc ? vc : 1));
  };
  auto anual = [&] { SetValorTotalAnual(GetResultadoBase() * vc); };
  auto gravarAcumular = [&] {
    SetGravar(tipo == tncfDecTerSal || tipo == 23);
    SetAcumular(tipo == tncfDecTerSal || tipo == 23 || c.FCalculandoProvisao);
  };
  // The 13th salary by twelfths or days: base / months (or days) of the year.
  auto por13 = [&](double refer, bool comVc = true) {
    SetResultadoReferencia(refer);
    SetResultadoValor(pl::Dividir(GetResultadoBase(), d13) * refer * (comVc ? vc : 1));
    anual();
  };
  auto diasLicMat = [&](double dias, bool gravar) {
    SetResultadoReferencia(dias);
    const double porMes = pl::Dividir(GetResultadoBase(), d13);
    SetResultadoValor((d13 == 12 ? porMes / 30 : porMes) * dias * vc);
    anual();
    if (gravar) gravarAcumular();
  };

  if (e.compare(0, 2, "02") == 0) {
    b = BaseMesAnteriorLicenca(ACodigoEvento, b, AVariante);
    SetResultadoBase(b);
    bool achou = false;
    for (const auto& l : kLicencas) {
      if (e != l.Estrutura) continue;
      achou = true;
      horas(l.Situacao);
      porCarga(cm);
      if (l.SoValor || v026)
        MemoriaMedia(0, 4);
      else
        MemoriaMedia(1, 4);
      break;
    }
    if (!achou) SetResultadoValor(0);
  } else if (e == "03.01.07.01" || e == "03.02.07.01") {
    const bool abono = e == "03.02.07.01";
    horas(abono ? tntsAbonoFerias : tntsFerias);
    const bool mensal3 = GetTipoPgtoFeriasMensal() == 3;
    const bool ferias = tipo == tncfFerias || tipo == tncfFeriasColet;
    const bool folha = tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7;
    if (mensal3 && (ferias || (abono && folha)))
      SetResultadoValor(ProporcionalizarValorFerias(ACodigoEvento, b, v026) * vc);
    else if (mensal3 && folha)
      porCarga(GetCargaMensalReal());
    else
      porCarga(GetCargaMensalFerias());
    MemoriaMedia(2, 13);
  } else if (e == "04.01.07.01") {
    if (pl::MonthOf(c.FCompet) == 12 || avos.Avos13 < 1) {
      SetResultadoValor(0);
    } else {
      const double r = avos.Avos13 + (c.FAuxMatern == 1 ? avos.Avos13LicMat : 0);
      SetResultadoReferencia(r);
      anual();
      SetValorTotal13Int(pl::Dividir(b, d13) * r * vc);
      SetResultadoValor(pl::Dividir(b * SindicatoFloat(snPercAdto13) / 100, d13) * r * vc);
      SetValorTotal13Adto(GetResultadoValor());
      MemoriaMedia(4, 6);
      if (!FDescontarValoresJaPagos13(ACodigoEvento)) return true;
    }
  } else if (e == "04.02.07.01") {
    if (complOuNaoRescisao) {
      const double r = avos.Avos13ComLicMat;
      SetResultadoReferencia(r);
      const double valor = pl::Dividir(b, d13) * r * vc;
      // 026 keeps every decimal. The value to add is not read here: it enters
      // once, at the end, and under the teacher calculation it may still hold
      // the previous class type's amount.
      SetResultadoValor(v026 ? valor : pl::RoundValor(valor, 4));
      anual();
      gravarAcumular();
      MemoriaMedia(16, 7);
    }
  } else if ((e == "04.05.11.07" || (e == "04.05.07.01" && c.FAuxMatern == 1)) && complOuNaoRescisao) {
    diasLicMat(c.FDiasLicMat, true);
    MemoriaMedia(12, 10);
  } else if ((e == "04.07.11.07" || (e == "04.07.07.01" && c.FAuxMatern == 1)) && complOuNaoRescisao) {
    diasLicMat(c.FDiasLicMatProrrog, true);
    MemoriaMedia(14, 10);
  } else if (e == "04.04.07.01" && c.FAuxMatern == 2) {
    if (complOuNaoRescisao) {
      por13(avos.Avos13LicMat);
      gravarAcumular();
      MemoriaMedia(5, 7);
    }
  } else if (e == "05.12.07.01") {
    if (proporc) {
      por13(avos.Avos13ComLicMat);
      MemoriaMedia(16, 7);
    }
  } else if (e == "05.13.07.01") {
    por13(avos.Avos13API);
    MemoriaMedia(6, 7);
  } else if (e == "05.15.07.01") {
    if (proporc && c.FAuxMatern == 1) {
      diasLicMat(c.FDiasLicMat, false);
      MemoriaMedia(12, 10);
    }
  } else if (e == "05.21.07.01") {
    if (proporc && c.FAuxMatern == 1) {
      diasLicMat(c.FDiasLicMatProrrog, false);
      MemoriaMedia(14, v026 ? 7 : 10);
    }
  } else if (e == "05.14.07.01") {
    if (proporc && c.FAuxMatern == 2) {
      por13(avos.Avos13LicMat);
      MemoriaMedia(5, 7);
    }
  } else if (e == "05.02.07.01" || e == "05.03.07.01") {
    LerHorasSituacao(e == "05.02.07.01" ? tntsFimContratoEmpresa : tntsFimContratoEmpregado);
    SetResultadoReferencia((double(FHorasDiurnas) + double(FHorasNoturnas)) * 0.5);
    porCarga(cm);
    MemoriaMedia(7, 5);
  } else if (e == "05.08.07.01" || e == "05.09.07.01" || e == "05.11.07.01") {
    horas(e == "05.08.07.01"   ? tntsAvisoPrevioIndenizado
          : e == "05.09.07.01" ? tntsAvisoReavido
                               : tntsFeriasProporcionaisRescisao);
    porCarga(cm);
    MemoriaMedia(2, 5);
  } else if (e == "05.08.07.02") {
    SetResultadoBase(b0);
    SetResultadoValor(b0 * vc);
    MemoriaMedia(2, 5);
  } else if (e == "05.10.07.01") {
    LerHorasSituacao(tntsFeriasVencidasRescisao);
    CalcularFeriasVencidas(ACodigoEvento, b, AVariante);
  } else if (e == "05.17.07.01" && !v026) {
    if (rescisao) {
      horas(tntsAvisoPrevioProporcional);
      porCarga(cm);
      MemoriaMedia(2, 5);
    }
  } else if (e == "05.18.07.01" && !v026) {
    const auto& r = c.curRescisao;
    if (rescisao && !Vazio(r) && r->FieldCount() > 35 && r->Fields(35)->AsInteger() == 1) {
      por13(avos.Avos13APP, false);
      MemoriaMedia(10, 7);
    }
  } else if (e == "05.19.07.01" && !v026) {
    const auto& r = c.curRescisao;
    if (rescisao && !Vazio(r) && r->FieldCount() > 36 && pl::Trim(r->Fields(36)->AsString()) == "1") {
      por13(c.FAvosFeriasAPP, false);
      MemoriaMedia(11, 7);
    }
  } else if (e == "05.20.07.01") {
    if (rescisao) {
      if (v026) {
        horas(tntsFeriasIndenizadas);
        porCarga(cm);
        MemoriaMedia(2, 5);
      } else {
        SetResultadoBase(0);
        SetResultadoReferencia(0);
        SetResultadoValor(0);
        TDadosSituacao* h = GetHorasPreCalc(tntsFeriasIndenizadas);
        if (h && h->GetTotalHoras() > 0) {
          horas(tntsFeriasIndenizadas);
          SetResultadoBase(b0);
          porCarga(cm, false);
          MemoriaMedia(2, 5);
        }
      }
    }
  } else if (e == "01.01.07.05") {
    const double carga = cm;
    SetResultadoReferencia(carga);
    SetResultadoBase(pl::Dividir(b0, carga) * 60);
    SetResultadoValor(GetResultadoBase() / 60 * carga);
    MemoriaMedia(2, 5);
  }

  IntegraValorAcrescentar(ACodigoEvento);
  if (!FHeBaseProced90(ACodigoEvento)) BasePack().FCalcularPropFerias(ACodigoEvento);
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  if (c.FUtilMemCalc && GetResultadoValor() > 0) {
    SetTpVlrBase(pl::tnMCTpValor);
    SetTpVlrValor(pl::tnMCTpValor);
  }
  return true;
}
