/*
 * Builds the SQL text that adds, resets or removes the zero rows of one receipt in FERIASMOVIM;
 * nothing is executed here. The constructor fixes the receipt's five key values and the no/yes
 * flag, and the object does not change afterwards, so the methods can be called in any order. The
 * public methods pick the event structure and pass it to GetSQLMerge or GetSQLDelete, which both
 * limit themselves to the receipt through CondicaoRecibo.
 */
#include "wagebase/shared-rules/nMoxUtilFeriasUmTerco.h"

#include "platform/core/DateUtils.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"

namespace {

// The order is shared with the aliases of the SELECT and the value list in GetSQLMerge; a column
// added here must be added at the same position in both.
const char* const kColunas =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, ORIGEMDADO, CODIGOEVENTO, "
    "REFEREVENTO, VALOREVENTO, SEQ";

// Letters are settled first, in either case; a null counts as no, which keeps the zero rows. Other
// values, such as 0, 1 or the text "1", are left to ValueToEnum.
pl::TnNaoSim NaoSimDe(const pl::Variant& v) {
  if (v.IsString()) {
    const std::string s = v.AsString();
    if (s == "S" || s == "s") return pl::TnNaoSim::nsSim;
    if (s == "N" || s == "n" || s.empty()) return pl::TnNaoSim::nsNao;
  }
  if (v.IsClear()) return pl::TnNaoSim::nsNao;
  return pl::TnNaoSimEnum::ValueToEnum(v);
}

}  // namespace

// Both dates lose their time part, because the receipt is matched by equality on them.
TnMoxUtilFeriasUmTerco::TnMoxUtilFeriasUmTerco(int codigoEmpresa, int codigoFuncContr, int seqReciboFerias,
                                               const pl::Variant& pagaUmTerco, int diasFerias, int diasAbono,
                                               pl::TDateTime dataInicial, pl::TDateTime dataInicialFerias)
    : FCodigoEmpresa(codigoEmpresa),
      FCodigoFuncContr(codigoFuncContr),
      FSeqReciboFerias(seqReciboFerias),
      FDataInicial(pl::DateOf(dataInicial)),
      FDataInicialFerias(pl::DateOf(dataInicialFerias)),
      FPagaUmTerco(NaoSimDe(pagaUmTerco)),
      FDiasFerias(diasFerias),
      FDiasAbono(diasAbono) {}

bool TnMoxUtilFeriasUmTerco::PagaFerias() const { return FPagaUmTerco == pl::TnNaoSim::nsNao && FDiasFerias > 0; }

bool TnMoxUtilFeriasUmTerco::PagaAbono() const { return FPagaUmTerco == pl::TnNaoSim::nsNao && FDiasAbono > 0; }

// The alias serves the subqueries, where the table is called F; the DELETE has no alias and passes
// an empty one, which leaves the column names bare.
std::string TnMoxUtilFeriasUmTerco::CondicaoRecibo(std::string_view alias) const {
  const std::string a = alias.empty() ? std::string() : std::string(alias) + ".";
  return a + "CODIGOEMPRESA = " + pl::ValorParaSQL(FCodigoEmpresa, pl::kTipoCampoInteiro) + "   AND " + a +
         "CODIGOFUNCCONTR = " + pl::ValorParaSQL(FCodigoFuncContr, pl::kTipoCampoInteiro) + "   AND " + a +
         "DATAINICIAL = " + pl::ValorParaSQL(pl::Variant::FromDate(FDataInicial), pl::kTipoCampoData) + "   AND " +
         a + "DATAINICIALFERIAS = " + pl::ValorParaSQL(pl::Variant::FromDate(FDataInicialFerias), pl::kTipoCampoData) +
         "   AND " + a + "SEQRECIBOFERIAS = " + pl::ValorParaSQL(FSeqReciboFerias, pl::kTipoCampoInteiro);
}

// The source gives one row for each EVENTO with the structure, so a structure without events
// writes nothing. With sequences 1 to 4 in the receipt, an event already at 2 keeps 2 and a new
// one gets 5; in an empty receipt it gets 0 + 1 = 1.
std::string TnMoxUtilFeriasUmTerco::GetSQLMerge(std::string_view codigoEstrut) const {
  const std::string origemDado = pl::ValorParaSQL(static_cast<int>(pl::TnOrigemDado::nodSistema));
  // A row of the event already in the receipt keeps its sequence, so that
  // the merge and the upsert both find it again; a new one takes the next.
  const std::string sql =
      "SELECT " + pl::ValorParaSQL(FCodigoEmpresa, pl::kTipoCampoInteiro) + " CODIGOEMPRESA, " +
      pl::ValorParaSQL(FCodigoFuncContr, pl::kTipoCampoInteiro) + " CODIGOFUNCCONTR, " +
      pl::ValorParaSQL(pl::Variant::FromDate(FDataInicial), pl::kTipoCampoData) + " DATAINICIAL, " +
      pl::ValorParaSQL(pl::Variant::FromDate(FDataInicialFerias), pl::kTipoCampoData) + " DATAINICIALFERIAS, " +
      pl::ValorParaSQL(FSeqReciboFerias, pl::kTipoCampoInteiro) + " SEQRECIBOFERIAS, " + origemDado +
      " ORIGEMDADO, EVENTO.CODIGOEVENTO, 0 REFEREVENTO, 0 VALOREVENTO,"
      " COALESCE((SELECT MIN(F.SEQ)    FROM FERIASMOVIM F   WHERE " +
      CondicaoRecibo("F") +
      "   AND F.CODIGOEVENTO = EVENTO.CODIGOEVENTO),"
      " (SELECT COALESCE(MAX(F.SEQ), 0) + 1    FROM FERIASMOVIM F   WHERE " +
      CondicaoRecibo("F") + ")) SEQ   FROM EVENTO  WHERE EVENTO.CODIGOESTRUT = " +
      pl::ValorParaSQL(std::string(codigoEstrut), pl::kTipoCampoTexto);

  pl::TMergeUpsert m("FERIASMOVIM", "FM", kColunas, sql);
  // The merge matches without SEQ, while the upsert's conflict key includes it. On a match just
  // the two amounts are set back to 0; origin and sequence stay as they are.
  m.Merge("FME",
          "FM.CODIGOEMPRESA = FME.CODIGOEMPRESA  AND FM.CODIGOFUNCCONTR = FME.CODIGOFUNCCONTR "
          " AND FM.DATAINICIAL = FME.DATAINICIAL  AND FM.DATAINICIALFERIAS = FME.DATAINICIALFERIAS "
          " AND FM.SEQRECIBOFERIAS = FME.SEQRECIBOFERIAS  AND FM.CODIGOEVENTO = FME.CODIGOEVENTO",
          "FME.CODIGOEMPRESA, FME.CODIGOFUNCCONTR, FME.DATAINICIAL, FME.DATAINICIALFERIAS, FME.SEQRECIBOFERIAS, "
          "FME.ORIGEMDADO, FME.CODIGOEVENTO, FME.REFEREVENTO, FME.VALOREVENTO, FME.SEQ",
          "FM.REFEREVENTO = FME.REFEREVENTO, FM.VALOREVENTO = FME.VALOREVENTO  ")
      .Upsert("CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, CODIGOEVENTO, SEQ, SEQRECIBOFERIAS",
              "REFEREVENTO = EXCLUDED.REFEREVENTO,VALOREVENTO = EXCLUDED.VALOREVENTO ");
  return m.toSQL();
}

// The condition on VALOREVENTO spares a row that has since received an amount. The event is found
// through its structure, since the movement row itself holds just the event code.
std::string TnMoxUtilFeriasUmTerco::GetSQLDelete(std::string_view codigoEstrut) const {
  return "DELETE   FROM FERIASMOVIM  WHERE VALOREVENTO = 0    AND " + CondicaoRecibo({}) +
         "   AND EXISTS (SELECT 1   FROM EVENTO  WHERE EVENTO.CODIGOESTRUT = " +
         pl::ValorParaSQL(std::string(codigoEstrut), pl::kTipoCampoTexto) +
         "   AND EVENTO.CODIGOEVENTO = FERIASMOVIM.CODIGOEVENTO)";
}

std::string TnMoxUtilFeriasUmTerco::GetSQLMergeFeriasFeriasMovim() const {
  return PagaFerias() ? GetSQLMerge(kEstrutUmTercoFerias) : std::string();
}

std::string TnMoxUtilFeriasUmTerco::GetSQLMergeAbonoFeriasMovim() const {
  return PagaAbono() ? GetSQLMerge(kEstrutUmTercoAbono) : std::string();
}

std::string TnMoxUtilFeriasUmTerco::GetSQLDeleteFerias() const { return GetSQLDelete(kEstrutUmTercoFerias); }

std::string TnMoxUtilFeriasUmTerco::GetSQLDeleteAbono() const { return GetSQLDelete(kEstrutUmTercoAbono); }
