#include "staffdesk/contractutil/nMoxSQLAfastamentos.h"

#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

namespace {

// Leaves of :CODIGOEMPRESA / :CODIGOFUNCCONTR that meet an interval, by their
// counted end; a leave with neither end always qualifies.
constexpr const char* kIntervaloAfastamento =
    "   AND A.CODIGOEMPRESA = :CODIGOEMPRESA "
    "   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
    "   AND ((A.ENVIARDATATERMINOESOCIAL = '1' AND A.DATAAFAST <= :DATATERMINO AND A.DATATERMINO >= :DATAAFAST) "
    "     OR (A.ENVIARDATATERMINOESOCIAL = '2' AND A.DATAAFAST <= :DATAPREVTERMINO "
    "         AND A.DATAPREVTERMINO >= :DATAAFAST2) "
    "     OR (A.ENVIARDATATERMINOESOCIAL = '0')) ";

constexpr const char* kFimContado =
    "CASE WHEN A.ENVIARDATATERMINOESOCIAL = '2' THEN A.DATAPREVTERMINO ELSE A.DATATERMINO END AS DATATERMINO";

std::string PerdeFerias(bool comLicMedica, bool semEditado, bool suspensao) {
  std::string sql = std::string("SELECT A.DATAAFAST, ") + kFimContado + (comLicMedica ? ", A.DIASLICMEDICA " : " ") +
                    "  FROM AFASTAMENTO A "
                    "  JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT "
                    " WHERE " +
                    (suspensao ? "S.TIPOSIT IN ('27', '99') AND A.PERDEFERIAS = '1' " : "S.PERDEFERIAS = :PERDEFERIAS ") +
                    kIntervaloAfastamento;
  if (semEditado) sql += "   AND A.DATAAFAST <> :DATAAFAST3 ";
  return sql + " ORDER BY A.DATAAFAST";
}

}  // namespace

std::string TnMoxSQLAfastamentos::GetSQLAfastamento() {
  return "SELECT * "
         "  FROM AFASTAMENTO "
         " WHERE CODIGOEMPRESA = :CodigoEmpresa "
         "   AND CODIGOFUNCCONTR = :CodigoFuncContr "
         " ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR";
}

std::string TnMoxSQLAfastamentos::SQLGetAfastamento02() {
  return "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST, A.SEQ, A.QTDEHORAFALTA, A.HORAAFAST, A.CODIGOSIT, "
         "       A.DIASLICMEDICA, A.DATATERMINO, A.HORATERMINO, A.DATAPREVTERMINO, A.PERDEVALETRANSP, "
         "       A.QTDEVALETRANSP, A.PERDEDSR, A.PERDEFERIAS, A.PERDE13, A.EXAMERETORNO, A.DATAPARTO, B.TIPOSIT, "
         "       B.PAGAADTOSAL, B.AVOSUP15DIAS13, B.DESCRSIT, A.OBSERV, A.ORIGEMDADO, A.ENVIARDATATERMINOESOCIAL "
         "  FROM AFASTAMENTO A "
         "  JOIN SITUACAO B ON B.CODIGOSIT = A.CODIGOSIT "
         " WHERE A.DATAAFAST <= :DATAFINAL "
         "   AND (((A.DATATERMINO >= :DATAINICIAL OR A.DATATERMINO IS NULL) AND A.DATAPREVTERMINO IS NULL) "
         "     OR ((A.DATAPREVTERMINO >= :DATAINICIAL OR A.DATAPREVTERMINO IS NULL) AND A.DATATERMINO IS NULL) "
         "     OR (A.DATATERMINO IS NOT NULL AND A.DATAPREVTERMINO IS NOT NULL)) "
         "   AND A.CODIGOEMPRESA = :CODIGOEMPRESA "
         "   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "   AND B.TIPOSIT <> '07' "
         " ORDER BY A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAAFAST";
}

std::string TnMoxSQLAfastamentos::SQLGetAfastamento05() {
  return "SELECT A.CODIGOFUNCCONTR "
         "  FROM AFASTAMENTO A "
         " WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA "
         "   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "   AND ((A.ENVIARDATATERMINOESOCIAL = '1' "
         "         AND (A.DATATERMINO IS NULL OR A.DATATERMINO >= CAST(:DATAAFAST AS DATE))) "
         "     OR (A.ENVIARDATATERMINOESOCIAL = '2' "
         "         AND (A.DATAPREVTERMINO IS NULL OR A.DATAPREVTERMINO >= CAST(:DATAAFAST AS DATE)))) "
         "   AND (CAST(:DATATERMINO AS DATE) >= A.DATAAFAST "
         "     OR CAST(:DATATERMINO AS DATE) = DATE '1900-01-01') "
         "   AND ((A.DATAAFAST = CAST(:DATAAFAST AS DATE) AND A.SEQ <> :SEQ) "
         "     OR A.DATAAFAST <> CAST(:DATAAFAST AS DATE)) "
         "   AND A.HORATERMINO IS NULL "
         " ORDER BY 1";
}

std::string TnMoxSQLAfastamentos::SQLGetAfastamento06() {
  return "SELECT A.HORAAFAST, A.HORATERMINO, A.QTDEHORAFALTA, A.DATAAFAST "
         "  FROM AFASTAMENTO A "
         " WHERE A.CODIGOEMPRESA = :CODIGOEMPRESA "
         "   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "   AND A.DATAAFAST <> :DATAAFAST "
         "   AND ((A.ENVIARDATATERMINOESOCIAL = '1' AND A.DATATERMINO = :DATAAFAST) "
         "     OR (A.ENVIARDATATERMINOESOCIAL = '2' AND A.DATAPREVTERMINO = :DATAAFAST)) "
         " ORDER BY A.DATAAFAST DESC";
}

std::string TnMoxSQLAfastamentos::SQLGetAfastamento10() { return PerdeFerias(true, false, false); }
std::string TnMoxSQLAfastamentos::SQLGetAfastamento11() { return PerdeFerias(true, true, false); }
std::string TnMoxSQLAfastamentos::SQLGetAfastamento12() { return PerdeFerias(false, false, true); }
std::string TnMoxSQLAfastamentos::SQLGetAfastamento13() { return PerdeFerias(false, true, true); }

// The text of the stored statement. Its end-date flag is cast to SMALLINT,
// the column's type on both databases (a CHAR(1) value is refused by
// PostgreSQL in a SMALLINT column).
std::string TnMoxSQLAfastamentos::SQLGetAfastamentoIns() { return pl::PegarSQL("AfastamentoIns"); }

std::string TnMoxSQLAfastamentos::SQLGetAfastamentoIns1() {
  return "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, "
         "                         CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO, DATAPREVTERMINO, "
         "                         PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV, "
         "                         ORIGEMDADO, STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL, DATAHORALCTO) "
         "SELECT CAST(:CODIGOEMPRESADEST AS INTEGER), CAST(:CODIGOFUNCCONTRDEST AS INTEGER), A.DATAAFAST, A.SEQ, "
         "       A.QTDEHORAFALTA, A.HORAAFAST, A.CODIGOSIT, A.DIASLICMEDICA, A.DATATERMINO, A.HORATERMINO, "
         "       A.DATAPREVTERMINO, CAST(A.PERDEVALETRANSP AS CHAR(1)), A.QTDEVALETRANSP, A.PERDEDSR, "
         "       A.PERDEFERIAS, A.EXAMERETORNO, A.OBSERV, A.ORIGEMDADO, A.STATUSENVIOESOCIAL, "
         "       A.ENVIARDATATERMINOESOCIAL, CURRENT_TIMESTAMP "
         "  FROM AFASTAMENTO A "
         " WHERE A.CODIGOEMPRESA = :CODIGOEMPRESAORIG "
         "   AND A.CODIGOFUNCCONTR = :CODIGOFUNCCONTRORIG";
}

std::string TnMoxSQLAfastamentos::SQLGetAfastamentoIns2() {
  return "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, QTDEHORAFALTA, HORAAFAST, "
         "                         CODIGOSIT, DIASLICMEDICA, DATATERMINO, HORATERMINO, DATAPREVTERMINO, "
         "                         PERDEVALETRANSP, QTDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, OBSERV, "
         "                         ORIGEMDADO, TIPOPRORROG, DATAHORALCTO, STATUSENVIOESOCIAL, "
         "                         ENVIARDATATERMINOESOCIAL) "
         "VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAAFAST, :SEQ, :QTDEHORAFALTA, :HORAAFAST, :CODIGOSIT, "
         "        :DIASLICMEDICA, :DATATERMINO, :HORATERMINO, :DATAPREVTERMINO, :PERDEVALETRANSP, :QTDEVALETRANSP, "
         "        :PERDEDSR, :PERDEFERIAS, :EXAMERETORNO, :OBSERV, :ORIGEMDADO, :TIPOPRORROG, CURRENT_TIMESTAMP, "
         "        :STATUSENVIOESOCIAL, :ENVIARDATATERMINOESOCIAL)";
}

std::string TnMoxSQLAfastamentos::GetSQLBuscarDataFinalPeriodoAquis() {
  return "SELECT PA.CODIGOEMPRESA, PA.CODIGOFUNCCONTR, PA.DATAINICIAL, PA.DATAFINAL "
         "  FROM PERIODOAQUIS PA "
         " WHERE PA.CODIGOEMPRESA = :PCODIGOEMPRESA "
         "   AND PA.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "   AND PA.DATAFINAL = :PDATAFINAL";
}

std::string TnMoxSQLAfastamentos::GetSQLPeriodoAquisitivoParaAlterar() {
  return "SELECT PA.DATAINICIAL "
         "  FROM PERIODOAQUIS PA "
         " WHERE PA.CODIGOEMPRESA = :PCODIGOEMPRESA "
         "   AND PA.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "   AND PA.DATAINICIAL = :PDATAINICIAL";
}

std::string TnMoxSQLAfastamentos::GetSQLPeriodoAquisitivoPosterior() {
  return "SELECT PA.DATAINICIAL, PA.DIASJAPAGOS, PA.DIASABONO, PA.DIASFALTAS, PA.DIASAFAST, PA.DIASLICREM, "
         "       PA.DIASLICMATERN, PA.DIASSERVMILIT "
         "  FROM PERIODOAQUIS PA "
         " WHERE PA.CODIGOEMPRESA = :CODIGOEMPRESA "
         "   AND PA.CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "   AND PA.DATAINICIAL > :DATA "
         " ORDER BY PA.DATAINICIAL";
}

// The period's moment of change is kept in DATAHORAALTERACAO.
std::string TnMoxSQLAfastamentos::SQLGetUpdatePeriodoAquisitivo() {
  return "UPDATE PERIODOAQUIS "
         "   SET SITPERIODO = :SITPERIODO, "
         "       DIASFALTAS = :DIASFALTAS, "
         "       DIASAFAST = :DIASAFAST, "
         "       DIASLICREM = :DIASLICREM, "
         "       DIASSERVMILIT = :DIASSERVMILIT, "
         "       DATAFINAL = :DATAFINAL, "
         "       DATALIMPGTO = :DATALIMPGTO, "
         "       CODIGOUSUARIO = :CODIGOUSUARIO, "
         "       DATAHORAALTERACAO = :DATAHORALCTO, "
         "       ORIGEMDADO = :ORIGEMDADO, "
         "       DATAINICIAL = :DATAINICIALPERAQUIS "
         " WHERE CODIGOEMPRESA = :CODIGOEMPRESA "
         "   AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
         "   AND DATAINICIAL = :DATAINICIAL";
}

std::string TnMoxSQLAfastamentos::GetSQLReciboFerias() {
  return "SELECT RF.CODIGOEMPRESA "
         "  FROM RECIBOFERIAS RF "
         " WHERE RF.CODIGOEMPRESA = :PCODIGOEMPRESA "
         "   AND RF.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "   AND RF.DATAINICIAL BETWEEN :PDATAINICIAL AND :PDATAFINAL";
}

std::string TnMoxSQLAfastamentos::GetSQLProvisaoFeriasEmDias() {
  return "SELECT PF.COMPET "
         "  FROM PROVISAOFERIAS PF "
         " WHERE PF.CODIGOEMPRESA = :PCODIGOEMPRESA "
         "   AND PF.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "   AND PF.DATAINICIAL BETWEEN :PDATAINICIAL AND :PDATAFINAL";
}

std::string TnMoxSQLAfastamentos::GetSQLDeleteProvisaoFeriasEmDias() {
  return "DELETE FROM PROVISAOFERIAS "
         " WHERE CODIGOEMPRESA = :PCODIGOEMPRESA "
         "   AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR "
         "   AND DATAINICIAL BETWEEN :PDATAINICIAL AND :PDATAFINAL";
}

std::string TnMoxSQLAfastamentos::GetSQLTipoContratoFuncionario() {
  return "SELECT T.TIPOCONTR "
         "  FROM FUNCCONTRATO F "
         "  JOIN TIPOCONTRATO T ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR "
         " WHERE F.CODIGOEMPRESA = :PCODIGOEMPRESA "
         "   AND F.CODIGOFUNCCONTR = :PCODIGOFUNCCONTR";
}

}  // namespace staffdesk
