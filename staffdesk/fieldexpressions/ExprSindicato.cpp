// Unions, their normative salaries and contributions, collective-agreement
// adjustments (dissídio) and their calculation periods, and the
// proportional notice of a termination.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/fgts-sefip/nMoxUtilFGTSDigital.h"
#include "wagebase/payroll-records/nMoxAvisoPrevio.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// The calculation period of kind 7 (collective agreement) of a company's
// agreement, as text ("" when none).
Variant PeriodoAgrupadorDissidio(int empresa, int dissidio) {
  // CODIGOTIPOCALC 7 is part of the key: periods of other kinds linked to the same agreement are
  // not considered.
  const Variant v = ValorCampo("PERIODOCALCULO", "CODIGOPERCALCULO",
                               " CODIGOEMPRESA = " + VInt(empresa) + " AND CODIGOSINDDISSIDIOEMP = " + VInt(dissidio) +
                                   " AND CODIGOTIPOCALC = " + VInt(7));
  return Variant(v.IsClear() ? std::string() : pl::VarToStr(v));
}

// The current convention of the contract's current union gives half the
// proportional notice in a termination by agreement (code "I5").
bool MetadeAvisoPorAcordo(int empresa, int contrato, const std::string& codigoRescisao) {
  // Leaving here for other termination codes avoids running the query for them.
  if (codigoRescisao != "I5") return false;
  // Two MAX subqueries pick one row from each history: the contract's latest union link and that
  // union's latest convention. DATAINICIAL appears twice in the select list, so the result is read
  // by field name, not by position.
  auto ds = pl::ExecutarSQL(
      "SELECT SIN.CODIGOSIND, FSIN.DATAINICIAL, SINCON.DATAINICIAL, SINCON.RESCISAOACORDO, SINCON.APPACORDO"
      "  FROM SINDICATO SIN"
      "  JOIN SINDCONVENCAO SINCON ON SINCON.CODIGOSIND = SIN.CODIGOSIND"
      "   AND SINCON.DATAINICIAL = (SELECT MAX(SC.DATAINICIAL) FROM SINDCONVENCAO SC"
      "                              WHERE SC.CODIGOSIND = SIN.CODIGOSIND)"
      "  JOIN FUNCSINDICATO FSIN ON FSIN.CODIGOSIND = SIN.CODIGOSIND"
      " WHERE FSIN.CODIGOEMPRESA = :pCodigoEmpresa"
      "   AND FSIN.CODIGOFUNCCONTR = :pCodigoFuncContr"
      "   AND FSIN.DATAINICIAL = (SELECT MAX(F.DATAINICIAL) FROM FUNCSINDICATO F"
      "                            WHERE F.CODIGOEMPRESA = FSIN.CODIGOEMPRESA"
      "                              AND F.CODIGOFUNCCONTR = FSIN.CODIGOFUNCCONTR)",
      pl::VarArrayOf({empresa, contrato}));
  // No union, no convention or a null APPACORDO all mean that the notice is not halved.
  return !ds->IsEmpty() && pl::VarToIntDef(ds->FieldByName("APPACORDO")->AsVariant(), 0) == 1;
}

}  // namespace

// The column arrives in argument 3 with one extra character at its end, which is cut: "ABC1" reads
// ABC. With nothing left, the answer is empty text and no query runs.
Variant TnMoxFieldExpressions::RETORNACAMPOSINDNORMATIVO(const pl::TListaParametros& p) {
  const std::string arg = Arg(p, 3);
  const std::string coluna = arg.empty() ? std::string() : arg.substr(0, arg.size() - 1);
  if (coluna.empty()) return Variant(std::string());
  // The column comes from the form's expression: only a plain name is read.
  pl::ValidarIdentificadorSQL(coluna);
  // DATAINICIAL is matched exactly, so the caller must pass the start date of the normative row
  // itself; a date in the middle of its validity finds nothing.
  auto ds = pl::ExecutarSQL("SELECT  " + coluna + " FROM SINDNORMATIVO " + " WHERE DATAINICIAL = :pDATAINICIAL " +
                                " AND CODIGOSIND = :pCODIGOSIND ",
                            pl::VarArrayOf({Variant::FromDate(ArgData(p, 1)), ArgInt(p, 2)}));
  // A missing row and a null column both become empty text, unlike CARREGARDADOSCAT, which answers
  // null.
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return Variant(std::string());
  return ds->Fields(0)->AsVariant();
}

// Two empty cases differ: without a union (0) the answer is empty text, but a union with no stored
// value answers "1".
Variant TnMoxFieldExpressions::PEGADESCONTADMASSISTENCIAL(const pl::TListaParametros& p) {
  return ComTratamentoEMotivo("PEGADESCONTADMASSISTENCIAL", [&] {
    const int sindicato = ArgInt(p, 1);
    if (sindicato == 0) return Variant(std::string());
    // The subquery repeats both the union and ContribSind = 2, so the latest date is taken among
    // contributions of that kind. Without the repeated filter, a newer row of another kind could
    // set the maximum and leave the outer query with no match.
    const Variant v = ValorCampo("SINDCONTRIB", "DESCONTADMASSISTENCIAL",
                                 "CodigoSind =" + VInt(sindicato) + " and ContribSind = 2 " +
                                     " and DataInicial = (Select max(DataInicial) from SindContrib where CodigoSind =" +
                                     VInt(sindicato) + " and ContribSind = 2)");
    return Variant(v.IsClear() ? std::string("1") : pl::VarToStr(v));
  });
}

// Derives the month from the admission date: April to November give the following month, so May
// gives 6 and November gives 12. December stays at 12 instead of reaching 13, and January to March
// give 3.
Variant TnMoxFieldExpressions::PEGAMESCONTRIBSIND(const pl::TListaParametros& p) {
  return ComTratamentoEMotivo("PEGAMESCONTRIBSIND", [&] {
    const int empresa = ArgInt(p, 1), contrato = ArgInt(p, 2);
    // Without a company or a contract there is no admission to read, so the answer is March, the
    // same as for an admission early in the year.
    if (empresa == 0 || contrato == 0) return Variant(3);
    const pl::TDateTime admissao = pl::DateOf(PegarDataAdmFunc(empresa, contrato));
    const int mes = pl::MonthOf(admissao);
    if (mes >= 4 && mes <= 11) return Variant(mes + 1);
    if (mes == 12) return Variant(12);
    return Variant(3);
  });
}

// Counts rows matching both the union and the exception sequence, so the result tells whether that
// one exception exists rather than how many the union has.
Variant TnMoxFieldExpressions::PEGARQTDREGISTROSINDEXCECAOMEDIAEVENTO(const pl::TListaParametros& p) {
  return Variant(static_cast<int>(pl::nDMSQLDataSet().PegarQtdRegistro(
      "SINDEXCECAOMEDIAEVENTO", "CODIGOSIND", "CODIGOSIND = " + V(Arg(p, 1)) + " AND SEQEXCECAOMEDIA = " + V(Arg(p, 2)))));
}

// A blank agreement is answered with empty text before the conversion to an integer, which would
// otherwise search for agreement 0.
Variant TnMoxFieldExpressions::PEGARDATAPAGAMENTODISSIDIO(const pl::TListaParametros& p) {
  return ComTratamento("PEGARDATAPAGAMENTODISSIDIO", [&] {
    if (pl::Trim(Arg(p, 1)).empty()) return Variant(std::string());
    return ValorCampo("SINDDISSIDIOPARCELA", "DATALIMITEPGTO", "CODIGOSINDDISSIDIO = " + VInt(ArgInt(p, 1)));
  });
}

// Zero counts as not informed for company and agreement, even when the arguments have text.
Variant TnMoxFieldExpressions::PEGARPERIODOCALCULOAGRUPADORDISSIDIO(const pl::TListaParametros& p) {
  return ComTratamento("PEGARPERIODOCALCULOAGRUPADORDISSIDIO", [&] {
    if (!ParamsTemValor(p) || ArgInt(p, 1) == 0 || ArgInt(p, 2) == 0) return Variant(std::string());
    return PeriodoAgrupadorDissidio(ArgInt(p, 1), ArgInt(p, 2));
  });
}

// Company and agreement take precedence over the period in argument 3. With (10, 0, 45) the answer
// is 45 as an integer; with (10, 3, 45) the period of agreement 3 is looked up, and if there is
// none the answer is empty text, not 45.
Variant TnMoxFieldExpressions::PEGARPERIODOCALCULODISSIDIO(const pl::TListaParametros& p) {
  return ComTratamento("PEGARPERIODOCALCULODISSIDIO", [&] {
    const bool valores = ParamsTemValor(p);
    // When ParamsTemValor fails, all three values become 0, which leads to the empty answer at the
    // end.
    const int empresa = valores ? ArgInt(p, 1) : 0, dissidio = valores ? ArgInt(p, 2) : 0;
    const int periodo = valores ? ArgInt(p, 3) : 0;
    if (empresa != 0 && dissidio != 0) return PeriodoAgrupadorDissidio(empresa, dissidio);
    return periodo > 0 ? Variant(periodo) : Variant(std::string());
  });
}

// Returns one column of an agreement's calculation period, and empty text unless the program runs
// as the HTTP executable and the arguments have values.
Variant TnMoxFieldExpressions::TRATAMENTODISSIDIO(const pl::TListaParametros& p) {
  if (!pl::EhHttpExe() || !ParamsTemValor(p)) return Variant(std::string());
  const std::string coluna = Arg(p, 1);
  const int dissidio = ArgInt(p, 2), tipoArquivo = ArgInt(p, 3);
  const pl::TDateTime competencia = ArgData(p, 4);
  // File type 1 gets no period for a competence that belongs to FGTS Digital; the other file types
  // do not make this test.
  if (tipoArquivo == 1 && TnMoxUtilFGTSDigital::New()->EhFGTSDigital(competencia)) return Variant(std::string());
  // Type 5 takes the period from the payroll dates of PERIODOCALCULO, restricted to calculation
  // kind 7. Other types take it from PERIODOCALCULOOUTINF without that restriction. Both queries
  // use the same aliases and the same two parameters in the same order, so the code after them
  // works for either; keep them aligned when changing one.
  const std::string sql =
      tipoArquivo == 5
          ? std::string("SELECT PC.DATAINICIALFOLHA PERIODOINICIAL , PC.DATAFINALFOLHA PERIODOFINAL , PC.COMPET "
                        " FROM PERIODOCALCULO PC  WHERE PC.CODIGOTIPOCALC = ") +
                "7" + " AND PC.CODIGOEMPRESA         = :CODIGOEMPRESA " +
                " AND PC.CODIGOSINDDISSIDIOEMP = :CODIGOSINDDISSIDIO"
          : std::string("SELECT POI.PERIODOINICIAL , POI.PERIODOFINAL , PC.COMPET "
                        "  FROM PERIODOCALCULO PC "
                        "  JOIN PERIODOCALCULOOUTINF POI ON POI.CODIGOEMPRESA = PC.CODIGOEMPRESA "
                        "   AND POI.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
                        " WHERE PC.CODIGOEMPRESA = :CODIGOEMPRESA "
                        "   AND PC.CODIGOSINDDISSIDIOEMP = :CODIGOSINDDISSIDIO");
  // The company comes from the external value gCodigoEmpresa, not from the arguments as in the
  // neighbouring methods.
  auto ds = pl::ExecutarSQL(sql, pl::VarArrayOf({ExternaInt("gCodigoEmpresa"), dissidio}));
  if (ds->IsEmpty()) return Variant(std::string());
  // The requested name must be one of the selected aliases: PERIODOINICIAL, PERIODOFINAL or
  // COMPET.
  const pl::TField* f = ds->FieldByName(coluna);
  return Variant(f->IsNull() ? std::string() : f->AsString());
}

// Argument 1 selects the figure: 0 the notice days, 1 the vacation entry, 2 the 13th salary entry;
// other values give empty text. All three come from the same vector, calculated once.
Variant TnMoxFieldExpressions::GERARAPP(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(std::string());
  const int tipo = ArgInt(p, 1), empresa = ArgInt(p, 2), contrato = ArgInt(p, 3), causa = ArgInt(p, 4);
  {
    // Searches the list for the dismissal cause. Only a cause that is found and whose
    // AVISOPREVIOPROP is not "1" stops the calculation; a code absent from the table goes on to
    // it.
    auto causas = pl::ExecutarSQL("SELECT CODIGOCAUSA, AVISOPREVIOPROP FROM CAUSADEMISSAO ORDER BY CODIGOCAUSA");
    for (causas->First(); !causas->Eof(); causas->Next())
      if (causas->FieldByName("CODIGOCAUSA")->AsInteger() == causa) {
        if (pl::Trim(causas->FieldByName("AVISOPREVIOPROP")->AsString()) != "1") return Variant(std::string());
        break;
      }
  }
  pl::TDateTime data = ArgData(p, 5);
  // A missing date counts as a notice given now, because the number of days is calculated for a
  // date.
  if (data == 0) data = pl::Now();
  TnMoxAvisoPrevio aviso;
  // The positions in this vector belong to TnMoxAvisoPrevio and are obtained from its index
  // getters, so no fixed index should be written here. The at() calls throw if a position does not
  // exist.
  const std::vector<int> dias = aviso.PegarDiasAvisoPrevio(empresa, contrato, data);
  switch (tipo) {
    case 1:
      return Variant(dias.at(TnMoxAvisoPrevio::GetixVetorFerias()));
    case 2:
      return Variant(dias.at(TnMoxAvisoPrevio::GetixVetor13salario()));
    case 0: {
      const int n = dias.at(TnMoxAvisoPrevio::GetixVetorNumDias());
      // The reduction for a termination by agreement applies just to the notice days; the vacation
      // and 13th salary entries are returned as calculated.
      if (MetadeAvisoPorAcordo(empresa, contrato, pl::Trim(Arg(p, 6)))) return Variant(ArredondarMetadeParaCima(n));
      return Variant(n);
    }
    default:
      return Variant(std::string());
  }
}

}  // namespace staffdesk
