/*
 * Loads all the data of one consultation inside a single read transaction and keeps it in
 * process-wide state for the steps that follow. The caller sets FParams, and FProgresso if it
 * wants progress shown, before Executar. Filtros and MontarSQL turn the parameters into query
 * text; each result goes into a cursor member, and a typed map of its fields into a pointer in
 * custoind. The maps belong to the cursors, so both are given up together by
 * CursorConsultaCustoIndFolhaDestroy once the last reader is done.
 */
#include "staffdesk/payslipcost/costindicators/nmoxOConsultaCustoIndFolha.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/payslipcost/costindicators/nmoxSQLConsultaCustoIndFolha.h"

namespace custoind {
// These pointers own nothing: each refers to the field map of one cursor of the loader and reads
// whatever row that cursor stands on. They are null before a load and after the cursors are
// destroyed, so code that may run outside that span has to test them.
tnMapEmpresa* MapEmpresa = nullptr;
TnMapEstab* MapEstab = nullptr;
TnMapClassifOrgan* MapClassifOrgan = nullptr;
TnMapLocalContabil* MapLocalContabil = nullptr;
TnMapCentroCusto* MapCentroCusto = nullptr;
TnMapGrupoTipoContrato* MapGrupoTipoContrato = nullptr;
TnMapFuncionario* MapFuncionario = nullptr;
tnMapLayout* MapLayout = nullptr;
tnMapLayoutDet* MapLayoutDet = nullptr;
TnMapCalculoEvento* MapCalculoEvento = nullptr;
TnMapImpostoCalculo* MapImpostoCalculo = nullptr;
TnMapProvisaoDecTerc* MapProvisaoDecTerc = nullptr;
TnMapProvisaoFerias* MapProvisaoFerias = nullptr;
}  // namespace custoind

using namespace custoind;

// The object is created at the first call and lives until the process ends. Callers share its
// parameters and cursors, which is how a step gets at the loaded data without being handed it.
TnmoxOConsultaCustoIndFolha& nMoxConsultaCustoIndFolha() {
  static TnmoxOConsultaCustoIndFolha o;
  return o;
}

using P = TnParametroConfig;

// Builds one filter text from pairs of a column and a pointer to a member of TnParametroConfig,
// reading the value from the current FParams. The pieces are joined with nothing between them, so
// each has to bring its own connective.
std::string TnmoxOConsultaCustoIndFolha::Filtros(std::initializer_list<TFiltro> filtros) const {
  std::string s;
  for (const TFiltro& f : filtros)
    s += pl::FilterInterval(f.coluna, pl::Trim(FParams.*(f.valor)), f.tipo, 0, true);
  return s;
}

// Fills a query text by position: %0 is the first date, %1 the last, %2 the main filter and %3 a
// second filter that only some queries use. The query texts have to keep to this numbering.
std::string TnmoxOConsultaCustoIndFolha::MontarSQL(const std::string& texto, const std::string& filtro2,
                                                  const std::string& filtro3) const {
  // The dates are turned into SQL text first, because Format places them straight into the
  // statement instead of binding them as parameters.
  const pl::Variant ini(pl::ValorParaSQL(pl::Variant::FromDate(FParams.CompetInicial), pl::kTipoCampoData));
  const pl::Variant fim(pl::ValorParaSQL(pl::Variant::FromDate(FParams.CompetFinal), pl::kTipoCampoData));
  return pl::Format(texto, {ini, fim, pl::Variant(filtro2), pl::Variant(filtro3)});
}

// Opens the cursors one after another and binds each map right after its query. The filters differ
// from query to query, as each uses the aliases of its own joins and leaves out some of the
// parameters.
void TnmoxOConsultaCustoIndFolha::Executar() {
  using S = TnmoxSQLConsultaCustoIndFolha;
  pl::TnDMConexao& con = *pl::nDMConexao();
  // The progress panel is optional; without one the load runs silently.
  auto passo = [&](const char* texto) {
    if (FProgresso) FProgresso->IncProgressoTotal(texto, 0);
  };
  auto abrir = [](const std::string& sql, const pl::Variant& v = pl::Variant()) { return pl::ExecutarSQL(sql, v); };
  const bool pg = con.PegarTipoCon() == pl::TTipoCon::PostgreSQL;
  con.StartTransactionRO(1);
  // Commits on leaving the method, also when a query fails. The cursors are still read long after
  // this point, so nothing may depend on the transaction being open.
  struct TFim {
    pl::TnDMConexao& c;
    ~TFim() { c.CommitRO(1); }
  } fim{con};

  passo("Carregando Dados Empresa");
  // The company query takes its filter as %0.
  FcdsEmpresa = abrir(pl::Format(S::FuncSQLEmpresa(), {pl::Variant(Filtros({{"E.CodigoEmpresa", &P::CodigoEmpresa}}))}));
  // Has to follow the assignment above, since the map is taken from the new dataset; one kept from
  // an earlier load would refer to a dataset that is gone.
  MapEmpresa = &FcdsEmpresa->Map<tnMapEmpresa>();

  passo("Carregando Dados Filial");
  // Filtered by company, establishment, calculation type and contract only, so a choice of
  // organisation unit, accounting location or cost centre does not narrow this list.
  FcdsEstab = abrir(MontarSQL(S::FuncSQLEstab(), Filtros({{"PC.CodigoEmpresa", &P::CodigoEmpresa},
                                                           {"FL.CodigoEstab", &P::CodigoEstab},
                                                           {"PC.CODIGOTIPOCALC", &P::TipoCalculo},
                                                           {"FC.codigofunccontr", &P::Contratos}})));
  MapEstab = &FcdsEstab->Map<TnMapEstab>();

  passo("Carregando Dados Organograma");
  // The organisation classification is passed with filter type 2, here and in the queries below,
  // while the other columns keep the default type.
  FcdsClassifOrgan = abrir(MontarSQL(S::FuncSQLClassifOrgan(), Filtros({{"PC.CodigoEmpresa", &P::CodigoEmpresa},
                                                                         {"FL.CodigoEstab", &P::CodigoEstab},
                                                                         {"FL.ClassifOrgan", &P::ClassifOrgan, 2},
                                                                         {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                                                         {"FC.codigofunccontr", &P::Contratos},
                                                                         {"PC.CODIGOTIPOCALC", &P::TipoCalculo}})));
  MapClassifOrgan = &FcdsClassifOrgan->Map<TnMapClassifOrgan>();

  passo("Carregando Dados Local Contábil");
  FcdsLocalContabil = abrir(MontarSQL(S::FuncSQLLocalContabil(), Filtros({{"PC.CodigoEmpresa", &P::CodigoEmpresa},
                                                                           {"FL.CodigoEstab", &P::CodigoEstab},
                                                                           {"FL.classiforgan", &P::ClassifOrgan, 2},
                                                                           {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                                                           {"PC.CODIGOTIPOCALC", &P::TipoCalculo},
                                                                           {"FC.codigofunccontr", &P::Contratos}})));
  MapLocalContabil = &FcdsLocalContabil->Map<TnMapLocalContabil>();

  passo("Carregando Dados Centro de Custo");
  // Used twice by the cost centre query: as %2 with the calculation type added, and as %3 without
  // it. The part of the query that takes %3 is therefore not limited by calculation type.
  const std::string cadeia = Filtros({{"PC.CodigoEmpresa", &P::CodigoEmpresa},
                                      {"FL.CodigoEstab", &P::CodigoEstab},
                                      {"FL.ClassifOrgan", &P::ClassifOrgan, 2},
                                      {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                      {"CR.CodigoCentroCusto", &P::CodigoCentroCusto},
                                      {"FC.codigofunccontr", &P::Contratos}});
  FcdsCentroCusto = abrir(MontarSQL(S::FuncSQLCentroCusto(),
                                    cadeia + Filtros({{"PC.CODIGOTIPOCALC", &P::TipoCalculo}}), cadeia));
  MapCentroCusto = &FcdsCentroCusto->Map<TnMapCentroCusto>();

  passo("Carregando Dados Tipos de Contratos");
  // Shared with the employee query further down, so contract types and employees are drawn from
  // the same selection. A change here affects both.
  const std::string cadeiaGrupo = Filtros({{"PC.CodigoEmpresa", &P::CodigoEmpresa},
                                           {"FL.CodigoEstab", &P::CodigoEstab},
                                           {"FL.classiforgan", &P::ClassifOrgan, 2},
                                           {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                           {"CR.CodigoCentroCusto", &P::CodigoCentroCusto},
                                           {"PC.CODIGOTIPOCALC", &P::TipoCalculo},
                                           {"FC.codigofunccontr", &P::Contratos}});
  FcdsGrupoTipoContrato = abrir(MontarSQL(S::FuncSQLGrupoTipoContrato(), cadeiaGrupo));
  MapGrupoTipoContrato = &FcdsGrupoTipoContrato->Map<TnMapGrupoTipoContrato>();

  passo("Carregando Dados Layout");
  // The two layout queries bind the layout code as a parameter, in a list of one value, and do not
  // go through MontarSQL. They depend on neither the period nor the filters.
  const pl::Variant layout(std::vector<pl::Variant>{pl::Variant(FParams.CodigoLayout)});
  FCdsLayout = abrir(S::FuncSQLLayout(), layout);
  MapLayout = &FCdsLayout->Map<tnMapLayout>();
  FCdsLayoutDet = abrir(S::FuncSQLLayoutDet(), layout);
  MapLayoutDet = &FCdsLayoutDet->Map<tnMapLayoutDet>();
  // A second cursor over the layout lines, with its own position and ordered by ClassifNivel.
  // Searching it by classification leaves the row and order of FCdsLayout alone.
  FcdsLayoutCloneClassifNivel = pl::CloneCDS(*FCdsLayout);
  FcdsLayoutCloneClassifNivel->SetIndexFieldNames("ClassifNivel");

  passo("Carregando Dados Folha de Pagamento");
  // The only query here whose text depends on the database: pg selects the PostgreSQL form.
  FcdsCalculoEvento = abrir(MontarSQL(S::FuncSQLCalculoEvento_Rateio(pg),
                                      Filtros({{"PC.CodigoEmpresa", &P::CodigoEmpresa},
                                               {"FL.CodigoEstab", &P::CodigoEstab},
                                               {"FL.classiforgan", &P::ClassifOrgan, 2},
                                               {"CR.codigocentrocusto", &P::CodigoCentroCusto},
                                               {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                               {"PC.CODIGOTIPOCALC", &P::TipoCalculo},
                                               {"FC.codigofunccontr", &P::Contratos}})));
  MapCalculoEvento = &FcdsCalculoEvento->Map<TnMapCalculoEvento>();

  passo("Carregando Dados Funcionários");
  FcdsFuncionario = abrir(MontarSQL(S::FuncSQLFuncContrato(), cadeiaGrupo));
  MapFuncionario = &FcdsFuncionario->Map<TnMapFuncionario>();

  passo("Carregando Dados Imposto Calculo");
  // Company, establishment and cost centre are filtered on the tax rows themselves (alias I), the
  // other parameters on the joined tables.
  FcdsImpostoCalculo = abrir(MontarSQL(S::FuncSQLImpostoCalculo(), Filtros({{"I.CodigoEmpresa", &P::CodigoEmpresa},
                                                                             {"I.CodigoEstab", &P::CodigoEstab},
                                                                             {"I.CodigoCentroCusto", &P::CodigoCentroCusto},
                                                                             {"FL.classiforgan", &P::ClassifOrgan, 2},
                                                                             {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                                                             {"PC.CODIGOTIPOCALC", &P::TipoCalculo},
                                                                             {"FC.codigofunccontr", &P::Contratos}})));
  MapImpostoCalculo = &FcdsImpostoCalculo->Map<TnMapImpostoCalculo>();

  passo("Carregando Dados Provisão Decimo Terceiro");
  // No calculation type in this filter, nor in the holiday provision below: choosing one narrows
  // the payroll and tax figures but leaves both provisions whole.
  FcdsprovisaoDecTer = abrir(MontarSQL(S::FuncSQLProvisaoDecTerc(), Filtros({{"P.CodigoEmpresa", &P::CodigoEmpresa},
                                                                              {"FL.CodigoEstab", &P::CodigoEstab},
                                                                              {"FL.classiforgan", &P::ClassifOrgan, 2},
                                                                              {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                                                              {"PR.CodigoCentroCusto", &P::CodigoCentroCusto},
                                                                              {"FC.codigofunccontr", &P::Contratos}})));
  MapProvisaoDecTerc = &FcdsprovisaoDecTer->Map<TnMapProvisaoDecTerc>();

  passo("Carregando Dados Provisão Férias");
  FcdsprovisaoFerias = abrir(MontarSQL(S::FuncSQLProvisaoFerias(), Filtros({{"PF.CodigoEmpresa", &P::CodigoEmpresa},
                                                                             {"FL.CodigoEstab", &P::CodigoEstab},
                                                                             {"FL.classiforgan", &P::ClassifOrgan, 2},
                                                                             {"FLC.CodigoLocalCTB", &P::CodigoLocalCTb},
                                                                             {"PFR.CodigoCentroCusto", &P::CodigoCentroCusto},
                                                                             {"FC.codigofunccontr", &P::Contratos}})));
  MapProvisaoFerias = &FcdsprovisaoFerias->Map<TnMapProvisaoFerias>();
}

// Releases the cursors and clears the maps that refer to them. The caller runs it also after a
// failed load, when the later cursors may never have been opened. A new cursor has to be added to
// this list, and its map to the assignments below.
void TnmoxOConsultaCustoIndFolha::CursorConsultaCustoIndFolhaDestroy() {
  for (auto* ds : {&FcdsEmpresa, &FcdsEstab, &FcdsClassifOrgan, &FcdsLocalContabil, &FcdsCentroCusto,
                   &FcdsGrupoTipoContrato, &FcdsFuncionario, &FCdsLayout, &FCdsLayoutDet, &FcdsCalculoEvento,
                   &FcdsprovisaoFerias, &FcdsprovisaoDecTer, &FcdsImpostoCalculo, &FcdsLayoutCloneClassifNivel})
    pl::DestruirSQL(*ds);
  // Cleared because the field maps went with their datasets; a test such as the one in
  // MontarBandas would otherwise let a stale pointer through.
  MapEmpresa = nullptr;
  MapEstab = nullptr;
  MapClassifOrgan = nullptr;
  MapLocalContabil = nullptr;
  MapCentroCusto = nullptr;
  MapGrupoTipoContrato = nullptr;
  MapFuncionario = nullptr;
  MapLayout = nullptr;
  MapLayoutDet = nullptr;
  MapCalculoEvento = nullptr;
  MapImpostoCalculo = nullptr;
  MapProvisaoDecTerc = nullptr;
  MapProvisaoFerias = nullptr;
}
