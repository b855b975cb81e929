#pragma once
// A concrete classic provision for the tests: fixed structure lists, INSS
// events 600 (and 601 under a process), the provision steps noted by name,
// and a revenue calculator without relief at the GPS rate.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/Params.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/classica/CalcularProvisao.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

namespace teste_provisao {

// No relief: the whole base at the rate; a failing configuration on demand.
class TINSSReceitaFalsa : public TnMoxOCalculoINSSReceita {
 public:
  void Configurar(const TnConfigINSSReceita& cfg) override {
    if (falhar) throw std::runtime_error("Problema com as configurações de Porte Empresa");
    config = cfg;
  }
  double PegarFatorAcumulado() override { return 1; }
  double CalcPorOpcaoEmpresa(double base) override { return base; }
  double CalculoParteINSSEmpresa(double base, double perc, pl::TDateTime) override { return base * perc / 100; }
  double CalcPorOpcaoEmpresa(double base, double perc) override { return base * perc / 100; }
  double CalcPorOpcaoEmpresaPropPorMes(int, double base13, double, pl::TDateTime, pl::TDateTime, const std::vector<int>&,
                                       bool, bool, bool, int) override {
    return base13 * config.PercParteEmp / 100;
  }
  bool falhar = false;
  TnConfigINSSReceita config;
};

// The insert parameter list of a run: 46 positions named P0 to P45.
inline pl::TParams ParametrosInsercao() {
  pl::TParams p;
  for (int i = 0; i < 46; ++i) p.Add("P" + std::to_string(i));
  return p;
}

class TProvisaoTeste : public TCalcularProvisao {
 public:
  TProvisaoTeste(TCalculoContainer& c, pl::TParams& p, TnProvisao tipo) : TCalcularProvisao(c, p, tipo) {
    FDadosProvisao = std::make_unique<TDadosProvisao>();
    TDadosProvisao& d = *FDadosProvisao;
    d.EstrutsSalBase = "01.01";
    d.EstrutsAdicional = "01.02";
    d.EstrutsMediaHoraExtra = "01.03";
    d.EstrutsMediaValVar = "01.04";
    d.EstrutsFGTS = "98.01";
    d.EstrutsPIS = "98.04";
    d.EstrutsSalarioNormal = "01.01";
    d.EstrutsSalarioResc = "05.01";
    d.EstrutsBaseINSSEmpFerias = "03.09";
    d.EstrutsBaseINSSEmpFeriasProcesso = "03.10";
    auto r = std::make_unique<TINSSReceitaFalsa>();
    receita = r.get();
    SetCalculoINSSReceita(std::move(r));
  }
  int GetCodigoEventoINSS() override { return 600; }
  int GetCodigoEventoINSSProcesso() override { return 601; }
  // The month's provision: the remuneration, FGTS, PIS and INSS the test sets.
  void CalcularTotaisProvisao() override {
    passos.push_back("Totais");
    TDadosProvisao& d = *FDadosProvisao;
    d.Mes = mes;
    d.Ajuste = ajuste;
    d.MesFGTS = mesFGTS;
    d.MesPIS = mesPIS;
    if (mesINSS >= 0) d.MesINSS = mesINSS;
    FAvosProvisao = avos;
  }
  void CalcularTotaisProvisaoRescCompl() override { passos.push_back("TotaisRescCompl"); }
  void CalcularDiferencas() override { passos.push_back("Diferencas"); }
  void CalcularSaldos() override { passos.push_back("Saldos"); }
  void CalcularAjustes() override { passos.push_back("Ajustes"); }
  void CalcularAjusteAvos() override { passos.push_back("AjusteAvos"); }

  // Rows go to the database through the models when the test gave them,
  // else they are kept here.
  void ExecutarInsercao(pl::TnDMClientDataSet* modelo, const pl::TParams& p) override {
    if (falharNaLinha == static_cast<int>(linhas.size()) + 1) throw std::runtime_error("falha na gravação");
    linhas.push_back(p);
    if (modelo != nullptr) TCalcularProvisao::ExecutarInsercao(modelo, p);
  }
  void Modelos(std::unique_ptr<pl::TnDMClientDataSet> provisao, std::unique_ptr<pl::TnDMClientDataSet> rateio) {
    FInsProvisao = std::move(provisao);
    FInsProvisaoRat = std::move(rateio);
  }

  using TCalcularProvisao::FCompetRescCompl;
  using TCalcularProvisao::FCurFeriasEvDcto;
  using TCalcularProvisao::FFuncDem;
  using TCalcularProvisao::FFuncDemNormComplMesDif;
  using TCalcularProvisao::FFuncRateado;
  using TCalcularProvisao::PercentualAposentadoriaEspecial;
  using TCalcularProvisao::PercentualEmpresa;
  using TCalcularProvisao::PercentualRateFap;
  using TCalcularProvisao::PercentualTerceiros;
  using TCalcularProvisao::PercIsencaoFilant;

  double mes = 0, ajuste = 0, mesFGTS = 0, mesPIS = 0, mesINSS = -1;
  int avos = 0;
  int falharNaLinha = 0;  // 1 = the provision row
  std::vector<std::string> passos;
  std::vector<pl::TParams> linhas;
  TINSSReceitaFalsa* receita = nullptr;
};

}  // namespace teste_provisao
