// Intermittent work: the walk over the convocation days, the weekly rest of
// the worked minutes and the days of the receipts.
#include <algorithm>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/precalculation/nmoxOPreCalculoApoio.h"

using namespace precalculo_apoio;

namespace {

bool DoFuncionario(const pl::TnClientDataSet* ds, const TCalculoContainer& c) {
  return Int(ds, "CodigoEmpresa") == c.FCodigoEmpresa && Int(ds, "CodigoFuncContr") == c.FCodigoFuncContr;
}

}  // namespace

void TmoxOPreCalculo::CalculaIntermitente() {
  TCalculoContainer& c = *FContainerObj;
  FDiaEscala = DiaProporcionalEscala(FDataInicioCalculoHoras);
  VerificarSituacaoLicMat();
  VerificarAfastamentos();
  CalcularConvocacaoIntermitente();
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl || c.FRecalcBaseReferImpostos)
    CalcularHorasRescisao();
  if (c.FUtilCalcProfNovo) {
    CalcularHoraProfNovo();
  } else {
    CalcularTotaisHoras();
    AjustarHorasFaltasExcesso();
    if (c.FUtilCalcProf) CalcularHoraProfAntigo();
  }
  CalcularDSRIntermitente();
}

void TmoxOPreCalculo::CalcularConvocacaoIntermitente() {
  TCalculoContainer& c = *FContainerObj;
  FListaDiasTrabalhadosIntermitente = std::make_unique<std::vector<TDataHoraTrabalhadaIntermitente>>();
  // Dates of the calculation inside any convocation of the worker, once each.
  std::set<pl::TDateTime> datas;
  pl::TnClientDataSet* recibos = c.FcurReciboIntermitente.get();
  const pl::TDateTime de = pl::DateOf(FDataInicioCalculoHoras), ate = pl::DateOf(FDataFimCalculoHoras);
  if (Aberto(recibos) && !recibos->IsEmpty()) {
    // The receipts come ordered by company and contract: the worker's rows
    // follow one another from the first, rather than a walk over the run's.
    const bool comChave =
        recibos->FindField("CODIGOEMPRESA") != nullptr && recibos->FindField("CODIGOFUNCCONTR") != nullptr;
    bool achou = true;
    if (comChave)
      achou =
          recibos->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr}));
    else
      recibos->First();
    for (; achou && !recibos->Eof(); recibos->Next()) {
      if (!DoFuncionario(recibos, c)) {
        if (comChave) break;
        continue;
      }
      const pl::TDateTime inicio = pl::DateOf(Data(recibos, "DataInicial"));
      const pl::TDateTime fim = pl::DateOf(Data(recibos, "DataFinal"));
      for (pl::TDateTime d = std::max(inicio, de); d <= std::min(fim, ate); d += 1) datas.insert(d);
    }
    recibos->Last();  // past the rows, as the walk over them always left it
  }
  PercorrerDias(&datas);
}

void TmoxOPreCalculo::CalcularDSRIntermitente() {
  TCalculoContainer& c = *FContainerObj;
  if (Int(c.FcurFuncionario, "CATEGESOCIAL") != 111) return;
  TDadosSituacao *w = nullptr, *h = nullptr, *dsr = nullptr;
  c.EncontrarTipoSit(w, tntsTrabalhando, true);
  c.EncontrarTipoSit(h, tntsDSRFeriado, true);
  c.EncontrarTipoSit(dsr, tntsDSRNormal, true);
  dsr->HorasDiurnas = static_cast<std::int32_t>(pl::Round((w->HorasDiurnas + h->HorasDiurnas) / 6.0));
  dsr->HorasNoturnas = static_cast<std::int32_t>(pl::Round((w->HorasNoturnas + h->HorasNoturnas) / 6.0));
}

int TmoxOPreCalculo::PegarDiasConvocacaoIntermitente() {
  TCalculoContainer& c = *FContainerObj;
  pl::TnClientDataSet* recibos = c.FcurReciboIntermitente.get();
  if (!Buscar(recibos, pl::gkaIG, {c.FCodigoEmpresa, c.FCodigoFuncContr}, 2)) return 0;
  int dias = 0;
  for (; !recibos->Eof() && DoFuncionario(recibos, c); recibos->Next()) {
    const pl::TField* f = Coluna(recibos, "DiasCalculo");
    if (f != nullptr && !f->IsNull()) dias += static_cast<int>(pl::Round(f->AsFloat()));
  }
  return dias;
}
