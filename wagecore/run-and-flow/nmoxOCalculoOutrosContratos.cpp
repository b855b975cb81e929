// Whether a run of one employee also calculates the employee's other
// contracts, and which of them the employee's calculation does not read
// (calculated after it).
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/OrdemOutrosContratos.h"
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
  const std::pair<int, int> proprio{c.FCodigoEmpresa, c.FCodigoFuncContr};
  // Only a run that removes each contract's earlier results at its turn
  // leaves them in place for the contracts before it.
  const bool comPlano = FRemocaoPorFuncionario && FPlanoRemocao && !FPlanoRemocao->NadaARemover;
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
  // The person's contracts of the company after the employee in the
  // person's order (of the CPF's links, then of the contracts, then the one
  // registering another that does not register it back after that one, then
  // the code), calculated in this run or not: the first is taxed alone and the
  // next on the sum, so the first never reads what the next holds of the
  // same source, and calculated alone it takes what one pass gives it.
  std::set<std::pair<int, int>> depois;
  if (!outros.empty()) {
    auto ordem = pl::ExecutarSQL(
        "SELECT F.CODIGOFUNCCONTR, COALESCE((SELECT MIN(MV.ORDEMCALCULO) FROM MULTIPLOVINCULOFUNC MV WHERE "
        "MV.CODIGOEMPRESA = F.CODIGOEMPRESA AND MV.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND "
        "MV.COMPETINI <= :F AND (MV.COMPETFIM >= :I OR MV.COMPETFIM IS NULL) AND "
        "COALESCE(MV.TIPOVINCULO, 0) <> 2), 0), "
        "COALESCE(F.ORDEMCALCULO, 0), " +
            ordem_outros_contratos::SQLRegistraSemVolta("F") +
            " FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = :E",
        pl::Variant({pl::Variant::FromDate(pl::DateOf(c.FDataFinal)),
                     pl::Variant::FromDate(pl::DateOf(c.FDataInicial)), pl::Variant(c.FCodigoEmpresa)}));
    std::map<int, std::tuple<int, int, int, int>> chave;
    for (ordem->First(); !ordem->Eof(); ordem->Next()) {
      const int k = ordem->Fields(0)->AsInteger();
      chave[k] = {ordem->Fields(1)->AsInteger(), ordem->Fields(2)->AsInteger(), ordem->Fields(3)->AsInteger(),
                  k};
    }
    const auto meu = chave.find(proprio.second);
    for (const auto& k : outros)
      if (k.first == proprio.first && meu != chave.end())
        if (const auto it = chave.find(k.second); it != chave.end() && meu->second < it->second)
          depois.insert(k);
  }
  for (const auto& k : outros)
    if (k != proprio &&
        ((comPlano && FPlanoRemocao->Tem(k.first, k.second) && FContratosVistos.count(k) == 0) ||
         depois.count(k) != 0))
      r += std::to_string(k.first) + ":" + std::to_string(k.second) + ";";
  return r;
}

std::string TmoxOCalculo::ContratosDoPatronal() const {
  std::string r = pl::Trim(FContainer->FFuncs);
  if (r.empty()) return r;
  std::set<int> codigos;
  for (const auto& k : FContratosVistos) codigos.insert(k.second);
  for (int k : codigos) r += ";" + std::to_string(k);
  return r;
}
