/*
 * Audits the 13th-salary advance in four passes, each adding its own findings: contracts set not
 * to receive it, unions with incomplete advance rules, advances paid by their own calculation, and
 * advances paid with vacations. The passes share the company and establishment filters and the
 * period dates, but not their rows. The third pass is the only one that joins two result sets in
 * memory, moving a range over the payments for each calculated contract. Findings are informative
 * as well as critical, since a correct payment is listed too.
 */
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/thirteenth/nMoxAuditoria13Salario.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

namespace {

using Cursor = std::unique_ptr<pl::TnClientDataSet>;

// Q1: contracts set not to receive the 13th salary.
constexpr const char* kFuncContrato =
    "SELECT FCT.CODIGOFUNCCONTR, FCT.CODIGOEMPRESA, FP.NOMEFUNC, FCT.DATAADM, FCT.DATADEM, FCT.RECEBE13SAL "
    "FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
    "AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO FCT ON FCT.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FCT.CODIGOFUNCCONTR = "
    "FPC.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FCT.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = FPC.DATALOCAL "
    "WHERE FCT.RECEBE13SAL = '0' AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFin AND FPC.SEQCALCULO = 1 ";

// Q2: the unions of the calculated contracts and their advance rules.
constexpr const char* kConfigSindicato =
    "SELECT FPC.CODIGOEMPRESA, PC.CODIGOTIPOCALC, FPC.CODIGOFUNCCONTR, FPC.CODIGOSIND, S.NOMESIND, "
    "FP.NOMEFUNC, "
    "FCT.RECEBE13SAL, SC.PERMCOMPL, SC.MESADTO13, SC.PERCADTO "
    "FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
    "AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO FCT ON FCT.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FCT.CODIGOFUNCCONTR = "
    "FPC.CODIGOFUNCCONTR "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = FPC.DATALOCAL "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FCT.CODIGOFUNCPESSOA "
    "LEFT JOIN SINDCONVENCAO SC ON SC.CODIGOSIND = FPC.CODIGOSIND AND SC.DATAINICIAL = FPC.DATASINDCONVENCAO "
    "LEFT JOIN SINDICATO S ON S.CODIGOSIND = SC.CODIGOSIND "
    "WHERE PC.COMPET BETWEEN :pCompetIni AND :pCompetFin AND FPC.SEQCALCULO = 1 ";

// Q3: the calculated contracts of each period.
constexpr const char* kFuncPgtoAdto =
    "SELECT PC.CODIGOPERCALCULO, PC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR, PC.COMPET "
    "FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
    "AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = FPC.DATALOCAL "
    "WHERE PC.COMPET BETWEEN :pCompetIni AND :pCompetFin ";

// Q4: the 13th-salary advances paid by 13th-advance calculations.
constexpr const char* kPgtoAdto =
    "SELECT FPC.CODIGOPERCALCULO, FPC.CODIGOEMPRESA, FPC.CODIGOFUNCCONTR, PC.CODIGOTIPOCALC, PC.COMPET, "
    "PC.DATAPGTO, "
    "FP.NOMEFUNC, E.DESCREVENTO, SC.MESADTO13, COALESCE(CE.BASEEVENTO, 0) AS BASEEVENTO, "
    "COALESCE(CE.REFEREVENTO, 0) AS REFEREVENTO, COALESCE(CE.VALOREVENTO, 0) AS VALOREVENTO "
    "FROM PERIODOCALCULO PC JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA "
    "AND FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO "
    "JOIN FUNCCONTRATO FCT ON FCT.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FCT.CODIGOFUNCCONTR = "
    "FPC.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FCT.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = FPC.DATALOCAL "
    "JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = "
    "FPC.CODIGOFUNCCONTR "
    "AND CE.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
    "JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
    "LEFT JOIN SINDCONVENCAO SC ON SC.CODIGOSIND = FPC.CODIGOSIND AND SC.DATAINICIAL = FPC.DATASINDCONVENCAO "
    "WHERE E.CODIGOESTRUT = '04.01.01.01' AND PC.COMPET BETWEEN :pCompetIni AND :pCompetFin "
    "AND PC.CODIGOTIPOCALC = 20 ";

// Q5: the 13th-salary advances paid with vacations.
constexpr const char* kPgtoAdtoFerias =
    "SELECT FE.CODIGOEMPRESA, FE.CODIGOFUNCCONTR, FP.NOMEFUNC, FE.CODIGOEVENTO, E.DESCREVENTO, "
    "FE.BASEEVENTO, "
    "FE.REFEREVENTO, FE.VALOREVENTO, FE.DATAINICIAL "
    "FROM FERIASEVENTO FE JOIN EVENTO E ON E.CODIGOEVENTO = FE.CODIGOEVENTO "
    "JOIN FUNCCONTRATO FCT ON FCT.CODIGOEMPRESA = FE.CODIGOEMPRESA AND FCT.CODIGOFUNCCONTR = "
    "FE.CODIGOFUNCCONTR "
    "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FCT.CODIGOFUNCPESSOA "
    "JOIN FUNCLOCAL FL ON FL.CODIGOEMPRESA = FE.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FE.CODIGOFUNCCONTR "
    "AND FL.DATATRANSF = (SELECT MAX(X.DATATRANSF) FROM FUNCLOCAL X WHERE X.CODIGOEMPRESA = FL.CODIGOEMPRESA "
    "AND X.CODIGOFUNCCONTR = FL.CODIGOFUNCCONTR AND X.CODIGOESTAB = FL.CODIGOESTAB AND X.DATATRANSF <= "
    ":pCompetFin) "
    "WHERE E.CODIGOESTRUT = '04.01.01.01' AND FE.DATAINICIAL BETWEEN :pCompetIni AND :pCompetFin ";

std::string Valor(double v) { return pl::FormatFloat("R$ #,##0.00", v); }

// Reads NOMEFUNC besides the two codes, so the data set passed in must have it. The contract list
// of pass 3 does not, which is why that pass builds its messages from the payments.
std::string Prefixo(const pl::TnClientDataSet& ds) {
  return "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " - " +
         Str(ds, "NOMEFUNC");
}

// The months a union may set for the advance that are tested against the
// payment (14 never matches a month).
bool MesTestado(int mes) { return (mes >= 2 && mes <= 11) || mes == 14; }

}  // namespace

void TnMoxAuditoria13SalarioAdiantamento::Executar(const pl::TParams& AParams) {
  Cursor curFuncContrato, curFuncPgtoAdto, curPgtoAdto, curPgtoAdtoFerias, curConfigSindicato;
  // Filters and bound values of each query; the selections are checked
  // before any query runs.
  const std::string empresas = Empresas(AParams);
  // The alias FL must exist in each query that receives this text, so they all join FUNCLOCAL,
  // even those that select nothing from it.
  const std::string filtro = Filtro("PC.CodigoEmpresa", empresas, "FL.CodigoEstab", AParams);
  // Vacation events have no calculation period to filter on, so the company is taken from FE
  // instead of PC.
  const std::string filtroFerias = Filtro("FE.CodigoEmpresa", empresas, "FL.CodigoEstab", AParams);
  // Zero means all calculation types, and the condition is then left out altogether.
  const int tipoCalc = Inteiro(AParams, "pCodigoTipoCalc");
  const std::string porTipo = tipoCalc != 0 ? "  and PC.CodigoTipoCalc = :pCodigoTipoCalc" : "";
  const pl::Variant ini = pl::Variant::FromDate(Data(AParams, "pCompetIni"));
  const pl::Variant fin = pl::Variant::FromDate(Data(AParams, "pCompetFin"));
  // The number of values must match the placeholders. The type condition is appended after the
  // competence dates, so its value goes last: with type 20 the array is start, end, 20, and with 0
  // just start, end.
  const pl::Variant periodo =
      tipoCalc != 0 ? pl::VarArrayOf({ini, fin, tipoCalc}) : pl::VarArrayOf({ini, fin});

  // Pass 1.
  curFuncContrato = pl::ExecutarSQL(std::string(kFuncContrato) + filtro + porTipo, periodo);
  for (pl::TnClientDataSet& ds = *curFuncContrato; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 Prefixo(ds) + " - O campo 'Recebe 13º Salário' está configurado como 'Não'.",
                 Chave(Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR")));

  // Pass 2.
  curConfigSindicato = pl::ExecutarSQL(std::string(kConfigSindicato) + filtro + porTipo, periodo);
  // Remembers the union of the preceding row only. For unions 5, 5, 7, 5 the percentage is tested
  // on the first, third and fourth rows.
  int anterior = -1;
  for (pl::TnClientDataSet& ds = *curConfigSindicato; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
    const bool semSindicato = ds.FieldByName("CODIGOSIND")->IsNull();
    const int sindicato = Int(ds, "CODIGOSIND");
    // A missing union is a problem of the contract and is reported for every such row; a missing
    // percentage is a problem of the union and is reported once per run of equal codes. The LEFT
    // JOINs in the query keep contracts with no union or agreement, which inner joins would hide
    // from this test.
    if (semSindicato || sindicato != anterior) {
      if (semSindicato)
        AddResultado(empresa, 0, Prefixo(ds) + " - Não há sindicato informado.", Chave(empresa, contrato));
      else if (Num(ds, "PERCADTO") == 0)
        AddResultado(empresa, 0,
                     Str(ds, "CODIGOSIND") + " - " + Str(ds, "NOMESIND") +
                         " - Não há percentual de adiantamento informado.",
                     Chave(empresa, contrato));
    }
    // Outside the union-change block on purpose of the message, which names the worker: every
    // contract of a union that does not allow the complement gets its own finding. Trimming makes
    // a field of blanks count as empty.
    const std::string permite = pl::Trim(Str(ds, "PERMCOMPL"));
    if (permite.empty() || permite == "0")
      AddResultado(empresa, 0, Prefixo(ds) + " - O sindicato do funcionário não permite complemento.",
                   Chave(empresa, contrato));
    anterior = sindicato;
  }

  // Pass 3.
  curFuncPgtoAdto =
      pl::ExecutarSQL(std::string(kFuncPgtoAdto) + filtro + porTipo + "\norder by 2, 3, 4", periodo);
  // Gets neither the type condition nor its value, because the statement already fixes type 20. A
  // type chosen by the user narrows the driving list curFuncPgtoAdto instead, and payments outside
  // that list are never visited.
  curPgtoAdto = pl::ExecutarSQL(std::string(kPgtoAdto) + filtro, pl::VarArrayOf({ini, fin}));
  pl::TnClientDataSet& pgto = *curPgtoAdto;
  if (!pgto.IsEmpty()) {
    // The range below compares values by position in this index, so the fields here and the values
    // in chave must keep the same order.
    const char* indice = "CodigoPerCalculo;CodigoEmpresa;CodigoFuncContr;Compet";
    for (pl::TnClientDataSet& ds = *curFuncPgtoAdto; !ds.Eof(); ds.Next()) {
      // Sets the index on the first turn only, since later turns find it already in place.
      if (pgto.GetIndexFieldNames() != indice) pgto.SetIndexFieldNames(indice);
      pgto.CancelRange();
      const std::vector<pl::Variant> chave{
          ds.FieldByName("CODIGOPERCALCULO")->AsVariant(), ds.FieldByName("CODIGOEMPRESA")->AsVariant(),
          ds.FieldByName("CODIGOFUNCCONTR")->AsVariant(), ds.FieldByName("COMPET")->AsVariant()};
      // Equal lower and upper bounds select exact matches: period 12, company 1, contract 305 and
      // its competence leave just that contract's advance events visible to the inner loop.
      pgto.SetRange(chave, chave);
      for (pgto.First(); !pgto.Eof(); pgto.Next()) {
        const int empresa = Int(pgto, "CODIGOEMPRESA"), contrato = Int(pgto, "CODIGOFUNCCONTR");
        const pl::TDateTime dataPgto = Dt(pgto, "DATAPGTO");
        const double valor = Num(pgto, "VALOREVENTO");
        // The argument carries both the wording and the date label, so the three variants differ
        // only in the middle. It captures this row's locals by reference and must not outlive the
        // iteration.
        auto mensagem = [&](const char* dataPgtoTexto) {
          return Prefixo(pgto) + " - Período de Cálculo: " + Str(pgto, "CODIGOPERCALCULO") + " - Recebeu " +
                 Str(pgto, "DESCREVENTO") + dataPgtoTexto + DataCurta(dataPgto) + " - " + Valor(valor) +
                 " - Competência " + DataCurta(Dt(pgto, "COMPET")) + ".";
        };
        // Every payment found is reported; a value of zero only changes the wording.
        AddResultado(empresa, 0,
                     mensagem(valor != 0 ? " - Data Pgto: " : " com valores inválidos  - Data Pgto: "),
                     Chave(empresa, contrato));
        // Adds a second finding to the one above. With month 11 in the union's rules, a payment on
        // 30 November gives one finding and one on 5 December gives two. A null month, or one of
        // 1, 12 or 13, is not tested, while 14 gives the second finding for every payment.
        if (!pgto.FieldByName("MESADTO13")->IsNull()) {
          const int mes = Int(pgto, "MESADTO13");
          if (MesTestado(mes) && pl::MonthOf(dataPgto) != mes)
            AddResultado(empresa, 0, mensagem(" fora do mês informado no sindicato  - Data Pgto: "),
                         Chave(empresa, contrato));
        }
      }
    }
    // Lifts the last contract's range, so the data set is left showing all its rows.
    pgto.CancelRange();
  }

  // Pass 4.
  curPgtoAdtoFerias =
      pl::ExecutarSQL(std::string(kPgtoAdtoFerias) + filtroFerias, pl::VarArrayOf({fin, ini}));
  // This query was given the end date before the start date because :pCompetFin appears first in
  // its text, inside the FUNCLOCAL subquery. Swapping the two would reverse the BETWEEN limits and
  // return nothing for a period longer than a day. The pass ignores the calculation type and runs
  // even when pass 3 found no payments.
  for (pl::TnClientDataSet& ds = *curPgtoAdtoFerias; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 Prefixo(ds) + " - Férias - " + Str(ds, "DESCREVENTO") + " - Data Inicial: " +
                     DataCurta(Dt(ds, "DATAINICIAL")) + " - " + Valor(Num(ds, "VALOREVENTO")),
                 Chave(Int(ds, "CODIGOEMPRESA"), Int(ds, "CODIGOFUNCCONTR")));
}
