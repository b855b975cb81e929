// TmoxOSefip: the work table CLCSEFIP of a run.
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/ui/Progresso.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagebase/fgts-sefip/nmoxOSefipConst.h"

using namespace pl;

namespace {

// The select put into the statement's "%s"; then, when there is one, the
// extra filter put into the slot the select carries.
std::string Montar(const std::string& modelo, const std::string& select, const std::string& filtro) {
  // The order of the two passes matters: the filter goes in last and as an argument, so the % of a
  // LIKE pattern such as 3% is not read as a placeholder. With a filter, the select itself is read
  // as a template in the second pass.
  std::string sql = Format(modelo, {Variant(select)});
  if (!filtro.empty()) sql = Format(sql, {Variant(filtro)});
  return sql;
}

}  // namespace

void TmoxOSefip::ExecutarSQLCLCSEFIP(const std::string& select, const std::string& filtro) {
  // PostgreSQL takes two statements, so the select runs twice. The delete has to come first; after
  // the insert it would match and remove the rows just written.
  if (TipoConDoProcesso() == TTipoCon::PostgreSQL) {
    // Rows of the source replace the equal ones (plain equality on the seven
    // key columns), then every source row is inserted.
    ExecutarSQLDireto(Montar(
        " DELETE FROM CLCSEFIP D USING (%s) SQL  WHERE D.IDCALCULO = SQL.IDCALCULO and "
        " D.CODIGOEMPRESA = SQL.CODIGOEMPRESA and  D.CODIGOESTAB = SQL.CODIGOESTAB and "
        " D.CLASSIFORGAN = SQL.CLASSIFORGAN and  D.TIPO = SQL.TIPO and  D.CODIGO = SQL.CODIGO and "
        " D.CODIGOOUTEMP = SQL.CODIGOOUTEMP ",
        select, filtro));
    // Values are matched to this column list by position, while the delete above matches by name,
    // so the select must return its columns in exactly this order.
    ExecutarSQLDireto(Montar(
        "INSERT INTO CLCSEFIP( IDCALCULO , CODIGOEMPRESA , CODIGOESTAB , CLASSIFORGAN , TIPO , CODIGO , "
        "CODIGOOUTEMP , INSFEDOUTEMP , POSSUIGPS , TIPOOUTEMP , COMPET , PROCESSO , PROCESSOANO , VARAJCJ , "
        "PERIODOINICIAL , PERIODOFINAL , MESHOMOLOGACAO , CENTRALFGTS , SALFAMILIA , DEDUCAO , BASEFGTSNORM , "
        "BASEFGTS13 , BASEINSS , VALORINSS , VALORINSS13 , BASEINSS13 , BASEINSSFUNC , BASEINSS13FUNC , "
        "BASEFGTS13COMPL , BASEFGTS13ADTO , VALORADICFGTSNORM , VALORADICFGTS13 , VALORFGTSNORM , VALORFGTS13 , "
        "VALORFGTS13_23 , BASEFGTS13_23 , CONTRIBTERC ) %s ",
        select, filtro));
    return;
  }
  ExecutarSQLDireto(Montar(TnMoxOSefipSql::SQLMergeUpsertCLCSEFIP(), select, filtro));
}

void TmoxOSefip::CarregarDadosTerceiros(const std::string& select) {
  // Ten passes by the first digit of the CPF: a CPF that is empty or starts
  // with anything else is never loaded.
  for (int d = 0; d <= 9; ++d) {
    // Progresso may be null; the load then runs without reporting.
    if (Progresso) Progresso->IncProgressoTotal(0);
    const std::string filtro =
        Format("and Tc.CPFTerc Like %0:s ", {Variant(ValorParaSQL(Variant(std::to_string(d) + "%")))});
    // The select must refer to the third party as Tc and carry a slot for the filter. For d = 3
    // that slot receives a condition matching CPFs that begin with 3.
    ExecutarSQLCLCSEFIP(select, filtro);
  }
}

std::string TmoxOSefip::GetCommandTextCFGEmpresaKiv() const {
  const std::string condicao = FilterInterval("CODIGOEMPRESA", EmpresasDaExecucao(), tiNumeric, 0, false);
  // With no company condition, 1 = 1 keeps the WHERE valid, since an AND always follows it.
  return "SELECT CODIGOEMPRESA, TIPOENQUAD FROM CFGEMPRESAKIV WHERE " + (condicao.empty() ? "1 = 1" : condicao) +
         " " + "AND TIPOENQUAD = 4 " + "ORDER BY CODIGOEMPRESA ";
}

int TmoxOSefip::PegarCodigoTipoCalc() const { return MonthOf(DataInicial) == 12 ? 21 : 23; }

// ---------------------------------------------------------------- SQL fragments

std::string TmoxOSefip::PegarRegraDissido() const {
  // Only this branch leaves parameters, :pDataIni and :pDataFin, for the caller to bind; the other
  // two write their values into the text. Each result starts with "and", so it must follow an
  // existing condition.
  if (!ehImposto650660()) return " and pc.Compet between :pDataIni and :pDataFin ";
  if (FCodigoPerCalculoAgrupador < 1)
    return " and (pc.Compet >= " + DataParaSQL(FCompetIni) + " and pc.Compet <= " + DataParaSQL(FCompetFim) +
           " and pc.CodigoTipoCalc <> 9 and pc.TipoDctoCompl = 3) ";
  return " and (pc.CodigoPerCalculoAgrupador = " + std::to_string(FCodigoPerCalculoAgrupador) + ") ";
}

std::string TmoxOSefip::ObterFiltroDataInicial() const {
  // A null start date counts as 1900-01-01, so the row still takes part in date comparisons
  // instead of yielding null.
  return "COALESCE(F.DATAINICIAL, CAST(" + ValorParaSQL(Variant::FromDate(EncodeDate(1900, 1, 1))) + " AS DATE) ) ";
}

std::string TmoxOSefip::PegarFiltro13Tipo23Demitido() const {
  // The dismissal must fall inside the run, but the type 23 calculation may lie anywhere in its
  // year: a run for May takes May dismissals with Compet from 1 January to 31 December.
  return " ((f.DataDem >= " + ValorParaSQL(Variant::FromDate(DataInicial), kTipoCampoDataHora) +
         " and f.DataDem <= " + ValorParaSQL(Variant::FromDate(DataFinal), kTipoCampoDataHora) + ") " +
         " and pc.CodigoTipoCalc = 23 and pc.Compet between " + DataParaSQL(StartOfTheYear(DataInicial)) + " and " +
         DataParaSQL(DateOf(EndOfTheYear(DataInicial))) + " ) ";
}

std::string TmoxOSefip::PegarFiltro13Tipo23() const {
  if (MonthOf(DataInicial) != 12) return PegarFiltro13Tipo23Demitido();
  const bool arquivo13 = FTipoArquivo == TnSefipTipoArquivo::sta13Salario;
  // In December the cut-off depends on the file. For a dismissal on 15 December, the ordinary file
  // compares with DataInicial and accepts it here; the sta13Salario file compares with DataFinal,
  // rejects it here and picks it up through the alternative added below.
  const TDateTime d = arquivo13 ? DataFinal : DataInicial;
  std::string r = "( ((f.DataDem > " + ValorParaSQL(Variant::FromDate(d), kTipoCampoDataHora) +
                  " or f.DataDem is null ) " + " and pc.CodigoTipoCalc = 23 and pc.Compet between " +
                  DataParaSQL(StartOfTheYear(DataInicial)) + " and " + DataParaSQL(DateOf(EndOfTheYear(DataInicial))) +
                  " ) ";
  if (arquivo13) r += " or " + PegarFiltro13Tipo23Demitido();
  // The outer parentheses hold both alternatives together, so the "or" cannot escape into the
  // conditions the caller joins with "and".
  return r + ")";
}
