/*
 * Builds the SQL text that compares the FGTS of the payroll with the FGTS returned by eSocial; it
 * does not run it. A caller takes an object from New, chains the setters in any order and ends
 * with PegarSQL, which checks the parameters and chooses one of two bodies. Both bodies draw the
 * payroll side from PegarSQLValoresTovaris, which unites three origins: termination events (1),
 * calculated events (2) and apportioned events of a termination month (3). A synthetic query wraps
 * the finished body in one more grouping. The setters just store fields that the builders read
 * later, so they must come before PegarSQL.
 */
#include "wagebase/fgts-sefip/nmoxFgtsDigitalSQL.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

// The position of each text is its TnIndexConstDebigoFGTS value, so an entry added or moved here
// must be matched in the enumeration. The texts are pasted into the SQL as they stand: lists go
// between the parentheses of an IN, and the structure and event codes therefore bring their own
// quotes.
const std::array<std::string, idDESCTPVALOR_NULL + 1> TnConstsDebitoFGTSSQL::kTextos = {
    "11, 12, 13, 14, 21, 22, 23, 24, 25, 26",
    "15, 16, 17, 18, 27, 28, 29, 30, 31, 32",
    "23, 26, 29, 32, 47, 50",
    "12, 14, 16, 18, 22, 25, 28, 31, 42, 44, 46, 49",
    "13, 14, 17, 18, 24, 25, 26, 30, 31, 32, 43, 44, 48, 49, 50",
    "20, 21, 22, 23, 70",
    "21, 22, 23, 24, 25, 26",
    "5, 9",
    "1, 8",
    "1",
    "7, 22",
    "7",
    "22",
    "8, 15",
    "7",
    "1",
    "2",
    "3",
    "3",
    "1",
    "1",
    "2",
    "1",
    "1",
    "2.0",
    "3.2",
    "8.0",
    "'98.01.07', '98.01.08', '98.01.15'",
    "'98.01.04', '98.01.05', '98.01.06','98.01.09', '98.01.11', '98.01.13','98.01.14', '98.01.15', '98.01.17', "
    "'98.01.19'",
    "'98.01.04', '98.01.05', '98.01.06', '98.01.11', '98.01.14', '98.01.15'",
    "'98.01.02'",
    "'98.01.05', '98.01.06'",
    "'98.01.04', '98.01.05', '98.01.06'",
    "'S-3000'",
    ",CAST(NULL AS VARCHAR(50)) AS DESCTPVALOR ",
};

// at() checks the range, so an index outside the table throws std::out_of_range instead of reading
// past it.
const std::string& TnConstsDebitoFGTSSQL::Texto(TnIndexConstDebigoFGTS indice) const {
  return kTextos.at(static_cast<std::size_t>(indice));
}

namespace {

// The columns of one payroll value, in the order the origins are united.
const char* const kColunasValor =
    "ORIGEMCALC, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATALCTOCTR, TPVALOR, APURACAO, DESCTPVALOR, NRINSC, "
    "CODIGOTIPOCALC, TIPOFGTS, DESCRLOTACAO, CODIGOLOTACAO, TIPOFGTSCOMPL, MATRICULAESOCIAL, NOMEFUNC, CPFFUNC, "
    "DATADEM";

// Puts the alias before each name of a comma-separated list: "RESC" with "APURACAO, NRINSC" gives
// "RESC.APURACAO, RESC.NRINSC". It cuts at every comma, so the list may hold plain column names
// but no function call with arguments.
std::string Prefixar(const std::string& alias, const std::string& colunas) {
  std::string r;
  std::size_t inicio = 0;
  while (inicio < colunas.size()) {
    std::size_t fim = colunas.find(',', inicio);
    // The last name has no comma after it. Taking the end of the text moves the next start past it
    // and ends the loop.
    if (fim == std::string::npos) fim = colunas.size();
    if (!r.empty()) r += ", ";
    r += alias + "." + Trim(colunas.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return r;
}

}  // namespace

TnMoxDebitoFGTSSQL::TnMoxDebitoFGTSSQL(TnConsultaOuDM consultaOuDM, int codigoEmpresa)
    : FConsts(std::make_unique<TnConstsDebitoFGTSSQL>()), FConsultaOuDM(consultaOuDM), FCodigoEmpresa(codigoEmpresa) {}

// The object must be owned by a shared_ptr, because the setters return shared_from_this(), which
// throws on an object that no shared_ptr owns.
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::New(TnConsultaOuDM consultaOuDM, int codigoEmpresa) {
  return std::make_shared<TnMoxDebitoFGTSSQL>(consultaOuDM, codigoEmpresa);
}

// Like the setters after it, stores the value and returns the same object, not a copy: a chain and
// the pointer it started from share their settings, and a second call replaces the first value.
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::IndicativoConsulta(TnIndicativoConsulta indicativo) {
  FIndicativo = indicativo;
  return shared_from_this();
}
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::TipoConsulta(TnTipoConsulta tipoConsulta) {
  FTipoConsulta = tipoConsulta;
  return shared_from_this();
}
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::CompetenciaConsulta(TDateTime competencia) {
  FCompetencia = competencia;
  return shared_from_this();
}
// The selection is kept as text and becomes a condition in PegarFiltroFuncionario, where it is
// applied to the contract code.
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::FiltroPorFuncionario(const std::string& funcionario) {
  FCodigoFuncPessoa = funcionario;
  return shared_from_this();
}
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::ApenasValoresTovaris(bool dadosTovaris) {
  FDadosTovaris = dadosTovaris;
  return shared_from_this();
}
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::EmissaoGuia(int emissaoGuia) {
  FEmissaoGuia = emissaoGuia;
  return shared_from_this();
}
std::shared_ptr<InMoxDebitoFGTSSQL> TnMoxDebitoFGTSSQL::CodigoCategoria(int codigoCategoria) {
  FCodigoCategoria = codigoCategoria;
  return shared_from_this();
}

const std::string& TnMoxDebitoFGTSSQL::PegarConstantesString(TnIndexConstDebigoFGTS indice) const {
  return FConsts->Texto(indice);
}

// The yes and no flags are written into the SQL as the numbers of TnNaoSim. The join between
// payroll and return compares TIPOFGTSCOMPL on both sides, so both must take the flag from here.
std::string TnMoxDebitoFGTSSQL::ValorSimSQL() const { return std::to_string(static_cast<int>(TnNaoSim::nsSim)); }
std::string TnMoxDebitoFGTSSQL::ValorNaoSQL() const { return std::to_string(static_cast<int>(TnNaoSim::nsNao)); }

// Only cdConsulta is checked: competence, company, indicator and query type must all be set, and
// one missing is enough to throw. With another origin the text is built from whatever the fields
// hold.
void TnMoxDebitoFGTSSQL::ValidarDadosParaRetornarSQL() const {
  if (FConsultaOuDM == cdConsulta &&
      (FCompetencia == 0 || FCodigoEmpresa == 0 || FIndicativo == icNull || FTipoConsulta == tcNull))
    throw Exception(Format("Revisar parâmetros informados para carregar dados %s!", {"da Consulta"}));
}

// The payroll body and the return body give the same column names, which lets the synthetic
// grouping wrap either of them. Each call builds the text again from the current fields.
std::string TnMoxDebitoFGTSSQL::PegarSQL() {
  ValidarDadosParaRetornarSQL();
  std::string sql = FDadosTovaris ? MontarSQLDebitoFGTSTovaris() : MontarSQLDebitoFGTSRetorno();
  if (FTipoConsulta == tcSintetico) sql = FormatarSQLParaSintetico(sql);
  return sql;
}

// ---------------------------------------------------------------- filters

std::string TnMoxDebitoFGTSSQL::PegarFiltroEmpresa(const std::string& alias) const {
  // The filters give either an empty text or a condition that begins with AND, so they can be
  // strung together after any existing condition. A company of 0 means no restriction.
  return FCodigoEmpresa > 0 ? " AND " + alias + ".CODIGOEMPRESA  = " + InteiroParaSQL(FCodigoEmpresa) : "";
}

std::string TnMoxDebitoFGTSSQL::PegarFiltroCategoriaeSocial(const std::string& alias) const {
  return FCodigoCategoria > 0 ? " AND " + alias + ".CATEGESOCIAL = " + InteiroParaSQL(FCodigoCategoria) : "";
}

std::string TnMoxDebitoFGTSSQL::PegarFiltroFuncionario(const std::string& alias) const {
  const std::string selecao = Trim(FCodigoFuncPessoa);
  // A blank selection leaves every contract in; otherwise the text is read as an interval of
  // numbers.
  return selecao.empty() ? "" : FilterInterval(alias + ".CODIGOFUNCCONTR", selecao, tiNumeric);
}

std::string TnMoxDebitoFGTSSQL::FiltroIndApuracaoRetornoeSocial(const std::string& alias) const {
  // The annual return is matched by its year alone, so any date in 2024 finds the one of 2024. The
  // monthly return is compared as a whole date, and FCompetencia must then be the very day stored
  // in PERAPUR.
  if (FIndicativo == icAnual)
    return " AND " + alias + ".INDAPURACAO = " + PegarConstantesString(idAPURACAO_ANUAL_13SALARIO) +
           " AND EXTRACT(YEAR FROM " + alias + ".PERAPUR) = " + InteiroParaSQL(YearOf(FCompetencia));
  return " AND " + alias + ".INDAPURACAO = " + PegarConstantesString(idAPURACAO_MENSAL) + " AND " + alias +
         ".PERAPUR = " + DataParaSQL(FCompetencia);
}

std::string TnMoxDebitoFGTSSQL::PegarFiltroApuracaoDadosTovaris(const std::string& alias) const {
  // The annual query takes the idTPFGTS_13PGTO lines posted in December of the competence's year,
  // whatever month FCompetencia has: 15/05/2024 gives 01/12/2024 to 31/12/2024.
  if (FIndicativo == icAnual) {
    const int ano = YearOf(FCompetencia);
    return " AND " + alias + ".DATALCTOCTR BETWEEN " + DataParaSQL(EncodeDate(ano, 12, 1)) + " AND " +
           DataParaSQL(EncodeDate(ano, 12, 31)) + " AND " + alias + ".TIPOFGTS = " +
           PegarConstantesString(idTPFGTS_13PGTO);
  }
  std::string r = " AND " + alias + ".DATALCTOCTR BETWEEN " + DataParaSQL(StartOfTheMonth(FCompetencia)) + " AND " +
                  DataParaSQL(EndOfTheMonth(FCompetencia));
  // In December that type is left to the annual query, otherwise the same values would appear in
  // both. In the other months it stays in the monthly one.
  if (MonthOf(FCompetencia) == 12) r += " AND " + alias + ".TIPOFGTS <> " + PegarConstantesString(idTPFGTS_13PGTO);
  return r;
}

// ---------------------------------------------------------------- payroll values

std::string TnMoxDebitoFGTSSQL::PegarTPVALOR(const std::string& a) const {
  // Without a stored reference the percentage is worked out from value and base and raised to the
  // next of 2.0, 3.2 and 8.0. On a base of 1000.00, a value of 20.00 gives 2.0, 32.00 gives 3.2
  // and 80.00 gives 8.0, while 25.00, being 2.5 per cent, also gives 3.2. The test of the base
  // keeps the division away from zero; with no positive base the reference is returned as it is.
  const std::string perc = a + ".VALOREVENTO / " + a + ".BASEEVENTO * 100";
  return "CAST(CASE WHEN COALESCE(" + a + ".REFEREVENTO, 0) = 0 AND " + a + ".BASEEVENTO > 0 THEN CASE WHEN " +
         perc + " <= " + PegarConstantesString(idPENCENTUAL_DOIS) + " THEN " +
         PegarConstantesString(idPENCENTUAL_DOIS) + " WHEN " + perc +
         " <= " + PegarConstantesString(idPENCENTUAL_TRES_DOIS) + " THEN " +
         PegarConstantesString(idPENCENTUAL_TRES_DOIS) + " ELSE " + PegarConstantesString(idPENCENTUAL_OITO) +
         " END ELSE " + a + ".REFEREVENTO END AS NUMERIC(5,2))";
}

std::string TnMoxDebitoFGTSSQL::PegarApuracaoEstruturaTovaris(const std::string& e) const {
  return "CASE WHEN " + e + ".CODIGOESTRUT IN (" + PegarConstantesString(idESTRUTURAS_13PGTO_APURACAO) + ") THEN " +
         PegarConstantesString(idAPURACAO_ANUAL_13SALARIO) + " ELSE " + PegarConstantesString(idAPURACAO_MENSAL) +
         " END";
}

std::string TnMoxDebitoFGTSSQL::PegarNRINSC() const {
  // Strips the punctuation so that the number can be compared with plain digits:
  // "12.345.678/0001-90" becomes "12345678000190". The fragment expects the establishment under
  // the alias ES.
  return "CAST(REPLACE(REPLACE(REPLACE(ES.INSCRFEDERAL, '.', ''), '/', ''), '-', '') AS VARCHAR(18))";
}

std::string TnMoxDebitoFGTSSQL::PegarFiltroEstruturas(const std::string& e) const {
  // Takes the structures containing 98.01. and leaves out the listed ones. The rows and the
  // apportionment both use this filter, under different aliases, so they cover the same
  // structures.
  return e + ".CODIGOESTRUT LIKE '%98.01.%' AND " + e + ".CODIGOESTRUT NOT IN (" +
         PegarConstantesString(idESTRUTURAS_PARA_DESCONSIDERAR) + ")";
}

std::string TnMoxDebitoFGTSSQL::PegarDESCTPVALORSintetico(bool retorno) const {
  // A null description keeps events from splitting the later grouping. The cast gives it the type
  // of the real description, so the column is alike in all the united queries.
  if (retorno || FTipoConsulta == tcSintetico) return "CAST(NULL AS VARCHAR(50))";
  return "CAST(E.DESCREVENTO AS VARCHAR(50))";
}

// A field of a termination event by its structure (first termination or
// complementary one).
std::string TnMoxDebitoFGTSSQL::PegarCamposConformeEstrutura(TnCampoConformeEstrutura campo, bool retorno) const {
  // Holds the column used when the structure has no special treatment. The description and the
  // FGTS type may return early, as they need no such choice.
  std::string senao;
  switch (campo) {
    case ceCodigoEvento:
      senao = "E.CODIGOEVENTO";
      break;
    case ceDescrEvento:
      if (retorno || FTipoConsulta == tcSintetico) return "CAST(NULL AS VARCHAR(50))";
      senao = "CAST(E.DESCREVENTO AS VARCHAR(50))";
      break;
    case ceEstrutura:
      senao = "E.CODIGOESTRUT";
      break;
    // The first termination separates three types by structure. A later, complementary one
    // separates idTPFGTS_13PGTO by its own list and gives 4 to all the rest; 4 is also the type
    // ExcluirDebitoFGTS looks for in a complementary run.
    case ceTipoFGTS:
      return "CASE WHEN R.COMPLEMENTAR = " + PegarConstantesString(idSEQUENCIA_RESCISAO_NORMAL) +
             " THEN CASE WHEN E.CODIGOESTRUT IN (" + PegarConstantesString(idESTRUTURAS_13PGTO_COMPLEMENTAR_1) +
             ") THEN " + PegarConstantesString(idTPFGTS_13PGTO) + " WHEN E.CODIGOESTRUT IN (" +
             PegarConstantesString(idESTRUTURAS_AVISO_PREVIO) + ") THEN " + PegarConstantesString(idTPFGTS_GRRF) +
             " ELSE " + PegarConstantesString(idTPFGTS_NORMAL) + " END ELSE CASE WHEN E.CODIGOESTRUT IN (" +
             PegarConstantesString(idESTRUTURAS_13PGTO_COMPLEMENTAR_MAIOR2) + ") THEN " +
             PegarConstantesString(idTPFGTS_13PGTO) + " ELSE 4 END END";
  }
  // The null is cast to the type of the column it replaces, so that both branches of the CASE
  // agree.
  const std::string nulo = campo == ceCodigoEvento ? "CAST(NULL AS INTEGER)"
                           : campo == ceEstrutura  ? "CAST(NULL AS VARCHAR(20))"
                                                   : "CAST(NULL AS VARCHAR(50))";
  return "CASE WHEN R.COMPLEMENTAR = " + PegarConstantesString(idSEQUENCIA_RESCISAO_NORMAL) +
         " THEN CASE WHEN E.CODIGOESTRUT IN (" + PegarConstantesString(idESTRUTURAS_13PGTO_COMPLEMENTAR_1) + ", " +
         PegarConstantesString(idESTRUTURAS_AVISO_PREVIO) + ") THEN " + nulo + " ELSE " + senao +
         " END ELSE CASE WHEN E.CODIGOESTRUT IN (" + PegarConstantesString(idESTRUTURAS_13PGTO_COMPLEMENTAR_MAIOR2) +
         ") THEN " + nulo + " ELSE " + senao + " END END";
}

// Origin 1: the events of terminations, placed in the establishment where the contract stood on
// the termination date. With transfers on 01/01/2023 and 10/05/2024, a termination of 20/04/2024
// takes the first. A contract that origin 3 already supplies is left out, so its values are not
// counted twice; the conditions added after MontarSQLCalculoEvento tie that inner query to this
// row, so its text must end inside its WHERE. No period is set here: the outer queries limit the
// dates.
std::string TnMoxDebitoFGTSSQL::PegarSQLRescisaoTovaris(bool retorno) {
  return "SELECT 1 AS ORIGEMCALC, RE.CODIGOEMPRESA, FL.CODIGOESTAB, RE.CODIGOFUNCCONTR, R.DATARESC AS DATALCTOCTR, " +
         PegarTPVALOR("RE") + " AS TPVALOR, RE.BASEEVENTO AS BASETOVARIS, RE.VALOREVENTO AS DEPTOVARIS, " +
         PegarApuracaoEstruturaTovaris("E") + " AS APURACAO, " + PegarCamposConformeEstrutura(ceDescrEvento, retorno) +
         " AS DESCTPVALOR, " + PegarNRINSC() + " AS NRINSC, CAST(NULL AS INTEGER) AS CODIGOTIPOCALC, " +
         PegarCamposConformeEstrutura(ceTipoFGTS, retorno) +
         " AS TIPOFGTS, ES.NOMEESTAB AS DESCRLOTACAO, CAST(NULL AS INTEGER) AS CODIGOLOTACAO, " + ValorNaoSQL() +
         " AS TIPOFGTSCOMPL, FC.MATRICULAESOCIAL, FP.NOMEFUNC, FP.CPFFUNC, FC.DATADEM"
         " FROM RESCISAOEVENTO RE"
         " JOIN RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR"
         " AND R.COMPLEMENTAR = RE.COMPLEMENTAR"
         " JOIN EVENTO E ON E.CODIGOEVENTO = RE.CODIGOEVENTO"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = RE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR"
         " AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE FL2.CODIGOEMPRESA = "
         "FL.CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND FL2.DATATRANSF <= R.DATARESC)"
         " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = RE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
         " WHERE " +
         PegarFiltroEstruturas("E") + " AND NOT EXISTS (" + MontarSQLCalculoEvento(3, retorno, true) +
         " AND CE.CODIGOEMPRESA = RE.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR)" +
         PegarFiltroFuncionario("RE") + PegarFiltroEmpresa("R") + PegarFiltroCategoriaeSocial("FC");
}

std::string TnMoxDebitoFGTSSQL::PegarFiltroTipoCalculo() const {
  // The annual query wants the idCODIGOTIPOCALC_13PGTO calculations and nothing else.
  if (FIndicativo == icAnual)
    return " AND PC.CODIGOTIPOCALC IN (" + PegarConstantesString(idCODIGOTIPOCALC_13PGTO) + ")";
  std::string tipos =
      PegarConstantesString(idCODIGOTIPOCALC_MENSAL) + ", " + PegarConstantesString(idCODIGOTIPOCALC_COMPLEMENTAR);
  // As with the posting dates, December leaves these calculations to the annual query. Periods
  // with a null or zero type count as monthly.
  if (MonthOf(FCompetencia) != 12) tipos += ", " + PegarConstantesString(idCODIGOTIPOCALC_13PGTO);
  return " AND (PC.CODIGOTIPOCALC IS NULL OR PC.CODIGOTIPOCALC = 0 OR PC.CODIGOTIPOCALC IN (" + tipos + "))";
}

// Serves origins 2 and 3 with one text. Origin 2 takes the events with no matching termination
// event in the month, apportioned or not; origin 3 takes those that have one and are apportioned.
// An event with a termination but no apportionment falls in neither and comes from origin 1. With
// existencia, the same FROM and WHERE select a plain 1 for the EXISTS test.
std::string TnMoxDebitoFGTSSQL::MontarSQLCalculoEvento(TnOrigemCalculo origem, bool retorno, bool existencia) {
  const std::string origemTxt = std::to_string(origem);
  // After the LEFT JOIN this tells whether an apportionment was found. If so, its base and value
  // replace those of the event, which would otherwise be repeated in full for each allocation.
  const std::string comRateio = "RT.CODIGOEMPRESA IS NOT NULL";
  std::string colunas;
  if (existencia) {
    colunas = "SELECT 1";
  } else {
    // DISTINCT drops identical rows that the joins may produce, and CODIGOESTRUT is selected so
    // that equal amounts of different structures stay apart. In the FGTS type the first matching
    // branch wins, so idTPFGTS_13PGTO is decided before the complementary payroll and before the
    // notice structures. The allocation falls back from the apportionment to the default one and
    // then to the establishment code.
    colunas =
        "SELECT DISTINCT " + origemTxt +
        " AS ORIGEMCALC, CE.CODIGOEMPRESA, FL.CODIGOESTAB, CE.CODIGOFUNCCONTR, E.CODIGOESTRUT, PC.COMPET AS "
        "DATALCTOCTR, " +
        PegarTPVALOR("CE") + " AS TPVALOR, CASE WHEN " + comRateio +
        " THEN RT.BASERATEIO ELSE CE.BASEEVENTO END AS BASETOVARIS, CASE WHEN " + comRateio +
        " THEN RT.VALORRATEIO ELSE CE.VALOREVENTO END AS DEPTOVARIS, " + PegarApuracaoEstruturaTovaris("E") +
        " AS APURACAO, " + PegarDESCTPVALORSintetico(retorno) + " AS DESCTPVALOR, " + PegarNRINSC() +
        " AS NRINSC, CASE WHEN PC.CODIGOTIPOCALC = " + PegarConstantesString(idFOLHA_COMPLEMENTAR) +
        " AND COALESCE(PC.TIPODCTOCOMPL, 0) <> " + PegarConstantesString(idTIPODCTOCOMPL_DISSIDIO) + " THEN " +
        PegarConstantesString(idCODIGOTIPOCALC_MENSAL_01) +
        " ELSE PC.CODIGOTIPOCALC END AS CODIGOTIPOCALC, CASE WHEN E.CODIGOESTRUT IN (" +
        PegarConstantesString(idESTRUTURAS_13PGTO) + ") OR PC.CODIGOTIPOCALC IN (" +
        PegarConstantesString(idCODIGOTIPOCALC_13PGTO) + ") THEN " + PegarConstantesString(idTPFGTS_13PGTO) +
        " WHEN PC.CODIGOTIPOCALC = " + PegarConstantesString(idFOLHA_COMPLEMENTAR) +
        " THEN CASE WHEN PC.CODIGOEMPRESACOMPL IS NOT NULL THEN " + PegarConstantesString(idTPFGTS_NORMAL) +
        " ELSE 5 END WHEN E.CODIGOESTRUT IN (" + PegarConstantesString(idESTRUTURAS_AVISO_PREVIO) + ") THEN " +
        PegarConstantesString(idTPFGTS_GRRF) + " ELSE " + PegarConstantesString(idTPFGTS_NORMAL) +
        " END AS TIPOFGTS, CAST(COALESCE(RT.DESCRLOTACAO, ES.NOMEESTAB) AS VARCHAR(100)) AS DESCRLOTACAO, "
        "COALESCE(RT.CODIGOLOTACAO, LP.CODIGOLOTACAO, ES.CODIGOESTAB) AS CODIGOLOTACAO, CASE WHEN "
        "PC.CODIGOTIPOCALC = " +
        PegarConstantesString(idCODIGOTIPOCALC_COMPLEMENTAR_22) + " OR (PC.CODIGOTIPOCALC = " +
        PegarConstantesString(idCODIGOTIPOCALC_COMPLEMENTAR_07) + " AND PC.TIPODCTOCOMPL = " +
        PegarConstantesString(idTIPODCTOCOMPL_DISSIDIO) + ") THEN " + ValorSimSQL() + " ELSE " + ValorNaoSQL() +
        " END AS TIPOFGTSCOMPL, FC.MATRICULAESOCIAL, FP.NOMEFUNC, FP.CPFFUNC, FC.DATADEM";
  }
  // The default allocation is one without CODIGOOUTEMP whose CODIGOTABGPS agrees with the
  // establishment's configuration. It is tied to the transfer in force in the calculation, so a
  // contract that has moved does not receive the allocation of its former place.
  const std::string lotacaoPadrao =
      " LEFT JOIN (SELECT FL3.CODIGOEMPRESA, FL3.CODIGOFUNCCONTR, FL3.CODIGOESTAB, FL3.DATATRANSF, "
      "LT.CODIGOLOTACAO FROM LOTACAO LT"
      " JOIN CFGESTABMOX CFE ON CFE.CODIGOEMPRESA = LT.CODIGOEMPRESA AND CFE.CODIGOTABGPS = LT.CODIGOTABGPS"
      " JOIN FUNCLOCAL FL3 ON FL3.CODIGOEMPRESA = CFE.CODIGOEMPRESA AND FL3.CODIGOESTAB = CFE.CODIGOESTAB"
      " WHERE LT.CODIGOOUTEMP IS NULL" +
      PegarFiltroEmpresa("FL3") + PegarFiltroFuncionario("FL3") +
      ") LP ON LP.CODIGOEMPRESA = CE.CODIGOEMPRESA AND LP.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
      " AND LP.CODIGOESTAB = FL.CODIGOESTAB AND LP.DATATRANSF = FPC.DATALOCAL";
  // Sums the apportionment by period, contract, allocation and structure, so it is joined by
  // structure and not by event code. Origin 3 requires it with an inner join; origin 2 accepts
  // events without one.
  const std::string rateio =
      std::string(origem == 3 ? " JOIN" : " LEFT JOIN") +
      " (SELECT CR.CODIGOEMPRESA, CR.CODIGOPERCALCULO, CR.CODIGOFUNCCONTR, LO.DESCRLOTACAO, LO.CODIGOLOTACAO, "
      "FOE.DATAINICIAL, FOE.DATAFINAL, ER.CODIGOESTRUT, SUM(CR.VALOREVENTO) AS VALORRATEIO, SUM(CR.BASEEVENTO) AS "
      "BASERATEIO FROM CALCULORATEIO CR"
      " JOIN EVENTO ER ON ER.CODIGOEVENTO = CR.CODIGOEVENTO"
      " LEFT JOIN FUNCOUTRAEMP FOE ON FOE.CODIGOEMPRESA = CR.CODIGOEMPRESA AND FOE.CODIGOFUNCCONTR = "
      "CR.CODIGOFUNCCONTR AND FOE.CODIGOOUTEMP = CR.CODIGOOUTEMP"
      " LEFT JOIN LOTACAO LO ON LO.CODIGOEMPRESA = FOE.CODIGOEMPRESA AND LO.CODIGOOUTEMP = FOE.CODIGOOUTEMP"
      " WHERE " +
      PegarFiltroEstruturas("ER") + PegarFiltroEmpresa("CR") + PegarFiltroFuncionario("CR") +
      " GROUP BY CR.CODIGOEMPRESA, CR.CODIGOPERCALCULO, CR.CODIGOFUNCCONTR, LO.DESCRLOTACAO, LO.CODIGOLOTACAO, "
      "FOE.DATAINICIAL, FOE.DATAFINAL, ER.CODIGOESTRUT) RT ON RT.CODIGOEMPRESA = CE.CODIGOEMPRESA AND "
      "RT.CODIGOPERCALCULO = CE.CODIGOPERCALCULO AND RT.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR AND RT.CODIGOESTRUT = "
      "E.CODIGOESTRUT";
  // True when a termination dated in the competence month holds the same event for the same
  // contract. Its negation selects origin 2 and the test as it stands origin 3, so no event row
  // can be in both.
  const std::string rescisaoNoMes =
      "EXISTS (SELECT 1 FROM RESCISAOEVENTO RE2"
      " JOIN RESCISAO R2 ON R2.CODIGOEMPRESA = RE2.CODIGOEMPRESA AND R2.CODIGOFUNCCONTR = RE2.CODIGOFUNCCONTR"
      " AND R2.COMPLEMENTAR = RE2.COMPLEMENTAR"
      " JOIN EVENTO E2 ON E2.CODIGOEVENTO = RE2.CODIGOEVENTO"
      " WHERE RE2.CODIGOEMPRESA = CE.CODIGOEMPRESA AND RE2.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
      " AND RE2.CODIGOEVENTO = CE.CODIGOEVENTO AND E2.CODIGOESTRUT LIKE '%98.01.%'"
      " AND R2.DATARESC BETWEEN " +
      DataParaSQL(StartOfTheMonth(FCompetencia)) + " AND " + DataParaSQL(EndOfTheMonth(FCompetencia)) + ")";
  // FPC.DATALOCAL picks the workplace recorded for the calculation, not the current one. The text
  // ends in the WHERE conditions, which lets PegarSQLRescisaoTovaris add its own after it.
  return colunas +
         " FROM CALCULOEVENTO CE"
         " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = "
         "CE.CODIGOPERCALCULO AND FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
         " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = "
         "CE.CODIGOPERCALCULO"
         " JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO"
         " JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
         " AND FL.DATATRANSF = FPC.DATALOCAL"
         " JOIN ESTAB ES ON ES.CODIGOEMPRESA = FL.CODIGOEMPRESA AND ES.CODIGOESTAB = FL.CODIGOESTAB"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = CE.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
         " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA" +
         lotacaoPadrao + rateio + " WHERE " + PegarFiltroEstruturas("E") + " AND PC.CODIGOTIPOCALC NOT IN (" +
         PegarConstantesString(idCODIGOTIPOCALC_NAO_CALCULADO) + ")" + PegarFiltroFuncionario("CE") +
         PegarFiltroEmpresa("CE") + PegarFiltroCategoriaeSocial("FC") + " AND " +
         (origem == 2 ? "NOT " : "") + rescisaoNoMes + PegarFiltroTipoCalculo();
}

std::string TnMoxDebitoFGTSSQL::PegarSQLSinteticosTovaris(TnOrigemCalculo origem, bool retorno) {
  std::string alias, sql;
  switch (origem) {
    case 1:
      alias = "RESC";
      sql = PegarSQLRescisaoTovaris(retorno);
      break;
    case 2:
      alias = "CLEV";
      sql = MontarSQLCalculoEvento(2, retorno, false);
      break;
    case 3:
      alias = "RATE";
      sql = MontarSQLCalculoEvento(3, retorno, false);
      break;
    default:
      // The origins are 1, 2 and 3; any other number stops here instead of sending an empty
      // subquery to the database.
      throw Exception("PegarSQLSinteticosTovaris: Origem de cálculo inválido!");
  }
  // The same list serves SELECT and GROUP BY, so no column is left outside the grouping, and its
  // fixed order is what UNION ALL needs to pair the columns of the three origins.
  const std::string grupo = Prefixar(alias, kColunasValor);
  return "SELECT " + grupo + ", SUM(" + alias + ".BASETOVARIS) AS BASETOVARIS, SUM(" + alias +
         ".DEPTOVARIS) AS DEPTOVARIS FROM (" + sql + ") " + alias + " GROUP BY " + grupo;
}

// UNION ALL keeps equal lines of different origins, which a plain UNION would merge and so lose an
// amount.
std::string TnMoxDebitoFGTSSQL::PegarSQLValoresTovaris(bool retorno) {
  std::string sql = "SELECT SG.CODIGOEMPRESA, SG.CODIGOESTAB, SG.CODIGOFUNCCONTR, SG.DATALCTOCTR, SG.TIPOFGTS, "
                    "SG.ORIGEMCALC, SG.TPVALOR, SG.NRINSC, SG.BASETOVARIS, SG.DEPTOVARIS, SG.DESCTPVALOR, "
                    "SG.MATRICULAESOCIAL, SG.NOMEFUNC, SG.CPFFUNC, SG.DESCRLOTACAO, SG.CODIGOLOTACAO, "
                    "SG.TIPOFGTSCOMPL, SG.DATADEM FROM (" +
                    PegarSQLSinteticosTovaris(1, retorno) + " UNION ALL " + PegarSQLSinteticosTovaris(2, retorno) +
                    " UNION ALL " + PegarSQLSinteticosTovaris(3, retorno) + ") SG";
  // Terminations have a null CODIGOTIPOCALC, and a null does not pass an IN, so origin 1 drops out
  // of the annual query.
  if (FIndicativo == icAnual)
    sql += " WHERE SG.CODIGOTIPOCALC IN (" + PegarConstantesString(idCODIGOTIPOCALC_13PGTO) + ")";
  return sql;
}

// Payroll values without any eSocial return: the return columns are fixed at zero and each
// difference equals the payroll amount, so a line with base 1000.00 shows a difference of 1000.00.
// The condition 1 = 1 gives the filters, which begin with AND, something to follow. Names and
// order of the columns repeat those of MontarSQLDebitoFGTSRetorno, and a change in one belongs in
// the other.
std::string TnMoxDebitoFGTSSQL::MontarSQLDebitoFGTSTovaris() {
  return "SELECT VT.ORIGEMCALC, VT.CODIGOEMPRESA, VT.CODIGOESTAB, VT.CODIGOFUNCCONTR, VT.DATALCTOCTR, VT.TIPOFGTS, "
         "VT.NOMEFUNC AS FUNCIONARIO, VT.CPFFUNC, VT.NRINSC, VT.CODIGOLOTACAO, VT.DESCRLOTACAO AS LOTACAO, "
         "VT.MATRICULAESOCIAL AS MATRICULA, VT.DESCTPVALOR, CASE WHEN VT.DESCTPVALOR IS NOT NULL THEN " +
         ValorSimSQL() + " ELSE " + ValorNaoSQL() +
         " END AS DESCRICAOTOVARIS, VT.TPVALOR, CAST(0.0 AS NUMERIC(18,2)) AS BASERETORNO, "
         "CAST(0.0 AS NUMERIC(18,2)) AS DEPRETORNO, VT.BASETOVARIS, VT.DEPTOVARIS, VT.BASETOVARIS AS BASEDIFERENCA, "
         "VT.DEPTOVARIS AS DEPDIFERENCA, CASE WHEN VT.BASETOVARIS <> 0.0 OR VT.DEPTOVARIS <> 0.0 THEN " +
         ValorSimSQL() + " ELSE " + ValorNaoSQL() +
         " END AS TEMDIFERENCA, VT.ORIGEMCALC AS TEMRESCISAO, VT.DATADEM FROM (" + PegarSQLValoresTovaris(false) +
         ") VT WHERE 1 = 1" + PegarFiltroFuncionario("VT") + PegarFiltroEmpresa("VT") +
         PegarFiltroApuracaoDadosTovaris("VT");
}

// Starts from the eSocial return and looks up the payroll with a LEFT JOIN: a return without
// payroll appears with payroll zeros, while payroll without a return does not appear here. Returns
// whose transaction was rectified by another accepted one are left out, so that just the latest
// version counts.
std::string TnMoxDebitoFGTSSQL::MontarSQLDebitoFGTSRetorno() {
  // The accepted transaction states are tested for the return itself, for the S-1200 that
  // displaces an S-2299 and for the rectifying transaction; the three tests must agree.
  const std::string status = PegarConstantesString(idSTATUS_TRANSACAO_PROCESSADO_OU_ADVERTENCIA);
  const std::string descrNula = FTipoConsulta == tcSintetico ? "CAST(NULL AS VARCHAR(50))"
                                                             : "CAST(B.TPVALOR AS VARCHAR(50))";
  // Translates each TPVALOR of the return into the percentage, FGTS type and complementary flag
  // that the payroll side uses; the type and the flag are what the two sides are joined on. A
  // TPVALOR in neither percentage list counts as 3.2. A line of S-2299 is dropped when an accepted
  // S-1200 holds the same worker, period, sequences and TPVALOR, otherwise the amount would be
  // counted twice.
  const std::string linhasBase =
      "SELECT B.CODIGOEMPRESA, B.CODIGOESOCIALTRANSACAO, B.SEQESTABLOT, B.SEQINFOTRABFGTS, B.REMFGTS, B.DPSFGTS, "
      "CAST(CASE WHEN B.TPVALOR IN (" +
      PegarConstantesString(idTPVALOR_PERCENT_FGTS_8) + ") THEN " + PegarConstantesString(idPENCENTUAL_OITO) +
      " WHEN B.TPVALOR IN (" + PegarConstantesString(idTPVALOR_PERCENT_FGTS_2) + ") THEN " +
      PegarConstantesString(idPENCENTUAL_DOIS) + " ELSE " + PegarConstantesString(idPENCENTUAL_TRES_DOIS) +
      " END AS NUMERIC(5,2)) AS PERCENTUAL, CASE WHEN B.TPVALOR IN (" +
      PegarConstantesString(idTPVALOR_DE_PARA_GRRF) + ") THEN " + PegarConstantesString(idTPFGTS_GRRF) +
      " WHEN B.TPVALOR IN (" + PegarConstantesString(idTPVALOR_DE_PARA_13PGTO) + ") THEN " +
      PegarConstantesString(idTPFGTS_13PGTO) + " ELSE " + PegarConstantesString(idTPFGTS_NORMAL) +
      " END AS TIPOFGTS, CASE WHEN B.TPVALOR IN (" + PegarConstantesString(idTPVALOR_COMPLEMENTARES) + ") THEN " +
      ValorSimSQL() + " ELSE " + ValorNaoSQL() + " END AS TIPOFGTSCOMPL, " + descrNula +
      " AS DESCTPVALOR FROM ESOCIALRET5003BASEPERAPUR B"
      " JOIN ESOCIALEVENTORETORNO5003 R1 ON R1.CODIGOEMPRESA = B.CODIGOEMPRESA AND R1.CODIGOESOCIALTRANSACAO = "
      "B.CODIGOESOCIALTRANSACAO"
      " WHERE B.INDINCID = " +
      PegarConstantesString(idINDINCIDENCIA_BASEAPURACAO_NORMAL) + " AND B.EVENTO <> " +
      PegarConstantesString(idEVENTO_EXCLUSAO_DESCONSIDERAR) + PegarFiltroEmpresa("B") +
      " AND NOT (B.EVENTO = 'S-2299' AND EXISTS (SELECT 1 FROM ESOCIALRET5003BASEPERAPUR B2"
      " JOIN ESOCIALEVENTORETORNO5003 R2 ON R2.CODIGOEMPRESA = B2.CODIGOEMPRESA AND R2.CODIGOESOCIALTRANSACAO = "
      "B2.CODIGOESOCIALTRANSACAO"
      " JOIN ESOCIALTRANSACAO T2 ON T2.CODIGOEMPRESA = R2.CODIGOEMPRESA AND T2.CODIGOESOCIALTRANSACAO = "
      "R2.CODIGOESOCIALTRANSACAO AND T2.STATUS IN (" +
      status +
      ") WHERE B2.EVENTO = 'S-1200' AND B2.SEQEVENTO = B.SEQEVENTO AND B2.CODIGOEMPRESA = B.CODIGOEMPRESA"
      " AND B2.SEQESTABLOT = B.SEQESTABLOT AND B2.SEQINFOTRABFGTS = B.SEQINFOTRABFGTS AND B2.TPVALOR = B.TPVALOR"
      " AND R2.CPFTRAB = R1.CPFTRAB AND R2.PERAPUR = R1.PERAPUR))";
  // A payroll line with an allocation must match the one of the return: 5 joins 5 and nothing
  // else, and a return without a known allocation fails the comparison. Without one, a termination
  // fits any allocation, and other lines fit the default allocation or none.
  const std::string regraLotacao =
      "(CASE WHEN VLTOVARIS.CODIGOLOTACAO IS NOT NULL THEN CASE WHEN VLTOVARIS.CODIGOLOTACAO = LT.CODIGOLOTACAO THEN "
      "1 ELSE 0 END WHEN VLTOVARIS.ORIGEMCALC = 1 THEN 1 WHEN COALESCE(LT.CODIGOLOTACAO, " +
      PegarConstantesString(idCOD_LOTACAO_PADRAO) + ") = " + PegarConstantesString(idCOD_LOTACAO_PADRAO) +
      " THEN 1 ELSE 0 END) = 1";
  // Deliberately open at the end: it compares the years and stops after the payroll month, and
  // each use below adds what that month must equal.
  const std::string mesAno =
      "EXTRACT(YEAR FROM VLTOVARIS.DATALCTOCTR) = EXTRACT(YEAR FROM R5.PERAPUR) AND EXTRACT(MONTH FROM "
      "VLTOVARIS.DATALCTOCTR)";
  // The annual return takes payroll dated in December of its year. A termination needs just the
  // same month, so 17/05/2024 joins the period 01/05/2024. The other origins carry the competence
  // itself and must equal PERAPUR exactly.
  const std::string regraPeriodo =
      "(CASE WHEN R5.INDAPURACAO = " + PegarConstantesString(idAPURACAO_ANUAL_13SALARIO) + " THEN CASE WHEN " +
      mesAno + " = 12 THEN 1 ELSE 0 END WHEN VLTOVARIS.ORIGEMCALC = 1 THEN CASE WHEN " + mesAno +
      " = EXTRACT(MONTH FROM R5.PERAPUR) THEN 1 ELSE 0 END WHEN R5.PERAPUR = VLTOVARIS.DATALCTOCTR THEN 1 ELSE 0 "
      "END) = 1";
  // A side without a row counts as zero, since a null would make the whole difference null. A
  // return deposit of 80.00 with no payroll gives -80.00 and is marked as a difference.
  const std::string baseTov = "COALESCE(VLTOVARIS.BASETOVARIS, 0.0)", depTov = "COALESCE(VLTOVARIS.DEPTOVARIS, 0.0)";
  const std::string baseRet = "COALESCE(BP.REMFGTS, 0.0)", depRet = "COALESCE(BP.DPSFGTS, 0.0)";
  // The identifiers are compared by their leading digits once the dots are gone:
  // "12.345.678/0001-90" by 12345678, and a CPF by its first nine, which end before the dash. The
  // allocation code loses its leading zeros, so "0007" finds 7. A worker without a registration in
  // the return is matched by the category kCategoriaSemMatricula, as there is no number to
  // compare.
  return "SELECT 5 AS ORIGEMCALC, R5.CODIGOEMPRESA, ES1.CODIGOESTAB, FC.CODIGOFUNCCONTR, VLTOVARIS.DATALCTOCTR, "
         "VLTOVARIS.TIPOFGTS, FP.NOMEFUNC AS FUNCIONARIO, FP.CPFFUNC, CAST(IE.NRINSC AS VARCHAR(18)) AS NRINSC, "
         "LT.CODIGOLOTACAO, LT.DESCRLOTACAO AS LOTACAO, IT.MATRICULA, COALESCE(BP.DESCTPVALOR, "
         "VLTOVARIS.DESCTPVALOR) AS DESCTPVALOR, CASE WHEN BP.DESCTPVALOR IS NOT NULL THEN " +
         ValorNaoSQL() + " WHEN VLTOVARIS.DESCTPVALOR IS NOT NULL THEN " + ValorSimSQL() + " ELSE " + ValorNaoSQL() +
         " END AS DESCRICAOTOVARIS, COALESCE(BP.PERCENTUAL, 0.0) AS TPVALOR, " + baseRet + " AS BASERETORNO, " +
         depRet + " AS DEPRETORNO, " + baseTov + " AS BASETOVARIS, " + depTov + " AS DEPTOVARIS, " + baseTov +
         " - " + baseRet + " AS BASEDIFERENCA, " + depTov + " - " + depRet + " AS DEPDIFERENCA, CASE WHEN " +
         baseTov + " - " + baseRet + " <> 0.0 OR " + depTov + " - " + depRet + " <> 0.0 THEN " + ValorSimSQL() +
         " ELSE " + ValorNaoSQL() +
         " END AS TEMDIFERENCA, COALESCE(VLTOVARIS.ORIGEMCALC, 0) AS TEMRESCISAO, VLTOVARIS.DATADEM"
         " FROM ESOCIALEVENTORETORNO5003 R5"
         " JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = R5.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = "
         "R5.CODIGOESOCIALTRANSACAO AND T.STATUS IN (" +
         status +
         ")"
         " JOIN ESTAB ES1 ON ES1.CODIGOEMPRESA = R5.CODIGOEMPRESA AND ES1.CODIGOESTAB = 1 AND "
         "(SUBSTRING(R5.NRINSC FROM 1 FOR 8) = SUBSTRING(REPLACE(ES1.INSCRFEDERAL, '.', '') FROM 1 FOR 8) OR "
         "SUBSTRING(R5.NRINSC FROM 1 FOR 8) = SUBSTRING(REPLACE(ES1.INSCRCAEPF, '.', '') FROM 1 FOR 8))"
         " JOIN ESOCIALRET5003IDEESTABLOT IE ON IE.CODIGOEMPRESA = R5.CODIGOEMPRESA AND IE.CODIGOESOCIALTRANSACAO = "
         "R5.CODIGOESOCIALTRANSACAO AND IE.EVENTO = R5.EVENTO"
         " JOIN ESOCIALRET5003INFOTRABFGTS IT ON IT.CODIGOEMPRESA = IE.CODIGOEMPRESA AND IT.CODIGOESOCIALTRANSACAO = "
         "IE.CODIGOESOCIALTRANSACAO AND IT.EVENTO = IE.EVENTO AND IT.SEQESTABLOT = IE.SEQEVENTO"
         " JOIN (" +
         linhasBase +
         ") BP ON BP.CODIGOEMPRESA = IT.CODIGOEMPRESA AND BP.CODIGOESOCIALTRANSACAO = IT.CODIGOESOCIALTRANSACAO"
         " AND BP.SEQESTABLOT = IE.SEQEVENTO AND BP.SEQINFOTRABFGTS = IT.SEQEVENTO"
         " JOIN FUNCPESSOA FP ON SUBSTRING(R5.CPFTRAB FROM 1 FOR 9) = SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 "
         "FOR 9)"
         " JOIN FUNCCONTRATO FC ON FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = IT.CODIGOEMPRESA"
         " AND ((IT.MATRICULA IS NOT NULL AND FC.MATRICULAESOCIAL = IT.MATRICULA) OR (IT.MATRICULA IS NULL AND "
         "FC.CATEGESOCIAL = " +
         InteiroParaSQL(kCategoriaSemMatricula) +
         "))"
         " LEFT JOIN LOTACAO LT ON LT.CODIGOEMPRESA = IE.CODIGOEMPRESA AND CAST(LT.CODIGOLOTACAO AS VARCHAR(30)) = "
         "TRIM(LEADING '0' FROM TRIM(IE.CODLOTACAO))"
         " LEFT JOIN (" +
         PegarSQLValoresTovaris(true) +
         ") VLTOVARIS ON VLTOVARIS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND VLTOVARIS.CODIGOFUNCCONTR = "
         "FC.CODIGOFUNCCONTR AND VLTOVARIS.TIPOFGTS = BP.TIPOFGTS AND VLTOVARIS.TIPOFGTSCOMPL = BP.TIPOFGTSCOMPL AND " +
         regraLotacao + " AND " + regraPeriodo +
         " WHERE NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO TR WHERE TR.CODIGOEMPRESA = R5.CODIGOEMPRESA AND "
         "TR.STATUS IN (" +
         status + ") AND TR.CODIGOESOCIALTRANSACAORETIF = R5.CODIGOESOCIALTRANSACAO)" + PegarFiltroEmpresa("R5") +
         FiltroIndApuracaoRetornoeSocial("R5") + PegarFiltroFuncionario("FC") + PegarFiltroCategoriaeSocial("FC");
}

// Wraps the text of either body and adds up its lines. FGTS type, description and its flag are
// returned as nulls so that the result keeps those columns, but they no longer split the lines.
std::string TnMoxDebitoFGTSSQL::FormatarSQLParaSintetico(const std::string& sql) const {
  // Every column selected without a SUM, other than the constant nulls, must be in this list, or
  // the database refuses the query. The percentage is part of it, so amounts at 8.0 and 3.2 stay
  // on separate lines.
  const std::string grupo =
      "SINTETICO.ORIGEMCALC, SINTETICO.CODIGOEMPRESA, SINTETICO.CODIGOFUNCCONTR, SINTETICO.DATALCTOCTR, "
      "SINTETICO.FUNCIONARIO, SINTETICO.CPFFUNC, SINTETICO.NRINSC, SINTETICO.CODIGOLOTACAO, SINTETICO.LOTACAO, "
      "SINTETICO.MATRICULA, SINTETICO.TPVALOR, SINTETICO.TEMRESCISAO, SINTETICO.DATADEM";
  // The differences are taken from the sums and not from the flags of the inner lines, so opposite
  // ones cancel out: payroll of 100.00 and 0.00 against returns of 90.00 and 10.00 gives zero, and
  // TEMDIFERENCA says no although both lines differed.
  const std::string difBase = "SUM(SINTETICO.BASETOVARIS) - SUM(SINTETICO.BASERETORNO)";
  const std::string difDep = "SUM(SINTETICO.DEPTOVARIS) - SUM(SINTETICO.DEPRETORNO)";
  return "SELECT SINTETICO.ORIGEMCALC, SINTETICO.CODIGOEMPRESA, SINTETICO.CODIGOFUNCCONTR, SINTETICO.DATALCTOCTR, "
         "CAST(NULL AS INTEGER) AS TIPOFGTS, SINTETICO.FUNCIONARIO, SINTETICO.CPFFUNC, SINTETICO.NRINSC, "
         "SINTETICO.CODIGOLOTACAO, SINTETICO.LOTACAO, SINTETICO.MATRICULA, CAST(NULL AS VARCHAR(50)) AS DESCTPVALOR, "
         "CAST(NULL AS INTEGER) AS DESCRICAOTOVARIS, SINTETICO.TPVALOR, SUM(SINTETICO.BASERETORNO) AS BASERETORNO, "
         "SUM(SINTETICO.DEPRETORNO) AS DEPRETORNO, SUM(SINTETICO.BASETOVARIS) AS BASETOVARIS, "
         "SUM(SINTETICO.DEPTOVARIS) AS DEPTOVARIS, " +
         difBase + " AS BASEDIFERENCA, " + difDep + " AS DEPDIFERENCA, CASE WHEN " + difBase + " <> 0.0 OR " +
         difDep + " <> 0.0 THEN " + ValorSimSQL() + " ELSE " + ValorNaoSQL() +
         " END AS TEMDIFERENCA, SINTETICO.TEMRESCISAO, SINTETICO.DATADEM FROM (" + sql + ") SINTETICO GROUP BY " +
         grupo;
}
