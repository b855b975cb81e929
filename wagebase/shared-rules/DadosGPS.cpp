#include "wagebase/shared-rules/DadosGPS.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace {

const char* const kSqlGPS =
    "SELECT CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOIMPOSTO13,"
    "       VARIACAOIMPOSTO13, CODIGOIMPOSTOTERC, VARIACAOIMPOSTOTERC, CODIGOIMPOSTOTERC13, VARIACAOIMPOSTOTERC13,"
    "       CODIGOFPAS, CODIGOACIDTRAB, CODIGOPROCESSOJUDADMTER, CODIGOPROCESSOJUDADMRAT, CODIGOPROCESSOJUDADMFAP,"
    "       TERCEIROS, PERCPARTEEMP, PERCENTFINANC, PERCPRODRURAIS, PERCPARTESAT, PERCPARTETERC, PERCDIRAUTON,"
    "       PERCISENCAOFILANT, PERCCOOPTRAB, PERCACRESCFAP, PERCTERCOMPROC, PERCRATCOMPROC, PERCFAPCOMPROC"
    "  FROM GPS"
    " WHERE CODIGOEMPRESA = :pCODIGOEMPRESA"
    "   AND DATAINICIAL <= :pDATAINICIAL"
    " ORDER BY DATAINICIAL DESC";

const char* const kSqlConvenio =
    "SELECT CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, TIPOCONV, PERCDEVIDO, PERCRETIDO"
    "  FROM GPSCONVENIO"
    " WHERE CODIGOEMPRESA = :pCODIGOEMPRESA"
    "   AND CODIGOTABGPS = :pCODIGOTABGPS"
    "   AND DATAINICIAL = :pDATAINICIAL"
    " ORDER BY SEQ";

int Int(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
double Dbl(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0.0 : f->AsFloat();
}

}  // namespace

TnListaDadosGpsConvenio::TnListaDadosGpsConvenio(int codigoEmpresa, int codigoTabGps, pl::TDateTime dataInicial) {
  auto ds = pl::ExecutarSQL(kSqlConvenio, pl::VarArrayOf({codigoEmpresa, codigoTabGps,
                                                          pl::Variant::FromDate(pl::DateOf(dataInicial))}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    auto c = std::make_unique<TDadosGpsConvenio>();
    c->CodigoEmpresa = Int(*ds, "CODIGOEMPRESA");
    c->CodigoTabGps = Int(*ds, "CODIGOTABGPS");
    c->DataInicial = ds->FieldByName("DATAINICIAL")->AsDateTime();
    c->TipoConv = ds->FieldByName("TIPOCONV")->AsString();
    c->PercDevido = Dbl(*ds, "PERCDEVIDO");
    c->PercRetido = Dbl(*ds, "PERCRETIDO");
    Add(std::move(c));
  }
}

int TnListaDadosGpsConvenio::Add(std::unique_ptr<TDadosGpsConvenio> item) {
  FItens.push_back(std::move(item));
  return Count() - 1;
}

TDadosGpsConvenio* TnListaDadosGpsConvenio::Get(int index) const {
  if (index < 0 || index >= Count()) throw pl::Exception("Índice de convênio GPS fora dos limites: " + std::to_string(index));
  return FItens[static_cast<std::size_t>(index)].get();
}

TDadosGpsConvenio* TnListaDadosGpsConvenio::BuscaTipoConv(std::string_view tipoConv) const {
  for (const auto& c : FItens)
    if (c->TipoConv == tipoConv) return c.get();
  return nullptr;
}

TDadosGPS::TDadosGPS(int codigoEmpresa, pl::TDateTime data) {
  auto ds = pl::ExecutarSQL(kSqlGPS, pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(pl::DateOf(data))}));
  CodigoEmpresa = codigoEmpresa;
  if (ds->IsEmpty()) return;
  ds->First();
  const auto& d = *ds;
  TabelaGPS = Int(d, "CODIGOTABGPS");
  DataInicial = d.FieldByName("DATAINICIAL")->AsDateTime();
  CodigoImposto = Int(d, "CODIGOIMPOSTO");
  VariacaoImposto = Int(d, "VARIACAOIMPOSTO");
  Codigoimposto13 = Int(d, "CODIGOIMPOSTO13");
  VariacaoImposto13 = Int(d, "VARIACAOIMPOSTO13");
  CodigoImpostoTerc = Int(d, "CODIGOIMPOSTOTERC");
  VariacaoImpostoTerc = Int(d, "VARIACAOIMPOSTOTERC");
  CodigoImpostoTerc13 = Int(d, "CODIGOIMPOSTOTERC13");
  VariacaoImpostoTerc13 = Int(d, "VARIACAOIMPOSTOTERC13");
  CodigoFPAS = Int(d, "CODIGOFPAS");
  CodigoAcidTrab = Int(d, "CODIGOACIDTRAB");
  CodigoProcessoJudAdmTer = Int(d, "CODIGOPROCESSOJUDADMTER");
  CodigoProcessoJudAdmRat = Int(d, "CODIGOPROCESSOJUDADMRAT");
  CodigoProcessoJudAdmFap = Int(d, "CODIGOPROCESSOJUDADMFAP");
  Terceiros = Int(d, "TERCEIROS");
  PercParteEmp = Dbl(d, "PERCPARTEEMP");
  PercentFinanc = Dbl(d, "PERCENTFINANC");
  PercProdRurais = Dbl(d, "PERCPRODRURAIS");
  PercParteSat = Dbl(d, "PERCPARTESAT");
  PercParteTerc = Dbl(d, "PERCPARTETERC");
  PercDirAuton = Dbl(d, "PERCDIRAUTON");
  PercIsencaoFilant = Dbl(d, "PERCISENCAOFILANT");
  PercCoopTrab = Dbl(d, "PERCCOOPTRAB");
  PercAcrescFap = Dbl(d, "PERCACRESCFAP");
  PercTerComProc = Dbl(d, "PERCTERCOMPROC");
  PercRatComProc = Dbl(d, "PERCRATCOMPROC");
  PercFapComProc = Dbl(d, "PERCFAPCOMPROC");
}

TDadosGPS::~TDadosGPS() = default;

TnListaDadosGpsConvenio& TDadosGPS::ListaGPSConvenio() {
  if (!FListaGPSConvenio) {
    // Without a GPS row there is no table whose agreements could be read.
    FListaGPSConvenio = DataInicial > 0
                            ? std::make_unique<TnListaDadosGpsConvenio>(CodigoEmpresa, TabelaGPS, DataInicial)
                            : std::make_unique<TnListaDadosGpsConvenio>();
  }
  return *FListaGPSConvenio;
}

double TDadosGPS::getPercentDevido() {
  double total = 0;
  auto& lista = ListaGPSConvenio();
  for (int i = 0; i < lista.Count(); ++i) total += lista.Get(i)->PercDevido;
  return total;
}

bool ContribuicoesPelaDCTFWeb(int g, pl::TDateTime competencia) {
  const pl::TDateTime d = pl::DateOf(competencia);
  switch (g) {
    case 1:
      return d >= pl::EncodeDate(2018, 8, 1);
    case 2:
    case 3:
    case 5:
    case 8:
    case 9:
      return d >= pl::EncodeDate(2021, 10, 1);
    case 4:
    case 6:
    case 7:
      return d >= pl::EncodeDate(2022, 7, 1);
    default:
      return false;
  }
}

int PegarFaseamentoEmpresa(int codigoEmpresa, pl::TDateTime competencia) {
  auto c = pl::ExecutarSQL(
      "SELECT FASEAMENTO FROM ESOCIALCFG WHERE CODIGOEMPRESA = :pCodigoEmpresa AND DATAINICIAL <= :pFim "
      "ORDER BY DATAINICIAL DESC",
      pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(competencia)))}));
  // Only rows after the competence: the first of them.
  if (c->IsEmpty())
    c = pl::ExecutarSQL("SELECT FASEAMENTO FROM ESOCIALCFG WHERE CODIGOEMPRESA = :pCodigoEmpresa ORDER BY DATAINICIAL",
                        pl::Variant(codigoEmpresa));
  return (c->IsEmpty() || c->Fields(0)->IsNull()) ? 0 : c->Fields(0)->AsInteger();
}
