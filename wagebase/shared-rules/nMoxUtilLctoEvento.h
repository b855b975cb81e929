#pragma once
// Posting of event results straight into the calculation tables of a past
// competence: finds or creates the calculation period, enrols the contract in
// it, and inserts, updates or deletes event results, teachers' results and
// variable events. Every row it writes carries origin 3. It runs inside the
// caller's transaction and never starts, commits or undoes one; failures
// reach the caller. The bulk-entry screens and the eSocial import call it:
// keep these signatures as they are.
#include <string>

#include "platform/core/Variant.h"

class TnMoxUtilLctoEvento {
 public:
  TnMoxUtilLctoEvento(int ACodigoEmpresa, pl::TDateTime ACompetIni, pl::TDateTime ACompetFim,
                      const std::string& AIdeDmDev, bool AImportacaoESocial, pl::TDateTime ADataPgtoIns,
                      int ACodigoTipoCalcIns);
  // Create, as the callers spell it.
  static TnMoxUtilLctoEvento* Create(int ACodigoEmpresa, pl::TDateTime ACompetIni, pl::TDateTime ACompetFim,
                                     const std::string& AIdeDmDev, bool AImportacaoESocial,
                                     pl::TDateTime ADataPgtoIns, int ACodigoTipoCalcIns) {
    return new TnMoxUtilLctoEvento(ACodigoEmpresa, ACompetIni, ACompetFim, AIdeDmDev, AImportacaoESocial,
                                   ADataPgtoIns, ACodigoTipoCalcIns);
  }

  void SetCompet(pl::TDateTime ACompet) { FCompet = ACompet; }
  // Finds the period of the company, type and competence, or creates it.
  TnMoxUtilLctoEvento* VerificaCriaPerCalculo();
  int RetornaCodigoPerCalculoIns() const { return FCodigoPerCalculoIns; }
  // Enrols the contract in the period unless it is enrolled already.
  void InserirFuncPerCalculo(int ACodigoFuncContr, int ACodigoPerCalculo);
  // The highest `ACampo` of the history table in force at the end of the
  // range (Null when none). `ATabela` may carry an alias ("FUNCSALARIO FS").
  pl::Variant PegarDataUltimoHistorico(int ACodigoFuncContr, const std::string& ATabela,
                                       const std::string& ACodContribSind, const std::string& ACampo);
  // The union of the latest union history up to the end of the range ("" when none).
  std::string PegarCodigoSidicatoFunc(int ACodigoFuncContr);
  // `AFiltro` decides between insert and update; the update goes by the key.
  void AtualizaInsereCalculoEvento(const std::string& AFiltro, int ACodigoPerCalculo, int ACodigoFuncContr,
                                   int ACodigoEvento, double ABaseEvento, double AReferEvento, double AValorEvento);
  void AtualizaInsereAulaProf(double ABaseEvento, double AReferEvento, double AValorEvento,
                              int ACodigoProfTipoAula, int ACodigoPerCalculo, int ACodigoFuncContr,
                              int ACodigoEvento, const pl::Variant& ACodigoProfTipoAulaOld);
  void AtualizaInsereEventoVariavel(double AReferEvento, double AValorEvento, const pl::Variant& ACodigoProfTipoAula,
                                    int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento,
                                    const pl::Variant& ACodigoProfTipoAulaOld);
  // Deletions by a finished condition; a blank condition is refused.
  void DelteCalculoEvento(const std::string& AFiltro);
  void DeleteCalculoProf(const std::string& AFiltro);
  void DeleteEventoVariavel(const std::string& AFiltro);

 private:
  std::string Limite() const;

  int FCodigoEmpresa;
  int FCodigoTipoCalcIns;
  int FCodigoPerCalculoIns = 0;
  pl::TDateTime FCompetIni;
  pl::TDateTime FCompetFim;
  pl::TDateTime FDataPgtoIns;
  pl::TDateTime FCompet;
  std::string FIdeDmDev;
  bool FImportacaoESocial;
};
