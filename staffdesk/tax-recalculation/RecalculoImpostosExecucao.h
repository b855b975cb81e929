#pragma once
// The run of the tax recalculation over companies and periods, apart from
// the runner: the work list and its progress, the resume after a failure or
// a cancellation, the user's right per company and competence, and the error
// report. The screen hands in the steps that touch the calculation.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "staffdesk/tax-recalculation/RecalculoImpostosLista.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

struct TnPassosRecalcImpEmp {
  std::function<void()> OrdenarEventos;
  // Raises with the refusal when the user may not act on the company then.
  std::function<void(int empresa, pl::TDateTime compet)> ValidarAcao;
  // Recalculates one period; true when the user cancelled.
  std::function<bool(const TnLinhaRecalcImp&, const TnCabecalhoRecalcImp&)> Calcular;
  std::function<void()> Pausar;  // every 100 periods
};

class TnExecucaoRecalcImpEmp {
 public:
  static constexpr const char* kArqLista = "RecalcImpEmp.txt";
  static constexpr const char* kArqProgresso = "Recalc.txt";
  static constexpr const char* kArqErros = "RecalcImpEmpErros.txt";
  static constexpr const char* kCabecalhoErros =
      "Erros ocorridos durante o processamento do Recálculo dos Impostos.";

  // `pasta` takes the error report; `retomada` (pasta itself when empty)
  // the list and its progress, for the database the run works on.
  TnExecucaoRecalcImpEmp(std::filesystem::path pasta, TnPassosRecalcImpEmp passos, pl::TnAviso& aviso,
                         std::filesystem::path retomada = {});

  // Both work files are there: an earlier run was interrupted.
  static bool PodeContinuar(const std::filesystem::path& pasta);

  // A new run: the list replaces an old one, then every line is recalculated.
  void Normal(const TnListaRecalcImp& lista);
  // The interrupted run, from the line after the last completed one, with
  // the employees, corrections and checks of the first run.
  void Continuar();
  // Deletes the work files and, when something failed, writes the error
  // report (replacing an older one); returns its path ("" when none).
  std::string Concluir();
  // A stop asked for (Ctrl+C, SIGTERM) ended the run at the line it was on:
  // that line and the ones after it were not recalculated (not counted as
  // failures); the reason, as the stop said it.
  bool Interrompido() const { return !interrupcao_.empty(); }
  const std::string& Interrupcao() const { return interrupcao_; }
  // The line the stop came in.
  const TnLinhaRecalcImp& LinhaInterrompida() const { return linhaInterrompida_; }
  // The lines recalculated by this run, in the clerk's words: "2 período(s)
  // de cálculo: empresa 1, períodos 2 (06/2025) e 3 (07/2025)"; "" when none.
  std::string DescreverCalculadas(const TnListaRecalcImp& lista) const;

  // A message the calculation would have shown in a window.
  void AdicionarMensagem(std::string_view texto);
  const std::vector<std::string>& Erros() const { return erros_; }
  bool Abortado() const { return abortado_; }
  // Lines recalculated by this run (numbers of the list, from 1).
  const std::vector<int>& Calculadas() const { return calculadas_; }

 private:
  void Rodar(const TnListaRecalcImp& lista, int concluidas);
  void Falha(const TnLinhaRecalcImp& l, const std::string& msg);

  std::filesystem::path pasta_, retomada_;
  TnPassosRecalcImpEmp passos_;
  pl::TnAviso& aviso_;
  std::vector<std::string> erros_;
  bool abortado_ = false;
  std::string interrupcao_;
  TnLinhaRecalcImp linhaInterrompida_;
  std::vector<int> calculadas_;
  const TnLinhaRecalcImp* atual_ = nullptr;
};

// The text of a captured message window as the report keeps it: up to its
// first "--".
std::string TextoMensagemRecalcImp(std::string_view texto);

}  // namespace staffdesk
