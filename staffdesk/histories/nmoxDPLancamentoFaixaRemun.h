#pragma once
// Remuneration bands entered for many contracts of the active company from
// one competence on: the clerk types the contracts (Informar) or takes the
// contracts without a band from that competence on (Sugerir), fills event,
// evaluated amount and band value per row, and Save writes one FAIXAREMUN
// row per grid row, all of them or none.
#include <memory>
#include <span>
#include <string>
#include <unordered_set>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

enum class TnTipoFuncionario { tnInformar = 0, tnSugerir = 1 };

// The dictionary item of what a band compares, the three codes the
// calculation's band search knows.
void RegistrarDicionarioFaixaRemun();

class TnmoxDPLancamentoFaixaRemun : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  void CarregarParametros();
  void CarregarFuncIndevido();
  void CarregarCursor();
  void CarregarHistoricoSuperiorACompetInicial();
  void ExibirMensagemHistoricoSuperior();
  bool HistoricoOk(int empresa, int contrato) const;
  bool FuncIndevido(int empresa, int contrato) const;
  void SugerirValores();
  void ValidarCampos(pl::TnClientDataSet& ds);
  void ValidarDadosFaixaRemun();
  void InserirNovoHistoricoFaixaRemun();
  void ConfigurarCamposRequeridos(bool requerido);
  void LimparCursor();
  void ExcluirRegistro();
  // The parameters' page (0) hides the notice tree and the row buttons.
  void DoTabChange(int pagina);

  pl::TnClientDataSet& Grade() { return nClientDataSet; }

 private:
  // The grid row's checks before it is posted.
  void AntesGravarLinha(pl::TnClientDataSet& ds);
  void DepoisGravarLinha(pl::TnClientDataSet& ds);
  void HabilitarBotaoSalvarExcluir();
  void DesabilitarBotaoSalvarExcluir();
  void HabilitarBotaoCancelar(bool v);
  std::string SqlFuncionarios(const std::string& colunas, const std::string& juncao, const std::string& condicao,
                              const std::string& ordem) const;

  pl::TnClientDataSet nClientDataSet{"FaixaRemun"};
  int FCodigoEmpresa = 0;
  pl::TDateTime FCompetInicial = 0;
  std::string FFiltroCodigoEmpresa, FCodigoEstab, FCodigoOrganograma, FCodigoCargo, FCodigoFuncContr,
      FTipoContrato, FFiltroDemitidos, FFiltroSQL;
  TnTipoFuncionario FOpcaoInsercao = TnTipoFuncionario::tnInformar;
  int FCodigoEventoOld = 0;
  int FValorAvaliadoOld = 0;
  double FValorRemunOld = 0;
  pl::TnToolButton* FActionCancelar = nullptr;
  pl::TnToolButton* FActionExcluir = nullptr;
  std::unique_ptr<pl::TnClientDataSet> FCurHistoricoFaixa;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncIndevido;
  // Contracts of the two cursors, for the row checks.
  std::unordered_set<int> historicoSuperior_, indevidos_;
  bool sugerindo_ = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
