#pragma once
// The classic vacation provision for the tests: its cursors given by the
// test, and the base library's routines of days of right and absences
// answered from fixed values.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/classica/CalcularProvisaoFerias.h"

namespace teste_provisao {

class TProvisaoFeriasTeste : public TCalcularProvisaoFerias {
 public:
  using TCalcularProvisaoFerias::TCalcularProvisaoFerias;

  TDiasDireitoProvisaoFerias DiasDirFerias(int diasFaltas) override {
    if (!direitoFixo) return TCalcularProvisaoFerias::DiasDirFerias(diasFaltas);
    faltasPedidas = diasFaltas;
    return direito;
  }
  int DiasFaltasPeriodoAquisitivo() override {
    return faltasFixas >= 0 ? faltasFixas : TCalcularProvisaoFerias::DiasFaltasPeriodoAquisitivo();
  }

  // Paid values of earlier competences, with the column positions taken as
  // the opening does.
  void ProvisaoPaga(std::unique_ptr<pl::TnClientDataSet> ds) {
    FProvisaoFeriasPagas = std::move(ds);
    const pl::TnClientDataSet& p = *FProvisaoFeriasPagas;
    auto ix = [&p](const char* n) { return p.FieldByName(n)->Index(); };
    ixDataInicial = ix("DATAINICIAL");
    ixCompet = ix("COMPET");
    ixPagoAnt = ix("PAGOANT");
    ixPagoAntINSS = ix("PAGOANTINSS");
    ixPagoAntFGTS = ix("PAGOANTFGTS");
    ixPagoAntPIS = ix("PAGOANTPIS");
    ixPagoAntUmTerc = ix("PAGOANTUMTERC");
  }

  // Rows are noted; they reach the database unless `gravar` is off.
  void ExecutarInsercao(pl::TnDMClientDataSet* modelo, const pl::TParams& p) override {
    linhas.push_back(p);
    if (gravar) TCalcularProvisaoFerias::ExecutarInsercao(modelo, p);
  }

  using TCalcularProvisaoFerias::DiasAfastamentoPerdeFerias;
  using TCalcularProvisaoFerias::FCurReciboFeriasComPgtoUmTercoPosterior;
  using TCalcularProvisaoFerias::FCurReciboFeriasSemPgtoUmTerco;
  using TCalcularProvisaoFerias::FDataPorteAtual;
  using TCalcularProvisaoFerias::FDiasFaltas;
  using TCalcularProvisaoFerias::FDiasDireitoConsiderandoFalta;
  using TCalcularProvisaoFerias::FFeriasNaCompetencia;
  using TCalcularProvisaoFerias::FFuncDem;
  using TCalcularProvisaoFerias::FFuncDemNormComplMesDif;
  using TCalcularProvisaoFerias::FFuncRateado;
  using TCalcularProvisaoFerias::FMaxDiasDireito;
  using TCalcularProvisaoFerias::FMudouPorteSimples;
  using TCalcularProvisaoFerias::FReciboFeriasFechamento;
  using TCalcularProvisaoFerias::FReciboFeriasPagas;
  using TCalcularProvisaoFerias::SomarPagoAnterior;
  using TCalcularProvisaoFerias::SomarRecibosFechamento;

  bool direitoFixo = false;
  TDiasDireitoProvisaoFerias direito;
  int faltasPedidas = -1;
  int faltasFixas = -1;
  bool gravar = true;
  std::vector<pl::TParams> linhas;
};

}  // namespace teste_provisao
