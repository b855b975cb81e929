// Fixed-event history of a calculated competence: the standard, company and
// contract fixed events in force, kept so that a later agreement
// recalculation of the competence uses the fixed events of that time.
#include "wagecore/results/nmoxOGravacaoHistorico.h"

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

pl::Variant Campo(const pl::TnClientDataSet& ds, const char* nome) { return ds.FieldByName(nome)->AsVariant(); }

}  // namespace

bool EventoFixoVigente(const pl::TnClientDataSet& ds, pl::TDateTime compet) {
  // The contract's fixed-event cursor names its first competence COMPET.
  const auto* inicial = ds.FindField("COMPETINICIAL");
  if (inicial == nullptr) inicial = ds.FieldByName("COMPET");
  const auto* final = ds.FieldByName("COMPETFINAL");
  const pl::TDateTime mes = pl::DateOf(compet);
  if (inicial->IsNull() || pl::DateOf(inicial->AsDateTime()) > mes) return false;
  return final->IsNull() || final->AsDateTime() == 0 || pl::DateOf(final->AsDateTime()) >= mes;
}

void TmoxOCalculo::GravarHistEventoFixos() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo != tncfNormal && tipo != tncfFolhaApurDifSalRascunhoCalc && tipo != tncfFolhaCompl) return;
  // A company with processes keeps the history in its pass without them.
  if (c.FEmpresaTemProcessos && c.FCalculoComProcessos) return;
  if (!FBlockInsertHistEventoFixos) {
    pl::TnDMConexao* con = pl::nDMConexao();
    // The standard and company rows come again with every employee of the
    // company: a row already kept is skipped, not an error.
    FBlockInsertHistEventoFixos = std::make_unique<pl::TConvBlockCommand>(
        con, con != nullptr ? con->PegarTipoCon() : pl::TTipoCon::FireBird);
  }
  pl::TConvBlockCommand& bloco = *FBlockInsertHistEventoFixos;

  // Standard fixed events.
  if (Tem(c.FCurEventoFixoPadrao)) {
    auto& ds = *c.FCurEventoFixoPadrao;
    for (ds.First(); !ds.Eof(); ds.Next())
      if (EventoFixoVigente(ds, c.FCompet))
        bloco.AddCommand("HistEventoFixoPadraoIns", pl::Variant({Campo(ds, "CODIGOEVENTO"), c.FCodigoEmpresa,
                                                                 c.FCodigoPerCalc, Campo(ds, "REFEREVENTO"),
                                                                 Campo(ds, "VALOREVENTO")}));
  }
  bloco.ExecuteBlock();

  // Company events.
  if (Tem(c.FcurEventoEmpresa) && c.FcurEventoEmpresa->Locate("CODIGOEMPRESA", c.FCodigoEmpresa)) {
    auto& ds = *c.FcurEventoEmpresa;
    for (; !ds.Eof() && ds.FieldByName("CODIGOEMPRESA")->AsInteger() == c.FCodigoEmpresa; ds.Next())
      if (EventoFixoVigente(ds, c.FCompet))
        bloco.AddCommand("HistEventoEmpresaIns",
                         pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc, Campo(ds, "SEQ"), Campo(ds, "CODIGOEVENTO"),
                                      Campo(ds, "REFEREVENTO"), Campo(ds, "VALOREVENTO"), Campo(ds, "CODIGOOUTEMP"),
                                      Campo(ds, "CODIGOCENTROCUSTO"), Campo(ds, "CODIGOPROFTIPOAULA")}));
    bloco.ExecuteBlock();
  }

  // The contract's fixed events.
  if (Tem(c.FcurEventoFixo) && c.FcurEventoFixo->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                                         pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}))) {
    auto& ds = *c.FcurEventoFixo;
    for (; !ds.Eof() && c.MesmoFuncionario(ds); ds.Next())
      if (EventoFixoVigente(ds, c.FCompet))
        bloco.AddCommand("HistEventoFixoIns",
                         pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc, c.FCodigoFuncContr, Campo(ds, "SEQ"),
                                      Campo(ds, "CODIGOEVENTO"), Campo(ds, "VALOREVENTO"), Campo(ds, "CODIGOOUTEMP"),
                                      Campo(ds, "CODIGOCENTROCUSTO"), Campo(ds, "REFEREVENTO"),
                                      Campo(ds, "CODIGOPROFTIPOAULA"), Campo(ds, "CODIGOBENEF")}));
    bloco.ExecuteBlock();
  }
}
