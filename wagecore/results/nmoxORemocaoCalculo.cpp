#include "wagecore/results/nmoxORemocaoCalculo.h"

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"

TnRemocao EscolherRemocao(const TCalculoContainer& c) {
  if (c.FSimulado == tsCalMen || c.FSimulado == tsCalXml || c.FOpcoesFiltroImpostos != 0) return TnRemocao::Nenhuma;
  const int tipo = c.FCodigoTipoCalc;
  if (c.FCalculandoProvisao) return TnRemocao::Provisao;
  if (c.FCalculandoResilicao) return TnRemocao::Resilicao;
  if (tipo == 50) return TnRemocao::FeriasNormal;
  if (tipo == 52) return TnRemocao::FeriasColet;
  if ((tipo == 60 || tipo == 61) && !c.FCalculandoReciboFeriasResc) return TnRemocao::Rescisao;
  if (tipo >= 40 && tipo <= 42) return TnRemocao::Intermitente;
  if (c.FRecalcular) return TnRemocao::Recalc;
  return TnRemocao::Nenhuma;
}

bool ManterDadosRecalculo(const TCalculoContainer& c, pl::TDateTime dataDemissao) {
  const int tipo = c.FCodigoTipoCalc;
  return tipo >= 8 && tipo <= 22 && dataDemissao > 0 && dataDemissao >= c.FDataInicial &&
         dataDemissao <= c.FDataFinal;
}

bool RemoverCaged(const TCalculoContainer& c, pl::TDateTime dataAdmissao, pl::TDateTime dataDemissao,
                  bool transferidoNoPeriodo) {
  const int tipo = c.FCodigoTipoCalc;
  if (tipo < 1 || tipo > 7 || dataDemissao > 0) return false;
  return (dataAdmissao >= c.FDataInicial && dataAdmissao <= c.FDataFinal) || transferidoNoPeriodo;
}

std::vector<TComandoRemocao> ComandosRemocaoRecalc(const TCalculoContainer& c, bool removerCaged,
                                                   bool podeCalcularContribSindical) {
  const pl::Variant periodo(c.FCodigoPerCalc);
  const pl::Variant compet = pl::Variant::FromDate(pl::DateOf(c.FCompet));
  std::vector<TComandoRemocao> comandos;
  if (c.FSimulado == tsCalMedia || c.FSimulado == tsCalMediaComMemCalculo || c.FSimulado == tsRescisaoSimulada)
    comandos.push_back({"CreditoFolhaDel1", periodo});
  comandos.push_back({"DebitoFolhaDel2", periodo});
  comandos.push_back({"FuncPerCalculoUpd1", periodo});
  if (c.FCodigoTipoCalc == 60)
    comandos.push_back({"CalcUpValeParcela4", compet});
  else
    comandos.push_back({"CalcUpValeParcela3", periodo});
  comandos.push_back({"FuncPerCalculoDel", periodo});
  if (podeCalcularContribSindical) {
    comandos.push_back({"CalcContribSindDel", compet});
    comandos.push_back({"CalcContribSindNullUpd", compet});
  }
  if (removerCaged) comandos.push_back({"CagedRemunDel1", compet});
  return comandos;
}
