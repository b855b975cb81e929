/*
 * Runs the steps shared by the DCTFWeb queries, which set the amounts of the returns beside the
 * system's own and give a line its comparison status. The parameters must be set before
 * PreencherDados, since the period, the company filter and the GPS date are read from
 * FParamsDCTFweb. Subclasses supply the mapping, loading and filling, and call back into these
 * helpers for rates, dates and balances. The GPS row and the company options are fetched on first
 * use and kept in the object for later calls. CalcularSaldosCategoria closes a category line by
 * turning its amounts into two balances and comparing them through PegarStatus.
 */
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"

#include <cmath>

#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Dicionario.h"
#include "staffdesk/dctfweb/nmoxCodigoReceitaDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxFuncaoDCTFWeb.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/shared-rules/TributosTerceiro.h"
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

namespace {

// The GPS row whose DataInicial is the latest strictly before the date.
const char* const kSQLGPS =
    "select g.CodigoEmpresa, g.CodigoTabGPS, g.PercDirAuton, g.CodigoImposto, g.VariacaoImposto, "
    "g.CodigoImposto13, g.VariacaoImposto13, g.Terceiros, g.CodigoImpostoTerc, g.VariacaoImpostoTerc, "
    "g.CodigoImpostoTerc13, g.VariacaoImpostoTerc13, g.PercParteEmp, g.PercParteSAT, g.PercParteTerc, "
    "g.PercentFinanc as PercEntFinanc, g.DataInicial, g.PercCoopTrab, g.PercIsencaoFilant, g.PercAcrescFAP, "
    "g.PercRATComProc, g.PercFAPComProc, g.PercTerComProc, g.CodigoProcessoJudAdmRat, g.CodigoProcessoJudAdmFap, "
    "g.CodigoProcessoJudAdmTer, K.Tipoenquad, g.CodigoFPAS, coalesce(O.AtivComComitante, '0') AtivComComitante, "
    "O.PorteEmp "
    "from GPS g "
    "left join CfgEmpresaKiv K on K.CodigoEmpresa = g.CodigoEmpresa "
    "left join CFGEMPRESAMOXOPCAO O on O.CodigoEmpresa = g.CodigoEmpresa and O.DataOpcao = "
    "(select max(O1.DataOpcao) from CFGEMPRESAMOXOPCAO O1 where O1.CodigoEmpresa = g.CodigoEmpresa "
    "and O1.DataOpcao <= g.DataInicial) "
    "where g.CodigoEmpresa = :pCodigoEmpresa and g.CodigoTabGPS = cast(:pCodigoTabGPS as integer) "
    "and g.DataInicial = (select max(g1.DataInicial) from GPS g1 where g1.CodigoEmpresa = g.CodigoEmpresa "
    "and g1.CodigoTabGPS = g.CodigoTabGPS and g1.DataInicial < cast(:pDataInicial as date)) "
    "order by g.DataInicial";

// A scope with option 0 set answers true to all five AbragenciaProcessoEh tests; one with only 3
// set answers true to AbragenciaProcessoEhAcrescimoRAT alone.
bool Abrangencia(std::string_view a, int opcao) { return pl::BitLigado(a, std::int64_t{0}) || pl::BitLigado(a, static_cast<std::int64_t>(opcao)); }

// A value that does not convert to an integer counts as 0.
int Inteiro(const pl::MapField& f) { return pl::VarToIntDef(f->AsVariant(), 0); }

}  // namespace

TnmoxOConsultaDCTFWeb::TnmoxOConsultaDCTFWeb(std::initializer_list<pl::TnClientDataSet*> ADataSet)
    : FClientDataSet(ADataSet.size() ? *ADataSet.begin() : nullptr),
      FuncaoDCTFWeb(TnmoxFuncaoDCTFWebSingleton::GetInstance()),
      FCalcINSSReceita(CriarCalculoINSSReceita()) {
  // Both an empty list and a null first pointer end here, which is why ClientDataSet() can
  // dereference the pointer without a check. The dataset stays the caller's: the destructor does
  // not free it.
  if (!FClientDataSet) throw pl::Exception("TnmoxOConsultaDCTFWeb: dataset de saída não informado");
  // The lines name their contribution codes through this dictionary.
  staffdesk::RegistrarDicionarioCodigoReceitaDCTFWeb();
}

TnmoxOConsultaDCTFWeb::~TnmoxOConsultaDCTFWeb() {
  pl::DestruirSQL(FCurDado);
  pl::DestruirSQL(FcdsCfgOpcaoEmpresa);
  pl::DestruirSQL(FcurGPS);
  // Pairs with the GetInstance of the constructor.
  TnmoxFuncaoDCTFWebSingleton::ReleaseInstance();
  TnDadosOrganogramaSingleton::ReleaseInstance();
}

void TnmoxOConsultaDCTFWeb::PreencherDados() {
  // Mapping goes first because the filling step writes through the mapped fields, and loading goes
  // before filling because that step walks the loaded cursor.
  MapearCampos();
  CarregarDados();
  PopularDados();
}

// The zero tests are exact and come before any rounding, so a caller has to round away
// floating-point residue first, as CalcularSaldosCategoria does.
TnStatusDCTFWeb TnmoxOConsultaDCTFWeb::PegarStatus(double AValoreSocial, double AValorSistema) {
  if (AValoreSocial == 0 && AValorSistema == 0) return sdwSemProcessamento;
  if (AValoreSocial == 0) return sdwSemProcessamentoeSocial;
  if (AValorSistema == 0) return sdwSemProcessamentoTovaris;
  // Signs are dropped before subtracting, so 100.00 against -99.50 differs by 0.50 and gives
  // sdwDiferencaCentavos. A difference of exactly 1.00 is already sdwDiferente.
  const double d = std::fabs(pl::RoundValor(std::fabs(AValoreSocial) - std::fabs(AValorSistema), 2));
  if (d == 0) return sdwIgual;
  if (pl::RoundValor(d, 2) < 1) return sdwDiferencaCentavos;
  return sdwDiferente;
}

double TnmoxOConsultaDCTFWeb::UtilizarValorINSSCaluladoVirtualmenteOuCalculadoNaTovaris(double AValorOrig,
                                                                                       double AValorComparador) {
  const double x = pl::RoundValor(AValorOrig - AValorComparador, 2);
  // Only the part after the decimal point decides: 100.10 against 90.00 leaves 0.10 and returns
  // 100.10, while 100.00 against 90.00 leaves 0 and returns 0.
  const double frac = x - std::trunc(x);
  return pl::RoundValor(frac, 2) > 0.05 ? AValorOrig : 0;
}

bool TnmoxOConsultaDCTFWeb::AbragenciaProcessoEhCPP(std::string_view a) { return Abrangencia(a, 1); }
bool TnmoxOConsultaDCTFWeb::AbragenciaProcessoEhRAT(std::string_view a) { return Abrangencia(a, 2); }
bool TnmoxOConsultaDCTFWeb::AbragenciaProcessoEhAcrescimoRAT(std::string_view a) { return Abrangencia(a, 3); }
bool TnmoxOConsultaDCTFWeb::AbragenciaProcessoEhAcrescimoFAP(std::string_view a) { return Abrangencia(a, 4); }
bool TnmoxOConsultaDCTFWeb::AbragenciaProcessoEhOutraEntidade(std::string_view a) { return Abrangencia(a, 5); }

// A process counts when its validity overlaps the period, a null end meaning still open. Of the
// links with TIPOINCIDENCIA 2, those carrying the company's latest DATAINICIAL up to the end of
// the period are kept. The caller binds the company and both dates.
std::string TnmoxOConsultaDCTFWeb::PegarSQLProcessos() {
  return "SELECT EP.CODIGOEMPRESA, EP.ABRANGENCIADECISAO FROM EVENTOPROCESSO EP"
         " JOIN PROCESSOJUDADM P ON P.CODIGOEMPRESA = EP.CODIGOEMPRESA"
         " AND P.CODIGOPROCESSOJUDADM = EP.CODIGOPROCESSOJUDADM"
         " WHERE EP.CODIGOEMPRESA = :pCodigoEmpresa AND EP.TIPOINCIDENCIA = 2"
         " AND P.DATAINICIALVAL <= :PDATAFINAL AND (P.DATAFINALVAL >= :PDATAINICIAL OR P.DATAFINALVAL IS NULL)"
         " AND EP.DATAINICIAL = (SELECT MAX(EP2.DATAINICIAL) FROM EVENTOPROCESSO EP2"
         " WHERE EP2.CODIGOEMPRESA = EP.CODIGOEMPRESA AND EP2.TIPOINCIDENCIA = EP.TIPOINCIDENCIA"
         " AND EP2.DATAINICIAL <= :PDATAFINAL)"
         " ORDER BY EP.CODIGOEMPRESA";
}

void TnmoxOConsultaDCTFWeb::PosicionarGPS(int ACodigoEmpresa, int ACodigoTabGPS) {
  // Consecutive lines of one company and table reuse the loaded row without a new query. The test
  // does not look at the date, so it relies on DataFinal staying the same during the object's
  // life.
  if (FcurGPS && FMapGPS && !FcurGPS->IsEmpty() && !FcurGPS->Eof() &&
      Inteiro(FMapGPS->CodigoEmpresa) == ACodigoEmpresa && Inteiro(FMapGPS->CodigoTabGPS) == ACodigoTabGPS)
    return;
  pl::TParams p;
  p.Add("pCodigoEmpresa").SetValue(ACodigoEmpresa);
  p.Add("pCodigoTabGPS").SetValue(ACodigoTabGPS);
  p.Add("pDataInicial").SetValue(pl::Variant::FromDate(pl::DateOf(FParamsDCTFweb.DataFinal)));
  if (!FcurGPS)
    FcurGPS = pl::ExecutarSQL(kSQLGPS, p);
  else
    pl::RefreshSQL(*FcurGPS, p);
  // The map is set even when the query finds no row, so a non-null FMapGPS does not prove there is
  // a GPS row; PercentualGPS checks for that itself.
  FMapGPS = &FcurGPS->Map<TMapGPS>();
  FcurGPS->First();
}

namespace {
double PercentualGPS(TMapGPS* m, const pl::MapField& campo) {
  if (!m || m->CodigoEmpresa.Field()->DataSet()->IsEmpty()) return 0;
  // The activity comes from shared singleton state and not from the GPS row, so the result depends
  // on more than the row positioned by PosicionarGPS. Text that is not a number counts as activity
  // 0.
  std::string atividade = TnDadosOrganogramaSingleton::GetInstance()->AtividadeSimples;
  TnRegrasINSSEmpresa regras;
  if (regras.ZerarPercFAPSAT(Inteiro(m->Tipoenquad), m->CodigoFPAS->AsString(), m->AtivComComitante->AsString(),
                             Inteiro(m->PorteEmp), pl::StrToIntDef(pl::Trim(atividade), 0), Inteiro(m->CodigoEmpresa),
                             m->DataInicial->AsDateTime()))
    return 0;
  return campo->AsFloat();
}
}  // namespace

double TnmoxOConsultaDCTFWeb::PegarPercAcrescFap() {
  return FMapGPS ? PercentualGPS(FMapGPS, FMapGPS->PercAcrescFAP) : 0;
}
double TnmoxOConsultaDCTFWeb::PegarPercParteSat() {
  return FMapGPS ? PercentualGPS(FMapGPS, FMapGPS->PercParteSAT) : 0;
}

// Tests a span of the enumeration, so the order of TnTipoValor matters: a constant inserted
// between the two ends becomes a base type here.
bool TnmoxOConsultaDCTFWeb::EhTipoValorBase(TnTipoValor ATipo) {
  return ATipo >= ntvBaseNormal && ATipo <= ntvBaseContribExcluisiva;
}

// The suspended bases lie in two separate spans of the enumeration, and both depend on its order
// as well.
bool TnmoxOConsultaDCTFWeb::EhTipoValorBaseSuspensa(TnTipoValor ATipo) {
  return (ATipo >= ntvBaseIncidSuspensaNormal && ATipo <= ntvBaseIncidSuspensaApost25AnosContribExcluisivaEmpregador) ||
         (ATipo >= ntvIncSuspDecisaoJudBaseCalcExclusivaVA &&
          ATipo <= ntvIncSuspDecisaoJudBaseCalcExclusivaApost25AnosVA);
}

pl::TDateTime TnmoxOConsultaDCTFWeb::PegarDataOpcaoPorteEmpresa(int ACodigoEmpresa, pl::TDateTime AData) {
  // The options of the selected companies are read once and then searched in memory. A company
  // selection changed after the first call does not reload them.
  if (!FcdsCfgOpcaoEmpresa) {
    std::string filtro = pl::FilterInterval("C.CODIGOEMPRESA", pl::Trim(FParamsDCTFweb.Empresas), pl::tiNumeric, 0,
                                            false);
    // With no company selected the condition becomes one that is true for every row, which keeps
    // the "where" valid and loads the options of all companies.
    if (pl::Trim(filtro).empty()) filtro = "1 = 1";
    FcdsCfgOpcaoEmpresa = pl::ExecutarSQL(
        "SELECT C.CODIGOEMPRESA, C.DATAOPCAO, C.PORTEEMP, C.QUEBRAGPS FROM CFGEMPRESAMOXOPCAO C where " + filtro +
        " ORDER BY C.CODIGOEMPRESA, C.DATAOPCAO desc");
  }
  pl::TnClientDataSet& ds = *FcdsCfgOpcaoEmpresa;
  // The company's latest option dated on or before the date.
  ds.SetIndexFieldNames("CODIGOEMPRESA");
  ds.SetRange({pl::Variant(ACodigoEmpresa)}, {pl::Variant(ACodigoEmpresa)});
  pl::TDateTime melhor = 0;
  bool achou = false;
  // The index set above holds the company alone, so the loop does not count on date order and
  // examines the whole range. With options of 01/2019, 01/2021 and 01/2022 and a date in 06/2021,
  // it returns 01/2021.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const pl::TDateTime d = ds.FieldByName("DATAOPCAO")->AsDateTime();
    if (d <= AData && (!achou || d > melhor)) {
      melhor = d;
      achou = true;
    }
  }
  // The range is lifted before the exception can be thrown, so the kept dataset is not left
  // narrowed to one company.
  ds.CancelRange();
  if (!achou) throw pl::Exception("Problema com as configurações de Porte Empresa");
  return melhor;
}

double TnmoxOConsultaDCTFWeb::CalcularINSSPorOpcaoEmpresa(int ACodigoEmpresa, int ACodigoEstab, int ACodigoOutEmp,
                                                          pl::TDateTime ACompet, const std::string& AClassifOrgan,
                                                          double AValor) {
  // Without a valid company there is no option to look up, so the value is returned unchanged. For
  // a valid company with no option up to the competence, PegarDataOpcaoPorteEmpresa throws and no
  // value is returned.
  if (ACodigoEmpresa <= 0) return AValor;
  TnConfigINSSReceita c;
  c.CodigoEmpresa = ACodigoEmpresa;
  c.Compet = ACompet;
  c.PorteEmpresa = PegarPorteEmp(ACodigoEmpresa, ACompet);
  c.CompetOpcao = PegarDataOpcaoPorteEmpresa(ACodigoEmpresa, ACompet);
  c.CodigoOutEmp = ACodigoOutEmp;
  c.DataDem = 0;
  c.CodigoEstab = ACodigoEstab;
  c.ClassifOrgan = AClassifOrgan;
  // The calculator is kept between calls and holds its configuration, so it is configured again
  // before each calculation; otherwise the previous company's settings would apply.
  FCalcINSSReceita->Configurar(c);
  return FCalcINSSReceita->CalcPorOpcaoEmpresa(AValor);
}

// In annual mode a DataInicial in 06/2024 gives 1 January 2024, and PeriodoFinal likewise reaches
// 31 December.
pl::TDateTime TnmoxOConsultaDCTFWeb::PeriodoInicial() const {
  return Anual() ? pl::StartOfTheYear(FParamsDCTFweb.DataInicial) : pl::DateOf(FParamsDCTFweb.DataInicial);
}

pl::TDateTime TnmoxOConsultaDCTFWeb::PeriodoFinal() const {
  // DateOf wraps both branches, so the upper limit bound to the SQL carries no time of day.
  return pl::DateOf(Anual() ? pl::EndOfTheYear(FParamsDCTFweb.DataFinal) : FParamsDCTFweb.DataFinal);
}

// In annual mode the lines share the competence DataInicial, whatever month they come from, so
// they can be grouped as one period.
pl::TDateTime TnmoxOConsultaDCTFWeb::CompetLinha(pl::TDateTime ACompetLinha) const {
  return Anual() ? FParamsDCTFweb.DataInicial : ACompetLinha;
}

std::string TnmoxOConsultaDCTFWeb::Filtro(std::string_view AColuna, std::string_view ASelecao) {
  return pl::FilterInterval(AColuna, pl::Trim(ASelecao));
}

pl::TParams TnmoxOConsultaDCTFWeb::ParamsPeriodo(bool AComIndApuracao) const {
  pl::TParams p;
  p.Add("pDataInicial").SetValue(pl::Variant::FromDate(PeriodoInicial()));
  p.Add("pDataFinal").SetValue(pl::Variant::FromDate(PeriodoFinal()));
  if (AComIndApuracao) p.Add("pIndApuracao").SetValue(static_cast<int>(FParamsDCTFweb.IndApuracao));
  return p;
}

// Each balance is the original amount less its eight deductions: 1000.00 with 200.00 excluded and
// 50.00 suspended leaves 750.00. The fields must already be filled and the row open for writing,
// because the results go into the same row.
void CalcularSaldosCategoria(TMapCategoriaeSocial& m) {
  auto v = [](const pl::MapField& f) { return f->AsFloat(); };
  m.VlrSaldoPagar->SetAsFloat(v(m.VlrOriginal) - (v(m.VlrExclusao) + v(m.VlrSuspensao) + v(m.VlrParcelamento) +
                                                   v(m.VlrCompesacao) + v(m.VlrSalFamilia) + v(m.VlrMaternidade) +
                                                   v(m.VlrRetencao) + v(m.VlrPagamento)));
  m.VlrSaldoPagarT->SetAsFloat(v(m.VlrOriginalT) -
                               (v(m.VlrExclusaoT) + v(m.VlrSuspensaoT) + v(m.VlrParcelamentoT) + v(m.VlrCompesacaoT) +
                                v(m.VlrSalFamiliaT) + v(m.VlrMaternidadeT) + v(m.VlrRetencaoT) + v(m.VlrPagamentoT)));
  // Rounding to 4 places removes residue such as that of 0.3 - (0.1 + 0.2), which PegarStatus
  // would otherwise not see as zero.
  m.Status->SetAsInteger(
      TnmoxOConsultaDCTFWeb::PegarStatus(pl::RoundValor(v(m.VlrSaldoPagar), 4), pl::RoundValor(v(m.VlrSaldoPagarT), 4)));
}

// The description a dictionary type gives for a value, read from the options of its definition
// ("Descrição=valor;").
std::string PegarValorDicionario(std::string_view AValor, std::string_view ADicionario) {
  const pl::TnDefinicaoCampo* d = pl::PegarDefinicao(ADicionario);
  if (!d) return {};
  const std::string valor = pl::Trim(AValor);
  for (const std::string& item : pl::StrToStrArray(d->Opcoes, ";")) {
    // The last "=" separates the value, so a description may itself contain one: "A=B=3" gives
    // "A=B" for 3. Values are compared as text, so "01" does not match "1". Items without "=" are
    // skipped.
    const auto eq = item.rfind('=');
    if (eq != std::string::npos && pl::Trim(item.substr(eq + 1)) == valor) return item.substr(0, eq);
  }
  return {};
}
