#pragma once
// The execution state of a stored process sequence for one competence and a
// list of companies (SEQUENCIAPROCESSOSEXEC): prepared rows 'L', a process
// run 'E', later processes already run marked 'R' to be redone, and every
// process 'F' when the sequence reaches its end.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"

namespace staffdesk {

struct TnProcessoSequencia {
  int Seq = 0;
  std::string Action;  // class name of the process's screen
  int Sequencia = 0;   // position in the run
  std::string Estatus;
  std::string Params;
};

// The alias=value pairs a process's stored parameter text holds for `chave`
// ("SP" + sequence code + class name): the lines of its section "[chave]"
// (name compared without case) when the text has sections, otherwise every
// line. Blank lines, ";" comments and lines without "=" are skipped.
std::vector<std::pair<std::string, std::string>> LoadParamFromText(std::string_view texto, std::string_view chave);

class TnSequenciaProcessoEstado {
 public:
  // `empresas`: the companies as a selection ("1;3..5").
  TnSequenciaProcessoEstado(int codigoSequencia, pl::TDateTime competencia, std::string empresas);

  // Removes the state rows older than three months before the competence
  // and writes 'L' rows for every process and company that has none.
  void Preparar();
  // The processes in run order with their state.
  std::vector<TnProcessoSequencia> Processos() const;
  // True when some process of the competence is pending or to be redone.
  bool EmExecucao() const;
  // The SEQ of the first earlier process to be redone before `seq` may run.
  std::optional<int> ProcessoARefazer(int seq) const;
  // `seq` was run: it becomes 'E' and every later process already run or
  // finished becomes 'R'.
  void Executado(int seq);
  // The report processes (from `sequenciaPrimeiroRelatorio` on) were run.
  void RelatoriosExecutados(int sequenciaPrimeiroRelatorio);
  // The sequence reached its end: every process 'F'.
  void Finalizar();

 private:
  std::string Empresas(const char* coluna) const;

  int FCodigoSequencia;
  pl::TDateTime FCompetencia;
  std::string FEmpresas;
};

}  // namespace staffdesk
