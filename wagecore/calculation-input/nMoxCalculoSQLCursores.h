#pragma once
// SQL texts of the calculation cursors whose text depends on the settings of
// the current calculation (salary history, working hours and schedules,
// fixed events, legal processes, judicial pensions, reduction agreements,
// the intermittent hours history). Every text restricts its rows to the
// run's CLCFOLHA rows through %0:d (the calculation id); the texts of the
// calculation object's own loaders also carry %1:s (the employee filter).
// The settings are read from the container when a text is asked for.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

class TCalculoContainer;

// Motive kinds (MOTIVO.TIPOALTERACAO) of a working-time reduction or a
// contract suspension.
inline constexpr int TiposAlteracaoMotivoReducao[] = {5, 7, 8, 9, 10};
// Calculation types whose salary event 5002 gives the salary before a
// collective agreement: the monthly and the complementary payroll.
inline constexpr int TiposCalculoSalarioAntesDissidio[] = {1, 7};

class TnMoxCalculoSQLCursores {
 public:
  explicit TnMoxCalculoSQLCursores(TCalculoContainer* container = nullptr) : FContainer(container) {}

  TCalculoContainer* FContainer;  // not owned

  std::string PegarSQLCursorFuncSalario();
  std::string PegarSQLCursorFuncSalarioSemReducao();
  std::string PegarSQLCursorFuncionarioSalarioAnteriorMaiorQueAtual();
  std::string PegarSQLCursorHorario();
  std::string PegarSQLCursorMediasReducao();
  std::string PegarSQLCursorPensaoJud();
  std::string PegarSQLCursorPensaoJudEv();
  std::string PegarSQLCursorEscala();
  // What ties each contract of the run to the rows of the two cursors above,
  // which name no contract: its schedules in force (CODIGOEMPRESA,
  // CODIGOFUNCCONTR, CODIGOESCALA) and, for the working hours, each of those
  // schedules' hours (CODIGOESCALA, CODIGOHORARIO).
  std::vector<std::string> PegarSQLVinculoHorario();
  std::string PegarSQLVinculoEscala();
  std::string PegarSQLCursorFuncEscala();
  std::string PegarSQLCursorFuncEscalaSemReducao();
  std::string PegarSQLCursorEventoFixo();
  std::string PegarSQLCursorEventoProcesso(pl::TDateTime ADataFiltro, int ASimulado);
  // %0:d status, %1:d calculation period code (null when 0 or less),
  // %2:s the where-clause on CLCFOLHA TMP and RECIBOINTERMITENTE RI.
  std::string PegarSQLAtualizarHistoricoCalculoIntermitente();

  // Clause: the history row read at the date recorded when the competence
  // (or the first receipt of the vacation) was calculated, else the filter.
  std::string PegarSQLHistCalculoMensal(const std::string& ACampoFiltroOrig, const std::string& ACampo,
                                        const std::string& AAlias, const std::string& AFiltroOriginal,
                                        const std::string& ATipoFiltro);
  // Clause leaving out the rows of a reduction motive while a provision or
  // a 13th salary is calculated; empty otherwise.
  std::string SQLDesconsiderarMotvReducaoJornada(const std::string& Alias);
  // Clause on the union collective-agreement code; empty without one.
  std::string BuscarHistCodigoSindDissidio(const std::string& Alias);

 private:
  TCalculoContainer& C() const;
  std::string PegarSQLFuncSalario(bool semReducao);
  std::string PegarSQLFuncEscala(bool semReducao);
  // The schedules in force of the working hours and of the schedule days:
  // the text after "select distinct <alias>.CodigoEscala", one per branch
  // of their union.
  std::vector<std::string> EscalasEmVigorHorario();
  std::vector<std::string> EscalasEmVigorEscala();
  // The latest start of a schedule of the contract of `a` (FuncEscala) up
  // to Monday `seg`; `semReducao`: of a motive that is no reduction.
  std::string UltimaAntes(const std::string& a, const std::string& seg, bool semReducao);
  bool PeriodoEhDissidioColetivo() const;
  bool EhTipoFerias() const;
};
