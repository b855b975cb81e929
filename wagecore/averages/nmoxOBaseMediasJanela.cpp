// Rules that the averages with currency quotation (089) and the hour averages
// on the value settings (092) share: the window of months, the choice of the
// vacation receipts, and the event's result for vacation, the 13th salary and
// terminations.
#include <cmath>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOBaseMedias.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

constexpr int snMedia13NoAno = 10;
constexpr int snPagaMediaAdto13 = 11;
constexpr int snPercAdto13 = 12;
constexpr int snRegraMediaProvisao = 69;

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

pl::TDateTime InicioMes(pl::TDateTime d) { return pl::StartOfTheMonth(d); }
pl::TDateTime Meses(pl::TDateTime d, int n) { return pl::IncMonth(d, n); }
int MesesEntre(pl::TDateTime a, pl::TDateTime b) { return int(pl::TimeStampDiff(6, a, b)); }

int Numero(const std::string& e, std::size_t inicio) {
  if (e.size() < inicio + 2) return 0;
  const char a = e[inicio], b = e[inicio + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

bool Na(const std::string& e, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (e == x) return true;
  return false;
}

bool Estrutura13(const std::string& e) { return Na(e, {"04.02.07.01", "04.04.07.01", "04.05.07.01", "04.07.07.01"}); }

pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* nome) {
  if (Vazio(ds)) return 0;
  pl::TField* f = ds->FindField(nome);
  return f && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0;
}

bool Rescisao(int tipo) { return tipo == tncfRescisao || tipo == tncfRescisaoCompl; }

}  // namespace

bool TmoxOBaseMedias::DecidirJanelaMediaCotacao(TJanelaMedia& j, bool AHoras) {
  TCalculoContainer& c = C();
  const std::string e = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = Rescisao(tipo);
  const bool prof = c.FUtilCalcProfNovo;
  const pl::TDateTime admissao = Data(c.FcurFuncionario, "DATAADM");
  j.Encurtada = false;

  pl::TDateTime fim = c.FCompet;
  if (prof && !Vazio(c.FcurFuncContratoProf) && c.FcurFuncContratoProf->FieldByName("STATUS")->AsInteger() == 2)
    fim = Data(c.FcurFuncContratoProf, "DATAFINAL");
  pl::TDateTime inicio = 0;

  // The admission (or the class type's start of twelfths) cuts the window.
  auto cortar = [&] {
    if (InicioMes(admissao) > inicio) {
      inicio = InicioMes(admissao);
      j.Encurtada = true;
    }
    if (prof && GetCodigoProfTipoAula() > 0) {
      const pl::TDateTime avo = InicioMes(Data(c.FcurFuncContratoProf, "DATAINICIALPARAAVO"));
      if (avo > inicio) {
        inicio = avo;
        j.Encurtada = true;
      }
    }
  };

  const bool regraL = CalcMediaRescisaoUltMes();
  const bool regraP = c.FCalculandoProvisao && Sindicato(snRegraMediaProvisao) == 2;
  const bool regraD = (pl::MonthOf(c.FCompet) == 12 && (tipo == 1 || tipo == 5 || tipo == 6 || tipo == 7)) || regraP;
  const int grupo = Numero(e, 0), segundo = Numero(e, 3);

  if (Na(e, {"02.04.07.01", "02.08.07.01", "02.11.07.01"})) {
    if (!AHoras) {
      // Leaves of maternity take the month before.
      FMesesMedia = 1;
      FDivisorEncontrado = 1;
      FMaior = 1;
      inicio = Meses(c.FCompet, -1);
    } else {
      FMesesMedia = 6;
      FDivisorEncontrado = 6;
      FMaior = 6;
      if (EstaEmAfastamentoLicMat()) {
        fim = InicioMes(PegarDataInicioLicMat());
        inicio = Meses(fim, -6);
      } else {
        inicio = Meses(c.FCompet, -6);
      }
    }
    cortar();
  } else {
    if (grupo < 2 || grupo > 5 || e.size() < 8 || e.compare(6, 2, "07") != 0) return false;
    const int n = FMesesMedia;
    inicio = regraL || (Estrutura13(e) && regraD) ? Meses(c.FCompet, 1 - n) : Meses(c.FCompet, -n);
    cortar();

    const bool feriasRescisao = grupo == 5 && (segundo == 10 || segundo == 11 || segundo == 19 || segundo == 20);
    const bool tipoFerias = grupo == 3 || feriasRescisao;
    const bool rescisao13 = Na(e, {"05.12.07.01", "05.13.07.01", "05.14.07.01", "05.21.07.01", "05.15.07.01"});
    auto mesSeguinte = [&] {
      if (admissao < Meses(c.FCompet, -n)) inicio = Meses(c.FCompet, 1 - n);
      fim = Meses(c.FCompet, 1);
    };
    auto peloRecibo = [&] {
      if (regraL || regraP) {
        mesSeguinte();
      } else if (!(rescisao && FDadosFerias->TipoRecibo == 3)) {
        fim = InicioMes(FDadosFerias->DataInicialFerias);
        inicio = Meses(fim, -n);
      }
    };
    // The 13th salary: the calendar year, the advance and the current month.
    auto regras13 = [&] {
      if (SindicatoBool(snMedia13NoAno) && c.FSimulado != tsCalXml && pl::YearOf(inicio) < pl::YearOf(c.FCompet)) {
        inicio = pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1);
        j.Encurtada = true;
      }
      if (e == "04.01.07.01") return SindicatoBool(snPagaMediaAdto13);
      if (regraL || (Estrutura13(e) && regraD)) fim = Meses(c.FCompet, 1);
      return true;
    };
    if (!AHoras) {
      if (tipoFerias) {
        if (c.FTemFerias && FDadosFerias)
          peloRecibo();
        else if (regraL || regraP)
          mesSeguinte();
      } else if (grupo != 4 && !rescisao13) {
        if (regraL) fim = Meses(c.FCompet, 1);
      } else if (!regras13()) {
        return false;
      }
    } else {
      if (grupo == 4 || rescisao13) {
        if (!regras13()) return false;
      } else if (FDadosFerias && ((grupo == 3 && c.FTemFerias) || feriasRescisao)) {
        peloRecibo();
      } else if (regraL || (tipoFerias && regraP)) {
        mesSeguinte();
      }
    }
  }

  j.DivisorSalvo = FDivisorEncontrado;
  if (j.Encurtada) {
    const int m = MesesEntre(inicio, fim);
    if (FDivisorEncontrado > m) FDivisorEncontrado = m;
    if (GetMaior() > m) FMaior = static_cast<std::uint8_t>(m);
  }
  j.Inicio = inicio;
  j.Fim = fim;
  return true;
}

void TmoxOBaseMedias::EscolherRecibosMedia(int E, int B, int T, std::int8_t S,
                                           const std::function<bool(const TDadosFerias&)>& AVencido,
                                           const std::function<bool(const TDadosFerias&)>& AIndenizado,
                                           const std::function<bool(const TDadosFerias&)>& AProporcionalInd) {
  TCalculoContainer& c = C();
  const std::string estrutura = GetEstruturaEvento();
  const int grupo = Numero(estrutura, 0), segundo = Numero(estrutura, 3);
  FDadosFerias = nullptr;
  FRecibosRescisao = 0;
  int escolhido = -1;
  const bool rescisao = Rescisao(c.FCodigoTipoCalc);
  auto& recibos = c.FDadosFeriasRecibo;
  for (std::size_t i = 0; i < recibos.size(); ++i) {
    FDadosFerias = recibos[i].get();
    if (grupo == 3 && (FDadosFerias->TipoRecibo == 1 || FDadosFerias->TipoRecibo == 2)) escolhido = int(i);
    if (grupo == 5 && rescisao && segundo == 10 && AVencido(*FDadosFerias)) {
      ++FRecibosRescisao;
      CarregarVetor(E, B, T, S);
    }
  }
  const bool feriasRescisao = segundo == 11 || segundo == 19 || segundo == 20;
  if (grupo == 5 && !recibos.empty() && feriasRescisao && rescisao && AProporcionalInd(*recibos.back())) {
    escolhido = int(recibos.size()) - 1;
    FRecibosRescisao = 1;
    FDadosFerias = recibos.back().get();
    if (AIndenizado(*FDadosFerias) && escolhido > 0) {
      --escolhido;
      FDadosFerias = recibos[std::size_t(escolhido)].get();
    }
    // Little of the chosen period reached by the notice: the receipt before it.
    const auto& r = c.curRescisao;
    if (recibos.size() > 1 && !Vazio(r) && r->FieldCount() > 43 && r->Fields(4)->AsInteger() > 0 && escolhido > 0 &&
        FDadosFerias == recibos[std::size_t(escolhido)].get()) {
      const pl::TDateTime limite = pl::DateOf(r->Fields(9)->AsDateTime()) + r->Fields(43)->AsInteger();
      if (std::fabs(double(limite - FDadosFerias->DataInicialPerAquis)) < 15)
        FDadosFerias = recibos[std::size_t(escolhido - 1)].get();
    }
    CarregarVetor(E, B, T, S);
  }
  if (escolhido >= 0) FDadosFerias = recibos[std::size_t(escolhido)].get();
  if (!(grupo == 5 && (segundo == 10 || feriasRescisao))) CarregarVetor(E, B, T, S);
}

int TmoxOBaseMedias::SituacaoLicencaMedia(const std::string& e, bool AComMedica) {
  struct TLicenca {
    const char* Estrutura;
    int Situacao;
    bool Medica;
  };
  static const TLicenca kLicencas[] = {
      {"02.04.07.01", tntsLicencaMaternidade, false},
      {"02.08.07.01", tntsLicencaMaternidadeDeducaoGPS, false},
      {"02.11.07.01", tntsLicencaMaternidadeProrrogacao, false},
      {"02.13.07.01", tntsLicencaPaternidadeProrrogacao, false},
      {"02.01.07.01", tntsAuxilioDoenca, false},
      {"02.10.07.01", tntsLicencaSemRemuneracao, false},
      {"02.02.07.01", tntsAcidenteDeTrabalho, false},
      {"02.05.07.01", tntsLicencaMedica, true},
      {"02.05.07.03", tntsLicencaMedica, true},
      {"02.05.07.02", tntsLicencaMedicaCovid19, true},
  };
  for (const auto& l : kLicencas)
    if (e == l.Estrutura && (AComMedica || !l.Medica)) return l.Situacao;
  return -1;
}

double TmoxOBaseMedias::HorasSituacaoMedia(int ASituacao) {
  TDadosSituacao* h = GetHorasPreCalc(static_cast<TnTipoSit>(ASituacao));
  FHorasDiurnas = h ? h->HorasDiurnas : 0;
  FHorasNoturnas = h ? h->HorasNoturnas : 0;
  return double(FHorasDiurnas) + double(FHorasNoturnas);
}

void TmoxOBaseMedias::MemoriaFormulasMedia(int ARefer, int AValor) {
  if (!C().FUtilMemCalc) return;
  if (ARefer > 0) {
    SetFormulaRefer(ARefer);
    SetCalculoRefer(ARefer);
  }
  if (AValor > 0) {
    SetFormulaValor(AValor);
    SetCalculoValor(AValor);
  }
}

bool TmoxOBaseMedias::CalcularAdto13Media(int ACodigoEvento, const std::function<bool(int)>& ADescontarJaPagos) {
  TCalculoContainer& c = C();
  const TInformAvos avos = BasePack().FPegarAvosCalculado();
  if (pl::MonthOf(c.FCompet) == 12 || avos.Avos13 < 1) {
    SetResultadoValor(0);
    return true;
  }
  const double b = GetResultadoBase();
  const double d13 = GetDividir13();
  const double r = avos.Avos13 + (c.FAuxMatern == 1 ? avos.Avos13LicMat : 0);
  SetResultadoReferencia(r);
  SetValorTotalAnual(b * FValorCalculo);
  SetValorTotal13Int(pl::Dividir(b, d13) * r * FValorCalculo);
  SetResultadoValor(pl::Dividir(b * SindicatoFloat(snPercAdto13) / 100, d13) * r * FValorCalculo);
  SetValorTotal13Adto(GetResultadoValor());
  MemoriaFormulasMedia(4, 6);
  // The earlier values of the year are taken off once, by the discount itself.
  return ADescontarJaPagos(ACodigoEvento);
}

bool TmoxOBaseMedias::CalcularEstruturaMedia(int ACodigoEvento, const std::string& e) {
  (void)ACodigoEvento;
  TCalculoContainer& c = C();
  const TInformAvos avos = BasePack().FPegarAvosCalculado();
  const int tipo = c.FCodigoTipoCalc;
  const double vc = FValorCalculo;
  const double d13 = GetDividir13();
  const bool proporc = c.FRescisao13 == "Proporc";
  // Terminations pay the 13th salary here only as a complement.
  const bool porta13 = !Rescisao(tipo) || c.FRescisao13 == "Complem";

  auto gravarAcumular = [&] {
    SetGravar(tipo == tncfDecTerSal || tipo == 23);
    SetAcumular(tipo == tncfDecTerSal || tipo == 23 || c.FCalculandoProvisao);
  };
  auto anual = [&] { SetValorTotalAnual(GetResultadoBase() * vc); };
  auto por13 = [&](double refer) {
    SetResultadoReferencia(refer);
    SetResultadoValor(pl::Dividir(GetResultadoBase(), d13) * refer * vc);
    anual();
  };
  auto porDia = [&](double dias) {
    SetResultadoReferencia(dias);
    const double porMes = pl::Dividir(GetResultadoBase(), d13);
    SetResultadoValor((d13 == 12 ? porMes / 30 : porMes) * dias * vc);
    anual();
  };
  auto porCarga = [&](double carga) {
    SetResultadoValor(pl::Dividir(GetResultadoBase(), carga) * GetResultadoReferencia() * vc);
  };
  auto horas = [&](int situacao, double fator = 1) {
    SetResultadoReferencia(HorasSituacaoMedia(situacao) * fator);
  };

  if (e == "03.01.07.01" || e == "03.02.07.01") {
    horas(e == "03.01.07.01" ? tntsFerias : tntsAbonoFerias);
    porCarga(GetCargaMensalFerias());
    MemoriaFormulasMedia(2, 14);
  } else if (e == "04.02.07.01") {
    if (porta13) {
      por13(avos.Avos13ComLicMat);
      gravarAcumular();
      MemoriaFormulasMedia(16, 7);
    }
  } else if (e == "04.05.07.01" && c.FAuxMatern == 1) {
    if (porta13) {
      porDia(c.FDiasLicMat);
      gravarAcumular();
      MemoriaFormulasMedia(12, 10);
    }
  } else if (e == "04.07.07.01" && c.FAuxMatern == 1) {
    if (porta13) {
      porDia(c.FDiasLicMatProrrog);
      gravarAcumular();
      MemoriaFormulasMedia(14, 10);
    }
  } else if (e == "04.04.07.01" && c.FAuxMatern == 2) {
    if (porta13) {
      por13(avos.Avos13LicMat);
      gravarAcumular();
      MemoriaFormulasMedia(5, 7);
    }
  } else if (e == "05.12.07.01" && proporc) {
    por13(avos.Avos13ComLicMat);
    MemoriaFormulasMedia(16, 7);
  } else if (e == "05.13.07.01") {
    por13(avos.Avos13API);
    MemoriaFormulasMedia(6, 7);
  } else if (e == "05.15.07.01" && proporc && c.FAuxMatern == 1) {
    porDia(c.FDiasLicMat);
    MemoriaFormulasMedia(12, 10);
  } else if (e == "05.21.07.01" && proporc && c.FAuxMatern == 1) {
    porDia(c.FDiasLicMatProrrog);
    MemoriaFormulasMedia(14, 10);
  } else if (e == "05.14.07.01" && proporc && c.FAuxMatern == 2) {
    por13(avos.Avos13LicMat);
    MemoriaFormulasMedia(5, 7);
  } else if (e == "05.02.07.01" || e == "05.03.07.01") {
    horas(e == "05.02.07.01" ? tntsFimContratoEmpresa : tntsFimContratoEmpregado, 0.5);
    porCarga(GetCargaMensal());
    MemoriaFormulasMedia(7, 5);
  } else if (e == "05.08.07.01" || e == "05.09.07.01" || e == "05.11.07.01") {
    horas(e == "05.08.07.01"   ? tntsAvisoPrevioIndenizado
          : e == "05.09.07.01" ? tntsAvisoReavido
                               : tntsFeriasProporcionaisRescisao);
    porCarga(GetCargaMensal());
    MemoriaFormulasMedia(2, 5);
  } else {
    return false;
  }
  return true;
}
