/*
 * Creates the receipts of one convocation for a competence, for its workers that have none yet,
 * each with a status row. Executar reads the candidates, then two sets of workers refused because
 * of other receipts; the refused are reported in FGerenteAviso and left out. The rest are written
 * in one transaction, receipts first because the status statement reads them back. The candidate
 * and refusal queries share Filtro and LocalESindicato, which tie them to the aliases FCI, FL and
 * FS.
 */
#include "staffdesk/histories/ReciboIntermitente.h"

#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/SqlTexto.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

namespace {

// The worker's location and union in force on the competence's last day.
std::string LocalESindicato(std::string_view alias) {
  // Left joins keep a worker who has no location or union row. The subqueries pick the latest row
  // not after :PDATAFINAL, which the caller has to bind: of transfers on 1 and 20 March, a March
  // competence takes the one of the 20th.
  const std::string a(alias);
  return " LEFT JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FL.DATATRANSF = (SELECT MAX(FL2.DATATRANSF) FROM FUNCLOCAL FL2 WHERE "
         "FL2.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FL2.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FL2.DATATRANSF <= :PDATAFINAL)"
         " LEFT JOIN FUNCSINDICATO FS ON FS.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FS.DATAINICIAL = (SELECT MAX(FS2.DATAINICIAL) FROM FUNCSINDICATO FS2 WHERE "
         "FS2.CODIGOEMPRESA = " + a + ".CODIGOEMPRESA AND FS2.CODIGOFUNCCONTR = " + a +
         ".CODIGOFUNCCONTR AND FS2.DATAINICIAL <= :PDATAFINAL)";
}

// A date of 0 means no date and is stored as null.
pl::Variant Data(pl::TDateTime d) { return d == 0 ? pl::Variant::Null() : pl::Variant::FromDate(d); }

}  // namespace

TnReciboIntermitente::TnReciboIntermitente() : FGerenteAviso(std::make_unique<pl::TnAviso>()) {}

TnReciboIntermitente::~TnReciboIntermitente() = default;

// Counts the convocation's days within the competence's month, both ends included: 25 January to
// 10 February with competence 1 February is cut to 1-10 February, 9 + 1 = 10. The period has to
// reach into the month, which the query in Executar ensures, and compet has to be the month's
// first day, since it serves as the lower bound unchanged.
std::int16_t TnReciboIntermitente::DiasCalculo(pl::TDateTime inicio, pl::TDateTime fim, pl::TDateTime compet) {
  if (inicio + fim == 0) return 0;
  const pl::TDateTime de = std::max(inicio, pl::DateOf(compet));
  const pl::TDateTime ate = std::min(fim, pl::DateOf(pl::EndOfTheMonth(compet)));
  return static_cast<std::int16_t>(pl::DaysBetween(de, ate) + 1);
}

std::string TnReciboIntermitente::Filtro() const {
  return pl::FilterInterval("FCI.CodigoEmpresa", FEmpresas) + pl::FilterInterval("FCI.CodigoFuncContr", FFuncs) +
         pl::FilterInterval("FL.CodigoEstab", FEstabs) + pl::FilterInterval("FL.CLASSIFORGAN", FOrgans, pl::tiString) +
         pl::FilterInterval("FS.CodigoSind", FSinds);
}

// Workers with a receipt of a later-starting convocation on or after the
// reference, or any receipt after it (by competence or by payment date).
TnReciboIntermitente::TChaves TnReciboIntermitente::Recusados(const char* coluna, pl::TDateTime referencia) const {
  // coluna becomes part of the SQL text, so it has to be a column name of RECIBOINTERMITENTE. The
  // second half of the union gives that table the alias FCI so that the same joins and filter fit
  // both halves. With reference 1 March, a receipt of that date counts only if its convocation
  // starts later; one of 1 April counts regardless.
  const std::string c(coluna);
  const std::string sql =
      "SELECT FCI.CODIGOEMPRESA, FCI.CODIGOFUNCCONTR FROM FUNCCONTRINTERMITENTE FCI JOIN CONVOCACAOINTERMITENTE CI ON "
      "CI.CODIGOEMPRESA = FCI.CODIGOEMPRESA AND CI.CODIGOCONVOCACAO = FCI.CODIGOCONVOCACAO" + LocalESindicato("FCI") +
      " WHERE FCI.CODIGOCONVOCACAO = :PCODIGOCONVOCACAO AND FCI.SITUACAO = 0" + Filtro() +
      " AND EXISTS (SELECT 1 FROM RECIBOINTERMITENTE RI JOIN CONVOCACAOINTERMITENTE C2 ON C2.CODIGOEMPRESA = "
      "RI.CODIGOEMPRESA AND C2.CODIGOCONVOCACAO = RI.CODIGOCONVOCACAO WHERE RI.CODIGOEMPRESA = FCI.CODIGOEMPRESA AND "
      "RI.CODIGOFUNCCONTR = FCI.CODIGOFUNCCONTR AND RI." + c + " >= :PREFERENCIA AND C2.DATAINICIAL > CI.DATAINICIAL)"
      " UNION SELECT FCI.CODIGOEMPRESA, FCI.CODIGOFUNCCONTR FROM RECIBOINTERMITENTE FCI" + LocalESindicato("FCI") +
      " WHERE FCI." + c + " > :PREFERENCIA" + Filtro() + " ORDER BY 1, 2";
  // The values follow the order in which the parameter names first appear; the month's end leads
  // because the joins stand before the WHERE.
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(FCompet))),
                                                 FCodigoConvocacao, pl::Variant::FromDate(referencia)}));
  TChaves r;
  for (ds->First(); !ds->Eof(); ds->Next()) r.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
  return r;
}

void TnReciboIntermitente::Executar() {
  const pl::TDateTime fimMes = pl::DateOf(pl::EndOfTheMonth(FCompet));
  // A convocation qualifies when its period overlaps the month. NOT EXISTS leaves out workers who
  // already have a receipt for this convocation and competence, so a later run does not create it
  // again.
  auto contrInterm = pl::ExecutarSQL(
      "SELECT FCI.CODIGOEMPRESA, FCI.CODIGOFUNCCONTR, CI.DATAINICIAL, CI.DATAFINAL FROM FUNCCONTRINTERMITENTE FCI "
      "JOIN CONVOCACAOINTERMITENTE CI ON CI.CODIGOEMPRESA = FCI.CODIGOEMPRESA AND CI.CODIGOCONVOCACAO = "
      "FCI.CODIGOCONVOCACAO" + LocalESindicato("FCI") +
          " WHERE FCI.CODIGOCONVOCACAO = :PCODIGOCONVOCACAO AND CI.DATAINICIAL <= :PDATAFINAL AND CI.DATAFINAL >= "
          ":PDATAINICIAL" + Filtro() +
          " AND NOT EXISTS (SELECT 1 FROM RECIBOINTERMITENTE RI WHERE RI.CODIGOEMPRESA = FCI.CODIGOEMPRESA AND "
          "RI.CODIGOFUNCCONTR = FCI.CODIGOFUNCCONTR AND RI.CODIGOCONVOCACAO = FCI.CODIGOCONVOCACAO AND RI.COMPET = "
          ":PDATAINICIAL) ORDER BY 1, 2",
      pl::VarArrayOf({pl::Variant::FromDate(fimMes), FCodigoConvocacao, pl::Variant::FromDate(FCompet)}));

  const TChaves porCompet = Recusados("COMPET", FCompet);
  // Without a payment date there is nothing to compare: nobody is refused by it.
  const TChaves porPgto = FDataPgto == 0 ? TChaves{} : Recusados("DATAPGTO", FDataPgto);
  // The title is added only when workers follow it. The notices come before the transaction, so a
  // failed write does not undo them.
  auto avisar = [&](const TChaves& chaves, const char* titulo) {
    if (chaves.empty()) return;
    FGerenteAviso->AddTituloMensagem(titulo, pl::ntMsgConfirmacao);
    for (const auto& [empresa, contrato] : chaves) FGerenteAviso->AddAviso("", empresa, contrato);
  };
  avisar(porCompet, "Existe Recibo com Data Inicial Superior a este Recibo, Verifique!");
  avisar(porPgto, "Existe Recibo com Data Pagamento Superior, Verifique!");

  // Each receipt and then its status row (1: created, not yet calculated),
  // both as one prepared statement bound per receipt.
  const std::string colunas =
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET, CODIGOTIPOCALC, SEQRECIBOINTERMITENTE";
  std::vector<std::vector<pl::Variant>> recibos, status;
  for (contrInterm->First(); !contrInterm->Eof(); contrInterm->Next()) {
    const std::pair<int, int> chave{contrInterm->Fields(0)->AsInteger(), contrInterm->Fields(1)->AsInteger()};
    if (porCompet.count(chave) || porPgto.count(chave)) continue;
    auto data = [&](int i) { return contrInterm->Fields(i)->IsNull() ? 0.0 : contrInterm->Fields(i)->AsDateTime(); };
    // The order has to match the binds of the INSERT below. A status row binds only company and
    // contract, because its other conditions are written into the statement's text.
    recibos.push_back({chave.first, chave.second, FCodigoConvocacao, pl::Variant::FromDate(FCompet),
                       FCodigoTipoCalculo, FSeqReciboIntermitente, DiasCalculo(data(2), data(3), FCompet),
                       Data(FDataPgto)});
    status.push_back({chave.first, chave.second});
  }
  pl::TnDMConexao& con = *pl::nDMConexao();
  // Reads the new receipt back as the source of its status row. The type, sequence and status
  // written are the constant 1; the receipt's own type and sequence only select the row.
  const std::string origem =
      "SELECT RI.CODIGOEMPRESA, RI.CODIGOFUNCCONTR, RI.CODIGOCONVOCACAO, RI.COMPET, CAST(1 AS SMALLINT) AS "
      "CODIGOTIPOCALC, CAST(1 AS INTEGER) AS SEQRECIBOINTERMITENTE, CAST(1 AS SMALLINT) AS STATUS FROM "
      "RECIBOINTERMITENTE RI WHERE RI.CODIGOEMPRESA = :E AND RI.CODIGOFUNCCONTR = :F AND RI.CODIGOCONVOCACAO = " +
      pl::InteiroParaSQL(FCodigoConvocacao) + " AND RI.COMPET = " + pl::DataParaSQL(FCompet) +
      " AND RI.CODIGOTIPOCALC = " + pl::InteiroParaSQL(FCodigoTipoCalculo) + " AND RI.SEQRECIBOINTERMITENTE = " +
      pl::InteiroParaSQL(FSeqReciboIntermitente);
  // The update list is given twice, once with the aliases D and O and once with EXCLUDED, so a
  // changed column has to be changed in both. The key leaves out type and sequence: an existing
  // row for the same worker, convocation and competence is updated, not doubled.
  const std::string merge = pl::TMontarSQLMergeUpsert(con.PegarTipoCon())
                                .SetTabela("FUNCCONTRINTERMHSCALC", "D")
                                .SetColunas(colunas + ", STATUS")
                                .SetSQLOrigem(origem)
                                .SetAliasOrigem("O")
                                .SetValores("O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, O.CODIGOCONVOCACAO, O.COMPET, "
                                            "O.CODIGOTIPOCALC, O.SEQRECIBOINTERMITENTE, O.STATUS")
                                .SetCondicao("D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = "
                                             "O.CODIGOFUNCCONTR AND D.CODIGOCONVOCACAO = O.CODIGOCONVOCACAO AND "
                                             "D.COMPET = O.COMPET")
                                .SetAtualizacaoMerge("D.STATUS = O.STATUS, D.CODIGOTIPOCALC = O.CODIGOTIPOCALC, "
                                                     "D.SEQRECIBOINTERMITENTE = O.SEQRECIBOINTERMITENTE")
                                .SetChave("CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCONVOCACAO, COMPET")
                                .SetAtualizacaoUpsert("STATUS = EXCLUDED.STATUS, CODIGOTIPOCALC = "
                                                      "EXCLUDED.CODIGOTIPOCALC, SEQRECIBOINTERMITENTE = "
                                                      "EXCLUDED.SEQRECIBOINTERMITENTE")
                                .toSQL();
  // Receipts and status rows are kept or undone together, so a failure in the second batch leaves
  // no receipt without its status, and the error still reaches the caller.
  con.StartTransaction(1);
  try {
    if (!recibos.empty()) {
      pl::ExecutarSQLLote("INSERT INTO RECIBOINTERMITENTE (" + colunas +
                              ", DIASCALCULO, DATAPGTO, GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210) "
                              "VALUES (:E, :F, :C, :M, :T, :S, :D, :P, 0, 0)",
                          recibos, &con);
      pl::ExecutarSQLLote(merge, status, &con);
    }
    con.Commit(1);
  } catch (...) {
    con.RollBack(1);
    throw;
  }
}

}  // namespace staffdesk
