#pragma once
// The reference of a calculated event as the payslip shows it in days: hours
// events by the hours-in-days rule (leave and absence structures by the
// employee's absences, other hours by the daily working time of the
// employee's schedule); any other event by its own mask. The employee
// cursors are read once per company and competence month.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"

class TmoxOMascEvento;

class TnHorasParaDia {
 public:
  // The companies (selection text), a contract filter (kept for the callers
  // that pass one; the cursors are read per company) and the run's date.
  // `AMascEvento` formats the other events (not owned); none: one of its own.
  TnHorasParaDia(std::string AEmpresas, std::string AFiltroContrato, pl::TDateTime AData,
                 TmoxOMascEvento* AMascEvento = nullptr);
  ~TnHorasParaDia();
  TnHorasParaDia(const TnHorasParaDia&) = delete;
  TnHorasParaDia& operator=(const TnHorasParaDia&) = delete;

  // The days form ("3 Dias", "1 Dia") of an hours event of the employee in
  // the competence `ACompet` (the month's last day), the mask form of any
  // other. The arguments after `AEstrutura` are taken as the payslip passes
  // them and do not change the text.
  std::string GetReferEventMask(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoEvento,
                                pl::TDateTime ACompet, int ACodigoProced, int ATipoQuebraCaixa,
                                double AReferencia, const std::string& AEstrutura,
                                const std::string& AReferenciaTexto = {}, const std::string& AMascara = "1",
                                const std::string& AHoraCent = {}, pl::TnClientDataSet* = nullptr,
                                bool = false, bool = false, bool = true, pl::TnClientDataSet* = nullptr,
                                pl::TnClientDataSet* = nullptr, bool = false);

  const std::string& Empresas() const { return FEmpresas; }
  const std::string& FiltroContrato() const { return FFiltroContrato; }
  pl::TDateTime Data() const { return FData; }

 private:
  struct TCursores {
    std::unique_ptr<pl::TnClientDataSet> Funcionario;
    std::unique_ptr<pl::TnClientDataSet> Escala;
    int OpcaoDias = 0;
  };
  TCursores& Cursores(int ACodigoEmpresa, pl::TDateTime ACompet);
  bool EventoEmHoras(int ACodigoEvento);

  std::string FEmpresas;
  std::string FFiltroContrato;
  pl::TDateTime FData;
  std::unique_ptr<TmoxOMascEvento> FMascPropria;
  TmoxOMascEvento* FMascEvento;
  std::map<std::pair<int, pl::TDateTime>, TCursores> FCursores;
  std::map<int, bool> FEmHoras;
};
