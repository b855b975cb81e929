#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"

#include <cmath>

#include "platform/brand/ControleEstab.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Utilitarios.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

TnDadosCfgEmpresaMox::TnDadosCfgEmpresaMox() { pl::RegistrarUtilitarios(this); }
TnDadosCfgEmpresaMox::~TnDadosCfgEmpresaMox() { pl::DesRegistrarUtilitarios(this); }

void TnDadosCfgEmpresaMox::GetDados() {
  if (FCarregado && FOldCodigoEmpresa == FCodigoEmpresa && FOldData == FData) return;
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "CfgEmpresaMox", "GPSCompensarPrim , UtilRateio, CompetPerAgrupador, DataCompensacaoTerceiros",
      "CodigoEmpresa = " + pl::ValorParaSQL(pl::Variant(FCodigoEmpresa)));
  const bool temLinha = v.IsArray();
  auto col = [&](std::size_t i) { return temLinha ? v[i] : pl::Variant::Null(); };
  const int gpsCompensarPrim = pl::VarToIntDef(col(0), 0);
  const bool utilRateio = pl::VarToIntDef(col(1), 0) == 1;
  const int competPerAgrupador = pl::VarToIntDef(col(2), 1);
  const pl::TDateTime dataCompensacao = col(3).IsClear() ? 0 : pl::VarToDateTimeDef(col(3), 0);
  const pl::TDateTime fimMes = std::floor(pl::EndOfTheMonth(FData));
  const int quebra = pl::PegarQuebraGPS(FCodigoEmpresa, fimMes + 1);
  const int porte = PegarPorteEmp(FCodigoEmpresa, fimMes);
  const pl::TDateTime opcao = PegarDataOpcaoEmpresa(FCodigoEmpresa, FData);
  // Only a complete load changes what the properties answer.
  FGPSCompensarPrim = gpsCompensarPrim;
  UtilRateio = utilRateio;
  CompetPerAgrupador = static_cast<TnCompetPerAgrupador>(competPerAgrupador);
  DataCompensacaoTerceiros = dataCompensacao;
  FQuebraGPS = quebra;
  FPorteEmp = porte;
  FDataOpcao = opcao;
  FOldCodigoEmpresa = FCodigoEmpresa;
  FOldData = FData;
  FCarregado = true;
}
