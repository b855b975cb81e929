#pragma once
// One contract's remuneration band: the history in force shown, and a new
// history with a new band value recorded from a competence on. The employee
// financial sheet opens it by class name and reads pPodeRecalcular back.
#include <functional>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/PropriedadesPublicadas.h"
#include "platform/screens/DM.h"

namespace staffdesk {

struct TUltimoHistorico {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  int CodigoEvento = 0;
  int ValorAvaliado = 0;
  pl::TDateTime CompetInicial = 0;
  pl::TDateTime CompetFinal = 0;
  double ValorFaixa = 0;
};

struct TDadosNovoHistorico {
  pl::TDateTime CompetInicial = 0;
  double ValorFaixa = 0;
};

// Keys the form reacts to. Without a window the form's close (its action
// "ActClose") and the Enter key are named actions of the panel.
inline constexpr int kTeclaTab = 9;
inline constexpr int kTeclaEnter = 13;

class TnmoxDPFaixaRemunManutencao : public pl::TnDMDovodOroza, public pl::TnPropriedadesPublicadas {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // The bands' values bounded as typed amounts (a band no salary reaches is
  // a slip), refused naming the item.
  void ValidarDado() override;
  void Executar() override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;

  void GravarNovoHistorico();
  void CancelarAlteracao();
  // The form's key-down and close query.
  void FaixaRemunKeyDown(int& key, int shift = 0);
  void FaixaRemunCloseQuery(bool& canClose);
  // The statement that records the new history (parameters below).
  std::string MontarSQLFaixaRemun() const;

  bool TemAlteracao() const { return FTemAlteracao; }
  // "Fechado" and "TemAlteracao", for the callers that hold the screen by name.
  bool LerPropriedade(std::string_view nome, pl::Variant& valor) const override;
  // The form was closed (its action "ActClose").
  bool Fechado() const { return fechado_; }
  // The form's close-query handler before this screen's own.
  std::function<void(bool& canClose)> FCloseQuery;

 private:
  void LerParametros();
  void ValidarValorNovo();
  void AtualizarBotoes();

  TUltimoHistorico FUltimoHistorico;
  TDadosNovoHistorico FDadosNovoHistorico;
  pl::TnToolButton* FActionGravar = nullptr;
  pl::TnToolButton* FActionCancelar = nullptr;
  bool FTemAlteracao = false;
  bool fechado_ = false;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
