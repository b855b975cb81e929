/*
 * Replaces the virtual steps of TmoxOCalculo with recorders, so that a test runs the base class's
 * real control flow and checks which steps it took and in what order. Each override goes through
 * Passo, which adds a text to passos and then raises an exception if falhar holds that same text.
 * Overrides that must answer return a public field the test can set, the container's own
 * competence or a fixed value. Houve and Posicao search the list afterwards. Nothing here empties
 * it, so one object's list covers all its runs until the test clears it.
 */
#pragma once
// A calculation object whose steps from other units only note their name
// (and the flag they ran with), so that the order of the per-employee
// processing and of the event walk can be read back.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste_passos {

// A method not overridden here still runs the base class's code on the real container, so the test
// has to prepare whatever that code reads. The override keyword makes a changed signature in the
// base a compile error; without it the real step would run unnoticed.
class TCalculoPassos : public TmoxOCalculo {
 public:
  // Entries stay in call order and repeat when a step runs twice, so a test can also compare the
  // whole list.
  std::vector<std::string> passos;
  // A step told to fail raises this text.
  std::map<std::string, std::string> falhar;
  // Answers of the steps that answer.
  bool temEventoFeriasNoFixoVar = false;
  // The structures of the monthly payroll's events in use in the company.
  std::set<std::string> estruturasFolhaMensal;
  // The company number is ignored, so every company gets the same set. The result refers to the
  // member itself: it lives as long as this object and shows later changes to the set.
  const std::set<std::string>& EstruturasEventosFolhaMensal(int) override {
    Passo("EstruturasEventosFolhaMensal");
    return estruturasFolhaMensal;
  }

  void Passo(const std::string& nome) {
    // The name goes in before the failure is raised, so a step that fails still counts as reached.
    // The key in falhar must be the full recorded text: "ExecutarEventosGravarNormal com" fails
    // that step, while the name without its suffix matches nothing.
    passos.push_back(nome);
    auto it = falhar.find(nome);
    if (it != falhar.end()) throw pl::Exception(it->second);
  }
  // The comparison is on the whole text, so a step recorded with a suffix is not found by its bare
  // name.
  bool Houve(const std::string& nome) const {
    for (const auto& p : passos)
      if (p == nome) return true;
    return false;
  }
  // Gives the first occurrence, counted from 0, and -1 if the step never ran. Since -1 is below
  // every real position, a test that one step comes before another also passes when the first is
  // absent, unless Houve is checked too.
  int Posicao(const std::string& nome) const {
    for (std::size_t i = 0; i < passos.size(); ++i)
      if (passos[i] == nome) return static_cast<int>(i);
    return -1;
  }

  // Company change.
  pl::TDateTime PegarCompetPeriodoCalcAgrupador() override {
    Passo("PegarCompetPeriodoCalcAgrupador");
    // Returning the container's competence makes the grouping date equal to the one the test has
    // set, so this step brings in no second date.
    return Container().FCompet;
  }
  void CarregarCursorPerCalculoDissidio() override { Passo("CarregarCursorPerCalculoDissidio"); }
  bool ExecutarSQLVerificandoConfiguracaoEmpresa() override {
    Passo("ExecutarSQLVerificandoConfiguracaoEmpresa");
    // The answer is fixed at true and has no field to change it; a test can still stop the flow at
    // this point through falhar.
    return true;
  }
  void ConfiguraPeriododeCalculo() override { Passo("ConfiguraPeriododeCalculo"); }
  void CarregarSQLPorEmpresa() override { Passo("CarregarSQLPorEmpresa"); }
  void AjustarDataPgtoEmpresa() override { Passo("AjustarDataPgtoEmpresa"); }
  void ZerarAcumuladorPis() override { Passo("ZerarAcumuladorPis"); }
  void ListarCadastrosPreLiminar() override { Passo("ListarCadastrosPreLiminar"); }
  // Contract.
  void CarregarCursorParaDissidioColetivo() override { Passo("CarregarCursorParaDissidioColetivo"); }
  void ValidarConfiguracaoAnuidadeEmpresa() override { Passo("ValidarConfiguracaoAnuidadeEmpresa"); }
  void SetarReciboFeriasContratoVerdeAmarelo() override { Passo("SetarReciboFeriasContratoVerdeAmarelo"); }
  void AjustarDataPgtoIntermitente() override { Passo("AjustarDataPgtoIntermitente"); }
  bool TemEventoFeriasNoFixoVar() override {
    Passo("TemEventoFeriasNoFixoVar");
    return temEventoFeriasNoFixoVar;
  }
  void AjustarSetRangeFuncExcecaoQuebraCaixa() override { Passo("AjustarSetRangeFuncExcecaoQuebraCaixa"); }
  void AjustarSetRangeQuebraCaixaEmpresa() override { Passo("AjustarSetRangeQuebraCaixaEmpresa"); }
  void AjustarTabelaIRRF() override { Passo("AjustarTabelaIRRF"); }
  void CalcularHorasProporcionalProfessor() override { Passo("CalcularHorasProporcionalProfessor"); }
  void AjustarHistoricoAulaProfAlteracaoEscala() override { Passo("AjustarHistoricoAulaProfAlteracaoEscala"); }
  void CarregarContratoProf() override { Passo("CarregarContratoProf"); }
  // Paths.
  void IntegrarRescisao() override { Passo("IntegrarRescisao"); }
  void IntegrarIntermitente() override { Passo("IntegrarIntermitente"); }
  void ExecutarOutrosSQL() override { Passo("ExecutarOutrosSQL"); }
  void VerificarCalcularAvos13() override { Passo("VerificarCalcularAvos13"); }
  void SQLCalculoEvento() override { Passo("SQLCalculoEvento"); }
  void SQLFGTS() override { Passo("SQLFGTS"); }
  void SQLFuncExcecao() override { Passo("SQLFuncExcecao"); }
  void SQLFeriasMovim() override { Passo("SQLFeriasMovim"); }
  void SQLFeriasMovimNormal() override { Passo("SQLFeriasMovimNormal"); }
  void CarregarEventoIntermitMovim() override { Passo("CarregarEventoIntermitMovim"); }
  void SQLSeguro() override { Passo("SQLSeguro"); }
  pl::TDateTime PegarDataPgtoRescComplSeDentroPeriodo() override {
    Passo("PegarDataPgtoRescComplSeDentroPeriodo");
    // The date returned is always 0, whatever the container holds.
    return 0;
  }
  void SQLAfastamentoProvisao() override { Passo("SQLAfastamentoProvisao"); }
  void ValidarContratoVerdeAmareloTemDireitoAvo13EFerias() override {
    Passo("ValidarContratoVerdeAmareloTemDireitoAvo13EFerias");
  }
  // The structure is part of the text, after one space, so searches for different structures can
  // be told apart and put in order.
  void Procurar13Integral(const std::string& estrut) override { Passo("Procurar13Integral " + estrut); }
  void ControlaPerdaPeriodoAquisitivoPorFaltas() override { Passo("ControlaPerdaPeriodoAquisitivoPorFaltas"); }
  // The suffix is read from FCalculoComProcessos at the moment of the call. If the flow runs the
  // step twice and switches the flag in between, the list shows "com" and "sem" in the order used.
  void ExecutarEventosGravarNormal() override {
    Passo(std::string("ExecutarEventosGravarNormal ") + (Container().FCalculoComProcessos ? "com" : "sem"));
  }
  void ExecutarEventosGravarRecalculo() override {
    Passo(std::string("ExecutarEventosGravarRecalculo ") + (Container().FCalculoComProcessos ? "com" : "sem"));
  }
  // Tail and clean-up.
  void GravarPlanoSaude(bool) override { Passo("GravarPlanoSaude"); }
  void AtualizarDiasSaldoDeSalario() override { Passo("AtualizarDiasSaldoDeSalario"); }
  void NotificarCriticaFuncOutroCont() override { Passo("NotificarCriticaFuncOutroCont"); }
  void NotificarFuncionariosComReciboUmTercoAberto() override {
    Passo("NotificarFuncionariosComReciboUmTercoAberto");
  }
  void NotificarSeUsuarioAdmitidoTemInformacaoRateio() override {
    Passo("NotificarSeUsuarioAdmitidoTemInformacaoRateio");
  }
  void NotificarFuncRateioComPercentualDiferentede100() override {
    Passo("NotificarFuncRateioComPercentualDiferentede100");
  }
  void ExecutarNotificacoesCalculo() override { Passo("ExecutarNotificacoesCalculo"); }
  void LimpaListaEventoRateio() override { Passo("LimpaListaEventoRateio"); }
  // Event walk and its closing.
  void ProcessarHoras() override { Passo("ProcessarHoras"); }
  void CarregarCursorCalculosPeriodo() override { Passo("CarregarCursorCalculosPeriodo"); }
  void MontarRateio() override { Passo("MontarRateio"); }
  // The argument is dropped, so the list shows that saving took place but not with which value.
  void GravarCalculo(TnIntegrando) override { Passo("GravarCalculo"); }
  void GravarXMLSimulado() override { Passo("GravarXMLSimulado"); }
  void CalcularProvisao() override { Passo("CalcularProvisao"); }
  void CalcularProvisaoFerias() override { Passo("CalcularProvisaoFerias"); }
  void GerarListaEventoMedia() override { Passo("GerarListaEventoMedia"); }
  // The argument is kept as a suffix, which separates the two ways of calling this step.
  void GravarRecalculoImpostos(bool rescisaoNoMensal) override {
    Passo(std::string("GravarRecalculoImpostos ") + (rescisaoNoMensal ? "rescisao" : "normal"));
  }
  // These variants are recorded under names of their own, so a test sees which one the flow chose.
  // No deduction is made, and the container's events stay as they were.
  void CalcularComplementar() override { Passo("CalcularComplementar"); }
  void CalcularComplementarDissidio() override { Passo("CalcularComplementarDissidio"); }
  void CalcularComplementarFerias() override { Passo("CalcularComplementarFerias"); }
  void CalcularComplementarIntermitente() override { Passo("CalcularComplementarIntermitente"); }
  void CalcularRescisaoCompl() override { Passo("CalcularRescisaoCompl"); }
  void CalcularRescisaoIntermitente() override { Passo("CalcularRescisaoIntermitente"); }
};

}  // namespace teste_passos
