// Whether a run of one employee also calculates the employee's other
// contracts, and which of them this run calculates after the employee.
#include <set>
#include <string>
#include <utility>

#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

bool TmoxOCalculo::CalcularOutrosContratos() {
  const TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal && c.FCodigoTipoCalc != tncfFolhaDissidioColet) return false;
  if (pl::ModoTeste()) return false;
  // The employee filter must be one contract code, not a list or a range.
  const std::string filtro = pl::Trim(c.FFuncs);
  if (filtro.empty() || filtro.find_first_not_of("0123456789") != std::string::npos) return false;
  return pl::StrToIntDef(filtro, 0) != 0;
}

std::string TmoxOCalculo::ContratosPendentesDaPessoa() {
  TCalculoContainer& c = *FContainer;
  std::string r = ";";
  // Only a run that removes each contract's earlier results at its turn
  // leaves them in place for the contracts before it.
  if (!FRemocaoPorFuncionario || !FPlanoRemocao || FPlanoRemocao->NadaARemover) return r;
  const std::pair<int, int> proprio{c.FCodigoEmpresa, c.FCodigoFuncContr};
  std::set<std::pair<int, int>> outros;
  auto ler = [&](const std::unique_ptr<pl::TnClientDataSet>& ds, auto&& linha) {
    if (!ds || !ds->Active() || ds->IsEmpty()) return;
    auto clone = pl::CloneCDS(*ds, true);
    for (clone->First(); !clone->Eof(); clone->Next()) linha(*clone);
  };
  ler(c.FcurFuncOutroContr, [&](pl::TnClientDataSet& oc) {
    if (oc.FieldByName("CODIGOEMPRESA")->AsInteger() == proprio.first &&
        oc.FieldByName("CODIGOFUNCCONTR")->AsInteger() == proprio.second)
      outros.emplace(oc.FieldByName("CODIGOEMPRESAOUTRO")->AsInteger(),
                     oc.FieldByName("CODIGOFUNCCONTROUTRO")->AsInteger());
  });
  const std::string cpf = c.FcurFuncionario && c.FcurFuncionario->FindField("CPFFUNC")
                              ? c.FcurFuncionario->FieldByName("CPFFUNC")->AsString()
                              : std::string();
  if (!cpf.empty())
    ler(c.FcurMultVinculoFunc, [&](pl::TnClientDataSet& mv) {
      if (mv.FieldByName("INSCRFEDERAL")->AsString() == cpf)
        outros.emplace(mv.FieldByName("CODIGOEMPRESA")->AsInteger(),
                       mv.FieldByName("CODIGOFUNCCONTR")->AsInteger());
    });
  for (const auto& k : outros)
    if (k != proprio && FPlanoRemocao->Tem(k.first, k.second) && FContratosVistos.count(k) == 0)
      r += std::to_string(k.first) + ":" + std::to_string(k.second) + ";";
  return r;
}
