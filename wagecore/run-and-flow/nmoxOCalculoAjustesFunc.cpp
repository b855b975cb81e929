// Per-employee settings of the run: the payment date on a working day and
// whether the contract is calculated as a director.
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool EhFeriado(TCalculoContainer& c, pl::TDateTime data) {
  if (!c.FcurFeriado || !c.FcurCfgEstabMox || c.FcurCfgEstabMox->RecordCount() == 0) return false;
  const pl::Variant tabela = c.FcurCfgEstabMox->FieldByName("CODIGOTABFERIADO")->Value();
  return c.FcurFeriado->Locate("CODIGOTABFERIADO;DATAFERIADO",
                               pl::VarArrayOf({tabela, pl::Variant::FromDate(pl::DateOf(data))}));
}

std::string TipoContr(const TCalculoContainer& c) {
  if (!c.FcurTipoContrato || c.FcurTipoContrato->RecordCount() == 0 || c.FcurTipoContrato->Eof()) return {};
  return c.FcurTipoContrato->Fields(1)->AsString();
}

}  // namespace

void TmoxOCalculo::GerarDataPgto(pl::TDateTime data) {
  if (data == 0) return;
  TCalculoContainer& c = *FContainer;
  for (;;) {
    if (EhFeriado(c, data)) {
      data -= 1;
      continue;
    }
    const int dia = pl::DayOfTheWeek(data);  // 1 = Monday .. 7 = Sunday
    if (dia == 7)
      data -= 2;
    else if (dia == 6)
      data -= 1;
    else
      break;
  }
  c.FDataPgto = data;
}

bool TmoxOCalculo::GetCategESocialTranspAutonomo() {
  const int categoria = FContainer->FcurFuncionario->FieldByName("CATEGESOCIAL")->AsInteger();
  return categoria == 711 || categoria == 712;
}

bool TmoxOCalculo::GetTipoContratoDiretor() {
  const std::string tipo = TipoContr(*FContainer);
  return tipo == "04" || tipo == "08";
}

bool TmoxOCalculo::GetTipoContratoAutonomo() { return TipoContr(*FContainer) == "11"; }

bool TmoxOCalculo::ConfigurarCalculoComoDiretor() {
  FContainer->FDiretor = GetCategESocialTranspAutonomo() || GetTipoContratoDiretor() || GetTipoContratoAutonomo();
  return FContainer->FDiretor;
}
