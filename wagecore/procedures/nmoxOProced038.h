#pragma once
// Procedure 038: the amounts of a teacher's class-type contract ending
// (resilição) brought into the payroll, one kind of amount per event
// structure: monthly items, 13th salary, vacation, union charges, the net
// amount paid and the INSS base and value.
#include <functional>

#include "wagecore/procedures/base/nmoxOProcedBase.h"

class TmoxOProced038 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override;
  TTipoPropFerias GetPropRefernciaFerias() override { return tpfFerias; }

 private:
  using TCondicao = std::function<bool()>;
  // Walks the employee's resilição rows, calling the visitor on each.
  template <class F>
  void PercorrerLinhas(F&& AVisitar);
  bool LinhaDoPeriodo(int ACodigoProfTipoAula);
  void VerificarRegistroNaResilicao(const TCondicao& ACondicao);
  void AjustarDescrTipoAula();
  void ProcessarValores(const TCondicao& ACondicao, int ASinal);
  int PegarOperacao(int ASinal);
  void SomarINSS(const char* AEstrutura);

  bool FTemResilicao = false;
};
