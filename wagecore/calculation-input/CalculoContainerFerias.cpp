// Vacation receipts of the month: the data of each receipt of the current
// employee over the period (monthly calculations) or over each month of the
// vacation (vacation calculations), days and hours of vacation in a range,
// the dates a receipt disregards, the entitlement by absences and the
// vacation flags of the employee.
#include "wagecore/calculation-input/CalculoContainerFerias.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/UtilDiasCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

using container_busca::Aberto;
using container_linhas::PercorrerFuncionario;

namespace {

// Columns of the vacation-receipt cursor.
enum : int {
  rfDataInicialFerias = 4,
  rfDataInicial = 5,
  rfSeq = 6,
  rfDiasAbono = 7,
  rfDataAbono = 8,
  rfDataFinalFerias = 9,
  rfPagaAdto13 = 10,
  rfDiasDobroFerias = 11,
  rfDiasDobroAbono = 12,
  rfDiasFerias = 13,
  rfDataPgto = 14,
  rfTipoRecibo = 15,
  rfDataFinalPerAquis = 16,
  rfSitPeriodo = 17,
  rfDiasRemun = 20,
  rfDataInicialFeriasOrig = 28,
  rfPercentual = 30,
};
// Columns of the days-to-disregard cursor.
enum : int { ddSeq = 4, ddData = 5 };
// Columns of the vacation-event cursors.
enum : int { feEstrut = 2, feDataInicialFerias = 4, feSeq = 5, feDataInicial = 6, feBase = 9, feRefer = 10 };

double Fracao(double x) { return x - std::trunc(x); }
bool TemFracao(double x) { return std::fabs(Fracao(x)) > 1e-9; }
bool Entre(pl::TDateTime d, pl::TDateTime de, pl::TDateTime ate) {
  return pl::DateOf(d) >= pl::DateOf(de) && pl::DateOf(d) <= pl::DateOf(ate);
}
pl::TDateTime Arredondar(double d) { return std::round(d); }

double Num(pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = ds.Fields(i);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
pl::TDateTime Dt(pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = ds.Fields(i);
  return f->IsNull() ? 0.0 : f->AsDateTime();
}

// Range over the days-to-disregard clone, removed however the walk ends.
class TFaixaDescon {
 public:
  TFaixaDescon(pl::TnClientDataSet& ds, const std::vector<pl::Variant>& chave) : ds_(ds) {
    ds_.SetRange(chave, chave);
    ds_.First();
  }
  ~TFaixaDescon() { ds_.CancelRange(); }
  TFaixaDescon(const TFaixaDescon&) = delete;
  TFaixaDescon& operator=(const TFaixaDescon&) = delete;

 private:
  pl::TnClientDataSet& ds_;
};

}  // namespace

// ---- Days and hours of vacation in a range ---------------------------------------------------

int TCalculoContainer::CalcularDiasDeFeriasNoMes(pl::TDateTime inicio, pl::TDateTime fim, pl::TDateTime inicioFerias,
                                                 pl::TDateTime fimFerias) {
  const pl::TDateTime ini = pl::DateOf(inicio), fi = pl::DateOf(fim);
  const pl::TDateTime iniF = pl::DateOf(inicioFerias), fimF = pl::DateOf(fimFerias);
  if (Entre(iniF, ini, fi) || Entre(fimF, ini, fi)) {
    const pl::TDateTime de = std::max(ini, iniF);
    pl::TDateTime ate = fimF;
    if (fimF > fi && (FDataDemFunc == 0 || fi <= pl::DateOf(FDataDemFunc))) ate = fi;
    return std::max(0, static_cast<int>(std::trunc(ate - de + 1)));
  }
  if (ini > iniF && fi < fimF) return static_cast<int>(std::trunc(fi - ini + 1));
  return 0;
}

std::int32_t TCalculoContainer::CalcularHorasDeFeriasNoMes(bool abono, pl::TDateTime inicio, pl::TDateTime fim,
                                                           pl::TDateTime inicioFerias, pl::TDateTime fimFerias,
                                                           int seqReciboFerias, bool diurnas) {
  // Bonus hours count every situation; vacation hours only the vacation.
  const std::vector<TnTipoSit> tipos = abono ? std::vector<TnTipoSit>{} : std::vector<TnTipoSit>{tntsFerias};
  const auto ignorar = PegarDatasDesconsiderar(inicio, inicioFerias, seqReciboFerias);
  if (Entre(inicioFerias, inicio, fim) || Entre(fimFerias, inicio, fim))
    return static_cast<std::int32_t>(FPreCalculo->GetHoraSituacaoPeriodo(
        tipos, std::max(inicio, inicioFerias), std::min(fim, fimFerias), ignorar, diurnas));
  if (inicio > inicioFerias && fim < fimFerias)
    return static_cast<std::int32_t>(FPreCalculo->GetHoraSituacaoPeriodo(tipos, inicio, fim, ignorar, diurnas));
  return 0;
}

std::int32_t TCalculoContainer::CalcularHorasDeFeriasNoMesTipoAula(int codigoProfTipoAula, pl::TDateTime inicio,
                                                                   pl::TDateTime fim, pl::TDateTime inicioFerias,
                                                                   pl::TDateTime fimFerias, int seqReciboFerias,
                                                                   bool diurnas) {
  const auto ignorar = PegarDatasDesconsiderar(inicio, inicioFerias, seqReciboFerias);
  if (Entre(inicioFerias, inicio, fim) || Entre(fimFerias, inicio, fim))
    return static_cast<std::int32_t>(FPreCalculo->GetHoraSituacaoPeriodoTipoAula(
        codigoProfTipoAula, std::max(inicio, inicioFerias), std::min(fim, fimFerias), ignorar, diurnas));
  if (inicio > inicioFerias && fim < fimFerias)
    return static_cast<std::int32_t>(
        FPreCalculo->GetHoraSituacaoPeriodoTipoAula(codigoProfTipoAula, inicio, fim, ignorar, diurnas));
  return 0;
}

// ---- Dates to disregard ----------------------------------------------------------------------

int TCalculoContainer::BuscarQuantidadeDiasADesconsiderar(pl::TDateTime dataInicialPerAquis,
                                                          pl::TDateTime dataInicialFerias, int seqReciboFerias) {
  if (!Aberto(curReciboFeriasDiasDescon)) return 0;
  if (!ClonecurReciboFeriasDiasDescon) {
    ClonecurReciboFeriasDiasDescon = pl::CloneCDS(*curReciboFeriasDiasDescon, true);
    std::string indice;
    for (int i = 0; i <= ddData; ++i) indice += (i ? ";" : "") + ClonecurReciboFeriasDiasDescon->Fields(i)->FieldName();
    ClonecurReciboFeriasDiasDescon->SetIndexFieldNames(indice);
  }
  const pl::TDateTime fimRecibo = container_linhas::Data(curReciboFerias, rfDataFinalFerias);
  pl::TnClientDataSet& ds = *ClonecurReciboFeriasDiasDescon;
  TFaixaDescon faixa(ds, {pl::Variant(FCodigoEmpresa), pl::Variant(FCodigoFuncContr),
                          pl::Variant::FromDate(dataInicialPerAquis), pl::Variant::FromDate(dataInicialFerias),
                          pl::Variant(seqReciboFerias)});
  int n = 0;
  for (; !ds.Eof(); ds.Next())
    if (Dt(ds, ddData) < fimRecibo) ++n;
  return n;
}

std::vector<pl::TDateTime> TCalculoContainer::PegarDatasDesconsiderar(pl::TDateTime dataInicialPerAquis,
                                                                      pl::TDateTime dataInicialFerias,
                                                                      int seqReciboFerias) {
  std::vector<pl::TDateTime> datas;
  const int n = BuscarQuantidadeDiasADesconsiderar(dataInicialPerAquis, dataInicialFerias, seqReciboFerias);
  if (n <= 0) return datas;
  pl::TnClientDataSet& ds = *ClonecurReciboFeriasDiasDescon;
  TFaixaDescon faixa(ds, {pl::Variant(FCodigoEmpresa), pl::Variant(FCodigoFuncContr),
                          pl::Variant::FromDate(dataInicialPerAquis), pl::Variant::FromDate(dataInicialFerias),
                          pl::Variant(seqReciboFerias)});
  for (; !ds.Eof() && static_cast<int>(datas.size()) < n; ds.Next()) datas.push_back(Dt(ds, ddData));
  return datas;
}

// ---- Data of one receipt --------------------------------------------------------------------

namespace container_ferias {

TJanelaRecibo JanelaReciboFerias(pl::TDateTime inicioFerias, pl::TDateTime fimFerias, double diasAbono,
                                 pl::TDateTime dataAbono) {
  const pl::TDateTime ini = pl::DateOf(inicioFerias), fim = pl::DateOf(fimFerias),
                      abono = pl::DateOf(dataAbono);
  if (diasAbono <= 0) return {ini, fim};
  auto data = [](pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); };
  const std::string recibo = "O recibo de férias de " + data(ini) + " a " + data(fim) + " tem " +
                             pl::FloatToStr(diasAbono) + " dias de abono pecuniário";
  if (dataAbono == 0)
    throw pl::Exception(recibo +
                        " sem a data do abono: informe a data dos dias vendidos (logo antes ou logo "
                        "depois das férias) para que sejam pagos.");
  // The sold days as the day walk counts them (a fraction is one more day).
  const pl::TDateTime fimAbono = abono + static_cast<double>(pl::Round(diasAbono + 0.1)) - 1;
  if (abono == ini && fim > fimAbono) return {ini, fim};  // recorded from the sold days
  if (fimAbono + 1 == ini) return {abono, fim};           // right before the vacation
  if (abono > ini && fimAbono == fim) return {ini, fim};  // recorded to the last sold day
  if (abono == fim + 1) return {ini, fimAbono};           // right after the vacation
  throw pl::Exception(
      recibo + " a partir de " + data(abono) + " (até " + data(fimAbono) +
      "), que não ficam logo antes nem logo depois das férias: corrija as datas do recibo (início e "
      "fim das férias, data do abono) para que os dias vendidos sejam pagos.");
}

std::unique_ptr<TDadosFerias> MontarRecibo(TCalculoContainer& c, pl::TnClientDataSet& rf, pl::TDateTime inicio,
                                           pl::TDateTime fim, TSomasRecibos& somas, bool comHoras) {
  auto r = std::make_unique<TDadosFerias>();
  r->PagaAdto13 = rf.Fields(rfPagaAdto13)->AsBoolean();
  r->DataInicialPerAquis = Dt(rf, rfDataInicial);
  r->DataFinalPerAquis = Dt(rf, rfDataFinalPerAquis);
  r->SeqReciboFerias = rf.Fields(rfSeq)->AsInteger();
  r->DataInicialFeriasOrig = Dt(rf, rfDataInicialFeriasOrig);
  r->SitPeriodo = rf.Fields(rfSitPeriodo)->AsInteger();
  if (c.FSimulado != tsRescisaoSimulada && rf.FieldCount() > rfPercentual)
    r->PercentualReciboFerias = Num(rf, rfPercentual);
  const pl::TDateTime dataPgto = Dt(rf, rfDataPgto);
  // A split receipt without a percentage takes its payment month.
  pl::TDateTime s = Dt(rf, rfDataInicialFerias);
  pl::TDateTime b = Dt(rf, rfDataAbono);
  if (r->SeqReciboFerias > 1 && r->PercentualReciboFerias <= 0) s = b = pl::StartOfTheMonth(dataPgto);
  r->DataInicialFerias = s;
  r->DiasFerias = Num(rf, rfDiasFerias);
  r->FracaoDiasRemun = Fracao(Num(rf, rfDiasRemun));
  r->DataFinalFeriasOrig = Arredondar(r->DataInicialFeriasOrig + r->DiasFerias + r->FracaoDiasRemun - 1);
  r->DataFinalFerias = Arredondar(s + r->DiasFerias + r->FracaoDiasRemun - 1);
  r->DiasAbono = Num(rf, rfDiasAbono);
  r->DataAbono = b;
  r->DataFinalAbono = b + std::round(r->DiasAbono) - 1;
  r->DataPgto = dataPgto;
  r->DiasDobroFerias = Num(rf, rfDiasDobroFerias);
  r->DiasDobroAbono = Num(rf, rfDiasDobroAbono);
  r->TipoRecibo = rf.Fields(rfTipoRecibo)->AsInteger();
  const bool abonoAntes = pl::DateOf(b) == pl::DateOf(s);
  if (!abonoAntes) {
    r->DataFerias = s;
    r->DataFinalPeriodoFerias = r->DataFinalFerias;
  } else {
    r->DataFerias = b + r->DiasAbono;
    r->DataFinalPeriodoFerias = r->DataFerias + r->DiasFerias - 1;
  }

  // Days to disregard push the vacation end. With the bonus days first the
  // vacation is enjoyed after them: its own period end moves instead, and
  // the days of the month are counted over that period.
  const auto ignorar = c.PegarDatasDesconsiderar(r->DataInicialPerAquis, r->DataFerias, r->SeqReciboFerias);
  for (pl::TDateTime d : ignorar) {
    if (Entre(d, s, r->DataFinalFerias)) r->DataFinalFerias += 1;
    if (abonoAntes && Entre(d, r->DataFerias, r->DataFinalPeriodoFerias)) r->DataFinalPeriodoFerias += 1;
  }
  if (!abonoAntes) r->DataFinalPeriodoFerias = r->DataFinalFerias;
  const pl::TDateTime fimContagem = r->DataFinalPeriodoFerias;

  double dias = c.CalcularDiasDeFeriasNoMes(inicio, fim, r->DataFerias, fimContagem);
  double diasAbono = c.CalcularDiasDeFeriasNoMes(inicio, fim, b, r->DataFinalAbono);
  for (pl::TDateTime d : ignorar)
    if (Entre(d, r->DataFerias, fimContagem) && Entre(d, inicio, fim)) dias -= 1;

  if (comHoras) {
    r->HorasDiurnasMesFerias =
        c.CalcularHorasDeFeriasNoMes(false, inicio, fim, r->DataFerias, fimContagem, r->SeqReciboFerias, true);
    r->HorasNoturnasMesFerias =
        c.CalcularHorasDeFeriasNoMes(false, inicio, fim, r->DataFerias, fimContagem, r->SeqReciboFerias, false);
    r->HorasDiurnasMesAbono =
        c.CalcularHorasDeFeriasNoMes(true, inicio, fim, b, r->DataFinalAbono, r->SeqReciboFerias, true);
    r->HorasNoturnasMesAbono =
        c.CalcularHorasDeFeriasNoMes(true, inicio, fim, b, r->DataFinalAbono, r->SeqReciboFerias, false);
    if (c.FUtilCalcProfNovo && container_linhas::Int(c.FcurCfgEmpresaMox, 31) == 1) {
      for (const auto& [tipo, contrato] : c.FContratosTipoAula) {
        (void)contrato;
        THorasFeriasTipoAula& h = r->HorasTipoAula[tipo];
        const int seq = r->SeqReciboFerias;
        h.HorasDiurnasMesFerias =
            c.CalcularHorasDeFeriasNoMesTipoAula(tipo, inicio, fim, r->DataFerias, fimContagem, seq, true);
        h.HorasNoturnasMesFerias =
            c.CalcularHorasDeFeriasNoMesTipoAula(tipo, inicio, fim, r->DataFerias, fimContagem, seq, false);
        h.HorasDiurnasMesAbono = c.CalcularHorasDeFeriasNoMesTipoAula(tipo, inicio, fim, b, r->DataFinalAbono, seq, true);
        h.HorasNoturnasMesAbono =
            c.CalcularHorasDeFeriasNoMesTipoAula(tipo, inicio, fim, b, r->DataFinalAbono, seq, false);
        h.HorasDiurnasFerias = c.CalcularHorasDeFeriasNoMesTipoAula(tipo, r->DataFerias, fimContagem,
                                                                    r->DataFerias, fimContagem, seq, true);
        h.HorasNoturnasFerias = c.CalcularHorasDeFeriasNoMesTipoAula(tipo, r->DataFerias, fimContagem,
                                                                     r->DataFerias, fimContagem, seq, false);
        h.HorasDiurnasAbono =
            c.CalcularHorasDeFeriasNoMesTipoAula(tipo, b, r->DataFinalAbono, b, r->DataFinalAbono, seq, true);
        h.HorasNoturnasAbono =
            c.CalcularHorasDeFeriasNoMesTipoAula(tipo, b, r->DataFinalAbono, b, r->DataFinalAbono, seq, false);
      }
    }
  }

  // Fractional days of split receipts.
  auto ajustarFracao = [&](double& noMes, double& soma, double total, pl::TDateTime de, pl::TDateTime ate) {
    const bool inicioNoMes = Entre(de, inicio, fim), fimNoMes = Entre(ate, inicio, fim);
    if (soma != 0) {
      if (TemFracao(soma) && inicioNoMes)
        noMes = noMes - Fracao(soma) + 1;
      else if (TemFracao(soma) && !TemFracao(noMes) && fimNoMes)
        noMes = noMes + Fracao(total) - 1;
      else if (!TemFracao(soma) && TemFracao(noMes) && fimNoMes)
        noMes = noMes + Fracao(total) - 1;
    } else if (TemFracao(total) && inicioNoMes && fimNoMes) {
      noMes = noMes + Fracao(total) - 1;
    } else if (TemFracao(total) && fimNoMes) {
      noMes = noMes - Fracao(total);
    }
    soma += total;
  };
  if (r->TipoRecibo == 2) {
    ajustarFracao(dias, somas.DiasFerias, r->DiasFerias, s, r->DataFinalFerias);
    ajustarFracao(diasAbono, somas.DiasAbono, r->DiasAbono, b, r->DataFinalAbono);
  }

  if ((c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) && r->DataFinalAbono > c.FDataFinal)
    diasAbono = c.CalcularDiasDeFeriasNoMes(inicio, r->DataFinalAbono, b, r->DataFinalAbono);
  r->DiasMesFerias = dias;
  r->DiasMesAbono = diasAbono;

  // Hours already paid by the receipt's vacation events.
  const auto& eventos = c.FUtilCalcProfNovo ? c.FcurFeriasEventoProf : c.FcurFeriasEvento;
  const pl::TField* cfgHoraDia = Aberto(c.FcurCfgEmpresaMox) && !c.FcurCfgEmpresaMox->IsEmpty()
                                     ? c.FcurCfgEmpresaMox->FindField("FOLHAHORADIA")
                                     : nullptr;
  const int folhaHoraDia =
      PegarFolhaHoraDia(cfgHoraDia ? pl::VarToIntDef(cfgHoraDia->AsVariant(), 0) : 0, container_linhas::Int(c.FcurFuncSalario, 2));
  const pl::TDateTime feriasRecibo = Dt(rf, rfDataInicialFerias);
  PercorrerFuncionario(c, eventos, [&](pl::TnClientDataSet& ev) {
    if (pl::DateOf(Dt(ev, feDataInicial)) != pl::DateOf(r->DataInicialPerAquis) ||
        pl::DateOf(Dt(ev, feDataInicialFerias)) != pl::DateOf(feriasRecibo) ||
        ev.Fields(feSeq)->AsInteger() != r->SeqReciboFerias)
      return;
    const std::string estrut = ev.Fields(feEstrut)->AsString();
    const double horas = folhaHoraDia == 1 ? Num(ev, feRefer) : Num(ev, feBase);
    if (estrut == "03.01.01.01") r->HorasEstrut03010101 += horas;
    else if (estrut == "03.01.02.01") r->HorasEstrut03010201 += horas;
    else if (estrut == "03.02.01.01") r->HorasEstrut03020101 += horas;
    else if (estrut == "03.02.02.01") r->HorasEstrut03020201 += horas;
  });

  c.FDiasFeriasMes += dias;
  c.FDiasAbonoMes += diasAbono;
  return r;
}

}  // namespace container_ferias

// ---- Receipts of the month and of the vacation ----------------------------------------------

void TCalculoContainer::ChecarFerias() {
  FDadosFeriasRecibo.clear();
  if (FCodigoTipoCalc == tncfFerias || FCodigoTipoCalc == tncfFeriasColet) return;
  FDiasFeriasMes = 0;
  FDiasAbonoMes = 0;
  container_ferias::TSomasRecibos somas;
  PercorrerFuncionario(*this, curReciboFerias, [&](pl::TnClientDataSet& rf) {
    FDadosFeriasRecibo.push_back(container_ferias::MontarRecibo(*this, rf, FDataInicial, FDataFinal, somas));
    SetTemFerias();
  });
}

void TCalculoContainer::CarregarListaDadosFerias(pl::TDateTime dataInicialPerAquis, pl::TDateTime dataInicial,
                                                 pl::TDateTime dataFinal) {
  FListDadosFeriasReciboNasFerias.clear();
  if (FCodigoTipoCalc != tncfFerias && FCodigoTipoCalc != tncfFeriasColet) return;
  for (pl::TDateTime mes = pl::StartOfTheMonth(dataInicial); mes <= pl::DateOf(dataFinal); mes = pl::IncMonth(mes)) {
    FDiasFeriasMes = 0;
    FDiasAbonoMes = 0;
    const pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(mes));
    container_ferias::TSomasRecibos somas;
    PercorrerFuncionario(*this, ClonecurReciboFerias, [&](pl::TnClientDataSet& rf) {
      if (pl::DateOf(Dt(rf, rfDataInicial)) != pl::DateOf(dataInicialPerAquis)) return;
      auto dados = container_ferias::MontarRecibo(*this, rf, mes, fimMes, somas);
      dados->Mes = mes;
      FListDadosFeriasReciboNasFerias.push_back(std::move(dados));
    });
  }
}

// ---- Vacation flags -------------------------------------------------------------------------

void TCalculoContainer::SetTemFerias() {
  if (FTemFerias) return;
  const pl::TDateTime feriasRecibo = pl::DateOf(container_linhas::Data(curReciboFerias, rfDataInicialFerias));
  const pl::TDateTime perAquisRecibo = pl::DateOf(container_linhas::Data(curReciboFerias, rfDataInicial));
  PercorrerFuncionario(*this, FcurFeriasEvento, [&](pl::TnClientDataSet& ev) {
    if (FTemFerias) return;
    const pl::TDateTime inicioFerias = pl::DateOf(Dt(ev, feDataInicialFerias));
    FTemFerias = inicioFerias == feriasRecibo && pl::DateOf(Dt(ev, feDataInicial)) == perAquisRecibo;
    if (FTemFerias && Entre(inicioFerias, FDataInicial, FDataFinal)) FTemFeriasIniciandoMes = true;
  });
}

void TCalculoContainer::VerificaTemFerias() {
  if (FCodigoTipoCalc == tncfFerias || FCodigoTipoCalc == tncfFeriasColet) return;
  PercorrerFuncionario(*this, curReciboFerias, [&](pl::TnClientDataSet&) { SetTemFerias(); });
}

bool TCalculoContainer::TemReciboFeriasParcelas() {
  if (!FcurFeriasEventoParcelado) return false;
  return container_busca::Localizar(FcurFeriasEventoParcelado, {pl::Variant(FCodigoEmpresa), pl::Variant(FCodigoFuncContr)});
}

std::vector<const TAdto13Ferias*> TCalculoContainer::Adto13FeriasNaoLevados() {
  std::vector<const TAdto13Ferias*> r;
  auto it = FAdto13FeriasAno.find({FCodigoEmpresa, FCodigoFuncContr});
  if (it == FAdto13FeriasAno.end()) return r;
  for (const TAdto13Ferias& a : it->second) {
    const pl::TDateTime mes = pl::DateOf(pl::StartOfTheMonth(a.DataInicialFerias));
    if (FCodigoTipoCalc == tncfNormal && mes == pl::DateOf(FCompet)) continue;
    if (Aberto(FcurCalculoEvento) && !FcurCalculoEvento->IsEmpty() &&
        container_busca::Localizar(
            FcurCalculoEvento,
            {pl::Variant(a.CodigoEstrut), pl::Variant(a.CodigoEvento), pl::Variant::FromDate(mes)}))
      continue;
    r.push_back(&a);
  }
  return r;
}

bool TCalculoContainer::SimularPgtoFeriasHorista3() {
  return container_linhas::Int(curSindicato, 4) == 2 && container_linhas::Int(FcurFuncSalario, 2) == 2;
}

TDadosDireitoFerias TCalculoContainer::DiasDireitoFerias(int diasFaltas) {
  TDadosDireitoFerias r;
  bool achou = false;
  PercorrerFuncionario(*this, FcurDireitoFerias, [&](pl::TnClientDataSet& ds) {
    if (achou || ds.FieldByName("DiasFaltas")->AsInteger() < diasFaltas) return;
    achou = true;
    r.DiasDireito = diasFaltas > 0 ? ds.FieldByName("DiasDireitoComFalta")->AsInteger()
                                   : ds.FieldByName("DiasDireitoSemFalta")->AsInteger();
    r.AvoDiasFerias = ds.FieldByName("AvoDiasFerias")->AsFloat();
    r.MaxDiasDireito = ds.FieldByName("MaxDiasDireito")->AsInteger();
  });
  return r;
}
