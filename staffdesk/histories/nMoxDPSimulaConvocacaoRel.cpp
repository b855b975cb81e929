/*
 * Runs a trial calculation inside a database transaction that is rolled back in the end, keeping
 * the results only as in-memory datasets for the report. Executar turns the panel into dates and
 * SQL filter texts, empties the datasets, opens the transaction and calls Simular. Simular inserts
 * the convocation, drives other calculation screens by class name through TTelaSimulada, and then
 * queries what they wrote. The queries have to run before the rollback, and the pairing of
 * earnings with discounts works on rows already copied to memory. The convocation code, the list
 * of competences and the filter texts are members that these steps share.
 */
#include "staffdesk/histories/nMoxDPSimulaConvocacaoRel.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/calculation-input/OrdenarEventos.h"

namespace staffdesk {

namespace {

// The order matters: it matches Chaves and kChavesSQL, and PreencherEventos takes the contract
// from position 3 of this list.
constexpr const char* kChaves = "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;CODIGOCONVOCACAO;COMPET";
// The employer INSS that the simulated intermittent calculation records per worker.
constexpr int kCodigoEventoINSSEmp = 5041;

// Tamanho stays 0 for types that need no length, such as dates and numbers.
struct TCampo {
  std::string Nome;
  pl::TFieldType Tipo;
  int Tamanho = 0;
};

// Adds the first `quantas` key fields, so each level of the report has a prefix of the same key: 2
// give the establishment, 3 the organogram, 5 the worker in a convocation, 6 the worker in a
// competence. The value must not exceed 6, the size of the array.
void Chaves(pl::TnClientDataSet& ds, int quantas) {
  const TCampo chaves[] = {{"CODIGOEMPRESA", pl::ftSmallint},    {"CODIGOESTAB", pl::ftSmallint},
                           {"CLASSIFORGAN", pl::ftString, 20},    {"CODIGOFUNCCONTR", pl::ftInteger},
                           {"CODIGOCONVOCACAO", pl::ftInteger},  {"COMPET", pl::ftDateTime}};
  for (int i = 0; i < quantas; ++i) ds.AddField(chaves[i].Nome, chaves[i].Tipo, chaves[i].Tamanho);
}

// The key of the current row by the dataset's index fields.
std::string ChaveLinha(const pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
  std::string k;
  // The separator after each value keeps different keys apart: 1 and 23 would otherwise give the
  // same text as 12 and 3.
  for (const auto& c : campos) k += pl::VarToStr(ds.FieldByName(c)->AsVariant()) + '\x1f';
  return k;
}

// The worker's row of a history table in force on the competence's last day.
std::string Vigente(const char* tabela, const char* alias, const char* coluna) {
  const std::string t(tabela), a(alias), c(coluna);
  // The left join keeps a worker who has no row in the table yet. The statement must already
  // contain the alias RI and have :PULT bound to the month's last day. Two rows with the same
  // start date would both match, which is why the salary join adds its own condition on SEQ.
  return " LEFT JOIN " + t + " " + a + " ON " + a + ".CODIGOEMPRESA = RI.CODIGOEMPRESA AND " + a +
         ".CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR AND " + a + "." + c + " = (SELECT MAX(X." + c + ") FROM " + t +
         " X WHERE X.CODIGOEMPRESA = RI.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR AND X." + c +
         " <= :PULT)";
}

// The receipts of the competence with the worker's contract, location and establishment.
constexpr const char* kBase =
    " FROM RECIBOINTERMITENTE RI JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RI.CODIGOEMPRESA AND "
    "FC.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = RI.CODIGOEMPRESA AND "
    "FL.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(F2.DATATRANSF) FROM FUNCLOCAL F2 WHERE "
    "F2.CODIGOEMPRESA = RI.CODIGOEMPRESA AND F2.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR AND F2.DATATRANSF <= :PULT) "
    "JOIN ESTAB E ON E.CODIGOEMPRESA = FL.CODIGOEMPRESA AND E.CODIGOESTAB = FL.CODIGOESTAB ";
// Needs the alias FL from kBase, and a left join keeps workers whose location has no organogram
// row. A filter on OG can only go into statements that include this text.
constexpr const char* kOrganograma =
    " LEFT JOIN ORGANOGRAMA OG ON OG.CODIGOEMPRESA = FL.CODIGOEMPRESA AND OG.CODIGOESTAB = FL.CODIGOESTAB AND "
    "OG.CLASSIFORGAN = FL.CLASSIFORGAN ";
// Establishment and organogram come from the location in force (FL), not from the receipt. The
// columns follow the order of kChaves, and the GROUP BY clauses reuse the same text.
constexpr const char* kChavesSQL =
    "RI.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, RI.CODIGOFUNCCONTR, RI.CODIGOCONVOCACAO, RI.COMPET";

}  // namespace

// The numbers in the pQuebrar and pQuebrarPagina lists must equal the values of TpParamsQuebra,
// since Executar casts them directly. Only the company and the two dates of the period are
// required.
const pl::ParamItemDef TnMoxDPSimulaConvocacaoRel::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEstab", .Caption = "Filial", .Dicionario = "CODIGOESTAB", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pImprimirLogoMarca", .Caption = "Imprimir Logo Marca", .Dicionario = "DICSIMNAO"},
    {.Alias = "pDataEmissao", .Caption = "Data Emissão", .Dicionario = "DICDATA"},
    {.Alias = "pDataInicial", .Caption = "Data inicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Caption = "Data final", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pQuebrar", .Caption = "Quebrar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Nenhuma=0;Filial=1;Organograma=2", .Value = "0"},
    {.Alias = "pQuebrarPagina", .Caption = "Quebrar Pagina", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Nenhuma=0;Filial=1;Organograma=2", .Value = "0"},
    {.Alias = "pCLASSIFORGAN", .Caption = "Organograma", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContrato", .Caption = "Contrato do Empregado", .Dicionario = "CODIGOFUNCCONTR",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pEscala", .Caption = "Escala", .Dicionario = "CODIGOESCALA", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCargo", .Caption = "Cargo", .Dicionario = "CODIGOCARGO", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pEventosDesconto", .Caption = "Eventos Desconto", .Dicionario = "CODIGOEVENTO",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pOrdenarFuncionario", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Código=1;Nome=2", .Value = "1"},
    {.Alias = "pOrdenarEvento", .Caption = "Ordenar", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Código=1;Descrição=2", .Value = "1"},
};

std::span<const pl::ParamItemDef> TnMoxDPSimulaConvocacaoRel::FormParams() const { return Form; }

// Constructor and destructor are defined here because the header only forward-declares
// TnClientDataSet, and the unique_ptr members need the complete type to delete it.
TnMoxDPSimulaConvocacaoRel::TnMoxDPSimulaConvocacaoRel() = default;
TnMoxDPSimulaConvocacaoRel::~TnMoxDPSimulaConvocacaoRel() = default;

void TnMoxDPSimulaConvocacaoRel::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "";
  a.SetCaption("Simulação de convocação");
}

void TnMoxDPSimulaConvocacaoRel::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
  // The run opens and rolls back its own transaction.
  SetNaoCriarTrans(true);
  // The datasets are built here and later runs only empty them, so a reference obtained from
  // DataSet stays valid between runs.
  CriarDataSets();
}

void TnMoxDPSimulaConvocacaoRel::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Simulação de convocação";
}

void TnMoxDPSimulaConvocacaoRel::CriarDataSets() {
  // Creates one dataset with the key prefix first and its own fields after it, then stores it
  // under its name. The order of these calls is also the order in which Executar hands the
  // datasets to the report.
  auto novo = [&](const char* nome, int chaves, std::vector<TCampo> campos, std::string indice) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    Chaves(*ds, chaves);
    for (const TCampo& c : campos) ds->AddField(c.Nome, c.Tipo, c.Tamanho);
    ds->CreateDataSet();
    // The index does more than sort: PreencherDataSets uses its fields as the key when it skips
    // repeated rows.
    ds->SetIndexFieldNames(indice);
    FDataSets.emplace_back(nome, std::move(ds));
  };
  const std::string seis = kChaves;
  novo("cdsFilial", 2, {{"NOMEESTABCOMPLETO", pl::ftString, 300}, {"INSCRFEDERAL", pl::ftString, 18}},
       "CODIGOEMPRESA;CODIGOESTAB");
  novo("cdsOrganograma", 3, {{"DESCRORGAN", pl::ftString, 30}}, "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN");
  // COMPET is not part of this key, so a worker has one row per location and convocation. When the
  // salary or the position changes between two months of the period, the row of the earlier month
  // stays.
  novo("cdsFuncionario", 5,
       {{"NOMEFUNC", pl::ftString, 70},
        {"DATAADM", pl::ftDate},
        {"VALORSAL", pl::ftFloat},
        {"DESCRCARGO", pl::ftString, 100},
        {"CBO", pl::ftString, 6},
        {"DESCRESCALA", pl::ftString, 50},
        {"LIVROREG", pl::ftString, 10}},
       "CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN;CODIGOFUNCCONTR;CODIGOCONVOCACAO");
  // Holds nothing but the key: it tells in which competences each worker has a receipt.
  novo("cdsCompetenciaFuncionario", 6, {}, seis);
  novo("cdsBeneficios", 6,
       {{"DESCRICAO", pl::ftString, 30}, {"QTDTOTAL", pl::ftFloat}, {"VLTOTAL", pl::ftFloat}}, seis);
  novo("cdsFgtsInss", 6,
       {{"BASEFGTS", pl::ftFloat}, {"VALROFGTS", pl::ftFloat}, {"BASEINSS", pl::ftFloat}, {"VALORINSS", pl::ftFloat}},
       seis);
  const std::vector<TCampo> evento = {{"CODIGOEVENTO", pl::ftSmallint}, {"TPEVENTO", pl::ftFixedChar, 2},
                                      {"DESCREVENTO", pl::ftString, 50},  {"REFEREVENTO", pl::ftFloat},
                                      {"BASEEVENTO", pl::ftFloat},        {"VALOREVENTO", pl::ftFloat}};
  novo("cdsEventoProvento", 6, evento, seis + ";CODIGOEVENTO");
  novo("cdsEventoDesconto", 6, evento, seis + ";CODIGOEVENTO");
  std::vector<TCampo> par;
  // Gives each side the same six fields with its name as suffix, such as CODIGOEVENTOPROVENTO and
  // CODIGOEVENTODESCONTO. PreencherEventos builds the names in the same way, so the two must
  // change together.
  for (const char* lado : {"PROVENTO", "DESCONTO"}) {
    auto nome = [&](const char* p) { return std::string(p) + lado; };
    par.push_back({nome("CODIGOEVENTO"), pl::ftSmallint});
    par.push_back({nome("TPEVENTO"), pl::ftString, 2});
    par.push_back({nome("DESCREVENTO"), pl::ftString, 50});
    // Text here, although the source datasets hold a number, because it receives the reference
    // already formatted by the event mask.
    par.push_back({nome("REFEREVENTO"), pl::ftString, 20});
    par.push_back({nome("BASEEVENTO"), pl::ftFloat});
    par.push_back({nome("VALOREVENTO"), pl::ftFloat});
  }
  novo("cdsEvento", 6, par, seis + ";CODIGOEVENTOPROVENTO;CODIGOEVENTODESCONTO");
}

// The name is compared without regard to case, and an unknown one raises an error instead of
// returning an empty result.
pl::TnClientDataSet& TnMoxDPSimulaConvocacaoRel::DataSet(const std::string& nome) {
  for (auto& [n, ds] : FDataSets)
    if (pl::SameText(n, nome)) return *ds;
  throw std::runtime_error("Conjunto de dados desconhecido: " + nome);
}

void TnMoxDPSimulaConvocacaoRel::Executar() {
  pl::TnDMDovodOroza::Executar();
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0);
  // An empty date item becomes 0 instead of being read as a date.
  auto data = [&](const char* alias) { return Item(alias).IsNull() ? pl::TDateTime(0) : Item(alias).GetAsDate(); };
  FDataEmissao = data("pDataEmissao");
  FDataInicial = data("pDataInicial");
  FDataFinal = data("pDataFinal");
  FQuebra = static_cast<TpParamsQuebra>(pl::StrToIntDef(Param("pQuebrar"), 0));
  FQuebraPagina = static_cast<TpParamsQuebra>(pl::StrToIntDef(Param("pQuebrarPagina"), 0));
  // The filters are appended directly after a WHERE condition, so each text has to bring its own
  // AND or be empty. The alias in front of each column must exist in every statement that uses the
  // filter: OG needs kOrganograma, ES and CG need the joins of the worker query.
  FFiltroEmpresa = pl::FilterInterval("E.CODIGOEMPRESA", pl::Trim(Param("pCodigoEmpresa")));
  FFiltroFilial = pl::FilterInterval("E.CODIGOESTAB", pl::Trim(Param("pCodigoEstab")));
  FFiltroOrganograma = pl::FilterInterval("OG.CLASSIFORGAN", pl::Trim(Param("pCLASSIFORGAN")), pl::tiString);
  FFiltroContrato = pl::FilterInterval("FC.CODIGOFUNCCONTR", pl::Trim(Param("pCodigoFuncContrato")));
  FFiltroEscala = pl::FilterInterval("ES.CODIGOESCALA", pl::Trim(Param("pEscala")));
  FFiltroCargo = pl::FilterInterval("CG.CODIGOCARGO", pl::Trim(Param("pCargo")));
  // No discount event chosen: none matches.
  if (pl::Trim(Param("pEventosDesconto")).empty()) Item("pEventosDesconto").SetValue("0");
  // Used only in the discount query, so the earnings are not limited by this choice.
  FFiltroEventosDescontos = pl::FilterInterval("IE.CODIGOEVENTO", pl::Trim(Param("pEventosDesconto")));
  // PreencherDataSets only appends, so rows of a previous run would otherwise remain in the
  // report.
  for (auto& [n, ds] : FDataSets) ds->EmptyDataSet();
  {
    // The block ends this object before the transaction starts, which keeps its work outside the
    // rollback below.
    TnOrdenarEventos ordenar;
    ordenar.Processar();
  }
  pl::TnDMConexao& con = *pl::nDMConexao();
  // Pending work is committed first, so that the rollback takes back only what the simulation
  // wrote.
  con.CommitAll();
  con.StartTransaction(1, false, false);
  // The returned value is kept and handed back on both ways out, after an error as well as after a
  // normal run.
  const bool controle = con.ControleConexao(false);
  try {
    Simular();
  } catch (...) {
    // The transaction is undone before the error goes on to the caller, so a failed calculation
    // leaves no temporary convocation behind.
    con.RollBack(1);
    con.ControleConexao(controle);
    throw;
  }
  // The normal end rolls back too. The report still has its data because the datasets were filled
  // in memory before this point.
  con.RollBack(1);
  con.ControleConexao(controle);
  // Substituto: the report layout, outside this module — the panel values and the datasets go to the report
  // sink.
  std::vector<std::pair<std::string, const pl::TnClientDataSet*>> saida;
  // The report gets plain pointers, and FDataSets remains the owner.
  for (auto& [n, ds] : FDataSets) saida.emplace_back(n, ds.get());
  ExecutarRelatorio("TnMoxDPSimulaConvocacaoRel", saida);
}

// The sequence is fixed: the convocation row and its code come first, then the linked workers, the
// receipts, the benefits, and only then the queries.
void TnMoxDPSimulaConvocacaoRel::Simular() {
  FCodigoConvocacao = static_cast<int>(pl::TnDMSQLDataSet().PegarProximoCodigoSomente(
      "CONVOCACAOINTERMITENTE", "CODIGOCONVOCACAO", "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresa)));
  // Every query of PreencherDataSets includes this filter, which keeps receipts of other
  // convocations in the same month out of the report.
  FFiltroConvocacao = pl::FilterInterval("RI.CODIGOCONVOCACAO", std::to_string(FCodigoConvocacao));
  pl::ExecutarSQLDireto(
      "INSERT INTO CONVOCACAOINTERMITENTE (CODIGOEMPRESA, CODIGOCONVOCACAO, DATAINICIAL, DATAFINAL) VALUES (:E, :C, "
      ":I, :F)",
      pl::VarArrayOf({FCodigoEmpresa, FCodigoConvocacao, pl::Variant::FromDate(FDataInicial),
                      pl::Variant::FromDate(FDataFinal)}));
  ListaCompetencias.clear();
  // Collects the first day of each month touched by the period: from 15 January to 10 March it
  // gives 1 January, 1 February and 1 March. If the final date lies before the first day of the
  // initial month, the list is empty and nothing is calculated.
  for (pl::TDateTime c = pl::StartOfTheMonth(FDataInicial); c <= FDataFinal; c = pl::IncMonth(c, 1))
    ListaCompetencias.push_back(c);
  LancarConvocacao();
  CalcularRecibos();
  for (const char* classe : {"TnMoxDPCalculoBeneficio", "TnmoxDPCalculoVtNP", "TnMoxDPCalculoRefeicao"})
    CalcularBeneficios(classe);
  // Reads the tables once all calculations have written to them. PreencherEventos then pairs the
  // earnings and discounts copied here.
  PreencherDataSets();
  PreencherEventos();
}

namespace {

// A screen of this subsystem created with the suffix "Simul", its items
// emptied; freed when the scope ends.
class TTelaSimulada {
 public:
  explicit TTelaSimulada(const char* classe) : classe_(classe) {
    // A calculation screen of another module that is not built yet.
    if (!pl::ClasseRegistrada(classe)) NaoDisponivel((classe_ + ".Executar").c_str());
    tela_ = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(classe, nullptr, "Simul"));
    if (tela_ == nullptr) {
      // The destructor does not run when a constructor throws, so the screen has to be destroyed
      // here as well.
      pl::DestruirDM(classe_, "Simul");
      throw std::runtime_error(std::string("A classe \"") + classe + "\" não é uma tela de parâmetros.");
    }
  }
  ~TTelaSimulada() { pl::DestruirDM(classe_, "Simul"); }
  // A copy would destroy the same named screen a second time, hence no copying.
  TTelaSimulada(const TTelaSimulada&) = delete;
  TTelaSimulada& operator=(const TTelaSimulada&) = delete;
  // One screen serves several competences, and clearing it first keeps a value of the previous
  // month from staying in an item that is not set again.
  void Limpar() { tela_->ForEach([](pl::TnpqParamItem& i) { i.Clear(); }); }
  bool Tem(const char* alias) const { return tela_->npqDovodOroza->ParamExists(alias); }
  void Set(const char* alias, const std::string& valor) { tela_->Item(alias).SetValue(valor); }
  // The first of the items that the screen has.
  void SetPrimeiro(std::initializer_list<const char*> aliases, const std::string& valor) {
    // Stops at the first alias found, and does nothing if the screen has none of them.
    for (const char* a : aliases)
      if (Tem(a)) return Set(a, valor);
  }
  void Executar() { tela_->Executar(); }

 private:
  std::string classe_;
  pl::TnDMDovodOroza* tela_ = nullptr;
};

std::string Data(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }

}  // namespace

void TnMoxDPSimulaConvocacaoRel::LancarConvocacao() {
  TTelaSimulada t("TnmoxDPLancLoteFuncContrIntermitente");
  t.Limpar();
  t.Set("pCodigoEmpresa", std::to_string(FCodigoEmpresa));
  // Passed on as typed in the panel, where several contracts can be selected, so one execution can
  // cover more than one worker.
  t.Set("pCodigoFuncContr", Param("pCodigoFuncContrato"));
  t.Set("pCodigoConvocacao", std::to_string(FCodigoConvocacao));
  t.Set("pDataConvocacao", Data(FDataInicial));
  t.Set("pDataPgto", Data(FDataFinal));
  t.Set("pSituacao", "0");
  t.Set("pDataSituacao", Data(FDataInicial));
  t.Set("pStatus", "2");
  t.Executar();
}

void TnMoxDPSimulaConvocacaoRel::CalcularRecibos() {
  TTelaSimulada t("TnmoxDPCalculoIntermitente");
  // The screen is executed once per month, and only the competence changes between the runs. The
  // payment date is the final date of the whole period in each of them.
  for (pl::TDateTime compet : ListaCompetencias) {
    t.Limpar();
    t.Set("CodigoEmpresa", std::to_string(FCodigoEmpresa));
    t.Set("CodigoConvocacao", std::to_string(FCodigoConvocacao));
    // This screen takes the competence as month and year, whereas CalcularBeneficios passes a full
    // date.
    t.Set("Compet", pl::FormatDateTime("mm/yyyy", compet));
    t.Set("CodigoEstab", Param("pCodigoEstab"));
    t.Set("Organs", Param("pCLASSIFORGAN"));
    t.Set("CodigoFuncContr", Param("pCodigoFuncContrato"));
    t.Set("DataPgto", Data(FDataFinal));
    t.Set("Simulado", "6");
    t.Executar();
  }
}

void TnMoxDPSimulaConvocacaoRel::CalcularBeneficios(const char* classe) {
  TTelaSimulada t(classe);
  for (pl::TDateTime compet : ListaCompetencias) {
    t.Limpar();
    // The screens handled by this method name the same item differently, so both aliases are
    // tried.
    t.SetPrimeiro({"pCodigoEmpresa", "Empresas"}, std::to_string(FCodigoEmpresa));
    t.SetPrimeiro({"pCodigoEstab", "Estabelecimentos"}, Param("pCodigoEstab"));
    t.SetPrimeiro({"pCodigoFuncContr", "Funcionarios"}, Param("pCodigoFuncContrato"));
    if (t.Tem("pCodigoEscalaBeneficio")) t.Set("pCodigoEscalaBeneficio", Param("pEscala"));
    t.Set("Compet", Data(compet));
    t.Set("PConvocacao", std::to_string(FCodigoConvocacao));
    // Cuts the month to the requested period. For 15 January to 10 March the runs cover 15 to 31
    // January, the whole of February, and 1 to 10 March.
    t.Set("DataInicial", Data(std::max(compet, FDataInicial)));
    t.Set("DataFinal", Data(std::min(pl::DateOf(pl::EndOfTheMonth(compet)), FDataFinal)));
    if (t.Tem("Organogramas")) t.Set("Organogramas", Param("pCLASSIFORGAN"));
    if (t.Tem("pDescontarMesAnterior")) t.Set("pDescontarMesAnterior", "1");
    t.Executar();
  }
}

void TnMoxDPSimulaConvocacaoRel::PreencherDataSets() {
  // Lives across the loop over the competences, with one set of keys per dataset, since DISTINCT
  // removes repeats only within a single query.
  std::map<std::string, std::set<std::string>> vistos;
  // Appends the query's rows field by field; with `unico`, a row whose index
  // key is already there is skipped (the same row of another competence).
  auto copiar = [&](const std::string& nome, const std::string& sql, const pl::Variant& valores, bool unico,
                    const char* soTipos = nullptr) {
    pl::TnClientDataSet& dst = DataSet(nome);
    auto src = pl::ExecutarSQL(sql, valores);
    // For a dataset copied with `unico`, the query must return all these index columns, because
    // the key is read from the source row.
    std::vector<std::string> indice;
    for (const auto& c : pl::StrToStrArray(dst.GetIndexFieldNames())) indice.push_back(c);
    for (src->First(); !src->Eof(); src->Next()) {
      if (soTipos) {
        const std::string tp = pl::Trim(src->FieldByName("TPEVENTO")->AsString());
        // `soTipos` is a list of accepted letters: "PV" lets P and V through. The empty type needs
        // its own test, because searching for an empty text always succeeds and would let the row
        // in.
        if (tp.empty() || std::string(soTipos).find(tp) == std::string::npos) continue;
      }
      // The insertion reports whether the key was new. A worker with receipts in January and
      // February is added in January and skipped in February.
      if (unico && !vistos[nome].insert(ChaveLinha(*src, indice)).second) continue;
      dst.Append();
      for (int i = 0; i < src->FieldCount(); ++i) {
        const pl::TField* f = src->Fields(i);
        // Columns are matched by name, so their order in the query is free, but an alias must
        // equal the field name or its value is dropped.
        if (pl::TField* d = dst.FindField(f->FieldName())) d->SetValue(f->AsVariant());
      }
      dst.Post();
    }
  };
  const std::string org = kOrganograma;
  const std::string cat = " AND FC.CATEGESOCIAL = 111";
  for (pl::TDateTime compet : ListaCompetencias) {
    const pl::TDateTime ult = pl::DateOf(pl::EndOfTheMonth(compet));
    // Values follow the order in which the parameter names first appear in the statement: :PULT
    // comes in kBase, before :PCOMPET in the WHERE. A repeated name takes no further value.
    const pl::Variant v = pl::VarArrayOf({pl::Variant::FromDate(ult), pl::Variant::FromDate(compet)});
    const std::string onde = " WHERE RI.COMPET = :PCOMPET " + FFiltroConvocacao + FFiltroEmpresa + FFiltroFilial;
    // Has no organogram join, so only the convocation, company and establishment filters can apply
    // here.
    copiar("cdsFilial",
           "SELECT DISTINCT E.CODIGOEMPRESA, E.CODIGOESTAB, E.NOMEESTAB AS NOMEESTABCOMPLETO, E.INSCRFEDERAL" +
               std::string(kBase) + onde,
           v, true);
    copiar("cdsOrganograma",
           "SELECT DISTINCT E.CODIGOEMPRESA, E.CODIGOESTAB, FL.CLASSIFORGAN, OG.DESCRORGAN" + std::string(kBase) +
               org + onde + FFiltroOrganograma + FFiltroContrato + cat,
           v, true);
    // The location in force belongs to the key, so a worker transferred between two months of the
    // period appears once under each establishment.
    copiar("cdsFuncionario",
           "SELECT DISTINCT RI.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, RI.CODIGOFUNCCONTR, "
           "RI.CODIGOCONVOCACAO, FP.NOMEFUNC, FC.DATAADM, FS.VALORSAL, CG.DESCRCARGO, CG.CBO, ESC.DESCRESCALA, "
           "FL.LIVROREG" +
               std::string(kBase) + org +
               " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
               Vigente("FUNCSALARIO", "FS", "DATAINICIAL") +
               " AND FS.SEQ = (SELECT MAX(S3.SEQ) FROM FUNCSALARIO S3 WHERE S3.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
               "S3.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND S3.DATAINICIAL = FS.DATAINICIAL)" +
               Vigente("FUNCCARGO", "FCG", "DATAINICIAL") + " LEFT JOIN CARGO CG ON CG.CODIGOCARGO = FCG.CODIGOCARGO" +
               Vigente("FUNCESCALA", "ES", "DATAINICIAL") +
               " LEFT JOIN ESCALA ESC ON ESC.CODIGOESCALA = ES.CODIGOESCALA" + onde + FFiltroOrganograma +
               FFiltroContrato + FFiltroEscala + FFiltroCargo + cat,
           v, true);
    const std::string filtros = onde + FFiltroOrganograma + FFiltroContrato + cat;
    // Needs no check for repeats across months because COMPET is in the key. DISTINCT merges
    // several receipts of one worker in the same competence.
    copiar("cdsCompetenciaFuncionario",
           std::string("SELECT DISTINCT ") + kChavesSQL + kBase + org + filtros, v, false);
    // Benefits, transport and meal vouchers of the simulated days, per receipt
    // of a worker with a schedule.
    const pl::Variant vb = pl::VarArrayOf({pl::Variant::FromDate(ult), pl::Variant::FromDate(compet),
                                           pl::Variant::FromDate(FDataInicial), pl::Variant::FromDate(FDataFinal)});
    // The three detail tables have the same shape under different column names, so one statement
    // serves them all. The names are inserted as SQL text and must stay constants.
    const struct {
      const char* descricao;
      const char* tabela;
      const char* compet;
      const char* data;
      const char* qtde;
      const char* valor;
    } fontes[] = {{"Benefícios", "BENEFICIOQTDEDET", "COMPET", "DATABENEFICIO", "QTDEBENEFICIO", "VALORBENEFICIO"},
                  {"Benefícios Vale Transporte", "QTDEVTRANSPDET", "COMPET", "DATA", "QTDEPASSE", "VALORPASSE"},
                  {"Benefícios Vale Refeição", "REFEICAOQTDEDET", "COMPETREFEICAO", "DATAREFEICAO", "QTDEREFEICAO",
                   "VALORREFEICAO"}};
    for (const auto& f : fontes) {
      // The total is the unit value times the quantity, summed over the days: 2 passes at 4.50 on
      // one day add 2 to QTDTOTAL and 9.00 to VLTOTAL. Nulls count as zero.
      const std::string q = std::string("B.") + f.qtde, val = std::string("B.") + f.valor;
      // Unlike Vigente, this is an inner join dated by the competence itself, so a worker needs a
      // schedule that started by that day to have a benefit row.
      copiar("cdsBeneficios",
             std::string("SELECT ") + kChavesSQL + ", CAST('" + f.descricao + "' AS VARCHAR(30)) AS DESCRICAO, SUM(" +
                 "COALESCE(" + q + ", 0)) AS QTDTOTAL, SUM(COALESCE(" + val + ", 0) * COALESCE(" + q +
                 ", 0)) AS VLTOTAL" + kBase + org +
                 " JOIN FUNCESCALA ES ON ES.CODIGOEMPRESA = RI.CODIGOEMPRESA AND ES.CODIGOFUNCCONTR = "
                 "RI.CODIGOFUNCCONTR AND ES.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCESCALA X WHERE "
                 "X.CODIGOEMPRESA = RI.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR AND X.DATAINICIAL <= "
                 "RI.COMPET) JOIN " + f.tabela + " B ON B.CODIGOEMPRESA = RI.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = "
                 "RI.CODIGOFUNCCONTR AND B." + f.compet + " = RI.COMPET" + filtros + " AND B." + f.data +
                 " BETWEEN :PDI AND :PDF GROUP BY " + kChavesSQL,
             vb, false);
    }
    // The receipt sequence is part of the join, so that the events of one receipt are not attached
    // to another of the same worker and month.
    const std::string resultados =
        " JOIN INTERMITENTEEVENTO IE ON IE.CODIGOEMPRESA = RI.CODIGOEMPRESA AND IE.CODIGOFUNCCONTR = "
        "RI.CODIGOFUNCCONTR AND IE.CODIGOCONVOCACAO = RI.CODIGOCONVOCACAO AND IE.COMPET = RI.COMPET AND "
        "IE.SEQRECIBOINTERMITENTE = RI.SEQRECIBOINTERMITENTE JOIN EVENTO EV ON EV.CODIGOEVENTO = IE.CODIGOEVENTO";
    // The event code is named first in the statement.
    const pl::Variant vi = pl::VarArrayOf({kCodigoEventoINSSEmp, pl::Variant::FromDate(ult),
                                           pl::Variant::FromDate(compet)});
    // The conditional sums turn separate event rows into one row per key: an FGTS row of base 1000
    // and value 80 and an INSS row of base 1000 and value 200 end up side by side. A worker with
    // neither event gets no row.
    copiar("cdsFgtsInss",
           std::string("SELECT ") + kChavesSQL +
               ", SUM(CASE WHEN EV.CODIGOESTRUT = '98.01.01' THEN IE.BASEEVENTO ELSE 0 END) AS BASEFGTS, "
               "SUM(CASE WHEN EV.CODIGOESTRUT = '98.01.01' THEN IE.VALOREVENTO ELSE 0 END) AS VALROFGTS, "
               "SUM(CASE WHEN IE.CODIGOEVENTO = :PCODIGOEVENTOINSSEMP THEN IE.BASEEVENTO ELSE 0 END) AS BASEINSS, "
               "SUM(CASE WHEN IE.CODIGOEVENTO = :PCODIGOEVENTOINSSEMP THEN IE.VALOREVENTO ELSE 0 END) AS VALORINSS" +
               kBase + org + resultados + filtros +
               " AND (EV.CODIGOESTRUT = '98.01.01' OR IE.CODIGOEVENTO = :PCODIGOEVENTOINSSEMP) GROUP BY " + kChavesSQL +
               " ORDER BY 1, 2, 3, 4, 5, 6",
           vi, false);
    // The limit of 5000 keeps the employer INSS, event 5041, out of these lists. An event type
    // other than 1, 2 or 3 gives a null TPEVENTO, and the copy drops that row.
    const std::string eventos =
        std::string("SELECT ") + kChavesSQL +
        ", IE.CODIGOEVENTO, CASE EV.TIPOEVENTO WHEN 1 THEN 'P' WHEN 2 THEN 'V' WHEN 3 THEN 'D' END AS TPEVENTO, "
        "EV.DESCREVENTO, IE.REFEREVENTO, IE.BASEEVENTO, IE.VALOREVENTO" +
        kBase + org + resultados + onde + FFiltroOrganograma + " AND IE.CODIGOEVENTO <= 5000";
    // The same statement runs twice, and the type letters decide which dataset receives a row.
    copiar("cdsEventoProvento", eventos, v, false, "PV");
    copiar("cdsEventoDesconto", eventos + FFiltroEventosDescontos, v, false, "D");
  }
}

void TnMoxDPSimulaConvocacaoRel::PreencherEventos() {
  // Earnings and discounts of one worker and competence side by side: the
  // n-th earning with the n-th discount of the same key.
  const std::vector<std::string> chaves = pl::StrToStrArray(kChaves);
  struct TLinha {
    std::vector<pl::Variant> Chave;
    int Evento;
    std::string Tipo, Descricao;
    double Refer, Base, Valor;
  };
  // Groups the rows by worker and competence. The dataset's index ends with the event code, so
  // each group is already in code order.
  auto ler = [&](pl::TnClientDataSet& ds) {
    std::map<std::string, std::vector<TLinha>> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      TLinha l;
      for (const auto& c : chaves) l.Chave.push_back(ds.FieldByName(c)->AsVariant());
      l.Evento = ds.FieldByName("CODIGOEVENTO")->AsInteger();
      l.Tipo = ds.FieldByName("TPEVENTO")->AsString();
      l.Descricao = ds.FieldByName("DESCREVENTO")->AsString();
      l.Refer = ds.FieldByName("REFEREVENTO")->AsFloat();
      l.Base = ds.FieldByName("BASEEVENTO")->AsFloat();
      l.Valor = ds.FieldByName("VALOREVENTO")->AsFloat();
      r[ChaveLinha(ds, chaves)].push_back(std::move(l));
    }
    return r;
  };
  auto proventos = ler(DataSet("cdsEventoProvento"));
  auto descontos = ler(DataSet("cdsEventoDesconto"));
  std::set<std::string> todas;
  // The union of both key sets keeps workers who have only earnings or only discounts.
  for (const auto& [k, v] : proventos) todas.insert(k);
  for (const auto& [k, v] : descontos) todas.insert(k);
  TmoxOMascEvento mascara;
  mascara.SetCodigoEmpresa(FCodigoEmpresa);
  pl::TnClientDataSet& ev = DataSet("cdsEvento");
  for (const std::string& k : todas) {
    // Looking up a key missing on one side creates an empty list, so the loop below needs no
    // special case for it.
    const auto& p = proventos[k];
    const auto& d = descontos[k];
    // The longer side decides the number of rows: 3 earnings and 1 discount give 3 rows, the last
    // two with their discount fields unset.
    for (std::size_t i = 0; i < std::max(p.size(), d.size()); ++i) {
      ev.Append();
      // Both sides share the key, so either can supply it. The earning is taken once the discounts
      // have run out, and the loop limit guarantees that it exists then.
      const TLinha& origem = i < d.size() ? d[i] : p[i];
      for (std::size_t c = 0; c < chaves.size(); ++c) ev.FieldByName(chaves[c])->SetValue(origem.Chave[c]);
      auto lado = [&](const TLinha& l, const std::string& sufixo) {
        // Position 3 is CODIGOFUNCCONTR in kChaves. A null or unreadable contract is passed to the
        // mask as 0.
        const int contrato = l.Chave[3].IsNull() ? 0 : pl::StrToIntDef(pl::VarToStr(l.Chave[3]), 0);
        ev.FieldByName("CODIGOEVENTO" + sufixo)->SetAsInteger(l.Evento);
        ev.FieldByName("TPEVENTO" + sufixo)->SetAsString(l.Tipo);
        ev.FieldByName("DESCREVENTO" + sufixo)->SetAsString(l.Descricao);
        ev.FieldByName("REFEREVENTO" + sufixo)->SetAsString(mascara.GetReferEventEx(contrato, l.Evento, l.Refer, true));
        ev.FieldByName("BASEEVENTO" + sufixo)->SetAsFloat(l.Base);
        ev.FieldByName("VALOREVENTO" + sufixo)->SetAsFloat(l.Valor);
      };
      if (i < p.size()) lado(p[i], "PROVENTO");
      if (i < d.size()) lado(d[i], "DESCONTO");
      ev.Post();
    }
  }
}

PL_REGISTER_CLASS(TnMoxDPSimulaConvocacaoRel);

}  // namespace staffdesk
