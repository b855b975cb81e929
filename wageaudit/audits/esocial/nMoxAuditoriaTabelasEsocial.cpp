// The eSocial registration tables: public positions without law (840),
// other companies without tax location (850), schedules against their
// break (860), alteration reasons without type (880) and foreign states
// without country (910).
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wageaudit/audits/esocial/nMoxAuditoriaEsocial.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

// Finds positions with no partner in CARGOLEI: the left join leaves the law's columns null and the
// WHERE keeps just those rows. A position with one law or more never appears, so no position is
// repeated by the join.
void TnMoxAuditoriaLeisCargoPublico::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT C.CODIGOCARGO, C.DESCRCARGO FROM CARGO C LEFT JOIN CARGOLEI CL ON CL.CODIGOCARGO = C.CODIGOCARGO "
      "WHERE C.CARGOPUBLICO = '1' AND CL.CODIGOCARGO IS NULL ORDER BY C.CODIGOCARGO, C.DESCRCARGO");
  // Positions are not tied to a company in this query, so the selection does not narrow the
  // result; it only supplies the company code written on the findings.
  const int empresa = EmpresaUnica(AParams);
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(empresa, 0, Str(ds, "CODIGOCARGO") + " - " + Str(ds, "DESCRCARGO") + " -> " + " Cargos Públicos sem Lei",
                 {pl::Variant(Int(ds, "CODIGOCARGO"))});
}

// The link type must be in the fixed list. Type 2 is also the one audit 940 examines, but that
// audit needs an existing location and this one needs its absence, so the same link cannot appear
// in both.
void TnMoxAuditoriaOutraEmpEmpSemLotacao::Executar(const pl::TParams& AParams) {
  // Any tax location of any company that refers to the other company counts.
  auto curDados = pl::ExecutarSQL(
      "SELECT OUT.CODIGOEMPRESA, EMP.NOMEEMPRESA, OUT.CODIGOOUTEMP, OUTEMP.NOMEOUTEMP FROM OUTRAEMPEMP OUT "
      "JOIN EMPRESA EMP ON EMP.CODIGOEMPRESA = OUT.CODIGOEMPRESA "
      "JOIN OUTRAEMPRESA OUTEMP ON OUTEMP.CODIGOOUTEMP = OUT.CODIGOOUTEMP "
      "LEFT JOIN LOTACAO LOT ON LOT.CODIGOOUTEMP = OUT.CODIGOOUTEMP "
      "WHERE LOT.CODIGOLOTACAO IS NULL AND OUT.TIPOOUTEMP IN (1, 2, 8, 10, 11, 12, 13, 14, 15) " +
      FiltroEmpresaSelecionada("OUT.CODIGOEMPRESA", AParams, true));
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - " + Str(ds, "NOMEEMPRESA") + " | " + "Outra Emp: " +
                     Str(ds, "CODIGOOUTEMP") + " - " + Str(ds, "NOMEOUTEMP") + " -> " +
                     " Config. Outra Empresa sem Lotação Cadastrada.",
                 {pl::Variant(Int(ds, "CODIGOEMPRESA")), pl::Variant(Int(ds, "CODIGOOUTEMP"))});
}

// Reads the break from the schedule's detail rows: it starts at the exit of the row with the
// lowest SEQ and ends at the entry of the row with the highest.
void TnMoxAuditoriaHorarioIntervalo::Executar(const pl::TParams& AParams) {
  // Used twice, as a column and in the WHERE clause, because standard SQL does not let WHERE refer
  // to a select alias. Schedules with a single detail row have no break and are filtered out
  // there.
  const std::string detalhes = "(SELECT COUNT(*) FROM HORARIODETALHE D WHERE D.CODIGOHORARIO = H.CODIGOHORARIO)";
  auto curDados = pl::ExecutarSQL(
      "SELECT HE.CODIGOEMPRESA, H.CODIGOHORARIO, H.DESCRHORARIO, "
      "(SELECT D.HORASAIDA FROM HORARIODETALHE D WHERE D.CODIGOHORARIO = H.CODIGOHORARIO AND D.SEQ = "
      "(SELECT MIN(D2.SEQ) FROM HORARIODETALHE D2 WHERE D2.CODIGOHORARIO = H.CODIGOHORARIO)) AS HORASAIDA, "
      "(SELECT D.HORAENTRADA FROM HORARIODETALHE D WHERE D.CODIGOHORARIO = H.CODIGOHORARIO AND D.SEQ = "
      "(SELECT MAX(D2.SEQ) FROM HORARIODETALHE D2 WHERE D2.CODIGOHORARIO = H.CODIGOHORARIO)) AS HORAENTRADA, " +
      detalhes + " AS NUMERODETALHES FROM HORARIO H JOIN HORARIOEMPRESA HE ON HE.CODIGOHORARIO = H.CODIGOHORARIO "
      "WHERE " + FiltroEmpresaSelecionada("HE.CODIGOEMPRESA", AParams, false) + " AND " + detalhes + " > 1");
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next()) {
    std::string texto;
    // More than two rows mean more than one break, which is reported whatever the times are. With
    // exactly two rows the times decide: 08:00-12:00 and 13:00-17:00 pass, while an exit at 12:00
    // followed by an entry at 12:00 is a break of no length and is reported.
    if (Int(ds, "NUMERODETALHES") > 2)
      texto = "Informação de Intervalo está com inconsistência. Foi informado mais de um intervalo para o mesmo "
              "horário.";
    else if (Dt(ds, "HORASAIDA") == Dt(ds, "HORAENTRADA"))
      texto = "Informação de Intervalo está com inconsistência. Verifique os dados preenchidos na Saída 1 e "
              "Entrada 2.";
    else
      continue;
    // A schedule linked to several selected companies gives one finding for each. Their keys are
    // equal, as the key holds only the schedule code; the company is told apart by the first
    // argument.
    AddResultado(Int(ds, "CODIGOEMPRESA"), 0,
                 "Horário: " + Str(ds, "CODIGOHORARIO") + " - " + Str(ds, "DESCRHORARIO") + " | " + " -> " + texto,
                 {pl::Variant(Int(ds, "CODIGOHORARIO"))});
  }
}

// A reason is reported when its stored alteration type is 0. Reasons are read for the whole table,
// and the parameters serve only to give the findings a company code.
void TnMoxAuditoriaTipoMovivoAlteracao::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL("SELECT CODIGOMOTIVO, DESCRMOTIVO FROM MOTIVO WHERE TIPOALTERACAO = 0");
  const int empresa = EmpresaUnica(AParams);
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(empresa, 0,
                 "Motivo: " + Str(ds, "CODIGOMOTIVO") + " - " + Str(ds, "DESCRMOTIVO") + " | " +
                     " -> Favor revisar o Tipo de Alteração deste Motivo.",
                 {pl::Variant(Int(ds, "CODIGOMOTIVO"))});
}

// Only states marked '0' in ESTADOBRASIL are examined, and a country code of null or 0 counts as
// missing. The key is the state's abbreviation as text, unlike the numeric codes used by the other
// table audits here.
void TnMoxAuditoriaUFPais::Executar(const pl::TParams& AParams) {
  auto curDados = pl::ExecutarSQL(
      "SELECT E.SIGLAESTADO, E.NOMEESTADO FROM ESTADO E WHERE E.ESTADOBRASIL = '0' AND COALESCE(E.CODIGOPAIS, 0) = 0");
  const int empresa = EmpresaUnica(AParams);
  FResultados.clear();
  for (pl::TnClientDataSet& ds = *curDados; !ds.Eof(); ds.Next())
    AddResultado(empresa, 0,
                 "Estado: " + Str(ds, "SIGLAESTADO") + " - " + Str(ds, "NOMEESTADO") + " | " +
                     " -> Informar código do País.",
                 {pl::Variant(Str(ds, "SIGLAESTADO"))});
}
