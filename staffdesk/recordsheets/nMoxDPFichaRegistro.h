#pragma once
// The interactive record sheet ("Ficha Registro") of one contract: the
// employee page and one tab per history, each loaded when it is shown,
// stepping through the company's contracts and opening the registration
// screen of the history on display. Without a window the tabs are a list
// with the active one, and the employee page is a list of (section,
// caption, value) rows written to the run's output.
#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

namespace staffdesk {

// One tab of the sheet: its history (0 the employee page), caption and
// whether it is shown.
struct TnAbaFicha {
  int Tag = 0;
  std::string Caption;
  bool Visivel = true;
  std::string Cadastro;  // registration module of the history ("" none)
  bool MenuHabilitado = true;
};

// One line of the employee page.
struct TnLinhaFichaFuncionario {
  std::string Secao, Rotulo, Valor;
};

class TnMoxDPFichaRegistro : public TnMoxFichaRegistroBase {
 public:
  TnMoxDPFichaRegistro();
  ~TnMoxDPFichaRegistro() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;
  std::vector<std::string> PegarRelatorios() const override;
  std::vector<std::string> GravarSaidas() override;
  bool SepararPorLocal() override { return false; }
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;

  void CarregarFuncionarios(bool ManterContrato, bool TodosLocais) override;
  void CarregarCargaHoraria() override;

  // --- the tabs ----------------------------------------------------------------------
  const std::vector<TnAbaFicha>& Abas() const { return FAbas; }
  virtual int AbaAtiva() const;
  virtual bool AbaVisivel(int tag) const;
  // Selects the tab of the history and runs the sheet for it.
  virtual void PageControlChange(int tag);
  virtual void AbaAnteriorClick();
  virtual void ProximaAbaClick();
  // --- contract navigation and registration screens ----------------------------------
  virtual void AnteriorClick();
  virtual void ProximoClick();
  // The registration screen of the history (-1: the active tab's).
  virtual void MenuCadastroClick(int tag = -1);
  // Headless form of "show it modally": run with the created module.
  std::function<void(pl::TnComponent& cadastro)> MostrarCadastro;

  // --- the employee page --------------------------------------------------------------
  const std::vector<TnLinhaFichaFuncionario>& FichaFuncionario() const { return FFicha; }
  // The value of the page's line of that section and caption ("" when none).
  virtual std::string ValorFicha(const std::string& secao, const std::string& rotulo) const;
  bool FotoVisivel() const { return FFotoVisivel; }
  const std::string& NomeEmpresa() const { return FNomeEmpresa; }
  // The dataset a history's tab shows (null for the employee page).
  virtual pl::TnClientDataSet* DataSetDaAba(int tag);

  // Value rules of the page: a phone of 9 characters as 5-4, of 8 as 4-4,
  // any other as its first 3, "-" and the next 4.
  static std::string FormatarTelefone(const std::string& numero) {
    if (numero.size() == 9) return numero.substr(0, 5) + "-" + numero.substr(5, 4);
    if (numero.size() == 8) return numero.substr(0, 4) + "-" + numero.substr(4, 4);
    return numero.substr(0, std::min<std::size_t>(3, numero.size())) + "-" +
           (numero.size() > 3 ? numero.substr(3, 4) : std::string());
  }
  // "dd/mm/yyyy" of the notice's end (one day less when counting starts on
  // the notice's day), "" when there are no notice days.
  static std::string PegarDataFinalAviso(pl::TDateTime dataAviso, int diasInden, int diasReav, int diasTrab,
                                         const std::string& inicioContagem) {
    if (diasInden + diasReav <= 0) return {};
    pl::TDateTime fim = pl::DateOf(dataAviso) + diasInden + diasReav + diasTrab;
    if (pl::Trim(inicioContagem) == "1") fim -= 1;
    return pl::DateToStr(fim);
  }

 private:
  void CriarAbas();
  TnAbaFicha* PegarAba(int tag);
  void MostrarAba(int tag, bool visivel);
  void ConfigurarAbaCipa();
  void ConfigurarAbaCTPSDigital();
  void ConfigurarAbaAnuidade();
  void CarregarAbaAtiva();
  void MontarFichaFuncionario(bool temLinha);
  void AbrirCadastro(int tag);

  std::vector<TnAbaFicha> FAbas;
  std::size_t FAtiva = 0;
  std::unique_ptr<pl::TnClientDataSet> FCurEmpresa;
  std::string FNomeEmpresa;
  std::vector<TnLinhaFichaFuncionario> FFicha;
  bool FFotoVisivel = false;
  std::string FTituloDiasAviso = "Dias Av. Indeniz.";
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
