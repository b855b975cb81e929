/*
 * Checks what the payroll holds for a company against what was sent to or returned by eSocial, and
 * turns the findings into rows of AUDITORIAESOCIALDETALHE. A rule method loads its cursors if they
 * are not set, compares or lists the rows, and hands one text to InserirAuditoria, which adds an
 * INSERT to the command block. The semicolon ties the text handling together: rules end a piece
 * with it, AdicionarDescricao breaks long lists with it, and InserirAuditoria cuts at it. A rule
 * without findings adds nothing. VariacaoAdmitida stands apart and tests a number against a list
 * of ranges.
 */
#include "staffdesk/dctfweb/nMoxAuditoriasNativas.h"

#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/employercontributions/nEnumRegrasAuditoriasNativas.h"
#include "wagecore/employercontributions/nMoxSQLAuditoriasNativas.h"

namespace {

int Codigo(TRegrasAuditorias r) { return TnRegrasAuditoriasEnum::EnumToValue(r); }

// The queries that feed this select statuses 3 and 6 only, so the second text stands for 6.
std::string StatusTexto(int status) { return status == 3 ? "Rejeitado" : "Pendente"; }

// Pads with zeros on the left: "1" at width 2 becomes "01".
std::string Preencher(const std::string& v, int largura) { return pl::PreencherEsquerda(v, largura, "0"); }

// A processed transaction no processed one rectifies.
const char* const kNaoRetificada =
    " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO RET WHERE RET.CODIGOEMPRESA = EST.CODIGOEMPRESA"
    " AND RET.STATUS IN (8, 15) AND RET.CODIGOESOCIALTRANSACAORETIF = EST.CODIGOESOCIALTRANSACAO)";

// The categories of workers who are not employees in the S-5001 returns.
const char* const kCategoriasTerceiros = "(701, 711, 712, 731, 734, 738, 741, 751, 761, 771)";

}  // namespace

// --- base -------------------------------------------------------------------------------

TnMoxBaseAuditoriasEventosTabela::TnMoxBaseAuditoriasEventosTabela(pl::TBlockCommand* block, int codigoEmpresa,
                                                                   pl::TDateTime compet)
    : FBlock(block), FCodigoEmpresa(codigoEmpresa), FCompet(compet) {}

TnMoxBaseAuditoriasEventosTabela::~TnMoxBaseAuditoriasEventosTabela() = default;

pl::TDateTime TnMoxBaseAuditoriasEventosTabela::PrimeiroDia() const { return pl::StartOfTheMonth(FCompet); }
pl::TDateTime TnMoxBaseAuditoriasEventosTabela::UltimoDia() const {
  return pl::DateOf(pl::EndOfTheMonth(FCompet));
}

void TnMoxBaseAuditoriasEventosTabela::InserirAuditoria(int regra, std::string_view descricao) {
  // Cuts the text to 1000 bytes and then drops everything from the last ';' on. In a long text
  // this removes the half piece left by the cut; in a short one, only the closing ';', so "a;b;"
  // becomes "a;b". Callers must therefore end their text with ';', or the piece after the last one
  // is lost.
  std::string d(descricao.substr(0, 1000));
  const auto p = d.rfind(';');
  if (p != std::string::npos) d.erase(p);
  // FImposto and FVariacao must be set before a rule runs, as they go into the row just as they
  // stand.
  FBlock->AddCommand(
      " INSERT INTO AUDITORIAESOCIALDETALHE (   CODIGOEMPRESA  , COMPET  , CODIGOIMPOSTODCTFWEB  , "
      "VARIACAOIMPOSTODCTFWEB  , AUDITORIA  , DESCRICAO ) VALUES(  " +
      pl::InteiroParaSQL(FCodigoEmpresa) + " ," + pl::DataParaSQL(FCompet) + " ," + pl::InteiroParaSQL(FImposto) +
      " ," + pl::InteiroParaSQL(FVariacao) + " ," + pl::InteiroParaSQL(regra) + " ," +
      pl::ValorParaSQL(pl::Variant(d), pl::kTipoCampoTexto) + ")");
}

void TnMoxBaseAuditoriasEventosTabela::AdicionarDescricao(std::string& texto, std::string_view piece) {
  // Starts a new stretch with ';' when the piece would take the current one past 180 characters,
  // the preceding ';' included. With no ';' yet and 176 characters, a piece of 4 makes 180 and is
  // simply appended; a piece of 5 makes 181, so ';' goes in first. A single piece is not split.
  const auto ultimo = texto.rfind(';');
  const std::size_t p = ultimo == std::string::npos ? 1 : ultimo + 1;  // counted from 1
  // For an empty text size() - p wraps around as unsigned, and the + 1 brings it back to 0.
  if (texto.size() - p + 1 + piece.size() > 180) texto += ';';
  texto += piece;
}

// Walks the payments by contract and looks each worker up in the sendings by CPF. With semEnvio a
// contract is listed when no sending is found; without it, when the sending found is older than
// the payment. A contract that was not sent thus shows up only in a semEnvio call, and equal times
// count as up to date.
std::string TnMoxBaseAuditoriasEventosTabela::ListaRecalculados(pl::TnClientDataSet& pagamentos,
                                                                pl::TnClientDataSet& envios, bool semEnvio) {
  // FindKey searches the current index, so envios must be ordered by CPFFUNC. Index and position
  // are set on each call because two rules walk the same S-1210 cursors.
  pagamentos.SetIndexFieldNames("CODIGOFUNCCONTR;CPFFUNC");
  envios.SetIndexFieldNames("CPFFUNC");
  pagamentos.First();
  envios.First();
  std::string lista;
  if (pagamentos.IsEmpty()) return lista;
  for (; !pagamentos.Eof(); pagamentos.Next()) {
    const pl::TField* cpf = pagamentos.FieldByName("CPFFUNC");
    const bool achou = envios.FindKey({pl::Variant(cpf->AsString())});
    // achou is tested before the dates, since after a failed FindKey the current row of envios
    // does not belong to this worker.
    const bool listar =
        semEnvio ? !achou
                 : achou && envios.FieldByName("DATAHORALCTO")->AsDateTime() <
                                pagamentos.FieldByName("DATAHORALCTO")->AsDateTime();
    if (listar) AdicionarDescricao(lista, ", " + pagamentos.FieldByName("CODIGOFUNCCONTR")->AsString());
  }
  // Each piece starts with a comma and a blank, so the first two characters are dropped. An empty
  // result tells the rules that there is nothing to report.
  return lista.size() >= 2 ? lista.substr(2) : std::string();
}

// Writes, for each pair of codes, the header followed by the list of its contracts or third
// parties. A group ends when the pair changes from one row to the next, so the query must sort by
// both codes; unsorted rows would repeat headers. Pairs 1/2, 1/2 and 3/2 with codes 10, 11 and 12
// give one header with "10, 11" and another with "12".
void TnMoxBaseAuditoriasEventosTabela::ListarDivergencias(pl::TnClientDataSet& ds, int regra,
                                                          const char* campoSistema, const char* campoESocial,
                                                          const char* cabecalho, int largura, const char* rotulo,
                                                          const char* campoCodigo) {
  if (ds.IsEmpty()) return;
  std::string descricao, lista;
  // Starting at 0/0 lets the first row open a group: the queries return only rows whose two codes
  // differ, so a pair of zeros does not occur.
  int ultSistema = 0, ultESocial = 0;
  auto fecharLista = [&] {
    descricao += std::string(rotulo) + (lista.size() >= 2 ? lista.substr(2) : std::string()) + ";";
    lista.clear();
  };
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const std::string sistema = pl::Trim(ds.FieldByName(campoSistema)->AsString());
    const std::string esocial = pl::Trim(ds.FieldByName(campoESocial)->AsString());
    // Groups are compared as numbers, so "007" and "7" fall into the same one.
    const int vs = pl::StrToIntDef(sistema, 0), ve = pl::StrToIntDef(esocial, 0);
    if (vs != ultSistema || ve != ultESocial) {
      if (!lista.empty()) fecharLista();
      std::string h(cabecalho);
      // Each replace takes the first %s still there, so the header needs two of them, the
      // payroll's code before eSocial's. With none left, find returns npos and replace throws.
      h.replace(h.find("%s"), 2, Preencher(sistema, largura));
      h.replace(h.find("%s"), 2, Preencher(esocial, largura));
      descricao += h;
      ultSistema = vs;
      ultESocial = ve;
    }
    AdicionarDescricao(lista, ", " + ds.FieldByName(campoCodigo)->AsString());
  }
  // The loop closes a list only when the next pair begins, so the last one is closed here.
  fecharLista();
  InserirAuditoria(regra, descricao);
}

// --- table events ---------------------------------------------------------------------------

TnMoxAuditoriasEventosTabela::~TnMoxAuditoriasEventosTabela() = default;

void TnMoxAuditoriasEventosTabela::RegraET_1() {
  // A cursor already set is reused, so a second call does not query again. The configuration
  // joined is the latest one that starts on or before the PERAPUR of the return.
  if (!FCursorET1)
    FCursorET1 = pl::ExecutarSQL(
        std::string(
            "SELECT S1299.CODIGOEMPRESA, S1299.COMPET, S5011.CLASSTRIB, CFG.CLASSIFTRIB"
            " FROM ESOCIALTRANSACAO EST"
            " JOIN ESOCIALDADOSS1299 S1299 ON S1299.CODIGOEMPRESA = EST.CODIGOEMPRESA"
            " AND S1299.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO"
            " JOIN ESOCIALEVENTORETORNO5011 S5011 ON S5011.CODIGOEMPRESA = EST.CODIGOEMPRESA"
            " AND S5011.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND EST.EVENTO = S5011.EVENTO"
            " JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = EST.CODIGOEMPRESA"
            " AND CFG.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2"
            " WHERE C2.CODIGOEMPRESA = EST.CODIGOEMPRESA AND C2.DATAINICIAL <= S5011.PERAPUR)"
            " WHERE S1299.CODIGOEMPRESA = :CODIGOEMPRESA AND S1299.COMPET = :COMPET AND EST.STATUS IN (8, 15)") +
            kNaoRetificada + " ORDER BY 1, 2",
        pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
  FCursorET1->First();
  if (FCursorET1->IsEmpty()) return;
  const std::string sistema = pl::Trim(FCursorET1->FieldByName("CLASSIFTRIB")->AsString());
  const std::string esocial = pl::Trim(FCursorET1->FieldByName("CLASSTRIB")->AsString());
  // Only the first row is compared, and by number: a stored 1 and a returned "01" are equal.
  if (pl::StrToIntDef(sistema, 0) == pl::StrToIntDef(esocial, 0)) return;
  InserirAuditoria(Codigo(ET_1), "Classificação Tributária da Empresa no Tovaris: " + Preencher(sistema, 2) +
                                     " e Classificação Tributária da Empresa no eSocial: " + Preencher(esocial, 2) +
                                     ";");
}

// There is no filter by month here: the company's table event transactions with status 3 or 6 are
// listed whatever their competence.
void TnMoxAuditoriasEventosTabela::RegraET_6() {
  if (!FCursorET6)
    FCursorET6 = pl::ExecutarSQL(
        "SELECT EVENTO, STATUS, CODIGOESOCIAlTRANSACAO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :CODIGOEMPRESA"
        " AND EVENTO IN ('S-1000', 'S-1005', 'S-1010', 'S-1020', 'S-1070') AND STATUS IN (3, 6)"
        " ORDER BY EVENTO, STATUS, CODIGOESOCIAlTRANSACAO",
        pl::Variant{FCodigoEmpresa});
  if (FCursorET6->IsEmpty()) return;
  std::string d;
  // Each transaction ends with ';', so the cut at 1000 bytes removes a whole entry instead of
  // leaving half of one.
  for (FCursorET6->First(); !FCursorET6->Eof(); FCursorET6->Next())
    d += "Evento: " + pl::Trim(FCursorET6->Fields(0)->AsString()) +
         ". Status: " + StatusTexto(FCursorET6->Fields(1)->AsInteger()) +
         ". Código transação: " + std::to_string(FCursorET6->Fields(2)->AsLargeInt()) + ".;";
  InserirAuditoria(Codigo(ET_6), d);
}

// --- periodic events ----------------------------------------------------------------------------

TnMoxAuditoriasEventosPeriodicos::~TnMoxAuditoriasEventosPeriodicos() = default;

void TnMoxAuditoriasEventosPeriodicos::RegraEP_3() {
  if (!FCursorEP3) {
    // One text serves both halves of the UNION, which differ only in the table, and the same two
    // parameters apply to each. The contract must have been admitted by COMPET and not have ended
    // before it; a person with two such contracts gives two rows for one transaction.
    auto parte = [](const char* tabela) {
      return std::string(
                 "SELECT D.CODIGOEMPRESA, D.COMPET, EST.EVENTO, EST.STATUS, EST.CODIGOESOCIALTRANSACAO,"
                 " FC.CODIGOFUNCCONTR, FP.NOMEFUNC FROM ") +
             tabela +
             " D JOIN ESOCIALTRANSACAO EST ON EST.CODIGOEMPRESA = D.CODIGOEMPRESA"
             " AND EST.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO"
             " JOIN FUNCPESSOA FP ON FP.CPFFUNC = D.CPFFUNC"
             " JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = D.CODIGOEMPRESA"
             " AND FC.DATAADM <= D.COMPET AND (FC.DATADEM IS NULL OR FC.DATADEM >= D.COMPET)"
             " WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.COMPET = :COMPET AND EST.STATUS IN (3, 6)";
    };
    FCursorEP3 = pl::ExecutarSQL(parte("ESOCIALDADOSS1200") + " UNION " + parte("ESOCIALDADOSS1210") +
                                     " ORDER BY 1, 2, 3, 4",
                                 pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
  }
  if (FCursorEP3->IsEmpty()) return;
  std::string d;
  // The positions follow the SELECT list: 2 event, 3 status, 4 transaction, 5 contract. A change
  // to the columns must be carried over here.
  for (FCursorEP3->First(); !FCursorEP3->Eof(); FCursorEP3->Next())
    d += "Evento: " + pl::Trim(FCursorEP3->Fields(2)->AsString()) +
         ". Status: " + StatusTexto(FCursorEP3->Fields(3)->AsInteger()) +
         ". Código contrato: " + std::to_string(FCursorEP3->Fields(5)->AsInteger()) +
         ". Código transação: " + std::to_string(FCursorEP3->Fields(4)->AsLargeInt()) + ".;";
  InserirAuditoria(Codigo(EP_3), d);
}

void TnMoxAuditoriasEventosPeriodicos::CarregarPagamentosS1210() {
  // Payments are selected by the first and last day of the month, whereas the S-1210 sendings are
  // selected by the competence.
  if (!FCursorPagamentosS1210)
    FCursorPagamentosS1210 =
        pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS1210(),
                        pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(PrimeiroDia()),
                                    pl::Variant::FromDate(UltimoDia())});
}

// The S-1210 sendings of the competence, the same for EP_6 and EP_8.
void TnMoxAuditoriasEventosPeriodicos::CarregarEnviosS1210() {
  if (!FCursorEnviosS1210)
    FCursorEnviosS1210 = pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS1210(),
                                         pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
}

// Lists contracts that have a payment but no S-1210 sending. EP_8 takes the same two cursors and
// lists those whose sending is older than the payment, so a payment row falls under one of the two
// rules at most.
void TnMoxAuditoriasEventosPeriodicos::RegraEP_6() {
  CarregarPagamentosS1210();
  CarregarEnviosS1210();
  const std::string lista = ListaRecalculados(*FCursorPagamentosS1210, *FCursorEnviosS1210, true);
  // The ';' after the label ends that stretch, so the label does not count towards the 180
  // characters of the list's first one.
  if (!lista.empty()) InserirAuditoria(Codigo(EP_6), "Código contrato:; " + lista + ";");
}

// Looks for S-1200 sendings older than the payment. A payment with no sending at all is not
// reported by this rule.
void TnMoxAuditoriasEventosPeriodicos::RegraEP_7() {
  if (!FCursorPagamentosS1200)
    FCursorPagamentosS1200 =
        pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS1200(),
                        pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(PrimeiroDia()),
                                    pl::Variant::FromDate(UltimoDia())});
  if (!FCursorEP7)
    FCursorEP7 = pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS1200(),
                                 pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
  const std::string lista = ListaRecalculados(*FCursorPagamentosS1200, *FCursorEP7, false);
  if (!lista.empty()) InserirAuditoria(Codigo(EP_7), "Código contrato:; " + lista + ";");
}

// The loaders query only when their cursor is not set, so EP_6 and EP_8 can run in either order or
// alone.
void TnMoxAuditoriasEventosPeriodicos::RegraEP_8() {
  CarregarPagamentosS1210();
  CarregarEnviosS1210();
  const std::string lista = ListaRecalculados(*FCursorPagamentosS1210, *FCursorEnviosS1210, false);
  if (!lista.empty()) InserirAuditoria(Codigo(EP_8), "Código contrato:; " + lista + ";");
}

namespace {

// The S-1200 of the competence, processed and not rectified, with its S-5001
// establishment and category rows.
std::string S1200Retornos(bool comCategoria) {
  // Starts at FROM, so the caller puts its SELECT list in front and adds further joins before
  // kS1200Onde.
  std::string s =
      " FROM ESOCIALTRANSACAO EST"
      " JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = EST.CODIGOEMPRESA"
      " AND S1200.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO"
      " JOIN ESOCIALRET5001IDEESTABLOT LOT ON LOT.CODIGOEMPRESA = EST.CODIGOEMPRESA"
      " AND LOT.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND LOT.EVENTO = EST.EVENTO";
  // The category is tied to its establishment row through SEQESTABLOT; without that condition each
  // category of a transaction would pair with each of its establishments.
  if (comCategoria)
    s += " JOIN ESOCIALRET5001INFOCATEGINCID CAT ON CAT.CODIGOEMPRESA = EST.CODIGOEMPRESA"
         " AND CAT.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND CAT.EVENTO = EST.EVENTO"
         " AND CAT.SEQESTABLOT = LOT.SEQEVENTO";
  return s;
}

// Ends inside the ON condition of FUNCCONTRATO, so a caller can go on with AND, as EP_12 does for
// the dismissal date, or open another JOIN, as EP_13 does. It uses the alias S1200 and so has to
// follow S1200Retornos.
const char* const kFuncionario =
    " JOIN FUNCPESSOA FP ON FP.CPFFUNC = S1200.CPFFUNC"
    " JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = S1200.CODIGOEMPRESA"
    " AND FC.DATAADM <= S1200.COMPET";

// Has to come after the last join; what callers append to it, kNaoRetificada included, extends the
// WHERE.
const char* const kS1200Onde =
    " WHERE S1200.CODIGOEMPRESA = :CODIGOEMPRESA AND S1200.COMPET = :COMPET AND EST.STATUS IN (8, 15)";

}  // namespace

void TnMoxAuditoriasEventosPeriodicos::RegraEP_12() {
  // DISTINCT merges the establishment rows of a worker that carry the same classification, so the
  // contract is not listed once for each of them. The subquery picks the latest configuration that
  // starts on or before COMPET, and the returned text is cast to an integer so that leading zeros
  // make no difference.
  if (!FCursorEP12)
    FCursorEP12 = pl::ExecutarSQL(
        "SELECT DISTINCT S1200.CODIGOEMPRESA, S1200.COMPET, S1200.CPFFUNC, FC.CODIGOFUNCCONTR, LOT.CLASSTRIB,"
        " CFG.CLASSIFTRIB, FP.NOMEFUNC" +
            S1200Retornos(false) + kFuncionario +
            " AND (FC.DATADEM IS NULL OR FC.DATADEM >= S1200.COMPET)"
            " JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = S1200.CODIGOEMPRESA"
            " AND CFG.DATAINICIAL = (SELECT MAX(C2.DATAINICIAL) FROM ESOCIALCFG C2"
            " WHERE C2.CODIGOEMPRESA = S1200.CODIGOEMPRESA AND C2.DATAINICIAL <= S1200.COMPET)" +
            kS1200Onde + " AND CFG.CLASSIFTRIB <> CAST(LOT.CLASSTRIB AS INTEGER)" + kNaoRetificada +
            " ORDER BY S1200.CODIGOEMPRESA, S1200.COMPET, LOT.CLASSTRIB, CFG.CLASSIFTRIB, FC.CODIGOFUNCCONTR",
        pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
  ListarDivergencias(*FCursorEP12, Codigo(EP_12), "CLASSIFTRIB", "CLASSTRIB",
                     "Classificação Tributária da Empresa no Tovaris: %s e Classificação Tributária da Empresa no "
                     "eSocial: %s;",
                     2, "Código contrato:; ", "CODIGOFUNCCONTR");
}

// Compares the lotação calculated for a contract with the one in the return. The categories
// excluded here are the ones EP_14 selects, so a category row belongs to one rule or the other,
// not to both.
void TnMoxAuditoriasEventosPeriodicos::RegraEP_13() {
  if (!FCursorEP13)
    FCursorEP13 = pl::ExecutarSQL(
        "SELECT DISTINCT S1200.CODIGOEMPRESA, S1200.COMPET, S1200.CPFFUNC, FC.CODIGOFUNCCONTR, LOT.CODLOTACAO,"
        " CAT.CODCATEG, CE.CODIGOLOTACAO, FP.NOMEFUNC" +
            S1200Retornos(true) + kFuncionario +
            " JOIN CALCULOENCARGOS CE ON CE.CODIGOEMPRESA = S1200.CODIGOEMPRESA"
            " AND CE.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND CE.COMPETPERAPUR = S1200.COMPET"
            " AND (FC.DATADEM IS NULL OR FC.DATADEM >= S1200.COMPET)" +
            kS1200Onde + " AND CAT.CODCATEG NOT IN " + kCategoriasTerceiros +
            " AND CAST(LOT.CODLOTACAO AS INTEGER) <> CE.CODIGOLOTACAO" + kNaoRetificada +
            " ORDER BY LOT.CODLOTACAO, CE.CODIGOLOTACAO, FC.CODIGOFUNCCONTR",
        pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
  // The payroll's column is passed before eSocial's, matching the order of the two %s. Width 3
  // prints lotação 7 as 007.
  ListarDivergencias(*FCursorEP13, Codigo(EP_13), "CODIGOLOTACAO", "CODLOTACAO",
                     "Código Lotação da Empresa no Tovaris: %s e Código Lotação da Empresa no eSocial: %s;", 3,
                     "Código contrato:; ", "CODIGOFUNCCONTR");
}

// These workers are found by CPF in TERCEIRO and not through a contract, so kFuncionario is left
// out and the list shows CODIGOTERC. INDAPURACAO is matched too, so a payment is compared only
// with an S-1200 that has the same value there.
void TnMoxAuditoriasEventosPeriodicos::RegraEP_14() {
  if (!FCursorEP14)
    FCursorEP14 = pl::ExecutarSQL(
        "SELECT DISTINCT S1200.CODIGOEMPRESA, S1200.COMPET, TC.CODIGOTERC, TC.NOMETERC, LOT.CODLOTACAO,"
        " CAT.CODCATEG, TGE.CODIGOLOTACAO" +
            S1200Retornos(true) +
            " JOIN TERCEIRO TC ON TC.CPFTERC = S1200.CPFFUNC"
            " JOIN TERCEIROPGTOENCARGOS TGE ON TGE.CODIGOEMPRESA = S1200.CODIGOEMPRESA"
            " AND TGE.COMPETPERAPUR = S1200.COMPET AND TGE.CODIGOTERC = TC.CODIGOTERC"
            " AND TGE.INDAPURACAO = S1200.INDAPURACAO" +
            kS1200Onde + " AND CAT.CODCATEG IN " + kCategoriasTerceiros +
            " AND CAST(LOT.CODLOTACAO AS INTEGER) <> TGE.CODIGOLOTACAO" + kNaoRetificada +
            " ORDER BY LOT.CODLOTACAO, TGE.CODIGOLOTACAO, TC.CODIGOTERC",
        pl::Variant{FCodigoEmpresa, pl::Variant::FromDate(FCompet)});
  ListarDivergencias(*FCursorEP14, Codigo(EP_14), "CODIGOLOTACAO", "CODLOTACAO",
                     "Código Lotação da Empresa no Tovaris: %s e Código Lotação da Empresa no eSocial: %s;", 3,
                     "Código Terceiro:; ", "CODIGOTERC");
}

// --- non-periodic events ----------------------------------------------------------------------------

TnMoxAuditoriasEventosNaoPeriodicos::~TnMoxAuditoriasEventosNaoPeriodicos() = default;

void TnMoxAuditoriasEventosNaoPeriodicos::RegraNP_5() {
  // Unlike the S-1200 and S-1210 rules, this one selects both the payments and the sendings by the
  // first and last day of the month.
  const pl::Variant periodo{FCodigoEmpresa, pl::Variant::FromDate(PrimeiroDia()), pl::Variant::FromDate(UltimoDia())};
  if (!FCursorPagamentosS2299)
    FCursorPagamentosS2299 = pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS2299(), periodo);
  if (!FCursorNP5S2299)
    FCursorNP5S2299 = pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS2299(), periodo);
  if (!FCursorPagamentosS2399)
    FCursorPagamentosS2399 = pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLPagamentosDataHoraS2399(), periodo);
  if (!FCursorNP5S2399)
    FCursorNP5S2399 = pl::ExecutarSQL(TnMoxSQLAuditoriasNativas::SQLEnviosDataHoraS2399(), periodo);
  // The two events are compared apart, each with its own pair of cursors, but end up in a single
  // audit row. Contracts without a sending are not listed.
  std::string s2299 = ListaRecalculados(*FCursorPagamentosS2299, *FCursorNP5S2299, false);
  std::string s2399 = ListaRecalculados(*FCursorPagamentosS2399, *FCursorNP5S2399, false);
  if (s2299.empty() && s2399.empty()) return;
  // A section appears only when its list has contracts: with 10 and 11 under S-2299 and none under
  // S-2399, the text begins "Código contrato:; S-2299:; 10, 11;".
  if (!s2299.empty()) s2299 = "S-2299:; " + s2299 + ";";
  if (!s2399.empty()) s2399 = "S-2399:; " + s2399 + ";";
  InserirAuditoria(Codigo(NP_5), "Código contrato:; " + s2299 + s2399 + ";");
}

// --- variation lists -------------------------------------------------------------------------------

bool VariacaoAdmitida(std::string_view lista, int v) {
  // The list holds single numbers and ranges separated by ';', and the first item that fits
  // decides. "1;3..5;8.." admits 1, 4 and 9 and refuses 2 and 6.
  for (const std::string& item : pl::StrToStrArray(lista, ";")) {
    const auto p = item.find("..");
    if (p != std::string::npos) {
      const int lo = pl::StrToIntDef(item.substr(0, p), 0);
      const int hi = pl::StrToIntDef(item.substr(p + 2), 0);
      // A bound that is missing or unreadable becomes 0 and counts as open: "..5" admits anything
      // up to 5 and "8.." anything from 8 up. A written 0 is treated the same way, so "0..5" also
      // admits -1.
      if ((lo == 0 && v <= hi) || (hi == 0 && v >= lo) || (lo <= v && v <= hi)) return true;
    } else if (pl::StrToIntDef(item, 0) == v) {
      // A single item that is no number is read as 0 and so matches v = 0.
      return true;
    }
  }
  return false;
}
