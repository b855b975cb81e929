#pragma once
// Remunerations of a termination: the salaries of the three months before
// it for the unemployment-insurance form, the termination remuneration from
// the previous month's payroll, and the statements that read it.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Enums.h"
#include "platform/core/Variant.h"

// Days of the calculation period in the statements: an INTERVAL with a
// ::DATE cast for PostgreSQL, the TIMESTAMPDIFF escape plus one otherwise.
std::string DiasPeriodoSQL(pl::TTipoCon tipoCon);
// Previous month's remuneration events of the monthly payroll
// (CALCULOEVENTO), and of its class types (CALCULOPROF) for a resilição.
// Parameters :pCodigoEmpresa, :pCodigoFuncContr, :pCompet.
std::string SQLRemunRescisao(pl::TTipoCon tipoCon);
std::string SQLRemunResilicao(pl::TTipoCon tipoCon);

// Remuneration of a month from its integral and proportional sums and its
// days of leave: integral + proportional / (30 - leave) * 30; nothing with
// 30 days of leave or more.
double RemuneracaoMes(double integral, double proporcional, int diasAfastamento);

// Termination remuneration: integral + proportional / days worked * 30 (a
// zero divisor gives 0 for the proportional part).
double RemuneracaoRescisao(double integral, double proporcional, int diasTrabalhados);

// An event row of a month before the termination (kind 1 proportional, 2
// integral) and a leave row of one of those months.
struct TEventoMesRescisao {
  pl::TDateTime Compet = 0;
  int CodigoEvento = 0;
  int Remuneracao = 0;
  double Valor = 0;
};
struct TAfastamentoMesRescisao {
  pl::TDateTime Compet = 0;
  pl::TDateTime DataAfast = 0, DataInicialFolha = 0, DataTermino = 0, DataFinalFolha = 0;
};

// What the walk of the months tells the calculation memory: each row it
// counts and each month it closes, with the place of the month (0 the
// third month back, 1 the second, 2 the month before the termination). With
// no row at all one month is closed in place 0 with nothing.
class TnObservadorUltimosSalarios {
 public:
  virtual ~TnObservadorUltimosSalarios() = default;
  virtual void Linha(int posicao, const TEventoMesRescisao& evento) = 0;
  virtual void FecharMes(int posicao, double integral, double proporcional, int diasAfastamento, double valor) = 0;
};

// The salaries of the three months before the termination competence, in
// the order of the form (the third month back, the second, the month
// before), each in the place of its own month: a month without rows stays
// 0. Rows of the termination competence end the walk; with the new teacher
// calculation event 5002 is left out. `diasAfastamentoMesAnterior` gets the
// leave days of the month before the termination.
std::array<double, 3> UltimosSalarios(const std::vector<TEventoMesRescisao>& eventos,
                                      const std::vector<TAfastamentoMesRescisao>& afastamentos, pl::TDateTime compet,
                                      pl::TDateTime admissao, bool profNovo, int& diasAfastamentoMesAnterior,
                                      TnObservadorUltimosSalarios* observador = nullptr);
