/*
 * Puts the report's SELECT texts together from shared pieces: the transaction columns, the date
 * window and the left join of the return occurrences. Lista and Familia wrap those pieces around a
 * getter's own joins and conditions, so a change to a shared piece reaches the texts built on it.
 * Nothing here runs a query: the "%s" stays in the returned text for the caller to replace. The
 * event code lists are public and also feed the IN conditions of the family texts.
 * SemJuncaoOcorrencias works on a finished text and finds the occurrence join by its exact
 * wording, so that wording has to keep coming from the one constant.
 */
#include "staffdesk/esocial/nMoxConstSqlRelatorioeSocialTransacao.h"

#include <vector>

namespace staffdesk {

namespace {

// The columns every transaction list shows.
constexpr const char* kTransacao =
    "EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, EST.OPERACAO, EST.EVENTO, EST.STATUS, EST.DATAENVIO, "
    "EST.CODIGOESOCIALTRANSACAOLOTE, EST.RECIBO, EST.PROTOCOLO, EST.TIPOENVIO, EST.DATAHORALCTO, "
    "EST.CODIGOESOCIALTRANSACAORETIF";

// The date that places a transaction in the window is the later of its
// sending date and its posting date; without a sending date it is never in.
constexpr const char* kJanela =
    " WHERE EST.ESCRITURACAO = 1 AND ((CAST(EST.DATAENVIO AS DATE) BETWEEN :DATAINICIAL AND :DATAFINAL AND "
    "CAST(EST.DATAENVIO AS DATE) >= CAST(EST.DATAHORALCTO AS DATE)) OR (CAST(EST.DATAHORALCTO AS DATE) BETWEEN "
    ":DATAINICIAL AND :DATAFINAL AND CAST(EST.DATAENVIO AS DATE) < CAST(EST.DATAHORALCTO AS DATE)))";

// The return occurrences, as a left join so that the caller may filter on them.
constexpr const char* kRetorno =
    " LEFT JOIN ESOCIALTRANSACAORETORNO ESTR ON ESTR.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
    "ESTR.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO";

// Left join of one event's data table by the transaction's key. It has to be a left join because a
// family joins the tables of several events at once, and a transaction without a row in one of
// them must still appear. Dados("ESOCIALDADOSS1200", "S1200") gives " LEFT JOIN ESOCIALDADOSS1200
// S1200 ON S1200.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ...". The alias must be unique within the
// text.
std::string Dados(const char* tabela, const char* alias) {
  const std::string a(alias);
  return std::string(" LEFT JOIN ") + tabela + " " + a + " ON " + a + ".CODIGOEMPRESA = EST.CODIGOEMPRESA AND " + a +
         ".CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO";
}

// The pieces are joined without separators: colunasExtras would have to begin with a comma,
// juncoes with a space, and condicoes with " AND", since it continues the WHERE of the window.
std::string Lista(const char* colunasExtras, const std::string& juncoes, const char* condicoes) {
  // DISTINCT folds the copies made by the occurrence join: a transaction with three occurrences is
  // still listed once. ORDER BY goes by position, so company and transaction code must remain the
  // first two columns.
  return std::string("SELECT DISTINCT ") + kTransacao + colunasExtras + " FROM ESOCIALTRANSACAO EST" + kRetorno +
         juncoes + kJanela + condicoes + " %s ORDER BY 1, 2";
}

// A family: the transaction's key and the family's own columns (the
// transaction's other columns are the list's).
std::string Familia(const std::string& colunas, const std::string& juncoes, const std::string& condicoes,
                    const char* ordemExtra = "") {
  // ordemExtra continues the positional ordering, so it begins with a comma and counts the two key
  // columns: ", 3" is the first column of the family itself.
  return "SELECT DISTINCT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO" + colunas + " FROM ESOCIALTRANSACAO EST" +
         kRetorno + juncoes + kJanela + condicoes + " %s ORDER BY 1, 2" + ordemExtra;
}

// " AND EST.EVENTO IN ('S-1000', ...)" of the codes.
std::string EventoEm(const std::vector<std::string>& eventos) {
  // {"S-1200", "S-1210"} becomes " AND EST.EVENTO IN ('S-1200', 'S-1210')". The list must hold at
  // least one code, as "IN ()" is not valid in standard SQL.
  std::string r = " AND EST.EVENTO IN (";
  for (std::size_t i = 0; i < eventos.size(); ++i) r += (i ? ", '" : "'") + eventos[i] + "'";
  return r + ")";
}

}  // namespace

const std::vector<std::string>& TnMoxConstSqlRelatorioeSocialTransacao::EventosTabela() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference. The same goes for the three lists below.
  static const std::vector<std::string> v = {"S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1040",
                                             "S-1050", "S-1060", "S-1070", "S-1080", "S-3000"};
  return v;
}

const std::vector<std::string>& TnMoxConstSqlRelatorioeSocialTransacao::EventosNaoPeriodicos() {
  static const std::vector<std::string> v = {"S-2190", "S-2200", "S-2205", "S-2206", "S-2230", "S-2250", "S-2260",
                                             "S-2298", "S-2299", "S-2300", "S-2306", "S-2399", "S-2400"};
  return v;
}

const std::vector<std::string>& TnMoxConstSqlRelatorioeSocialTransacao::EventosPerCompet() {
  static const std::vector<std::string> v = {"S-1250", "S-1260", "S-1270", "S-1280",
                                             "S-1295", "S-1298", "S-1299", "S-1300"};
  return v;
}

const std::vector<std::string>& TnMoxConstSqlRelatorioeSocialTransacao::EventosPerPessoa() {
  static const std::vector<std::string> v = {"S-1200", "S-1210"};
  return v;
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlLote() {
  // ESTL is joined to EST on the full key, so it is the same transaction under a second name: the
  // columns come from ESTL, while the window and the conditions test EST. Operation 6 marks the
  // batches, which is why the event texts ask for OPERACAO <> 6. A null OPERACAO meets neither
  // condition.
  return std::string(
             "SELECT DISTINCT ESTL.CODIGOEMPRESA, ESTL.CODIGOESOCIALTRANSACAO, ESTL.STATUS, ESTL.EVENTO, "
             "ESTL.RECIBO, ESTL.PROTOCOLO, ESTL.DATAENVIO, ESTL.TIPOENVIO, ESTL.CODIGORESPOSTAESOCIAL FROM "
             "ESOCIALTRANSACAO EST JOIN ESOCIALTRANSACAO ESTL ON ESTL.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
             "ESTL.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO") +
         kRetorno + kJanela + " AND EST.OPERACAO = 6 AND EST.EVENTO = 'ENVIOLOTEEVENTOS' %s ORDER BY 1, 2";
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlEvento() { return Lista("", "", " AND EST.OPERACAO <> 6"); }

// Uses an inner join, so a transaction without occurrences gives no row, and no DISTINCT, so every
// occurrence keeps its own row. SemJuncaoOcorrencias does not find its left join here and leaves
// this text unchanged.
std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlOcorrencia() {
  // The stored occurrence code is ESTR.CODIGO.
  return std::string(
             "SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO, ESTR.CODIGO AS CODIGOOCORRENCIA, ESTR.SEQ, "
             "ESTR.TIPO, ESTR.DESCRICAO, ESTR.LOCALIZACAO FROM ESOCIALTRANSACAO EST JOIN ESOCIALTRANSACAORETORNO "
             "ESTR ON ESTR.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESTR.CODIGOESOCIALTRANSACAO = "
             "EST.CODIGOESOCIALTRANSACAO") +
         kJanela + " AND EST.OPERACAO <> 6 %s ORDER BY 1, 2, 3";
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlOcorrenciasDaFaixa() {
  // Has neither the window nor a "%s": the three parameters alone select the rows. Position 4 is
  // SEQ, so a transaction's occurrences come in sequence, whereas GetSqlOcorrencia orders them by
  // occurrence code.
  return "SELECT ESTR.CODIGOEMPRESA, ESTR.CODIGOESOCIALTRANSACAO, ESTR.CODIGO AS CODIGOOCORRENCIA, ESTR.SEQ, "
         "ESTR.TIPO, ESTR.DESCRICAO, ESTR.LOCALIZACAO FROM ESOCIALTRANSACAORETORNO ESTR WHERE ESTR.CODIGOEMPRESA = "
         ":EMPRESA AND ESTR.CODIGOESOCIALTRANSACAO BETWEEN :PRIMEIRA AND :ULTIMA ORDER BY 1, 2, 4";
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlRetificacao() {
  return Lista("", "", " AND EST.OPERACAO = 4");
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlTotalizadorPorEvento() {
  // The occurrence join multiplies the rows: a transaction counts once.
  return std::string(
             "SELECT EST.CODIGOEMPRESA, EST.EVENTO, COUNT(DISTINCT EST.CODIGOESOCIALTRANSACAO) AS TOTAL FROM "
             "ESOCIALTRANSACAO EST") +
         kRetorno + kJanela + " AND EST.OPERACAO <> 6 %s GROUP BY EST.CODIGOEMPRESA, EST.EVENTO ORDER BY 1, 2";
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlEventosTabela() {
  // The joined string is a temporary that lives until the full expression ends, so its c_str() is
  // valid throughout the call to Lista, which returns a new string.
  return Lista("", "", (" AND EST.OPERACAO <> 6" + EventoEm(EventosTabela())).c_str());
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlEventosNaoPeriodicos() {
  static const char* const kTabelas[][2] = {
      {"ESOCIALDADOSS2200", "S2200"}, {"ESOCIALDADOSS2300", "S2300"}, {"ESOCIALDADOSS2205", "S2205"},
      {"ESOCIALDADOSS2206", "S2206"}, {"ESOCIALDADOSS2230", "S2230"}, {"ESOCIALDADOSS2260", "S2260"},
      {"ESOCIALDADOSS2306", "S2306"}, {"ESOCIALDADOSS2298", "S2298"}, {"ESOCIALDADOSS2299", "S2299"},
      {"ESOCIALDADOSS2399", "S2399"}, {"ESOCIALDADOSS2250", "S2250"}};
  // One pass builds both the joins and the COALESCE that takes the contract code from the first
  // table having one. S-2190 and S-2400 are in the event list but have no table here.
  std::string juncoes, contrato = "COALESCE(";
  for (const auto& t : kTabelas) {
    juncoes += Dados(t[0], t[1]);
    contrato += std::string(t[1]) + ".CODIGOFUNCCONTR, ";
  }
  // The closing 0 gives a transaction without a contract code in these tables the code 0 instead
  // of null. The contract and person joins are left joins, so its row stays in the result.
  contrato += "0)";
  juncoes += " LEFT JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = EST.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " +
             contrato + " LEFT JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA";
  const std::string colunas = ", " + contrato + " AS CODIGOFUNCCONTR, FC.MATRICULAESOCIAL, FP.NOMEFUNC";
  return Familia(colunas, juncoes, " AND EST.OPERACAO <> 6" + EventoEm(EventosNaoPeriodicos()));
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlEventosPerCompet() {
  // Must agree with EventosPerCompet: a code listed there but absent here would pass the filter
  // and get a null COMPET, as the CASE has no ELSE.
  static const char* const kEventos[] = {"1250", "1260", "1270", "1280", "1295", "1298", "1299", "1300"};
  std::string juncoes, compet = "CASE EST.EVENTO";
  for (const char* e : kEventos) {
    const std::string alias = std::string("S") + e;
    juncoes += Dados(("ESOCIALDADOSS" + std::string(e)).c_str(), alias.c_str());
    // For "1250" this adds " WHEN 'S-1250' THEN S1250.COMPET", so the value is read from the table
    // of the transaction's own event.
    compet += " WHEN 'S-" + std::string(e) + "' THEN " + alias + ".COMPET";
  }
  compet += " END";
  const std::string colunas = ", " + compet + " AS COMPET";
  return Familia(colunas, juncoes, " AND EST.OPERACAO <> 6" + EventoEm(EventosPerCompet()));
}

std::string TnMoxConstSqlRelatorioeSocialTransacao::GetSqlEventosPerPessoa() {
  // The person is found by CPF, as the two data tables are read here for CPFFUNC and COMPET only.
  // If nobody has that CPF, the left join keeps the transaction with null person columns.
  const std::string juncoes =
      Dados("ESOCIALDADOSS1200", "S1200") + Dados("ESOCIALDADOSS1210", "S1210") +
      " LEFT JOIN FUNCPESSOA FP ON FP.CPFFUNC = COALESCE(S1200.CPFFUNC, S1210.CPFFUNC, '')";
  // A CPF of several people gives a row for each, in the order of their codes.
  return Familia(", FP.CODIGOFUNCPESSOA, COALESCE(S1200.COMPET, S1210.COMPET) AS COMPET, FP.CPFFUNC, FP.NOMEFUNC",
                 juncoes, " AND EST.OPERACAO <> 6" + EventoEm(EventosPerPessoa()), ", 3");
}

// Use it only when the conditions do not name ESTR, since that alias disappears with the join. It
// works before or after the "%s" is replaced, because the join stands ahead of it.
std::string TnMoxConstSqlRelatorioeSocialTransacao::SemJuncaoOcorrencias(std::string sql) {
  const std::string juncao(kRetorno);
  const auto p = sql.find(juncao);
  if (p == std::string::npos) return sql;
  sql.erase(p, juncao.size());
  // Every other join meets at most one row (a key, or a person's own code),
  // so without this one each transaction is one row and DISTINCT has
  // nothing left to fold.
  const std::string distinto("SELECT DISTINCT ");
  // Looks only at the start of the text. The totals text begins with "SELECT EST.", so its
  // COUNT(DISTINCT ...) is left alone.
  if (sql.rfind(distinto, 0) == 0) sql.replace(0, distinto.size(), "SELECT ");
  return sql;
}

}  // namespace staffdesk
