#pragma once
// Posting of event results straight into the calculation tables of a past
// competence: finds or creates the calculation period, enrols the contract in
// it, and inserts, updates or deletes event results, teachers' results and
// variable events. Every row it writes carries origin 3. It runs inside the
// caller's transaction and never starts, commits or undoes one; failures
// reach the caller. The bulk-entry screens and the eSocial import call it:
// keep these signatures as they are.
//
// Values are bound as parameters, so each statement is prepared once. For
// the util's life it remembers the periods found or created, the contracts
// known to be enrolled and each contract's history dates, which the rows of
// one recording share.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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
  // The eSocial statement identifier of the next enrolments.
  void SetIdeDmDev(const std::string& AIdeDmDev) { FIdeDmDev = AIdeDmDev; }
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

  // The same by the key of one event result: the decision, the rows deleted.
  // `AClasse`: kQualquerClasse every class type, 0 the rows without one,
  // above 0 that class type.
  static constexpr int kQualquerClasse = -1;
  void AtualizaInsereCalculoEvento(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento,
                                   double ABaseEvento, double AReferEvento, double AValorEvento);
  void DelteCalculoEvento(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento);
  void DeleteCalculoProf(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento, int AClasse);
  void DeleteEventoVariavel(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento, int AClasse);

  // The caller promises to write enrolments, tax rows, event results and
  // variable events only through this util while it lives (a recording
  // loop). The util then reads a period's rows of those tables once and the
  // company's history dates at once, and the writes whose answer it knows
  // may wait inside the caller's TAdiamentoGravacao scope. A deletion or a
  // decision by a filter text makes it read the periods again.
  void SetGravacaoExclusiva(bool AValor) { FExclusiva = AValor; }

 private:
  struct TPeriodo {
    int codigo, tipo;
    pl::TDateTime pgto;
  };
  // The dates of a contract's histories in force at the end of the range.
  struct THistorico {
    pl::Variant cargo, escala, local, salario, seqSalario, funcSindicato, convencao, sind;
    pl::Variant contrib[6];
  };
  struct TSindicato {
    pl::Variant convencao;
    pl::Variant contrib[6];
  };
  // What the exclusive recording knows of a period.
  struct TEstadoPeriodo {
    std::set<int> inscritos, impostos;               // contracts
    std::set<std::pair<int, int>> eventos;           // contract, event
    std::multiset<std::tuple<int, int, int>> variaveis;  // contract, event, class type (0: none)
  };
  const THistorico& Historico(int ACodigoFuncContr);
  TSindicato LerSindicato(int ACodigoSind) const;
  void CompletarSindicato(THistorico& h);
  void LerHistoricosEmpresa();
  TEstadoPeriodo& Estado(int ACodigoPerCalculo);
  void Adiar(const std::string& ASql, std::vector<pl::Variant> AValores);
  pl::Variant Chave(int ACodigoPerCalculo, int ACodigoFuncContr, int ACodigoEvento) const;

  int FCodigoEmpresa;
  int FCodigoTipoCalcIns;
  int FCodigoPerCalculoIns = 0;
  pl::TDateTime FCompetIni;
  pl::TDateTime FCompetFim;
  pl::TDateTime FDataPgtoIns;
  pl::TDateTime FCompet;
  std::string FIdeDmDev;
  bool FImportacaoESocial;
  std::map<std::pair<double, int>, TPeriodo> FPeriodos;  // by competence and type
  std::set<std::pair<int, int>> FInscritos;              // period, contract
  std::map<int, THistorico> FHistoricos;                 // by contract
  std::map<int, TSindicato> FSindicatos;                 // by union
  bool FExclusiva = false;
  bool FHistoricosLidos = false;
  std::map<int, TEstadoPeriodo> FEstados;  // by period
};
