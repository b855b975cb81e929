#pragma once
// What the payroll audit screen does with a run: the selection and the
// run's properties from its parameters, the nine groups in their order, the
// run, the rows of findings and the closing message. The screen only wires
// its parameters and shows the rows.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "wageaudit/framework/nMoxAuditoria.h"

// The screen's parameters.
struct TnParametrosTelaAuditoria {
  std::string pAuditoria;  // ticked audit codes, separated by ";"
  pl::TDateTime pCompetIni = 0;
  pl::TDateTime pCompetFin = 0;
  // The selected calculation period (first and last payroll day, competence).
  pl::TDateTime DataInicialFolhaPeriodo = 0;
  pl::TDateTime DataFinalFolhaPeriodo = 0;
  pl::TDateTime CompetPeriodo = 0;
  std::string pEmpresasContabilizaSim;  // companies separated by ";"
  std::string pEmpresasContabilizaNao;
  std::string pCodigoEmpresa;
  std::string pCodigoEstab;
  int pCodigoGrupoProcessam = 0;
  int pCodigoTipoCalc = 0;
  std::string pCodigoPerCalculo;  // 0 when not a number
};

// One row of the findings grid.
struct TnLinhaAuditoria {
  int CodigoEmpresa = 0;
  std::string Tipo;  // "Cadastral" or "eSocial"
  int IndiceAuditor = 0;
  int IndiceAuditoria = 0;
  int IndiceResultado = 0;
  std::string Descricao;  // the audit's
  std::string Resultado;  // the finding's
};

class TnMoxAuditoriaTela {
 public:
  static constexpr const char* MensagemComProblemas =
      "A auditoria encontrou um ou mais ítens com problema. Verificar!";
  static constexpr const char* MensagemSemProblemas = "Nenhum problema encontrado pela auditoria.";

  // Frees the previous run, builds and executes a new one and lists its
  // findings. An error of the run passes on after the frame is hidden; the
  // grid then stays empty.
  void Executar(const TnParametrosTelaAuditoria& p, pl::TnFraProgresso* progresso);

  // The selection text the run is built with (";9999" appended on the
  // accounting branch when some company does not post).
  static std::string Selecao(const TnParametrosTelaAuditoria& p);

  TnMoxAuditoria* Auditoria() const { return FAuditoria.get(); }
  const std::vector<TnLinhaAuditoria>& Linhas() const { return FLinhas; }
  const std::string& Mensagem() const { return FMensagem; }
  // The audit and the finding of a row, to open the record's screen.
  IAuditoria& AuditoriaDaLinha(const TnLinhaAuditoria& l) const;
  IAuditoriaResultado& ResultadoDaLinha(const TnLinhaAuditoria& l) const;

 private:
  std::unique_ptr<TnMoxAuditoria> FAuditoria;
  std::vector<TnLinhaAuditoria> FLinhas;
  std::string FMensagem;
};
