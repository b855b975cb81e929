#pragma once
// Test data of a payroll calculation in a fresh database: a company with its
// establishment and payroll settings, persons and contracts with their
// work-place and salary history, calculation periods and events. Every call
// writes in one transaction of the process's connection.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace teste {

struct TEmpresaTeste {
  int Codigo = 1;
  std::string Nome = "Empresa Teste";
  int Estab = 1;
  std::string Cnpj = "12345678000195";
};

struct TContratoTeste {
  int Empresa = 1;
  int Contrato = 1;
  int Pessoa = 0;  // 0: the contract's code
  std::string Nome{};  // "" : "Funcionário <contrato>"
  std::string Cpf{};  // "" : a made-up number per person
  pl::TDateTime DataAdm = 0;  // 0: 01/01/2020
  pl::TDateTime DataDem = 0;
  int TipoContrato = 1;
  int Estab = 1;
  int TipoSalario = 1;  // 1 monthly, 5 hourly
  double Salario = 3000.00;
  int CategeSocial = 101;
};

struct TPeriodoTeste {
  int Empresa = 1;
  int Codigo = 1;
  int TipoCalc = 1;
  pl::TDateTime Compet = 0;  // first day of the month; 0: 01/01/2024
  pl::TDateTime DataPgto = 0;  // 0: the fifth day of the next month
  int Seq = 1;
};

struct TEventoTeste {
  int Codigo = 0;
  std::string Estrutura;
  std::string Descricao;
  int Proced = 0;
  int TipoEvento = 1;  // 1 earning, 3 discount
  int ReferEvento = 2;  // treValor
  std::vector<int> TiposCalc{1};
};

// Writes test rows through the process's connection (pl::nDMConexao()).
class TFabricaDadosFolha {
 public:
  // Company, establishment, their payroll settings, contract type 1 and the
  // system options row when missing.
  void Empresa(const TEmpresaTeste& e = {});
  // Person (when new), contract, work place and salary.
  void Contrato(const TContratoTeste& c);
  void Periodo(const TPeriodoTeste& p = {});
  // Structure (when new), event and its calculation types; registered for
  // every company written by this builder.
  void Evento(const TEventoTeste& e);
  // A handful of events of a monthly payroll: salary, overtime, INSS, IRRF,
  // FGTS and the net pay.
  void EventosBasicos();
  // Company 1 with contracts 1 and 2, the monthly period of `compet` and the
  // basic events.
  void CenarioPadrao(pl::TDateTime compet);
  // Hours 1 (two intervals), 2, 3 and 4 (no interval); schedules 1 to 4
  // from 2 January 2023, schedule 1 working hours 1 and 2, schedules 2, 3
  // and 4 the hours of their own number.
  void HorariosEEscalas();

 private:
  std::vector<int> FEmpresas;
};

}  // namespace teste
