// Rules of the procedure base shared by the numbered procedures: the INSS
// band of a value and the copy of an event's apportionment bases.
#include <algorithm>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace {
constexpr int kTcCodigoTabINSS = 10;  // contract type: INSS table code
}  // namespace

bool TmoxOProcedBase::LocalizarFaixaINSS(double AValor) {
  auto& ds = Container->FcurFaixaINSS;
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return false;
  if (ds->GetIndexFieldNames() != "CODIGOTABINSS;LIMITEDE") ds->SetIndexFieldNames("CODIGOTABINSS;LIMITEDE");
  const int tabela = container_linhas::Int(Container->FcurTipoContrato, kTcCodigoTabINSS);
  if (!ds->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(tabela), pl::Variant(AValor)})) return false;
  return !ds->Eof() && campos_cursor::CampoInt(*ds, "CODIGOTABINSS") == tabela;
}

double TmoxOProcedBase::GetFaixaINSSValorTetoMaxLimitada(double AValor) {
  if (!LocalizarFaixaINSS(AValor)) return 0;
  return campos_cursor::Campo(*Container->FcurFaixaINSS, "LIMITEATE");
}

void TmoxOProcedBase::GerarRateio(int ACodigoEvento, int ACodigoEventoOrigem, bool /*AFlag*/) {
  TCalculoContainer& c = *Container;
  const int tipoAula = GetCodigoProfTipoAula();
  std::vector<TDadosRateioBase> origem;
  for (std::size_t i = static_cast<std::size_t>(std::max(0, c.IndiceEventoRateioBase(ACodigoEventoOrigem)));
       i < c.FRateioBase.size() && c.FRateioBase[i]->CodigoEvento == ACodigoEventoOrigem; ++i)
    if (c.FRateioBase[i]->CodigoProfTipoAula == tipoAula) origem.push_back(*c.FRateioBase[i]);
  for (const TDadosRateioBase& o : origem) {
    TDadosRateioBase* b = nullptr;
    c.EncontrarRateioBase(ACodigoEvento, o.CodigoCentroCusto, o.CodigoOutEmp, o.CodigoProfTipoAula, b, true);
    b->ValorEvento += o.ValorEvento;
    b->BaseEvento += o.BaseEvento;
    b->Percentual += o.Percentual;
  }
}
