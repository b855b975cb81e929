#pragma once
// The product base's cursor of employee situations: per company, the
// situation of each contract today, as the screens' situation labels show
// it. Read on first use of a company and kept until refreshed.
//   dismissed (DATADEM on or before today) -> "Demitido", red;
//   a leave open today                     -> the situation's DESCRSIT, blue;
//   otherwise                              -> "Trabalhando", the window text colour.
#include <string>
#include <vector>

namespace pl {

struct TnSituacaoFuncionario {
  std::string Texto;
  std::string Cor;  // "clRed", "clBlue", "clWindowText"
};

// The contract's situation (empty text and colour for a contract the
// company does not have, or company 0).
TnSituacaoFuncionario PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr);
// Reads the company's cursor again at once (`recarregar`) or at its next
// use; company 0 forgets every company.
void AtualizarCursorSituacaoFuncionarios(int codigoEmpresa, bool recarregar);
// Reads again at once the given contracts of the company's cursor (the
// whole cursor when the company's was not read yet), as after a run that
// wrote those contracts alone.
void AtualizarSituacaoContratos(int codigoEmpresa, const std::vector<int>& contratos);
// How many times the company's cursor was read (whole or in part).
int LeiturasSituacaoFuncionarios(int codigoEmpresa);

}  // namespace pl
