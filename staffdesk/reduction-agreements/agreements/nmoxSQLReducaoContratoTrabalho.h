#pragma once
// The longer statement texts of the working-time reduction and suspension
// agreements. The merge templates keep positional placeholders (%0:s, ...)
// that the caller fills by formatting with SQL literals or filter texts;
// a filter is a run of conditions each led by " AND ", written on the
// aliases R (agreement rows), RCT and FPC. Nothing here is executed, except
// the existence test of the agreement row that PostgreSQL needs.
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Variant.h"

#include "platform/core/DateUtils.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

// Kinds of agreement (TIPOADESAO = position + 1).
enum class TnTipoAdesao : int { taReducao = 0, taSuspensao = 1, taProrrogReducao = 2, taProrrogSuspensao = 3 };
inline int CodigoTipoAdesao(TnTipoAdesao t) { return static_cast<int>(t) + 1; }
// The kinds of the family (agreement and its extensions), as an SQL list:
// "1, 3" for reductions, "2, 4" for suspensions.
std::string ListaTipoAdesao(TnTipoAdesao t);

class TnSQLReducaoContratoTrabalho {
 public:
  // %0 situation code, %1 filter.
  static std::string MergeUpsertAfastamento();
  // %0 motive, %1 company, %2 contract, %3 filter, %4 observation literal.
  static std::string MergeUpsertFuncEscala();
  // %0 stability code, %1 motive, %2 duration in days, %3 start date, %4 filter.
  static std::string MergeUpsertFuncEstabil();
  // %0 motive, %1 filter.
  static std::string MergeUpsertFuncSalario();
  // %0 filter.
  static std::string MergeUpsertFuncSalarioProf();
  // Inserts or updates the agreement row of the dataset's current row
  // (matched by company, contract, start, end and agreement date).
  static std::string MergeUpsertReducaoTrabalho(const pl::TnClientDataSet& ACDS, int ACodigoTipoConta,
                                                pl::TDateTime ADataAcordo);
  // The same statement with its values as parameters (:P1, :P2 ...), the
  // same text for every row of a run, and the values to bind. On
  // PostgreSQL `AExiste`, when given, says whether the row is already
  // stored (the caller read the run's rows at once); otherwise it is looked
  // up.
  static std::pair<std::string, pl::Variant> MergeUpsertReducaoTrabalhoParametros(
      const pl::TnClientDataSet& ACDS, int ACodigoTipoConta, pl::TDateTime ADataAcordo,
      std::optional<bool> AExiste = std::nullopt);
  static std::string ConsultaContratosAhProrrogar(pl::TDateTime ADataInicial, pl::TDateTime ADataFinal,
                                                  const std::string& AFiltro, TnTipoAdesao ATipoAdesao);
  static std::string ConsultarFuncPerCalculo(const std::string& AFiltro, pl::TDateTime ADataAcordo);
  static std::string HistoricoSalarialVarios(TnTipoAdesao ATipoAdesao, pl::TDateTime ADataInicial,
                                             pl::TDateTime ADataAcordoOrigem, const std::string& AFiltro);
  static std::string InsertProrrogacaoReducaoSuspensaoContrato(int ACodigoEmpresa, int ACodigoFuncContr, int ASeq,
                                                               int ADuracao, pl::TDateTime ADataAcordo,
                                                               pl::TDateTime ADataAcordoOrigem,
                                                               pl::TDateTime ADataInicial, pl::TDateTime ADataFinal,
                                                               TnTipoAdesao ATipoAdesao);
};

}  // namespace staffdesk
