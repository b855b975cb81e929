#pragma once
// Base of the union charges (procedures 050 to 053): the base of the value
// and hourly bases, the member or non-member value of the union, the value
// by the union's cost type with its minimum and maximum, and the common
// ending of the four procedures.
#include <string>

#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"

class TmoxOProcedBaseContribSind : public TmoxOProcedBaseImpostos {
 public:
  // Union fields of one charge: member value, minimum, maximum and the
  // non-member ones (a negative index: no such field).
  struct TCamposSind {
    int Socio, MinSocio, MaxSocio;
    int NaoSocio, MinNaoSocio, MaxNaoSocio;
    const char* TextoSocio;
    const char* TextoNaoSocio;
  };

 protected:
  bool Socio();  // the employee is a union member (DescMensSind)
  bool FlagFuncionario(int AColuna);
  // C1: value bases plus hourly bases by their hours.
  void CalcularBaseContrib(int ACodigoEvento);
  // C2: the member or non-member value as the reference.
  void ReferenciaContrib(const TCamposSind& ACampos);
  // C3 and C4: the value by the cost type, then the limits.
  void ValorContrib(int ACodigoEvento, int ATipoCusto, const TCamposSind& ACampos);
  // The month test of 051-053: the competence month, or 13 in a 13th-salary
  // calculation, is in the list.
  bool MesDevido(const std::string& ALista);
  // E1-E4.
  void FinalizarContrib(int ACodigoEvento);
  bool EhAdmitidoAno();
};
