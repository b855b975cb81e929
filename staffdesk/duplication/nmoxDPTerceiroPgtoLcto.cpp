/*
 * Copies third-party payments from one competence to another, either within each company or from
 * one source company to several targets. Executar turns the parameters into members, and
 * ProcessarDuplicacao loads the source rows, drops the ones not calculated monthly and hands over
 * to one of two loops. Each loop sets the transaction and the three FCodigo members, then calls
 * DuplicarPagamento for the current source row. That method copies the withheld taxes or
 * recalculates them, writes the payment and its service lines, and updates the running totals used
 * by the next row. Results are gathered in FAvisos and listed at the end.
 */
#include "staffdesk/duplication/nmoxDPTerceiroPgtoLcto.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "platform/ui/TipoMensagem.h"

using namespace pl;

namespace staffdesk {

namespace {

// Int, Num and Txt turn null into 0, 0.0 or an empty string, which suits arithmetic and
// comparisons.
int Int(TnClientDataSet& ds, const char* c) {
  TField* f = ds.FieldByName(c);
  return f->IsNull() ? 0 : f->AsInteger();
}
double Num(TnClientDataSet& ds, const char* c) {
  TField* f = ds.FieldByName(c);
  return f->IsNull() ? 0.0 : f->AsFloat();
}
std::string Txt(TnClientDataSet& ds, const char* c) {
  TField* f = ds.FieldByName(c);
  return f->IsNull() ? std::string() : Trim(f->AsString());
}
// Keeps a null as null, so it is used for columns that are carried over to the copy unchanged.
Variant Val(TnClientDataSet& ds, const char* c) { return ds.FieldByName(c)->AsVariant(); }
// A two-decimal amount as whole cents.
long long Centavos(double v) { return std::llround(v * 100.0); }
// Cuts the time of day, because the competence and payment columns are compared as plain dates.
Variant Dia(TDateTime d) { return Variant::FromDate(DateOf(d)); }

// The service lines each amount of the source row sums.
struct TServicoColuna {
  const char* Alias;
  const char* Coluna;
  const char* Condicao;
  // When false, a payment without that service line yields null in the source row; Num still reads
  // it as 0.
  bool Coalesce;
};
// Drives both halves of the source query: PegarSQLTabelas makes one join from each entry, and
// Valor names the joined amount in the select list. An alias must therefore match in both places.
const TServicoColuna kServicos[] = {
    {"VB", "VALORBRUTO", "BETWEEN 9000 AND 9013", true},  {"INSS", "VALORINSS", "IN (9050, 9064, 9065)", true},
    {"GPS", "BASEGPS", "= 9066", true},                    {"BASEIRRF", "BASEIRRF", "= 9067", true},
    {"CONTRIBTERC", "CONTRIBTERC", "= 9057", true},        {"IRRF", "IRRETIDO", "= 9051", true},
    {"ISS", "VALORISS", "= 9063", true},                   {"OD", "OUTROSDESC", "= 9052", true},
    {"RI", "RENDIMENTOISENTO", "= 9068", true},            {"DINSS", "DEDUCAOINSS", "= 9069", true},
    {"PJU", "PENSAOJUD", "= 9053", false},
};

// Gives the select expression of one amount. "GPS" becomes COALESCE(GPS.VALOR, 0) and "PJU"
// becomes PJU.VALOR. An alias that is not in the table gives the constant 0, so the statement
// stays valid.
std::string Valor(const char* alias) {
  for (const TServicoColuna& s : kServicos)
    if (std::string(s.Alias) == alias)
      return s.Coalesce ? std::string("COALESCE(") + s.Alias + ".VALOR, 0)" : std::string(s.Alias) + ".VALOR";
  return "0";
}

// Copies written in a run from which the tables' statistics are refreshed.
constexpr int kCopiasEstatisticas = 1000;

}  // namespace

// The expressions tie the fields together: the source company is required and enabled only with
// option 1, and a processing group disables and clears both the company list and the third-party
// list.
const ParamItemDef TnmoxDPTerceiroPgtoLcto::Form[] = {
    {.Alias = "pOpcaoDuplicar",
     .Caption = "Opção Duplicar",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "Gerar Pagamentos da Mesma Empresa=0;Gerar Pagamentos com base em Uma Empresa=1",
     .Requerid = true,
     .Value = "0",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "pCodigoEmpresaOrig",
     .Caption = "Empresa Origem",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Selecione a empresa de origem",
     .Tipo = TnTipoValor::Inteiro,
     .ExprRequired = "IGUAL ( POPCAODUPLICAR, 1 )",
     .ExprEnabled = "IGUAL ( POPCAODUPLICAR, 1 )"},
    {.Alias = "CompetOrig",
     .Caption = "Competência Origem",
     .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência Origem",
     .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "Compet",
     .Caption = "Competência Destino",
     .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência",
     .Requerid = true,
     .Tipo = TnTipoValor::MesAno},
    {.Alias = "DataPgto",
     .Caption = "Data de Pagamento",
     .Dicionario = "DICDATA",
     .Hint = "Data de Pagamento do Terceiro",
     .Tipo = TnTipoValor::Data},
    {.Alias = "CodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "Empresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = TnTipoValor::Intervalo,
     .ExprEnabled = "VAZIO( CODIGOGRUPOPROC)",
     .ExprValue = "IF(VAZIO( CODIGOGRUPOPROC), EXTERNO(\"PEGAEXTERNALVAR\", [\"gCodigoEmpresa\"]), \"\")",
     .ExprClear = "NOT(VAZIO( CODIGOGRUPOPROC))"},
    {.Alias = "Terceiros",
     .Caption = "Terceiros",
     .Dicionario = "CODIGOTERC",
     .ConsultMultSelect = true,
     .Hint = "Códigos dos Terceiros",
     .Tipo = TnTipoValor::Intervalo,
     .ExprEnabled = "VAZIO( CODIGOGRUPOPROC)",
     .ExprClear = "NOT(VAZIO( CODIGOGRUPOPROC))"},
    {.Alias = "FormaDuplicar",
     .Caption = "Forma de Duplicar",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "1 - Copiar (Só copia sem recalcular IR / INSS)=1;2 - Recalcula (Copiar os valores, mas "
                       "recalcula IR / INSS)=2",
     .Hint = "Forma de Duplicar",
     .Value = "1",
     .Tipo = TnTipoValor::Opcao},
};

std::span<const ParamItemDef> TnmoxDPTerceiroPgtoLcto::FormParams() const { return Form; }

void TnmoxDPTerceiroPgtoLcto::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "03 Terceiros\\02 Terceiros";
  a.SetCaption("Duplicação Pgto. Terceiros");
  a.MenuIndex = 70;
}

void TnmoxDPTerceiroPgtoLcto::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  // The payments of each target company are copied in one transaction of
  // their own, each payment under a save point of its own (a refused one
  // leaves the others).
  SetNaoCriarTrans(true);
}

void TnmoxDPTerceiroPgtoLcto::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  form.Caption = "Duplicação Pgto Terceiros";
  Item("FormaDuplicar").SetAsString("1");
}

// These cursors outlive a run, unlike the ones LiberarCursores drops, so they are released here.
void TnmoxDPTerceiroPgtoLcto::DataModuleDestroy() {
  TnDMDovodOroza::DataModuleDestroy();
  for (auto* c : {&curAcrescimoSAT, &cTercOutContrBCTotINSS, &cTercOutContrBCTotIRRF, &cTercPgtoTotINSS,
                  &cTercPgtoTotIRRF, &cTercPgtoEmp, &cFaixaINSS, &cFaixaIRRF})
    c->reset();
}

// Proposes the dependent dates when the target competence is left. For March 2024 the source
// becomes February 2024, if it was blank, and the payment date becomes 31 March 2024.
void TnmoxDPTerceiroPgtoLcto::npqDovodOrozaParamExit(TnpqParamItem& item) {
  TnDMDovodOroza::npqDovodOrozaParamExit(item);
  if (!SameText(item.Alias, "Compet") || Trim(item.GetAsString()).empty()) return;
  const TDateTime compet = StartOfTheMonth(item.GetAsDate());
  if (Trim(Param("CompetOrig")).empty()) Item("CompetOrig").SetAsDate(IncMonth(compet, -1));
  // First day of the following month less one day gives the last day for months of different
  // lengths. A payment date typed earlier is replaced.
  Item("DataPgto").SetAsDate(IncDay(IncMonth(compet, 1), -1));
}

void TnmoxDPTerceiroPgtoLcto::Refresh() {
  TnDMDovodOroza::Refresh();
  Item("Empresas").SetAsString(Trim(Param("CodigoGrupoProc")).empty() ? PegarValorExternalVar("gCodigoEmpresa")
                                                                      : std::string());
}

void TnmoxDPTerceiroPgtoLcto::ValidarDado() {
  if (Trim(Param("Compet")).empty()) throw Exception("Competência Inválida!");
  if (Trim(Param("CompetOrig")).empty()) throw Exception("Competência Inválida!");
  const TDateTime compet = StartOfTheMonth(Item("Compet").GetAsDate());
  // A blank payment date counts as 0, which lies before the competence and is refused by the test
  // below with the same message.
  const TDateTime pgto = Trim(Param("DataPgto")).empty() ? 0 : DateOf(Item("DataPgto").GetAsDate());
  // Both ends of the month are accepted: for March 2024, from the 1st to the 31st.
  if (pgto < compet || pgto > DateOf(EndOfTheMonth(compet)))
    throw Exception("Data do Pagamento deve ser no mesmo Mês da Competência!");
  ValidarPeriodoeSocial();
}

void TnmoxDPTerceiroPgtoLcto::ValidarPeriodoeSocial() {
  const int grupo = StrToIntDef(Trim(Param("CodigoGrupoProc")), 0);
  // Checks the companies of the group or list in the target competence, where the copies are
  // written. With option 1 the list names the target companies, so the source company is not
  // checked unless it is listed too.
  auto lista = CriarListaEmpresa(EmpresasGrupoCalculo(grupo, Param("Empresas"), true));
  const TDateTime compet = DateOf(StartOfTheMonth(Item("Compet").GetAsDate()));
  for (lista->First(); !lista->Eof(); lista->Next())
    ValidarPeriodoApuracaoeSocial(Int(*lista, "CODIGOEMPRESA"), compet, 1, false, 0, 0, "");
}

void TnmoxDPTerceiroPgtoLcto::Executar() {
  TnDMDovodOroza::Executar();
  FAvisos = std::make_unique<TnAviso>();
  MultiplasEmpresas = StrToIntDef(Trim(Param("pOpcaoDuplicar")), 0) == 1;
  // Blank or non-numeric text falls back to 1, the plain copy.
  FFormaDuplicar = StrToIntDef(Trim(Param("FormaDuplicar")), 1);
  FCompet = DateOf(StartOfTheMonth(Item("Compet").GetAsDate()));
  FCompetOrig = DateOf(StartOfTheMonth(Item("CompetOrig").GetAsDate()));
  FDataPgto = DateOf(Item("DataPgto").GetAsDate());
  // Every run reads the tables afresh.
  FUltimaChave.clear();
  // The destructor lists the gathered notices even when the run ends in an exception, and then
  // drops FAvisos. Code that adds a notice must therefore run inside ProcessarDuplicacao.
  struct TListar {
    TnmoxDPTerceiroPgtoLcto& tela;
    ~TListar() {
      if (tela.FAvisos) tela.FAvisos->Listar(tela.GetMsgTreeLista());
      tela.FAvisos.reset();
    }
  } listar{*this};
  ProcessarDuplicacao();
}

// --- the source rows ----------------------------------------------------------------

bool TnmoxDPTerceiroPgtoLcto::GrupoNoFiltro() const {
  // Param is not callable on a const object, hence the cast; nothing is changed through it.
  auto* self = const_cast<TnmoxDPTerceiroPgtoLcto*>(this);
  // One condition decides the extra column, the join and the filter on GRUPOEMPRESA, so the three
  // appear together or not at all. The group filters the source rows only when copying within the
  // same company.
  return !Trim(self->Param("CodigoGrupoProc")).empty() && StrToIntDef(Trim(self->Param("pOpcaoDuplicar")), 0) == 0;
}

// The column aliases are the names under which Int, Num, Txt and Val read the row in the rest of
// the run; renaming one here means renaming it there.
std::string TnmoxDPTerceiroPgtoLcto::PegarSQLCampos() const {
  std::string s =
      "SELECT TP.CODIGOEMPRESA, TP.CODIGOTERC, T.NOMETERC, TP.COMPET, TP.SEQ, TP.CODIGOESTAB, TP.CLASSIFORGAN, "
      "TP.SIGLAESTADO, TP.CODIGOMUNIC, TP.DESCRSERVICO, TP.NUMERORPA, TP.DADOBANCO, TP.MODOPGTO, TP.TIPOCONTA, "
      "TP.CODIGOBANCO, TP.NUMEROAGENCIA, TP.NUMEROCONTA, TP.DIGITOCONTA, " +
      Valor("VB") + " AS VALORBRUTO, " + Valor("ISS") + " AS VALORISS, " + Valor("OD") +
      " AS OUTROSDESC, TP.GPSORIGEM, " + Valor("GPS") + " AS BASEGPS, TP.PERCGPS, " + Valor("INSS") +
      " AS VALORINSS, TP.ACRESSAT, TP.CODIGOIMPOSTOGPS, TP.VARIACAOIMPOSTOGPS, " + Valor("BASEIRRF") +
      " AS BASEIRRF, TP.CODIGOIMPOSTOIRRF, TP.VARIACAOIMPOSTOIRRF, " + Valor("PJU") + " AS PENSAOJUD, " +
      Valor("DINSS") + " AS DEDUCAOINSS, TP.NUMERODEPENDIR, " + Valor("IRRF") +
      " AS IRRETIDO, TP.CODIGOOUTEMP, TP.CODIGOCENTROCUSTO, TP.CODIGOLOCALCTB, TP.ORIGEMDADO, TP.DATAPGTO, " +
      Valor("CONTRIBTERC") + " AS CONTRIBTERC, " + Valor("RI") +
      " AS RENDIMENTOISENTO, TB.CALCULOMENSAL, T.FORMACALCULOIRRF, TB.AGENTENOCIVO, TP.NUMERO, TP.SERIE, "
      "TP.TIPOPAGAMENTO, TP.DIASTRABALHADOS, TP.DATAEMISSAO, TP.INDOPCCP, TP.VALORORIGEMGPS, "
      "TP.VALORDEDUZIRINSSCARNE";
  if (GrupoNoFiltro()) s += ", GE.CODIGOGRUPOPROC";
  return s;
}

std::string TnmoxDPTerceiroPgtoLcto::PegarSQLTabelas() const {
  std::string s = " FROM TERCEIROPGTO TP";
  // Outer joins keep a payment that lacks some of the service lines. The joins after the loop are
  // inner ones, so a payment whose third party has no TERCEIROBANCO row for the company does not
  // appear.
  for (const TServicoColuna& j : kServicos)
    s += std::string(" LEFT JOIN TERCEIROPGTOSERVICO ") + j.Alias + " ON " + j.Alias +
         ".CODIGOEMPRESA = TP.CODIGOEMPRESA AND " + j.Alias + ".CODIGOTERC = TP.CODIGOTERC AND " + j.Alias +
         ".COMPET = TP.COMPET AND " + j.Alias + ".SEQ = TP.SEQ AND " + j.Alias + ".CODIGOSERVICO " + j.Condicao;
  s += " JOIN TERCEIROBANCO TB ON TB.CODIGOEMPRESA = TP.CODIGOEMPRESA AND TB.CODIGOTERC = TP.CODIGOTERC"
       " JOIN TERCEIRO T ON T.CODIGOTERC = TP.CODIGOTERC";
  if (GrupoNoFiltro()) s += " JOIN GRUPOEMPRESA GE ON GE.CODIGOEMPRESAPROC = TP.CODIGOEMPRESA";
  return s;
}

// The WHERE must be present here, because CarregarPagamentos appends its filters starting with
// AND.
std::string TnmoxDPTerceiroPgtoLcto::PegarSQLCondicao() const { return " WHERE TP.COMPET = :PCOMPETORIG"; }

std::string TnmoxDPTerceiroPgtoLcto::PegarSQLPagamentos() const {
  return PegarSQLCampos() + PegarSQLTabelas() + PegarSQLCondicao();
}

// Recognises a duplicate key by the English message text of Firebird or PostgreSQL. Other
// messages, including translated ones, are passed on after a general heading.
std::string TnmoxDPTerceiroPgtoLcto::TratarErro(const std::string& mensagem) {
  if (mensagem.find("violation of PRIMARY or UNIQUE KEY constraint") != std::string::npos ||
      mensagem.find("duplicate key value violates unique constraint") != std::string::npos)
    return "Registro Duplicado";
  return "Erro ao postar o registro. \r\n" + mensagem;
}

void TnmoxDPTerceiroPgtoLcto::CarregarPagamentos() {
  std::string sql = PegarSQLPagamentos();
  const std::string empresas = Trim(Param("Empresas"));
  // The first matching case wins: the single source company of option 1, then the processing
  // group, then the company list. With none of them the companies are not restricted.
  if (MultiplasEmpresas) {
    sql += " AND TP.CODIGOEMPRESA = " + InteiroParaSQL(StrToIntDef(Trim(Param("pCodigoEmpresaOrig")), 0)) + " ";
  } else if (GrupoNoFiltro()) {
    sql += " AND GE.CODIGOGRUPOPROC = " + InteiroParaSQL(StrToIntDef(Trim(Param("CodigoGrupoProc")), 0)) + " ";
  } else if (!empresas.empty()) {
    sql += FilterInterval("TP.CODIGOEMPRESA", empresas, tiNumeric, 0, true) + " ";
  }
  const std::string terceiros = Trim(Param("Terceiros"));
  if (!terceiros.empty()) sql += FilterInterval("TP.CODIGOTERC", terceiros, tiNumeric, 0, true) + " ";
  // The order is relied on later: DuplicarMesmaEmpresa changes transaction when the company
  // changes, and the cached queries and totals are reread when the third party changes.
  sql += " ORDER BY TP.CODIGOEMPRESA, TP.CODIGOTERC, TP.SEQ";
  cTercPgtoDupl = ExecutarSQL(sql, Dia(FCompetOrig));
  // The payments already in the target competence, read once: a copy onto
  // one of them is refused before anything is written.
  auto existentes = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOTERC, SEQ FROM TERCEIROPGTO WHERE COMPET = :C",
                                Dia(FCompet));
  // The key leaves out the competence because the query is already limited to the target one.
  for (existentes->First(); !existentes->Eof(); existentes->Next())
    cExistentes.emplace(existentes->Fields(0)->AsInteger(), existentes->Fields(1)->AsInteger(),
                        existentes->Fields(2)->AsInteger());
  // The lookups below describe the target companies and are needed only by ValidarEmpresaDestino.
  if (!MultiplasEmpresas) return;
  // With option 1 the company list names the targets. The last argument is false to get the
  // condition without a leading AND, so that WHERE can be put in front of it.
  std::string filtro = FilterInterval("CODIGOEMPRESA", empresas, tiNumeric, 0, false);
  if (!filtro.empty()) filtro = " WHERE " + filtro;
  std::string filtroE = filtro;
  // EMPRESA and CFGEMPRESAMOX both have this column, so the joined query needs it qualified. The
  // search resumes 15 characters on, the length of "E.CODIGOEMPRESA"; a smaller step could find
  // the name just replaced and never end.
  for (std::size_t p = filtroE.find("CODIGOEMPRESA"); p != std::string::npos;
       p = filtroE.find("CODIGOEMPRESA", p + 15))
    filtroE.replace(p, 13, "E.CODIGOEMPRESA");
  cEmpresasDest = ExecutarSQL(
      "SELECT E.CODIGOEMPRESA, E.NOMEEMPRESA, CFG.UTILRATEIO, CFG.CONTABILIZA FROM EMPRESA E JOIN CFGEMPRESAMOX CFG "
      "ON CFG.CODIGOEMPRESA = E.CODIGOEMPRESA " +
      filtroE + " ORDER BY E.CODIGOEMPRESA");
  // Loads a two-column query into a set, so that checking a target costs a lookup in memory and
  // not a query for each payment.
  auto pares = [&](const std::string& sql2, std::set<std::pair<int, int>>& destino) {
    auto ds = ExecutarSQL(sql2 + filtro + " ORDER BY 1, 2");
    for (ds->First(); !ds->Eof(); ds->Next()) destino.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
  };
  pares("SELECT CODIGOEMPRESA, CODIGOESTAB FROM ESTAB", cEstabs);
  pares("SELECT CODIGOEMPRESA, CODIGOLOCALCTB FROM LOCALCONTABIL", cLocalCtb);
  pares("SELECT CODIGOEMPRESA, CODIGOOUTEMP FROM OUTRAEMPEMP", cOutEmp);
  auto org = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN FROM ORGANOGRAMA" + filtro +
                         " ORDER BY 1, 2, 3");
  // The classification is trimmed on loading because Txt also trims the one it is compared with.
  for (org->First(); !org->Eof(); org->Next())
    cClassifOrogan.emplace(org->Fields(0)->AsInteger(), org->Fields(1)->AsInteger(), Trim(org->Fields(2)->AsString()));
  auto tb = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOTERC, CALCULOMENSAL FROM TERCEIROBANCO" + filtro +
                        " ORDER BY 1, 2, 3");
  for (tb->First(); !tb->Eof(); tb->Next())
    cDadosBancTerc[{tb->Fields(0)->AsInteger(), tb->Fields(1)->AsInteger()}] =
        tb->Fields(2)->IsNull() ? std::string() : Trim(tb->Fields(2)->AsString());
}

// Drops what belongs to one run. Resetting the two totals also clears their Lidos flags, so the
// next run reads them from the database before adding to them.
void TnmoxDPTerceiroPgtoLcto::LiberarCursores() {
  cTercPgtoDupl.reset();
  cEmpresasDest.reset();
  cEstabs.clear();
  cLocalCtb.clear();
  cOutEmp.clear();
  cClassifOrogan.clear();
  cDadosBancTerc.clear();
  cExistentes.clear();
  FTotaisINSS = {};
  FTotaisIRRF = {};
}

// --- the run ------------------------------------------------------------------------

void TnmoxDPTerceiroPgtoLcto::ProcessarDuplicacao() {
  // The release sits in a destructor so that it also happens when loading or copying throws.
  struct TLiberar {
    TnmoxDPTerceiroPgtoLcto& tela;
    ~TLiberar() { tela.LiberarCursores(); }
  } liberar{*this};
  CarregarPagamentos();
  TnClientDataSet& ds = *cTercPgtoDupl;
  ds.First();
  if (ds.IsEmpty()) {
    // Covers a competence without payments; rows dropped by the loop below are reported one by one
    // instead.
    FAvisos->AddInformacao("Não há pagamentos de Terceiro a duplicar!");
  } else {
    // Only the third parties configured to calculate monthly are copied.
    while (!ds.Eof()) {
      if (Txt(ds, "CALCULOMENSAL") == "1") {
        ds.Next();
        continue;
      }
      FAvisos->AddTituloMensagem("Configuração Bancária está para Não Calcular Mensalmente.", ntMsgConfirmacao);
      FAvisos->AddInformacao("Pagamento Ignorado - " + std::to_string(Int(ds, "CODIGOTERC")) + " " +
                                 Txt(ds, "NOMETERC"),
                             Int(ds, "CODIGOEMPRESA"));
      // Deleting makes the following row current, so there is no Next here; adding one would skip
      // a row. The row leaves only the loaded set that the copying loops walk.
      ds.Delete();
    }
    // The set may be empty by now; both loops then copy nothing.
    ds.First();
    FAvisos->AddTituloMensagem("Geração", ntMsgConfirmacao);
    // Counts the successful copies of this run; DuplicarPagamento raises it, and the refresh of
    // the statistics depends on it.
    FCopias = 0;
    if (MultiplasEmpresas)
      DuplicarParaEmpresas();
    else
      DuplicarMesmaEmpresa();
    // Many new rows: the planner's statistics of the tables follow.
    if (FCopias >= kCopiasEstatisticas) AtualizarEstatisticas({"TERCEIROPGTO", "TERCEIROPGTOSERVICO"});
  }
  // The payment modules are asked to refresh even when nothing was copied.
  AtualizarDM("TnMoxDMTerceiroPgto", {}, StrToIntDef(PegarValorExternalVar("gCodigoEmpresa"), 0));
  AtualizarDM("TnMoxDCTerceiroPgto", {}, StrToIntDef(PegarValorExternalVar("gCodigoEmpresa"), 0));
}

void TnmoxDPTerceiroPgtoLcto::DuplicarMesmaEmpresa() {
  TnClientDataSet& ds = *cTercPgtoDupl;
  auto progresso = CriarProgresso(nullptr);
  progresso->MostrarSimples(nullptr);
  progresso->ConfigurarProgressoTotal(ds.RecordCount());
  // The rows come ordered by company: one transaction per company.
  std::optional<TTransacao> transacao;
  int empresaAtual = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    progresso->IncProgressoTotal();
    const int empresa = Int(ds, "CODIGOEMPRESA");
    // For rows of companies 1, 1 and 2, the third row commits company 1 and opens a transaction
    // for company 2, which is committed after the loop.
    if (!transacao || empresa != empresaAtual) {
      if (transacao) transacao->Commit();
      transacao.reset();
      transacao.emplace();
      empresaAtual = empresa;
    }
    // Within the same company these codes remain valid, so they are taken from the source
    // unchanged.
    FCodigoOutEmp = Val(ds, "CODIGOOUTEMP");
    FCodigoCentroCusto = Val(ds, "CODIGOCENTROCUSTO");
    FCodigoLocalContabil = Val(ds, "CODIGOLOCALCTB");
    DuplicarPagamento(empresa);
  }
  if (transacao) transacao->Commit();
}

// Walks the source rows once for each target company. The target loop is the outer one so that a
// transaction covers exactly one company; the source cursor is rewound for each of them.
void TnmoxDPTerceiroPgtoLcto::DuplicarParaEmpresas() {
  TnClientDataSet& ds = *cTercPgtoDupl;
  TnClientDataSet& destinos = *cEmpresasDest;
  auto progresso = CriarProgresso(nullptr);
  progresso->MostrarMultiplo(nullptr);
  if (destinos.IsEmpty()) {
    FAvisos->AddInformacao("Não há empresas de destino a duplicar!");
    return;
  }
  progresso->ConfigurarProgressoTotal(destinos.RecordCount());
  for (destinos.First(); !destinos.Eof(); destinos.Next()) {
    progresso->IncProgressoTotal();
    const int empresa = Int(destinos, "CODIGOEMPRESA");
    progresso->ConfigurarProgressoParcial(ds.RecordCount(), Txt(destinos, "NOMEEMPRESA"));
    // One transaction per target company.
    TTransacao transacao;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      progresso->IncProgressoParcial();
      // A payment refused for this target may still be copied to the next one.
      if (!ValidarEmpresaDestino(empresa)) continue;
      // The other-company code is kept only when the target's UTILRATEIO is "1", the same
      // condition under which ValidarEmpresaDestino has checked it. Otherwise the column is
      // written as null.
      FCodigoOutEmp = Txt(destinos, "UTILRATEIO") == "1" ? Val(ds, "CODIGOOUTEMP") : Variant::Null();
      // The cost centre is not looked up in the target, so it is not carried over.
      FCodigoCentroCusto = Variant::Null();
      FCodigoLocalContabil = Txt(destinos, "CONTABILIZA") == "1" ? Val(ds, "CODIGOLOCALCTB") : Variant::Null();
      DuplicarPagamento(empresa);
    }
    transacao.Commit();
  }
}

// Checks the current source payment against the current target company. It does not stop at the
// first problem, so that one run reports everything missing in the target.
bool TnmoxDPTerceiroPgtoLcto::ValidarEmpresaDestino(int empresa) {
  TnClientDataSet& ds = *cTercPgtoDupl;
  TnClientDataSet& destinos = *cEmpresasDest;
  bool ok = true;
  const int estab = Int(ds, "CODIGOESTAB");
  if (!cEstabs.count({empresa, estab})) {
    FAvisos->Add(ntMsgAviso, "Filial inexistente", empresa, estab);
    ok = false;
  }
  const int local = Int(ds, "CODIGOLOCALCTB");
  // A code of 0 stands for no accounting location and needs no counterpart, nor does a target that
  // does not post to accounting. The other-company check below follows the same pattern.
  if (Txt(destinos, "CONTABILIZA") == "1" && local > 0 && !cLocalCtb.count({empresa, local})) {
    FAvisos->AddAviso("Local contábil '" + std::to_string(local) + "' inexistente", empresa);
    ok = false;
  }
  const int outra = Int(ds, "CODIGOOUTEMP");
  if (Txt(destinos, "UTILRATEIO") == "1" && outra > 0 && !cOutEmp.count({empresa, outra})) {
    FAvisos->AddAviso("Outra Empresa '" + std::to_string(outra) + "' inexistente", empresa);
    ok = false;
  }
  const std::string classif = Txt(ds, "CLASSIFORGAN");
  // The classification is looked up under the same branch code, so a missing branch normally
  // brings this notice as well.
  if (!cClassifOrogan.count({empresa, estab, classif})) {
    FAvisos->Add(ntMsgAviso, "Classificação Organograma '" + classif + "' inexistente", empresa, estab);
    ok = false;
  }
  const int terc = Int(ds, "CODIGOTERC");
  const std::string quem = std::to_string(terc) + " - " + Txt(ds, "NOMETERC");
  const auto tb = cDadosBancTerc.find({empresa, terc});
  if (tb == cDadosBancTerc.end()) {
    FAvisos->AddAviso("Configuração do Terceiro '" + quem + "' inexistente", empresa);
    ok = false;
  } else if (tb->second == "0") {
    FAvisos->AddAviso("Terceiro '" + quem + "' não configurado para Calcular Mensalmente", empresa);
    ok = false;
  }
  return ok;
}

// --- the copy of one payment --------------------------------------------------------

TnClientDataSet& TnmoxDPTerceiroPgtoLcto::Consulta(std::unique_ptr<TnClientDataSet>& c, const char* nome,
                                                    const Variant& v, const std::string& chave) {
  // A query of the same values as its last run (the rates of the target
  // competence, the IRRF table of the payment date) is not run again.
  std::string& ultima = FUltimaChave[&c];
  // The first use runs the query whatever the key. Later uses refresh it when the key differs or
  // is blank, so a blank key means "always read". A key must contain every value that can change
  // the result; otherwise rows of another third party or month would be reused.
  if (!c)
    c = ExecutarSQL(nome, v);
  else if (chave.empty() || chave != ultima)
    RefreshSQL(*c, v);
  ultima = chave;
  // Callers may have walked the cursor to its end, so a reused result has to be rewound.
  c->First();
  return *c;
}

// Copies the current source row into the given company. An exception becomes an error notice and
// does not leave the method, so the calling loop goes on to the next payment.
void TnmoxDPTerceiroPgtoLcto::DuplicarPagamento(int empresa) {
  TnClientDataSet& r = *cTercPgtoDupl;
  const int terc = Int(r, "CODIGOTERC");
  const std::string quem = std::to_string(terc) + " " + Txt(r, "NOMETERC");
  try {
    // Everything of this payment (its reads included) under a save point of
    // the company's transaction: a failure undoes this payment alone.
    TSavePoint ponto;
    double ir = 0, acrescimo = 0;
    // Form 1 keeps the source's withheld IRRF and surcharge; other forms compute both below,
    // starting from 0.
    if (FFormaDuplicar == 1) {
      ir = Num(r, "IRRETIDO");
      acrescimo = Num(r, "ACRESSAT");
    } else {
      const int origem = Int(r, "GPSORIGEM");
      // Accepts 1 and 3 to 9. With another origin nothing is computed: the surcharge is written as
      // 0 and the IRRF update further down is skipped.
      if (origem >= 1 && origem <= 9 && origem != 2) {
        // These gather what the third party already has elsewhere, so that this payment is taxed
        // on the part it adds.
        double baseINSS = 0, inssDevido = 0, inssRecalculado = 0, baseIR = 0, irRetido = 0, pensao = 0,
               inssDeduzido = 0;
        // The surcharge rates in force in the target competence.
        TnClientDataSet& sat = Consulta(curAcrescimoSAT, "AcrescimoSAT01", Dia(IncMonth(FCompet, 1)),
                                        std::to_string(FCompet));
        // The INSS figures follow the target competence, while the IRRF figures follow the month
        // of the payment date.
        const TDateTime mesPgto = StartOfTheMonth(FDataPgto);
        const TDateTime fimPgto = EndOfTheMonth(FDataPgto);
        const int forma = Int(r, "FORMACALCULOIRRF");
        // The third party's bases in other contracts (a table this run does
        // not write): read again only when the third party or the month
        // changes (the source rows come ordered by third party).
        TnClientDataSet& outINSS = Consulta(cTercOutContrBCTotINSS, "TercOutContrBC01", VarArrayOf({terc, Dia(FCompet)}),
                                            std::to_string(terc) + "|" + std::to_string(FCompet));
        if (!outINSS.IsEmpty()) {
          baseINSS = Num(outINSS, "BASEINSS");
          inssDevido = Num(outINSS, "VALORINSS");
        }
        TnClientDataSet& outIR = Consulta(cTercOutContrBCTotIRRF, "TercOutContrBC01", VarArrayOf({terc, Dia(mesPgto)}),
                                          std::to_string(terc) + "|" + std::to_string(mesPgto));
        // The IRRF of other contracts counts only for calculation form 3; the INSS bases above
        // count for every form.
        if (!outIR.IsEmpty() && forma == 3) {
          baseIR = Num(outIR, "BASEIRRF");
          irRetido = Num(outIR, "VALORIRRF");
        }
        // Read once for each third party. Later copies add their own amounts to the members, so
        // the next payment of the same person sees them without another query.
        if (!FTotaisINSS.Lidos || FTotaisINSS.Terc != terc) {
          TnClientDataSet& pgINSS = Consulta(cTercPgtoTotINSS, "TerceiroPgto12", VarArrayOf({terc, Dia(FCompet)}));
          FTotaisINSS = {true, terc, pgINSS.IsEmpty() ? 0 : Centavos(Num(pgINSS, "BASEGPS")),
                         pgINSS.IsEmpty() ? 0 : Centavos(Num(pgINSS, "CONTRIBTERC"))};
        }
        // Whole cents over 100: the same number the database's two-decimal
        // sum reads as.
        baseINSS += static_cast<double>(FTotaisINSS.BaseGPS) / 100.0;
        inssDevido += static_cast<double>(FTotaisINSS.ContribTerc) / 100.0;
        if (!FTotaisIRRF.Lidos || FTotaisIRRF.Terc != terc) {
          TnClientDataSet& pgIR =
              Consulta(cTercPgtoTotIRRF, "TerceiroPgto16", VarArrayOf({terc, Dia(mesPgto), Dia(fimPgto), 99}));
          FTotaisIRRF = {true, terc, pgIR.IsEmpty()};
          if (!pgIR.IsEmpty()) {
            FTotaisIRRF.BaseIRRF = Centavos(Num(pgIR, "BASEIRRF"));
            FTotaisIRRF.PensaoJud = Centavos(Num(pgIR, "PENSAOJUD"));
            FTotaisIRRF.DeducaoINSS = Centavos(Num(pgIR, "DEDUCAOINSS"));
            FTotaisIRRF.IRRetido = Centavos(Num(pgIR, "IRRETIDO"));
          }
        }
        // Form 3 takes the totals held in FTotaisIRRF; form 2 adds up individual payments of the
        // source company instead.
        if (!FTotaisIRRF.Vazio) {
          if (forma == 3) {
            baseIR += static_cast<double>(FTotaisIRRF.BaseIRRF) / 100.0;
            pensao += static_cast<double>(FTotaisIRRF.PensaoJud) / 100.0;
            inssDeduzido += static_cast<double>(FTotaisIRRF.DeducaoINSS) / 100.0;
            irRetido += static_cast<double>(FTotaisIRRF.IRRetido) / 100.0;
          } else if (forma == 2) {
            // Only the payments of this company before the source itself.
            TnClientDataSet& emp = Consulta(cTercPgtoEmp, "TerceiroPgto14",
                                            VarArrayOf({Int(r, "CODIGOEMPRESA"), terc, Dia(mesPgto), Dia(fimPgto)}));
            for (; !emp.Eof(); emp.Next()) {
              // Recognises the source payment by company, third party, competence, sequence and
              // date, and stops there, so neither it nor the rows after it enter the sums.
              if (Int(emp, "CODIGOEMPRESA") == Int(r, "CODIGOEMPRESA") && Int(emp, "CODIGOTERC") == terc &&
                  DateOf(emp.FieldByName("COMPET")->AsDateTime()) == DateOf(r.FieldByName("COMPET")->AsDateTime()) &&
                  Int(emp, "SEQ") == Int(r, "SEQ") && !r.FieldByName("DATAPGTO")->IsNull() &&
                  DateOf(emp.FieldByName("DATAPGTO")->AsDateTime()) == DateOf(r.FieldByName("DATAPGTO")->AsDateTime()))
                break;
              baseIR += Num(emp, "BASEIRRF");
              pensao += Num(emp, "PENSAOJUD");
              inssDeduzido += Num(emp, "DEDUCAOINSS");
              irRetido += Num(emp, "IRRETIDO");
            }
          }
        }
        const double baseGPS = Num(r, "BASEGPS");
        if (baseGPS > 0) {
          // From here the base includes this payment, which is why the amount already due is
          // subtracted after the rate is applied.
          baseINSS += baseGPS;
          // The ceiling depends on the third party, the date and only the
          // sign of the base: read again when the third party changes (a
          // negative base always asks).
          TnClientDataSet& faixa =
              Consulta(cFaixaINSS, "FaixaINSS04", VarArrayOf({terc, Dia(IncMonth(FCompet, 1)), baseINSS}),
                       baseINSS >= 0 ? std::to_string(terc) + "|" + std::to_string(FCompet) : std::string());
          if (!faixa.IsEmpty()) {
            const double limite = Num(faixa, "LIMITEATE");
            // The ceiling applies to the accumulated base. With 6000 already counted, 3000 in this
            // payment, a limit of 7000, a rate of 11 and 660 already due, the base becomes 7000
            // and the result 770 - 660 = 110.
            if (limite < baseINSS) baseINSS = limite;
            inssRecalculado = baseINSS * Num(faixa, "ALIQUOTA") / 100.0 - inssDevido;
            // When more is already due than the capped base gives, this payment contributes 0 and
            // not a negative amount.
            if (inssRecalculado < 0) inssRecalculado = 0;
          }
          // The surcharge is computed on this payment's own base, not on the accumulated and
          // capped one. A base of 1000 and a rate of 2 give 20.
          if (origem == 1 || origem == 3 || origem == 5 || origem == 9) {
            const std::string agente = Txt(r, "AGENTENOCIVO");
            // Stays 0 for an agent code other than 15, 20 or 25, and when no rates were found for
            // the period.
            double perc = 0;
            if (!sat.IsEmpty()) {
              if (agente == "15") perc = Num(sat, "PERC15ANOS");
              if (agente == "20") perc = Num(sat, "PERC20ANOS");
              if (agente == "25") perc = Num(sat, "PERC25ANOS");
            }
            acrescimo = Dividir(baseGPS * perc, 100.0);
          }
        }
        const double baseIRRF = Num(r, "BASEIRRF");
        if (baseIRRF > 0 && (forma == 2 || forma == 3)) {
          // Accumulated base plus this payment, less alimony and INSS of both the earlier payments
          // and this one. The INSS recalculated above enters here, so the INSS step must come
          // first.
          baseIR = baseIR + baseIRRF - pensao - Num(r, "PENSAOJUD") - inssDeduzido - inssRecalculado;
          TnClientDataSet& tabela = Consulta(cFaixaIRRF, "TabelaIRRF01", Dia(FDataPgto), std::to_string(FDataPgto));
          bool primeira = true;
          for (; !tabela.Eof(); tabela.Next()) {
            if (Int(tabela, "TIPOALIQUOTA") != 1) continue;
            // Dependants are deducted once, on the first usable row and before a band is compared.
            // Two dependants at 100 lower a base of 3000 to 2800, and every band is then tested
            // against 2800.
            if (primeira) {
              baseIR -= Int(r, "NUMERODEPENDIR") * Num(tabela, "DEDUCAODEPEND");
              primeira = false;
            }
            // The top band keeps no upper limit.
            const bool semLimite = tabela.FieldByName("LIMITEATE")->IsNull();
            // Both limits belong to the band, and the first matching band ends the search.
            if (Num(tabela, "LIMITEDE") <= baseIR && (semLimite || baseIR <= Num(tabela, "LIMITEATE"))) {
              // The table's deduction and the tax already withheld come off the full amount. A
              // base of 2800 at 10 percent, with 50 withheld and 100 to deduct, gives 280 - 50 -
              // 100 = 130.
              ir = baseIR * Num(tabela, "ALIQUOTA") / 100.0 - irRetido - Num(tabela, "DEDUZIR");
              // Lei 9.430/1996 art. 67: up to the minimum nothing is withheld.
              if (ir < 0 || RoundValor(ir, 2) <= Num(tabela, "VALORMINRECOL")) ir = 0;
              break;
            }
          }
        }
      }
    }
    // The copy keeps the source's sequence, so it can collide with a payment already in the target
    // competence or with one copied earlier in this run.
    const int seq = Int(r, "SEQ");
    // A copy already in the target is refused before anything is written.
    if (cExistentes.count({empresa, terc, seq})) {
      // Nothing has been written at this point, so the save point is released and not undone.
      ponto.Liberar();
      FAvisos->AddErro("Registro Duplicado - " + quem, empresa);
      return;
    }
    // The payment's writes go to the server together (one round trip on
    // PostgreSQL), sent before its save point is released so that a failing
    // one undoes this payment alone.
    TAdiamentoGravacao adiamento;
    // The values are positional and must follow the parameters of TerceiroPgtoIns. Most come
    // straight from the source row; the company, competence, payment date, surcharge and the three
    // FCodigo members are those decided for the copy.
    ExecutarSQLLote(
        "TerceiroPgtoIns",
        {{empresa,
                    terc,
                    Dia(FCompet),
                    seq,
                    Val(r, "CODIGOESTAB"),
                    Val(r, "CLASSIFORGAN"),
                    Val(r, "SIGLAESTADO"),
                    Val(r, "CODIGOMUNIC"),
                    Val(r, "DESCRSERVICO"),
                    Val(r, "NUMERORPA"),
                    Val(r, "DADOBANCO"),
                    Val(r, "MODOPGTO"),
                    Val(r, "TIPOCONTA"),
                    Val(r, "CODIGOBANCO"),
                    Val(r, "NUMEROAGENCIA"),
                    Val(r, "NUMEROCONTA"),
                    Val(r, "DIGITOCONTA"),
                    Val(r, "GPSORIGEM"),
                    Val(r, "PERCGPS"),
                    acrescimo,
                    Val(r, "CODIGOIMPOSTOGPS"),
                    Val(r, "VARIACAOIMPOSTOGPS"),
                    Val(r, "CODIGOIMPOSTOIRRF"),
                    Val(r, "VARIACAOIMPOSTOIRRF"),
                    Val(r, "NUMERODEPENDIR"),
                    FCodigoOutEmp,
                    FCodigoCentroCusto,
                    FCodigoLocalContabil,
                    3,
                    Dia(FDataPgto),
                    Val(r, "NUMERO"),
                    Val(r, "SERIE"),
                    Val(r, "TIPOPAGAMENTO"),
                    Val(r, "DIASTRABALHADOS"),
                    Val(r, "DATAEMISSAO"),
                    Val(r, "INDOPCCP"),
                    Val(r, "VALORORIGEMGPS"),
                    Val(r, "VALORDEDUZIRINSSCARNE"),
                    nDMConexao()->CodigoUsuario(),
                    Variant::FromDate(DataHoraAtual())}},
        nullptr, true);
    // Copies the service lines from the source key to the target key. The source company is passed
    // separately because it differs from the target when one company feeds several.
    ExecutarSQLLote("TerceiroPgtoServicoIns",
                    {{Dia(FCompet), empresa, terc, Dia(FCompetOrig), seq, Int(r, "CODIGOEMPRESA")}}, nullptr, true);
    // Runs after the service lines are inserted, because it changes the copied IRRF line. A plain
    // copy passes here too and writes back the source's own amount, rounded to cents.
    if (ir > 0)
      ExecutarSQLLote("UPDATE TERCEIROPGTOSERVICO SET VALOR = :V WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND "
                      "COMPET = :C AND SEQ = :S AND CODIGOSERVICO = 9051",
                      {{RoundValor(ir, 2), empresa, terc, Dia(FCompet), seq}}, nullptr, true);
    // Sends the held-back statements now, so that an error shows up while the save point still
    // covers this payment.
    adiamento.Concluir();
    ponto.Liberar();
    // The key, the counter and the totals change only after the writes have succeeded; a failed
    // payment must not block or tax the ones that follow.
    cExistentes.emplace(empresa, terc, seq);
    ++FCopias;
    // The copy's service lines are the source's: its GPS base and
    // contribution join the third party's totals in the target competence.
    if (FTotaisINSS.Lidos && FTotaisINSS.Terc == terc) {
      FTotaisINSS.BaseGPS += Centavos(Num(r, "BASEGPS"));
      FTotaisINSS.ContribTerc += Centavos(Num(r, "CONTRIBTERC"));
    }
    // Paid on the panel's date, the copy joins the month's IRRF totals
    // unless its payment kind is 99; its IRRF line holds the recalculated
    // IRRF when there was one. A recalculated IRRF over a source line of 0
    // (that line may not exist, and then nothing was updated) reads the
    // totals again.
    if (FTotaisIRRF.Lidos && FTotaisIRRF.Terc == terc && Int(r, "TIPOPAGAMENTO") != 99) {
      if (ir > 0 && Num(r, "IRRETIDO") == 0) {
        // Clearing the flag makes the next payment of this third party read the totals from the
        // database, this copy included.
        FTotaisIRRF.Lidos = false;
      } else {
        FTotaisIRRF.BaseIRRF += Centavos(Num(r, "BASEIRRF"));
        FTotaisIRRF.PensaoJud += Centavos(Num(r, "PENSAOJUD"));
        FTotaisIRRF.DeducaoINSS += Centavos(Num(r, "DEDUCAOINSS"));
        // Mirrors what the copied line holds: the rounded value written by the UPDATE when there
        // was one, otherwise the source's. A change to the condition of that UPDATE has to be made
        // here as well.
        FTotaisIRRF.IRRetido += ir > 0 ? Centavos(RoundValor(ir, 2)) : Centavos(Num(r, "IRRETIDO"));
      }
    }
    FAvisos->AddConfirmacao("Registro Gerado - " + quem, empresa);
  } catch (const std::exception& e) {
    // The message is classified first, so a key collision reported by the database reads the same
    // as one found in cExistentes.
    FAvisos->AddErro(TratarErro(e.what()) + " - " + quem, empresa);
  }
}

PL_REGISTER_CLASS(TnmoxDPTerceiroPgtoLcto);

}  // namespace staffdesk
