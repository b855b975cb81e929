#pragma once
// Gathering of the HomologNet records of the terminations of a run: the
// initial-data group of each termination, the employer, the employee, the
// contract, the acquisition periods, the 13th salaries, the movements and
// the financial data from the calculated events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "staffdesk/termination-filings/CriticaPeriodo.h"
#include "staffdesk/termination-filings/HomologNetCursores.h"
#include "staffdesk/termination-filings/HomologNetRegistros.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnColetaHomologNet {
 public:
  // Filters (" AND ..." on R.CODIGOEMPRESA, R.CODIGOFUNCCONTR) and range.
  std::string CodigoEmpresa, CodigoFuncContr;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  int CalculoFaltas = 0;
  std::string CfgNomeArq;
  // Told of each error (the run is then failed) and each processed termination.
  std::function<void(const std::string&)> Erro;
  std::function<void(int empresa, int contrato, const std::string& nome)> Processada;
  // Told of the number of terminations once the cursors are loaded.
  std::function<void(int total)> Inicio;

  // Gathers every termination of the range; the number of terminations.
  int Executar();
  TnGruposHN& Grupos() { return grupos_; }
  // The terminated contracts' calculation periods read by the run, for the
  // calculation-period check.
  std::vector<TnPeriodoContratoCritica>& PeriodosContratos() { return periodos_; }

 private:
  struct Rescisao;
  void Processar();
  void Registrar(const std::vector<std::string>& erros);
  void ErroDe(const Rescisao& r, const std::string& texto);
  TnRegistroHN DadosIniciais(Rescisao& r);
  void Empregador(TnGrupoHN& g, Rescisao& r);
  void Empregado(TnEmpregadoHN& e, Rescisao& r);
  void ContratoTrabalho(TnEmpregadoHN& e, Rescisao& r);
  void Ferias(TnEmpregadoHN& e, Rescisao& r);
  void Decimos(TnEmpregadoHN& e, Rescisao& r);
  void Movimentos(TnEmpregadoHN& e, Rescisao& r);
  void Financeiro(TnGrupoHN& g, TnEmpregadoHN& e, Rescisao& r);
  void Descontos(TnGrupoHN& g, TnEmpregadoHN& e, Rescisao& r);

  TnGruposHN grupos_;
  int empresaAnterior_ = -1;
  int folhaHoraDia_ = 1;
  std::unique_ptr<TnCursoresHN> cur_;
  std::vector<TnPeriodoContratoCritica> periodos_;
};

// Substituto: the pension table's FGTS-discount mark, not recorded — the percentage of the contract's
// court-ordered alimony in force at the date (sum of PERCVALOR of the PENSAOJUD rows in force); with `fgts`
// 0.
double PegarPensaoJudicialPercentual(int empresa, int contrato, pl::TDateTime data, bool fgts);
// The same over the contract's rows of a loaded PENSAOJUD cursor.
double PegarPensaoJudicialPercentual(const TnCursorHN& pensoes, int empresa, int contrato, pl::TDateTime data,
                                     bool fgts);

}  // namespace staffdesk
