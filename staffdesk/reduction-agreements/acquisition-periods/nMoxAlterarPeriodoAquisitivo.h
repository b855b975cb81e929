#pragma once
// Recomputes the end of one open vacation acquisition period from the
// contract's leaves that do not count toward it and from days given by the
// caller (a suspension agreement added or undone), and produces the
// commands that rewrite the period and move the later open periods so that
// they follow it again. It executes nothing: the caller runs the commands,
// in list order, inside its own transaction.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"

namespace staffdesk {

enum class TnOperacaoAltPeriodoAquis : std::uint8_t {
  tpaNone = 0,
  tpaAcrescentar = 1,  // the days are added to the leave days
  tpaReduzir = 2,      // the days are taken off the leave days
  tpaAtualizar = 3,    // the leave days alone
};
using enum TnOperacaoAltPeriodoAquis;

class TnAltPeriodoAquiAcrescAfast {
 public:
  TnAltPeriodoAquiAcrescAfast();

  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  pl::TDateTime PeriodAquisiInicio = 0;  // DATAINICIAL of the period
  pl::TDateTime PeriodAquisiFim = 0;     // its stored DATAFINAL
  int DiasServMilitar = 0;               // the caller's days
  TnOperacaoAltPeriodoAquis Operacao = tpaNone;
  const std::vector<std::string>& ListaComandos() const { return FListaComandos; }

  // Every input and result back to zero, the command list emptied.
  void Limpar();
  // Computes the new end; when it differs from the stored one, appends the
  // period's command and those of the later open periods. True when the
  // end changes.
  bool VerificarDeveAjustarPeriodo();

  // Results of the last computation.
  pl::TDateTime NovoFimPeriodo() const { return FNovoFimPeriodo; }
  int NovoDiasServMilit() const { return FNovoDiasServMilit; }
  pl::TDateTime NovoDataLimPGTO() const { return FNovoDataLimPGTO; }

  static bool PerdeFeriasEhAlteraPeriodo(int perdeFerias) { return perdeFerias == 3; }
  // Whether the leave situation's vacation-loss code moves the periods.
  static bool VerificaSituacaoAfastAlteraPeriodo(int situacao);
  // Selection of the open period containing the date %0:s; `filtro` (with
  // leading AND) may hold placeholders of its own from %1:s on.
  static std::string PegarSQLPeriodoAquisitivoAberto(const std::string& filtro);
  // The last day of the plain year that starts on `inicio`.
  static pl::TDateTime PegarFimPeriodo(pl::TDateTime inicio);

  // Leave days of the contract that move a period from `inicio` to `fim`.
  int PegarDiasAfastamentoPeriodo(pl::TDateTime inicio, pl::TDateTime fim) const;

 private:
  void CalcularNovoPeriodo();
  void AjustarPeriodosSeguintes();
  pl::TDateTime PegarDataLimitePagamento(pl::TDateTime fim, int diasJaPagos, int diasAbono, bool novoPeriodo) const;

  pl::TDateTime FNovoFimPeriodo = 0;
  int FNovoDiasServMilit = 0;
  pl::TDateTime FNovoDataLimPGTO = 0;
  bool FDeveAlterarPeriodo = false;
  std::vector<std::string> FListaComandos;
};

}  // namespace staffdesk
