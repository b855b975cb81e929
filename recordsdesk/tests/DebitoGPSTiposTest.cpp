// Without a database: the establishment cache's empty key, the GPS field
// maps and the DCTFWeb credit origins.
#include <gtest/gtest.h>

#include "recordsdesk/taxdebits/gps/nMoxMapsGPS.h"
#include "recordsdesk/taxdebits/gps/nmoxODadosCfgEstabMox.h"
#include "wagebase/dctfweb/nEnumTipoDCTFWeb.h"

// Setting company and establishment to 0 must behave like never setting them: the key still counts
// as empty, so the code stays 0.
TEST(DebitoGPSTipos, CfgEstabMoxChaveVaziaNaoLe) {
  // No connection is open: a read would raise.
  TnDadosCfgEstabMox c;
  EXPECT_EQ(c.CodigoTabGPS(), 0);
  c.SetCodigoEmpresa(0);
  c.SetCodigoEstab(0);
  EXPECT_EQ(c.CodigoTabGPS(), 0);
}

TEST(DebitoGPSTipos, MapasPorCursor) {
  auto novo = [] {
    auto ds = std::make_unique<pl::TnClientDataSet>("cur");
    ds->AddField("CodigoEmpresa", pl::ftInteger);
    ds->AddField("ChaveDebitoGPS", pl::ftInteger);
    ds->AddField("ValorDebito", pl::ftFloat);
    ds->CreateDataSet();
    ds->AppendRecord({1, 10, 5.5});
    return ds;
  };
  auto a = novo();
  auto b = novo();
  TMapDebitoGPS& ma = a->Map<TMapDebitoGPS>();
  TMapDebitoGPS& mb = b->Map<TMapDebitoGPS>();
  // A map belongs to one dataset and one map type. Asking again returns the same object, while a
  // second dataset gets its own, so its fields read its own cursor.
  EXPECT_NE(&ma, &mb);
  EXPECT_EQ(&a->Map<TMapDebitoGPS>(), &ma);
  EXPECT_EQ(ma.ChaveDebitoGPS->AsInteger(), 10);
  EXPECT_EQ(ma.ValorDebito->AsFloat(), 5.5);
  // The dataset has no such column; the field stays unbound and building the map does not fail.
  EXPECT_FALSE(ma.ChaveAcum.Bound());
  // The casts allow comparing addresses of two unrelated map types.
  EXPECT_NE(static_cast<void*>(&a->Map<TMapCompGPS>()), static_cast<void*>(&ma));
}

TEST(DebitoGPSTipos, OrigensDeCreditoDctfWeb) {
  EXPECT_EQ(TnOrigemCreditoDctfWebEnum::EnumToValue(nocSalarioFamiliaEsocial), 21);
  EXPECT_EQ(TnOrigemCreditoDctfWebEnum::EnumToValue(nocRetencoesCpEFDReinf), 24);
  EXPECT_EQ(TnOrigemCreditoDctfWebEnum::EnumToValue(nocDCompWeb), 27);
  // Seven origins match the seven values from 21 to 27.
  EXPECT_EQ(TnOrigemCreditoDctfWebEnum::Count(), 7);
  EXPECT_EQ(TnOrigemCreditoDctfWebEnum::ValueToEnum(23), nocSalarioMaternidade13Esocial);
}
