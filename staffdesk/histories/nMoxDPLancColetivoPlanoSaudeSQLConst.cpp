/*
 * Builds the two health-plan statements by handing the inherited builder a table, its columns, a
 * one-contract source select, the key match and two update lists, then rendering them with toSQL.
 * Both methods work on the same builder object, so each one sets every part again before
 * rendering. The placeholders are left in the text for the caller to fill, and the shared
 * fragments keep start date, source and key alike in both histories.
 */
#include "staffdesk/histories/nMoxDPLancColetivoPlanoSaudeSQLConst.h"

namespace staffdesk {

namespace {

// The start date is the admission when the contract starts after the date.
constexpr const char* kDataInicial =
    "CASE WHEN F.DATAADM > CAST(%1:s AS DATE) THEN F.DATAADM ELSE CAST(%1:s AS DATE) END AS DATAINICIAL, ";
// The source row comes from the contract itself, so a company and contract pair that does not
// exist gives no row and the statement writes nothing.
constexpr const char* kOrigem = " FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = %6:s    AND F.CODIGOFUNCCONTR = %7:s";
// The match uses the start date already moved to the admission. With %1 at 01/03 and an admission
// on 10/03 the key holds 10/03, so a second run finds that entry and updates it.
constexpr const char* kChave =
    "ORI.CODIGOEMPRESA = DES.CODIGOEMPRESA AND ORI.CODIGOFUNCCONTR = DES.CODIGOFUNCCONTR AND "
    "ORI.CODIGOOUTEMP = DES.CODIGOOUTEMP AND ORI.DATAINICIAL = DES.DATAINICIAL";

}  // namespace

std::unique_ptr<InMoxLancColetivoPlanoSaudeSQL> TnMoxLancColetivoPlanoSaudeSQL::New() {
  return std::make_unique<TnMoxLancColetivoPlanoSaudeSQL>();
}

std::unique_ptr<InMoxLancColetivoPlanoSaudeSQL> TnMoxLancColetivoPlanoSaudeSQL::New(pl::TTipoCon tipoCon) {
  return std::make_unique<TnMoxLancColetivoPlanoSaudeSQL>(tipoCon);
}

std::string TnMoxLancColetivoPlanoSaudeSQL::SQLInsFuncPlanoSaude() {
  SetTabela("FUNCPLANOSAUDE", "Des");
  // SetValores must list its values in this same order, because they pair with the columns by
  // position.
  SetColunas("CODIGOEMPRESA ,CODIGOFUNCCONTR ,CODIGOOUTEMP ,DATAINICIAL ,DATAFINAL ,VALORBENFEMP ,DESCRICAO ,VALOR,FORMAENVIO");
  SetSQLOrigem(std::string("SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, CAST(%0:s AS INTEGER) AS CODIGOOUTEMP, ") +
               kDataInicial +
               "CAST(NULL AS DATE) AS DATAFINAL, CAST(%3:s AS NUMERIC(14, 2)) AS VALORBENFEMP, "
               "CAST(%4:s AS VARCHAR(50)) AS DESCRICAO, CAST(%5:s AS NUMERIC(14, 2)) AS VALOR, 1 AS FORMAENVIO" +
               kOrigem);
  SetAliasOrigem("Ori");
  SetValores("ORI.CODIGOEMPRESA ,ORI.CODIGOFUNCCONTR ,ORI.CODIGOOUTEMP ,ORI.DATAINICIAL ,ORI.DATAFINAL ,ORI.VALORBENFEMP "
             ",ORI.DESCRICAO ,ORI.VALOR,1");
  SetCondicao(kChave);
  // FORMAENVIO is missing from both update lists: it is 1 on insert, and an existing entry keeps
  // what it has.
  SetAtualizacaoMerge("DES.DATAFINAL = ORI.DATAFINAL ,DES.VALORBENFEMP = ORI.VALORBENFEMP ,DES.DESCRICAO = ORI.DESCRICAO "
                      ",DES.VALOR = ORI.VALOR");
  // The schema's name of the key; existing databases keep it.
  SetConstraint("PK_FUNCPLANOSAUDE");
  // Must name the same columns as the merge list, or the outcome would depend on which form is
  // rendered. EXCLUDED is the row that the insert proposed.
  SetAtualizacaoUpsert("DATAFINAL     = EXCLUDED.DATAFINAL ,VALORBENFEMP  = EXCLUDED.VALORBENFEMP ,DESCRICAO     = "
                       "EXCLUDED.DESCRICAO ,VALOR         = EXCLUDED.VALOR");
  SetOpcao(true);
  return toSQL();
}

std::string TnMoxLancColetivoPlanoSaudeSQL::SQLInsFuncPlanoSaudeDepend() {
  SetTabela("FUNCPLANOSAUDEDEPEND", "Des");
  SetColunas("CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, VALORBENFEMP, DESCRICAO, VALOR");
  SetSQLOrigem(std::string("SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, CAST(%0:s AS INTEGER) AS CODIGOOUTEMP, ") +
               kDataInicial +
               "CAST(%2:s AS INTEGER) AS CODIGODEPEND, CAST(%3:s AS NUMERIC(14, 2)) AS VALORBENFEMP, "
               "CAST(%4:s AS VARCHAR(50)) AS DESCRICAO, CAST(%5:s AS NUMERIC(14, 2)) AS VALOR" +
               kOrigem);
  SetAliasOrigem("Ori");
  SetValores("ORI.CODIGOEMPRESA, ORI.CODIGOFUNCCONTR, ORI.CODIGOOUTEMP, ORI.DATAINICIAL, ORI.CODIGODEPEND, "
             "ORI.VALORBENFEMP, ORI.DESCRICAO, ORI.VALOR");
  // The dependant joins the key, so two dependants with the same operator and start date keep
  // separate rows.
  SetCondicao(std::string(kChave) + " AND ORI.CODIGODEPEND = DES.CODIGODEPEND");
  // No end date here, unlike the holder's statement: this column list has none.
  SetAtualizacaoMerge("DES.VALORBENFEMP = ORI.VALORBENFEMP ,DES.DESCRICAO = ORI.DESCRICAO ,DES.VALOR = ORI.VALOR");
  SetConstraint("PK_FUNCPLANOSAUDEDEPEND");
  SetAtualizacaoUpsert("VALORBENFEMP = EXCLUDED.VALORBENFEMP ,DESCRICAO    = EXCLUDED.DESCRICAO ,VALOR        = "
                       "EXCLUDED.VALOR");
  SetOpcao(true);
  return toSQL();
}

}  // namespace staffdesk
