/*
 * Gives the GPS code typed access to dataset columns, so a column name is written once here
 * instead of at each read. A map is laid over an open cursor with Map<>() and its members then
 * read the row the cursor stands on, so moving the cursor changes what they return.
 */
#pragma once
// Field maps of the GPS cursors: a debit, an INSS compensation and a
// cross-compensation row, read through typed members (ds.Map<TMapDebitoGPS>()).
#include "platform/data/ClientDataSet.h"

struct TMapDebitoGPS : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField ChaveDebitoGPS{this, "ChaveDebitoGPS"};
  pl::MapField DataLctoCtr{this, "DataLctoCtr"};
  pl::MapField CodigoImposto{this, "CodigoImposto"};
  pl::MapField VariacaoImposto{this, "VariacaoImposto"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  pl::MapField ValorSegurado{this, "ValorSegurado"};
  pl::MapField ValorEmpresa{this, "ValorEmpresa"};
  pl::MapField ValorDeducao{this, "ValorDeducao"};
  pl::MapField ValorTerceiro{this, "ValorTerceiro"};
  pl::MapField ValorCompensacaoMObra{this, "ValorCompensacaoMObra"};
  pl::MapField ValorCompensacao{this, "ValorCompensacao"};
  pl::MapField ValorDebito{this, "ValorDebito"};
  pl::MapField ChaveAcum{this, "ChaveAcum"};
  pl::MapField TipoGPS{this, "TipoGPS"};
  pl::MapField IsencaoFilantropia{this, "IsencaoFilantropia"};
  pl::MapField ValorINSSConvenio{this, "ValorINSSConvenio"};
};

// Laid over two cursors, the INSSComp10 rows of the eight passes and the
// INSSCompCorrecaoMonetariaMensal rows of the monthly correction. A column read through this map
// must therefore come back from both queries.
struct TMapCompGPS : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoINSSComp{this, "CodigoINSSComp"};
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  pl::MapField CodigoOutEmp{this, "CodigoOutEmp"};
  pl::MapField Compet{this, "Compet"};
  pl::MapField CompetCorrecao{this, "CompetCorrecao"};
  pl::MapField PercCompens{this, "PercCompens"};
  pl::MapField ValorOrig{this, "ValorOrig"};
  pl::MapField FormaCorrecao{this, "FormaCorrecao"};
};

struct TMapCompCruzada : pl::TFieldMap {
  pl::MapField CodigoEmpresa{this, "CodigoEmpresa"};
  pl::MapField CodigoINSSComp{this, "CodigoINSSComp"};
  pl::MapField CompetComp{this, "CompetComp"};
  // The quoted string is the column that is looked up, so the member name may differ from it, as
  // it does here.
  pl::MapField ValorInidice{this, "ValorIndice"};
  pl::MapField ValorCorrecao{this, "ValorCorrecao"};
  pl::MapField SaldoInicial{this, "SaldoInicial"};
  pl::MapField ValorComp{this, "ValorComp"};
  pl::MapField SaldoInicialCorrig{this, "SaldoInicialCorrig"};
  pl::MapField SaldoFinal{this, "SaldoFinal"};
};
