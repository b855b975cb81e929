#pragma once
// The situation-type list: the members of TnTipoSit in declared order, each
// with its two-character code (TIPOSIT of SITUACAO).
#include <string>

#include "wagebase/payroll-records/Dadosprecalculo.h"

struct TnTipoSituacaoEnum {
  // Number of members.
  static int Quantidade();
  // The member at a position of the list; raises outside it.
  static TnTipoSit Membro(int posicao);
  // Its two-character code ("02" for tntsFerias).
  static std::string StrCodigoTipoSituacao(int posicao);
  // The position of a stored code read as an integer; -1 when none.
  static int Posicao(int codigo);
};
