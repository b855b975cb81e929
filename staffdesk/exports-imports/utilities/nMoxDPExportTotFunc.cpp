/*
 * Exports the month's pay totals per employee to text files split by company, establishment or
 * organisation unit, optionally followed by cost-centre apportionment lines. Executar copies the
 * form into fields that the SQL builders read, runs SqlSalario and, if asked for, SqlRateio, and
 * lets GerarArquivos group the rows into file contents held in memory. The grouping compares
 * neighbouring rows, so it depends on the sort order of SqlSalario. TListTot and TLcto turn one
 * employee total and one apportionment into a line, with ValorFUN formatting their amounts.
 * Writing begins when every content has been built, and the data sets are released on success and
 * on failure.
 */
#include "staffdesk/exports-imports/utilities/nMoxDPExportTotFunc.h"

#include <cmath>
#include <iterator>
#include <map>
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

// The sign is not counted in the width: 5 at width 3 gives "005" and -5 gives "-005". Longer
// numbers are not cut.
std::string Zeros(long long v, std::size_t w) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (s.size() < w) s = std::string(w - s.size(), '0') + s;
  return v < 0 ? "-" + s : s;
}

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// Compares whole entries as numbers, so looking for 1 does not match an entry 12 as a text search
// would. Entries that are not numbers read as -1.
bool NaLista(const std::string& lista, int n) {
  for (const std::string& p : pl::StrToStrArray(lista, ";"))
    if (pl::StrToIntDef(pl::Trim(p), -1) == n) return true;
  return false;
}

// The events of the totals: the salary, the net pay, the earnings (two
// events) and the deductions; the query gives each its own column.
constexpr const char* kEventosFUN[] = {"5002", "5020", "5021", "5022", "5023"};

// The latest row of a dated history not after a date.
std::string Ultimo(const char* tab, const char* alias, const char* col, const std::string& ate) {
  // Builds a subquery for the newest date up to and including ate, which is SQL text: a literal or
  // a column of the outer query. For transfers in January and March and a reference in February it
  // yields the January date. With no earlier row it yields null, so an inner join on it drops the
  // contract and a left join keeps it with empty columns.
  return std::string("(SELECT MAX(Y.") + col + ") FROM " + tab + " Y WHERE Y.CODIGOEMPRESA = " + alias +
         ".CODIGOEMPRESA AND Y.CODIGOFUNCCONTR = " + alias + ".CODIGOFUNCCONTR AND Y." + col + " <= " + ate + ")";
}

}  // namespace

// Formats an amount as eleven whole digits, the mark and two decimals, working in whole cents:
// 1234.56 becomes 123456, is padded to "0000000123456" and returns "00000001234", the mark and
// "56". Negative amounts and those of fourteen or more digits in cents are refused, since they
// would break the fixed width; quem goes into the message.
std::string ValorFUN(double valor, char marca, const std::string& quem) {
  const long long c = std::llround(valor * 100.0);
  if (c < 0 || c >= 10000000000000LL) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", valor);
    std::string v = b;
    for (char& ch : v)
      if (ch == '.') ch = ',';
    throw pl::Exception("O valor " + v + " do funcionário " + quem +
                        " não cabe no arquivo (de 0,00 a 99999999999,99). Nenhum arquivo foi gravado.");
  }
  const std::string s = Zeros(c, 13);
  return s.substr(0, 11) + marca + s.substr(11, 2);
}

// Fields end with semicolons. The works or client code is written for rateio 1; for the other
// value in use, 2, the line carries the cost centre alone.
std::string TLcto::GerarLinha(int rateio) const {
  std::string l = Identificador + ";" + Natureza + ";" + Zeros(CodigoCentroCusto, 6) + ";";
  if (rateio == 1) l += Zeros(CodigoObraTomador, 6) + ";";
  return l + ValorFUN(Valor, ',', "do rateio") + ";";
}

// The employee line separates its fields with commas and writes amounts with a point, unlike the
// apportionment line. The payment date and description are added for FTipoERP 1, and the CPF goes
// in front on request.
std::string TListTot::GerarLinha(bool incluirCPF) const {
  const std::string quem = std::to_string(CodigoFuncContr) + " - " + pl::Trim(NomeFunc);
  std::string l;
  if (incluirCPF) {
    std::string cpf = Digitos(CPFFunc);
    // Restores leading zeros to a full eleven digits; an empty CPF becomes eleven zeros.
    if (cpf.size() < 11) cpf = std::string(11 - cpf.size(), '0') + cpf;
    l += cpf + ",";
  }
  l += Zeros(CodigoFuncContr, 6) + "," + pl::Trim(NomeFunc) + "," + ValorFUN(SalFunc, '.', quem) + "," +
       ValorFUN(ProvFunc, '.', quem) + "," + ValorFUN(DctoFunc, '.', quem) + "," + ValorFUN(LiqFunc, '.', quem);
  if (FTipoERP == 1) {
    // A payment date of 0 stands for null in the query and is written as eight zeros.
    l += "," + (DataPgto == 0 ? std::string("00000000") : pl::FormatDateTime("ddmmyyyy", DataPgto)) + ",";
    // Kinds 2 and 3 carry their own wording, so the DescrTipoCalc that the query returns is used
    // for the monthly kind, followed by the month.
    if (TipoLcto == 2)
      l += "Férias - Período Aquisitivo " + pl::FormatDateTime("dd/mm/yyyy", DataInicial) + " a " +
           pl::FormatDateTime("dd/mm/yyyy", DataFinal);
    else if (TipoLcto == 3)
      l += "Rescisão";
    else
      l += DescrTipoCalc + " " + pl::FormatDateTime("mm/yyyy", DataInicial);
  }
  return l;
}

// Executar reads these items by Alias. The remuneration kinds are offered for ERP 1 and cleared
// for any other choice, and a processing group clears and disables the company selection.
// Apportionment defaults to 3, which means none.
const pl::ParamItemDef TnMoxDPExportTotFunc::Form[] = {
    {.Alias = "IncluirCPF", .Caption = "Incluir CPF no Arquivo", .Dicionario = "DICSIMNAO",
     .Hint = "Incluir o CPF no arquivo texto"},
    {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Hint = "Mês/Ano de Competência"},
    // Required with a default: a run always writes its files.
    {.Alias = "QuebrarArquivo", .Caption = "Quebrar Arquivo", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Empresa=1;Filial=2;Organograma=3", .Hint = "Quebrar Arquivo", .Requerid = true, .Value = "1"},
    {.Alias = "pTipoERP", .Caption = "ERP", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Tovaris Empresarial=1;Outros=2",
     .Hint = "ERP que a empresa utiliza", .Value = "1"},
    {.Alias = "pTipoRemuneracao", .Caption = "Remuneração", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Mensal=1;Férias=2;Rescisão=3", .Hint = "Tipo de remuneração que deseja exportar",
     .ExprEnabled = "IGUAL( PTIPOERP, 1)", .ExprClear = "DIFERENTE( PTIPOERP, 1)"},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Consult = "nmoxDCGrupoProcessam",
     .Hint = "Código do Grupo de Processamento", .CaptionSeparador = "Filtro", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "CodigoEmp", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo,
     .ExprEnabled = "VAZIO( CODIGOGRUPOPROC)", .ExprValue = "EXTERNO(\"PEGACODIGOEMPRESA\",[])",
     .ExprClear = "NOT(VAZIO( CODIGOGRUPOPROC))"},
    {.Alias = "CodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "ClassifOrgan", .Caption = "Organograma", .Consult = "nmoxDCOrganograma", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoFunc", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoLocalCTB", .Caption = "Local Contábil", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoTipoContr", .Caption = "Tipo Contrato", .Consult = "nmoxDCTipoContrato",
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoSind", .Caption = "Sindicato", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoBanco", .Caption = "Banco", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "NumeroAgencia", .Caption = "Agência", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoTipoCalc", .Caption = "Tipo Cálculo", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "CodigoCentroCusto", .Caption = "Centro de Custo", .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "GerarCentroCusto", .Caption = "Gerar Centro de Custo e/ou Obras/Tomadores", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Sim, Centro de Custo e Obras/Tomadores=1;Sim, Somente Centro de Custo=2;Não=3", .Value = "3"},
    {.Alias = "PastaArq", .Caption = "Pasta Geração Arquivo", .Dicionario = "DICDIRETORIO",
     .Hint = "Pasta para geração do arquivo"},
};

// Both are defined in this unit, where the headers of the notice and data set types are included,
// so that the members holding them are destroyed with complete types.
TnMoxDPExportTotFunc::TnMoxDPExportTotFunc() = default;
TnMoxDPExportTotFunc::~TnMoxDPExportTotFunc() = default;

void TnMoxDPExportTotFunc::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Salários Funcionários");
  a.MenuIndex = 90;
}

std::span<const pl::ParamItemDef> TnMoxDPExportTotFunc::FormParams() const { return Form; }

void TnMoxDPExportTotFunc::DataModuleCreate() {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DataModuleCreate();
}

// Month and folder are checked here because their form items are not marked as required. The month
// goes into every query and file name.
void TnMoxDPExportTotFunc::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  if (pl::Trim(Param("Compet")).empty()) throw pl::EnParam(Item("Compet"), "Competência Inválida!");
  if (pl::Trim(Param("PastaArq")).empty())
    throw pl::EnParam(Item("PastaArq"), "Favor Informar a Pasta de Geração do Arquivo!");
}

// The aliases FC and FL are fixed, so a statement using this must join FUNCCONTRATO and FUNCLOCAL
// under those names. Passing false keeps just the company and establishment conditions.
std::string TnMoxDPExportTotFunc::Filtros(bool comOrganEContratos) const {
  std::string f = pl::FilterInterval("FC.CODIGOEMPRESA", FCodigoEmpresa) +
                  pl::FilterInterval("FL.CODIGOESTAB", FCodigoEstab);
  if (comOrganEContratos)
    f += pl::FilterInterval("FL.CLASSIFORGAN", FClassifOrgan, pl::tiString) +
         pl::FilterInterval("FC.CODIGOFUNCCONTR", FCodigoFuncContr);
  return f;
}

// The joins every part shares, as of the reference date, and the common
// selections.
std::string TnMoxDPExportTotFunc::SqlComum(const char* x, const std::string& ref) const {
  // x is the alias of a table already in the statement that has the company and contract columns.
  // ref is the date, as SQL text, at which place, accounting place and union are taken.
  const std::string a = x;
  // The place is an inner join, so a contract without one at the reference date drops out.
  // Organisation unit, accounting place and union are left joins and may be null, but a filter on
  // one of them also removes the rows where it is null. The text ends inside the WHERE clause, so
  // callers must continue with AND and can add no further joins.
  return " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR"
         " JOIN EMPRESA EM ON EM.CODIGOEMPRESA = FC.CODIGOEMPRESA"
         " JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND FL.DATATRANSF = " + Ultimo("FUNCLOCAL", "FC", "DATATRANSF", ref) +
         " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB"
         " LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = FL.CODIGOEMPRESA AND O.CODIGOESTAB = FL.CODIGOESTAB"
         " AND O.CLASSIFORGAN = FL.CLASSIFORGAN"
         " LEFT JOIN FUNCLOCALCTB LC ON LC.CODIGOEMPRESA = FC.CODIGOEMPRESA AND LC.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND LC.DATAOPCAO = " + Ultimo("FUNCLOCALCTB", "FC", "DATAOPCAO", ref) +
         " LEFT JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR"
         " AND FS.DATAINICIAL = " + Ultimo("FUNCSINDICATO", "FC", "DATAINICIAL", ref) + " WHERE 1 = 1" + Filtros() +
         pl::FilterInterval("LC.CODIGOLOCALCTB", FCodigoLocalCTB) +
         pl::FilterInterval("FC.CODIGOTIPOCONTR", FCodigoTipoContr) + pl::FilterInterval("FS.CODIGOSIND", FCodigoSind) +
         pl::FilterInterval("FC.CODIGOBANCO", FCodigoBanco) + pl::FilterInterval("FC.NUMEROAGENCIA", FNumeroAgencia);
}

// Joins up to three SELECTs: monthly pay (1), holidays (2) and terminations (3). They must return
// the same columns in the same order, as the union takes its names from the first one and
// GerarArquivos reads by name.
std::string TnMoxDPExportTotFunc::SqlSalario() const {
  const std::string ini = pl::DataParaSQL(FCompet), fim = pl::DataParaSQL(pl::DateOf(pl::EndOfTheMonth(FCompet)));
  const bool cc = !FCodigoCentroCusto.empty();
  const std::string ccCond = pl::FilterInterval("CR.CODIGOCENTROCUSTO", FCodigoCentroCusto);
  // Covers the same events as kEventosFUN. An event added there must also be added here, in the
  // condition on CALCULORATEIO below and in the totais array of GerarArquivos.
  const std::string eventos = " AND (X.CODIGOEVENTO = 5002 OR X.CODIGOEVENTO BETWEEN 5020 AND 5023)";
  const std::string colunas =
      "SELECT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, O.DESCRORGAN, FC.CODIGOFUNCCONTR, ";
  // Each row carries the amount of its event in that event's column (the
  // other columns null).
  std::string porEvento;
  // Used by the holiday and termination parts, which return one row per event; GerarArquivos adds
  // the rows up again.
  for (const char* ev : kEventosFUN)
    porEvento += std::string(", CASE WHEN X.CODIGOEVENTO = ") + ev + " THEN X.VALOREVENTO END AS V" + ev;
  const std::string pessoa = porEvento + ", P.NOMEFUNC, ES.INSCRFEDERAL, P.CPFFUNC, ";
  std::vector<std::string> partes;
  const bool todas = FTipoERP == 1;
  // For an ERP other than 1 the monthly part is taken whatever the kinds say, and the other two
  // parts are left out.
  if (!todas || NaLista(FTipoRemuneracao, 1)) {
    // The contract and period of the derived table below, in a condition on
    // a table of the calculation's amounts.
    auto daLinha = [](const char* t) {
      const std::string a = t;
      return " WHERE " + a + ".CODIGOEMPRESA = D.CODIGOEMPRESA AND " + a + ".CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND " +
             a + ".CODIGOPERCALCULO = D.CODIGOPERCALCULO";
    };
    // The amount of each event of the contract and period, and whether it has
    // any of them: each event's row found by its key; with a cost-centre
    // selection, the sum of the apportionment rows of the event.
    std::string valores, juncoes, algum;
    for (const char* ev : kEventosFUN) {
      const std::string x = std::string("X") + ev;
      // With a cost-centre selection the amounts come from subqueries over the apportionment, so
      // no event joins are added for this case. A sum without matching rows is null and is later
      // skipped.
      if (cc) {
        valores += ", (SELECT CAST(SUM(CR.VALOREVENTO) AS NUMERIC(18,2)) FROM CALCULORATEIO CR" + daLinha("CR") +
                   " AND CR.CODIGOEVENTO = " + ev + ccCond + ") AS V" + ev;
        continue;
      }
      valores += ", " + x + ".VALOREVENTO AS V" + ev;
      // A left join per event, because a contract may lack some of them: without a deduction its
      // column is null and the row stays.
      juncoes += " LEFT JOIN CALCULOEVENTO " + x + " ON " + x + ".CODIGOEMPRESA = D.CODIGOEMPRESA AND " + x +
                 ".CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND " + x + ".CODIGOPERCALCULO = D.CODIGOPERCALCULO AND " + x +
                 ".CODIGOEVENTO = " + ev;
      algum += (algum.empty() ? "(" : " OR ") + x + ".CODIGOEVENTO IS NOT NULL";
    }
    // Drops contracts that have none of the events in the period, which the left joins and
    // subqueries alone would return with empty amounts.
    algum = cc ? "EXISTS (SELECT 1 FROM CALCULORATEIO CR" + daLinha("CR") +
                     " AND (CR.CODIGOEVENTO = 5002 OR CR.CODIGOEVENTO BETWEEN 5020 AND 5023)" + ccCond + ")"
               : algum + ")";
    // The contract's rows of each period of the month (employee, place,
    // histories as of the period's end) as a table of their own, one row per
    // contract and period (the keys make each row unique; DISTINCT keeps
    // the engine from merging it into the outer query), so that they are
    // joined once per contract and period rather than once per event, and
    // the period's amounts come as one row.
    const std::string contratos =
        "SELECT DISTINCT FC.CODIGOEMPRESA, FL.CODIGOESTAB, FL.CLASSIFORGAN, O.DESCRORGAN, FC.CODIGOFUNCCONTR, "
        "FPC.CODIGOPERCALCULO, P.NOMEFUNC, ES.INSCRFEDERAL, P.CPFFUNC, "
        "CAST(TC.DESCRTIPOCALC AS VARCHAR(60)) AS DESCRTIPOCALC, PC.COMPET, PC.DATAPGTO FROM FUNCPERCALCULO FPC"
        " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
        "FPC.CODIGOPERCALCULO"
        " LEFT JOIN TIPOCALCULO TC ON TC.CODIGOTIPOCALC = PC.CODIGOTIPOCALC" +
        SqlComum("FPC", "PC.DATAFINALFOLHA") + " AND PC.COMPET = " + ini +
        " AND (FPC.DATALOCAL IS NULL OR PC.DATAFINALFOLHA >= FPC.DATALOCAL)" +
        pl::FilterInterval("PC.CODIGOTIPOCALC", FCodigoTipoCalc);
    partes.push_back("SELECT D.CODIGOEMPRESA, D.CODIGOESTAB, D.CLASSIFORGAN, D.DESCRORGAN, D.CODIGOFUNCCONTR, "
                     "1 AS TIPO" + valores + ", D.NOMEFUNC, D.INSCRFEDERAL, D.CPFFUNC, D.DESCRTIPOCALC, "
                     "D.COMPET AS DATAINICIAL, CAST(NULL AS DATE) AS DATAFINAL, D.DATAPGTO FROM (" + contratos +
                     ") D" + juncoes + " WHERE " + algum);
  }
  // Holidays are chosen by payment date within the month, and the place is taken as of the last
  // holiday day.
  if (todas && NaLista(FTipoRemuneracao, 2)) {
    std::string fo;
    // Holiday events are not apportioned here, so a cost-centre selection uses the latest
    // FUNCOUTRAEMP row up to the end of the month. The inner join removes contracts that have no
    // such row.
    if (cc)
      fo = " JOIN FUNCOUTRAEMP FO ON FO.CODIGOEMPRESA = X.CODIGOEMPRESA AND FO.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR"
           " AND FO.DATAINICIAL = " + Ultimo("FUNCOUTRAEMP", "X", "DATAINICIAL", fim);
    partes.push_back(colunas + "2 AS TIPO" + pessoa +
                     "CAST('Ferias' AS VARCHAR(60)) AS DESCRTIPOCALC, PA.DATAINICIAL, PA.DATAFINAL, RF.DATAPGTO "
                     "FROM FERIASEVENTO X"
                     " JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = X.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = "
                     "X.CODIGOFUNCCONTR AND RF.DATAINICIAL = X.DATAINICIAL AND RF.DATAINICIALFERIAS = "
                     "X.DATAINICIALFERIAS AND RF.SEQRECIBOFERIAS = X.SEQRECIBOFERIAS"
                     " JOIN PERIODOAQUIS PA ON PA.CODIGOEMPRESA = RF.CODIGOEMPRESA AND PA.CODIGOFUNCCONTR = "
                     "RF.CODIGOFUNCCONTR AND PA.DATAINICIAL = RF.DATAINICIAL" +
                     fo + SqlComum("X", "RF.DATAFINALFERIAS") + " AND RF.DATAPGTO BETWEEN " + ini + " AND " + fim +
                     (cc ? pl::FilterInterval("FO.CODIGOCENTROCUSTO", FCodigoCentroCusto) : std::string()) + eventos);
  }
  if (todas && NaLista(FTipoRemuneracao, 3)) {
    // With a cost-centre selection the apportionment rows are summed into one row per event,
    // giving the derived table the columns that the rest of the statement expects from
    // RESCISAOEVENTO.
    const std::string origem =
        cc ? "(SELECT CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, CR.COMPLEMENTAR, CR.CODIGOEVENTO, "
             "CAST(SUM(CR.VALOREVENTO) AS NUMERIC(18,2)) AS VALOREVENTO FROM RESCISAORATEIO CR WHERE 1 = 1" +
                 ccCond + " GROUP BY CR.CODIGOEMPRESA, CR.CODIGOFUNCCONTR, CR.COMPLEMENTAR, CR.CODIGOEVENTO) X"
           : std::string("RESCISAOEVENTO X");
    partes.push_back(colunas + "3 AS TIPO" + pessoa +
                     "CAST('Rescisao' AS VARCHAR(60)) AS DESCRTIPOCALC, R.DATAPGTORESC AS DATAINICIAL, "
                     "CAST(NULL AS DATE) AS DATAFINAL, R.DATAPGTORESC AS DATAPGTO FROM " + origem +
                     " JOIN RESCISAO R ON R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR "
                     "AND R.COMPLEMENTAR = X.COMPLEMENTAR" +
                     SqlComum("X", "R.DATARESC") + " AND R.DATAPGTORESC BETWEEN " + ini + " AND " + fim + eventos);
  }
  std::string sql;
  // UNION ALL is needed because two events with equal values are separate amounts. The sort is by
  // company, establishment, unit, contract and kind, and GerarArquivos relies on it to find where
  // a file and an employee end.
  for (const std::string& p : partes) sql += (sql.empty() ? "" : " UNION ALL ") + p;
  return sql.empty() ? sql : sql + " ORDER BY 1, 2, 3, 5, 6";
}

// Returns the code of the first period, by company and code, for the selected companies, or for
// the current company if none is selected. Calculation type 1 is assumed when no type is given.
// The result is placed directly into SQL text, so "0" is returned when nothing is found to keep
// the statement valid.
std::string TnMoxDPExportTotFunc::PegarPeriodoCalculo() const {
  const std::string empresas =
      FCodigoEmpresa.empty() ? pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")) : FCodigoEmpresa;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE 1 = 1" + pl::FilterInterval("CODIGOEMPRESA", empresas) +
      pl::FilterInterval("CODIGOTIPOCALC", FCodigoTipoCalc.empty() ? std::string("1") : FCodigoTipoCalc) +
      (FCompet != 0 ? " AND COMPET = " + pl::DataParaSQL(FCompet) : std::string()) +
      " ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO");
  ds->First();
  return ds->Eof() ? std::string("0") : ds->Fields(0)->AsString();
}

// Returns the apportionment of event 5020, the net pay, for the same three kinds as SqlSalario.
// GerarArquivos reads the columns by position, so their order must not change.
std::string TnMoxDPExportTotFunc::SqlRateio() const {
  const std::string ini = pl::DataParaSQL(FCompet), fim = pl::DataParaSQL(pl::DateOf(pl::EndOfTheMonth(FCompet)));
  // Adds the contract and its place as of FCompet, under the aliases that Filtros needs.
  auto local = [&](const char* x) {
    const std::string a = x;
    return " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = " + a +
           ".CODIGOFUNCCONTR JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = "
           "FC.CODIGOFUNCCONTR AND FL.DATATRANSF = " + Ultimo("FUNCLOCAL", "FC", "DATATRANSF", ini);
  };
  std::vector<std::string> partes;
  const bool todas = FTipoERP == 1;
  if (!todas || NaLista(FTipoRemuneracao, 1))
    partes.push_back("SELECT X.CODIGOEMPRESA, FL.CODIGOESTAB, X.CODIGOFUNCCONTR, 1 AS TIPO, X.SEQ, X.CODIGOEVENTO, "
                     "X.CODIGOCENTROCUSTO, X.CODIGOOUTEMP, X.VALOREVENTO FROM CALCULORATEIO X" + local("X") +
                     " WHERE X.CODIGOEVENTO = 5020 AND X.CODIGOPERCALCULO = " + PegarPeriodoCalculo() + Filtros());
  // The apportionment comes from FUNCOUTRAEMP through a left join, so a contract without a row
  // there still gets its line; the null codes are turned into 0 later.
  if (todas && NaLista(FTipoRemuneracao, 2))
    partes.push_back("SELECT X.CODIGOEMPRESA, FL.CODIGOESTAB, X.CODIGOFUNCCONTR, 2 AS TIPO, 1 AS SEQ, X.CODIGOEVENTO, "
                     "FO.CODIGOCENTROCUSTO, FO.CODIGOOUTEMP, X.VALOREVENTO FROM FERIASEVENTO X"
                     " JOIN RECIBOFERIAS RF ON RF.CODIGOEMPRESA = X.CODIGOEMPRESA AND RF.CODIGOFUNCCONTR = "
                     "X.CODIGOFUNCCONTR AND RF.DATAINICIAL = X.DATAINICIAL AND RF.DATAINICIALFERIAS = "
                     "X.DATAINICIALFERIAS AND RF.SEQRECIBOFERIAS = X.SEQRECIBOFERIAS"
                     " LEFT JOIN FUNCOUTRAEMP FO ON FO.CODIGOEMPRESA = X.CODIGOEMPRESA AND FO.CODIGOFUNCCONTR = "
                     "X.CODIGOFUNCCONTR AND FO.DATAINICIAL = " + Ultimo("FUNCOUTRAEMP", "X", "DATAINICIAL", fim) +
                     local("X") + " WHERE X.CODIGOEVENTO = 5020 AND RF.DATAPGTO BETWEEN " + ini + " AND " + fim +
                     Filtros());
  // Terminations take the rows of event 5020. Where a termination has none, its rows of event 5021
  // stand in with the amount 0, so that the cost centres still appear: earnings of 800 on centre
  // 12 without net pay give a line for centre 12 with zero.
  if (todas && NaLista(FTipoRemuneracao, 3))
    partes.push_back(
        "SELECT X.CODIGOEMPRESA, FL.CODIGOESTAB, X.CODIGOFUNCCONTR, 3 AS TIPO, X.SEQ, 5020 AS CODIGOEVENTO, "
        "X.CODIGOCENTROCUSTO, X.CODIGOOUTEMP, CASE WHEN X.CODIGOEVENTO = 5020 THEN X.VALOREVENTO ELSE 0 END "
        "AS VALOREVENTO FROM RESCISAORATEIO X JOIN RESCISAO R ON R.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
        "R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND R.COMPLEMENTAR = X.COMPLEMENTAR" + local("X") +
        " WHERE R.DATAPGTORESC BETWEEN " + ini + " AND " + fim +
        " AND (X.CODIGOEVENTO = 5020 OR (X.CODIGOEVENTO = 5021 AND NOT EXISTS (SELECT 1 FROM RESCISAORATEIO Z "
        "WHERE Z.CODIGOEMPRESA = X.CODIGOEMPRESA AND Z.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND Z.COMPLEMENTAR = "
        "X.COMPLEMENTAR AND Z.CODIGOEVENTO = 5020)))" + Filtros());
  std::string sql;
  for (const std::string& p : partes) sql += (sql.empty() ? "" : " UNION ALL ") + p;
  // Sequence and event follow the grouping columns, which fixes the order of the lines below each
  // employee.
  return sql + " ORDER BY 1, 2, 3, 4, 5, 6";
}

// The order of the steps matters: the fields are filled before the SQL builders read them, and the
// folder is created before the queries so that a bad path fails early.
void TnMoxDPExportTotFunc::Executar() {
  pl::TnDMDovodOroza::Executar();
  FAviso = std::make_unique<pl::TnAviso>();
  FArquivos.clear();
  FEmpresasArquivos.clear();
  try {
    // Values other than 1 and 2 mean no apportionment lines, including the 0 used for an empty or
    // unreadable entry.
    FRateio = pl::StrToIntDef(pl::Trim(Param("GerarCentroCusto")), 0);
    FQuebrarArquivo = pl::StrToIntDef(pl::Trim(Param("QuebrarArquivo")), 1);
    FIncluirCPF = pl::Trim(Param("IncluirCPF")) == "1";
    FCompet = pl::Trim(Param("Compet")).empty() ? 0 : pl::DateOf(Item("Compet").GetAsDate());
    FCodigoEstab = pl::Trim(Param("CodigoEstab"));
    FClassifOrgan = pl::Trim(Param("ClassifOrgan"));
    FCodigoFuncContr = pl::Trim(Param("CodigoFunc"));
    FCodigoLocalCTB = pl::Trim(Param("CodigoLocalCTB"));
    FCodigoTipoContr = pl::Trim(Param("CodigoTipoContr"));
    FCodigoSind = pl::Trim(Param("CodigoSind"));
    FCodigoBanco = pl::Trim(Param("CodigoBanco"));
    FNumeroAgencia = pl::Trim(Param("NumeroAgencia"));
    FCodigoTipoCalc = pl::Trim(Param("CodigoTipoCalc"));
    FCodigoCentroCusto = pl::Trim(Param("CodigoCentroCusto"));
    FPastaArq = pl::Trim(Param("PastaArq"));
    FTipoERP = pl::StrToIntDef(pl::Trim(Param("pTipoERP")), 1);
    FTipoRemuneracao = pl::Trim(Param("pTipoRemuneracao"));
    // No kind ticked means all three.
    if (FTipoRemuneracao.empty()) FTipoRemuneracao = "1;2;3";
    FCodigoEmpresa = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("CodigoGrupoProc")), 0),
                                              pl::Trim(Param("CodigoEmp")));
    try {
      pl::CriarPasta(FPastaArq);
    } catch (const std::exception&) {
      throw pl::Exception("Não foi possível criar a pasta!");
    }
    FCurFuncSalario = pl::ExecutarSQL(SqlSalario());
    if (FRateio == 1 || FRateio == 2) FCurLctoRateio = pl::ExecutarSQL(SqlRateio());
    GerarArquivos();
    // Every file is built before any is written; each is written whole
    // through a temporary file.
    for (std::size_t i = 0; i < FArquivos.size(); ++i) {
      pl::GravarConteudoEmArquivo(FArquivos[i].first, FArquivos[i].second);
      FAviso->AddInformacao("Arquivo exportado: " + FArquivos[i].first, FEmpresasArquivos[i]);
    }
  } catch (...) {
    // The notices gathered so far are listed before the exception goes on, and the data sets are
    // released here because the normal clean-up below is skipped.
    FAviso->Listar(GetMsgTreeLista());
    FAviso.reset();
    FCurFuncSalario.reset();
    FCurLctoRateio.reset();
    throw;
  }
  FAviso->Listar(GetMsgTreeLista());
  FAviso.reset();
  FCurFuncSalario.reset();
  FCurLctoRateio.reset();
}

// Splitting by company gives year, month and a four-digit company code, so company 12 in March
// 2024 becomes "24030012.FUN". Splitting by establishment uses the digits of its registration, and
// splitting by unit uses its description, both followed by "_032024.FUN".
std::string TnMoxDPExportTotFunc::NomeArquivo(int empresa, const std::string& inscr, const std::string& descr) const {
  const std::string mmyyyy = pl::FormatDateTime("mmyyyy", FCompet);
  std::string nome;
  if (FQuebrarArquivo == 2) {
    nome = Digitos(inscr) + "_" + mmyyyy + ".FUN";
  } else if (FQuebrarArquivo == 3) {
    std::string d = pl::LimparAcentuacao(pl::Trim(descr));
    // Slashes would be read as folder separators in the path, so they become underscores like the
    // blanks: "Sul / Norte" gives "Sul___Norte".
    for (char& c : d)
      if (c == ' ' || c == '/' || c == '\\') c = '_';
    nome = d + "_" + mmyyyy + ".FUN";
  } else {
    nome = pl::FormatDateTime("yy", FCompet) + pl::FormatDateTime("mm", FCompet) + Zeros(empresa, 4) + ".FUN";
  }
  return pl::JuntarCaminho(FPastaArq, nome);
}

// Reads the sorted rows once, adding them up per contract and kind, and closes a file whenever the
// next row belongs to another group. Nothing is written to disk here.
void TnMoxDPExportTotFunc::GerarArquivos() {
  auto& c = *FCurFuncSalario;
  c.First();
  if (c.Eof()) {
    FAviso->AddAviso("Não há dados para exportar.");
    return;
  }
  // Apportionment lines by company, establishment, contract and kind.
  std::map<std::tuple<int, int, int, int>, std::vector<TLcto>> rateios;
  // The data set exists just when apportionment was asked for. Its rows are indexed first, so that
  // each employee's lines can be found by key during the main loop.
  if (FCurLctoRateio)
    for (FCurLctoRateio->First(); !FCurLctoRateio->Eof(); FCurLctoRateio->Next()) {
      auto F = [this](int i) { return FCurLctoRateio->Fields(i); };
      TLcto l;
      l.CodigoCentroCusto = F(6)->IsNull() ? 0 : F(6)->AsInteger();
      l.CodigoObraTomador = F(7)->IsNull() ? 0 : F(7)->AsInteger();
      l.Valor = F(8)->AsFloat();
      rateios[{F(0)->AsInteger(), F(1)->AsInteger(), F(2)->AsInteger(), F(3)->AsInteger()}].push_back(l);
    }
  std::map<std::pair<int, int>, TListTot> lista;
  int empAnt = 0, estabAnt = 0;
  std::string inscrAnt, organAnt, descrAnt;
  auto F = [&c](const char* n) { return c.FieldByName(n); };
  std::vector<const pl::TField*> valores;
  // The field objects are fetched once and read for each row; they follow the order of
  // kEventosFUN, which the totais array depends on.
  for (const char* ev : kEventosFUN) valores.push_back(F((std::string("V") + ev).c_str()));
  while (!c.Eof()) {
    const int contrato = F("CODIGOFUNCCONTR")->AsInteger(), tipo = F("TIPO")->AsInteger();
    // Creates the entry on its first row and returns the same one for later rows. Descriptive
    // fields are overwritten while amounts add up, so two periods with net pay of 1000 and 500
    // give one line of 1500 with the dates of the last. The reference stays valid until lista is
    // cleared.
    TListTot& t = lista[{contrato, tipo}];
    t.CodigoEmpresa = F("CODIGOEMPRESA")->AsInteger();
    t.CodigoEstab = F("CODIGOESTAB")->AsInteger();
    t.CodigoFuncContr = contrato;
    t.NomeFunc = F("NOMEFUNC")->AsString();
    t.CPFFunc = F("CPFFUNC")->AsString();
    t.DescrTipoCalc = F("DESCRTIPOCALC")->AsString();
    t.DataInicial = F("DATAINICIAL")->IsNull() ? 0 : F("DATAINICIAL")->AsDateTime();
    t.DataFinal = F("DATAFINAL")->IsNull() ? 0 : F("DATAFINAL")->AsDateTime();
    t.DataPgto = F("DATAPGTO")->IsNull() ? 0 : F("DATAPGTO")->AsDateTime();
    t.TipoLcto = tipo;
    t.FTipoERP = FTipoERP;
    // The amounts of the row, by event (kEventosFUN's order).
    double* totais[] = {&t.SalFunc, &t.LiqFunc, &t.ProvFunc, &t.ProvFunc, &t.DctoFunc};
    for (std::size_t i = 0; i < std::size(kEventosFUN); ++i)
      if (const pl::TField* v = valores[i]; !v->IsNull()) *totais[i] += v->AsFloat();
    // Copied before Next moves the cursor, because the file name needs the values of the group
    // that is ending, not those of the row that follows.
    empAnt = t.CodigoEmpresa;
    estabAnt = t.CodigoEstab;
    inscrAnt = F("INSCRFEDERAL")->AsString();
    organAnt = F("CLASSIFORGAN")->AsString();
    descrAnt = F("DESCRORGAN")->AsString();
    c.Next();
    const bool fim = c.Eof();
    const int proxContr = fim ? 0 : F("CODIGOFUNCCONTR")->AsInteger(), proxTipo = fim ? 0 : F("TIPO")->AsInteger();
    // Apportionment is attached on the last row of a contract and kind; doing it on each row would
    // repeat the lines for every event. It is appended, as the entry may already hold lines from
    // another establishment of the same company.
    if ((fim || proxContr != contrato || proxTipo != tipo) && (FRateio == 1 || FRateio == 2)) {
      auto it = rateios.find({t.CodigoEmpresa, t.CodigoEstab, contrato, tipo});
      if (it != rateios.end()) t.Lancamentos.insert(t.Lancamentos.end(), it->second.begin(), it->second.end());
    }
    // The breaks build on each other: a new company also ends the establishment, and a new
    // establishment also ends the unit, even if the next code happens to be equal. The end of the
    // data ends all three, which closes the last file, and is tested first so that no field is
    // read past the end.
    const bool quebraEmp = fim || (empAnt != 0 && F("CODIGOEMPRESA")->AsInteger() != empAnt);
    const bool quebraEstab = quebraEmp || (estabAnt != 0 && F("CODIGOESTAB")->AsInteger() != estabAnt);
    const bool quebraOrgan = quebraEstab || (!organAnt.empty() && F("CLASSIFORGAN")->AsString() != organAnt);
    const bool quebra = FQuebrarArquivo == 2 ? quebraEstab : FQuebrarArquivo == 3 ? quebraOrgan : quebraEmp;
    if (!quebra) continue;
    // The entries from the last to the first, each with its apportionment.
    std::string conteudo;
    for (auto e = lista.rbegin(); e != lista.rend(); ++e) {
      conteudo += e->second.GerarLinha(FIncluirCPF) + "\r\n";
      if (FRateio == 1 || FRateio == 2)
        for (const TLcto& l : e->second.Lancamentos) conteudo += l.GerarLinha(FRateio) + "\r\n";
    }
    // The next file starts with an empty map, since a contract number can occur again in another
    // company and would be added to the old totals.
    lista.clear();
    // Texts are UTF-8 in memory and are converted once, when the content is complete; the company
    // number is pushed right after to keep both lists aligned.
    FArquivos.emplace_back(NomeArquivo(empAnt, inscrAnt, descrAnt), pl::Utf8ToCp1252(conteudo));
    FEmpresasArquivos.push_back(empAnt);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExportTotFunc);
