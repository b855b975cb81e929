// The run's changed sources (what it recorded anew or took away) and the
// naming of what was handed out from their earlier results.
#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// The first day of every month from `inicio` to `fim`.
std::vector<pl::TDateTime> MesesEntre(pl::TDateTime inicio, pl::TDateTime fim) {
  std::vector<pl::TDateTime> r;
  if (inicio <= 0) return r;
  pl::TDateTime m = pl::EncodeDate(pl::YearOf(inicio), pl::MonthOf(inicio), 1);
  const pl::TDateTime ultimo = fim > inicio ? fim : inicio;
  for (int i = 0; m <= ultimo && i < 240; ++i) {
    r.push_back(m);
    m = pl::IncMonth(m, 1);
  }
  return r;
}

}  // namespace

std::vector<TnFonteAlterada> TmoxOCalculo::FontesAlteradasDaExecucao() const {
  const TCalculoContainer& c = *FContainer;
  std::vector<TnFonteAlterada> r = FFontesRemovidas;
  // A provision's or a resilição's run is not a source of handed-out files.
  if (c.FCalculandoProvisao || c.FCalculandoResilicao) return r;
  const int tipo = c.FCodigoTipoCalc;
  const pl::TDateTime compet = pl::DateOf(c.FCompet);
  for (const auto& [empresa, contrato] : FContratosVistos) {
    if (ContratoNaoGravado(empresa, contrato)) continue;
    TnFonteAlterada base;
    base.Empresa = empresa;
    base.Contrato = contrato;
    base.Periodo = c.FCodigoPerCalc;
    base.TipoCalc = tipo;
    base.Competencia = compet;
    if (tipo == tncfFerias || tipo == tncfFeriasColet) {
      // The receipts the run calculated: their vacation starts in its dates.
      auto ds = pl::ExecutarSQL(
          "SELECT DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS FROM RECIBOFERIAS WHERE "
          "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F AND DATAINICIALFERIAS BETWEEN :I AND :T AND TIPORECIBO <> 3 "
          "ORDER BY DATAINICIALFERIAS, SEQRECIBOFERIAS",
          pl::Variant({empresa, contrato, Data(c.FDataInicial), Data(std::max(c.FDataInicial, c.FDataFinal))}));
      for (ds->First(); !ds->Eof(); ds->Next()) {
        TnFonteAlterada f = base;
        f.Tipo = TnTipoFonte::ReciboFerias;
        f.DataInicialPerAquis = pl::DateOf(ds->Fields(0)->AsDateTime());
        f.DataInicialFerias = pl::DateOf(ds->Fields(1)->AsDateTime());
        f.SeqRecibo = ds->Fields(2)->AsInteger();
        f.Competencias = MesesEntre(f.DataInicialFerias,
                                    ds->Fields(3)->IsNull() ? f.DataInicialFerias : ds->Fields(3)->AsDateTime());
        r.push_back(f);
      }
      continue;
    }
    if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
      base.Tipo = TnTipoFonte::Rescisao;
      base.Complementar = c.FRescisaoComplementar;
    }
    base.Competencias = {compet};
    r.push_back(base);
  }
  return r;
}

void TmoxOCalculo::NomearArtefatosDaExecucao() {
  TCalculoContainer& c = *FContainer;
  if (c.FSimulado != tsNenhum || c.FGerenteAviso == nullptr) return;
  NomearArtefatosDesatualizados(FontesAlteradasDaExecucao(), *c.FGerenteAviso);
}
