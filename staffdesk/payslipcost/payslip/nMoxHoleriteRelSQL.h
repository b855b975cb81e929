#pragma once
// SQL texts of the payslip: the eleven queries of the calculated payroll of
// one calculation type and competence (filled with the fragments of the
// payslip parameters) and the collective-agreement differences.
#include <string>

class TnMoxOParamEnvelopePgto;

class TnMoxHoleriteRelSQL {
 public:
  // The switch that empties a query whose rows an option does not need.
  static const char* const DESLIGAR;  // " AND (1 = 2)"

  static std::string Funcionarios(const TnMoxOParamEnvelopePgto& p);
  // The period's contracts of the same selection with the registration rows
  // the employee query needs outer-joined (NULL where one is missing): the
  // contracts that query leaves out are named with the row they lack.
  static std::string FuncionariosComCadastro(const TnMoxOParamEnvelopePgto& p);
  static std::string Eventos(const TnMoxOParamEnvelopePgto& p);
  static std::string EventosTotalizadores(const TnMoxOParamEnvelopePgto& p);
  static std::string EventosRateio(const TnMoxOParamEnvelopePgto& p);
  static std::string TotalizadoresRateio(const TnMoxOParamEnvelopePgto& p);
  static std::string EventosProfessor(const TnMoxOParamEnvelopePgto& p);
  static std::string ReciboFeriasDiasDesconsiderar(const TnMoxOParamEnvelopePgto& p);
  static std::string PensaoJudicial(const TnMoxOParamEnvelopePgto& p);
  static std::string PlanoSaude(const TnMoxOParamEnvelopePgto& p);
  static std::string FuncContratoProf(const TnMoxOParamEnvelopePgto& p);
  static std::string MemoriaCalculo(const TnMoxOParamEnvelopePgto& p);

  // The four selects joined by UNION and ordered by company, contract,
  // competence and event; placeholders %0:s to %3:s take the four
  // agreement filters, the text one parameter :EV_INICIAL (5000).
  static std::string PegarSqlHoleriteEventosDissidio();
  static std::string PegarSqlHoleriteEventosDissidioMensal();
  static std::string PegarSqlHoleriteEventosDissidioMensalTotalizado();
  static std::string PegarSqlHoleriteEventosDissidioComplementar();
  static std::string PegarSqlHoleriteEventosDissidioComplementarTotalizado();
  // The union with the parameters' filters in its placeholders.
  static std::string EventosDissidio(const TnMoxOParamEnvelopePgto& p);
};
