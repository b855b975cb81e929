#include "wagebase/dctfweb/nMoxDadosOrganograma.h"

#include "platform/core/Utilitarios.h"
#include "platform/core/Variant.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

TnDadosOrganograma::TnDadosOrganograma() { pl::RegistrarUtilitarios(this); }
TnDadosOrganograma::~TnDadosOrganograma() { pl::DesRegistrarUtilitarios(this); }

void TnDadosOrganograma::GetDados() {
  if (FCarregado && FOldCodigoEmpresa == FCodigoEmpresa && FOldCodigoEstab == FCodigoEstab &&
      FOldClassifOrgan == FClassifOrgan)
    return;
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "Organograma", "Central, ClassifOrganCentr, CodigoTabGPS, AtividadeSimples",
      "CodigoEmpresa = " + pl::ValorParaSQL(pl::Variant(FCodigoEmpresa)) +
          " and CodigoEstab = " + pl::ValorParaSQL(pl::Variant(FCodigoEstab)) +
          " and ClassifOrgan = " + pl::ValorParaSQL(pl::Variant(FClassifOrgan)));
  const bool temLinha = v.IsArray();
  auto col = [&](std::size_t i) { return temLinha ? v[i] : pl::Variant::Null(); };
  FCentral = pl::VarToIntDef(col(0), 0);
  FClassifOrganCentr = pl::nVarToStr(col(1), "");
  FCodigoTabGPS = pl::VarToIntDef(col(2), 0);
  FAtividadeSimplesCentr = col(3).IsClear() ? "0" : pl::VarToStr(col(3));
  FOldCodigoEmpresa = FCodigoEmpresa;
  FOldCodigoEstab = FCodigoEstab;
  FOldClassifOrgan = FClassifOrgan;
  FCarregado = true;
}
