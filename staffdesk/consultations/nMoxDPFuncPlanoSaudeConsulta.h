#pragma once
// "Plano de Saúde": what each employee and each dependant pays one
// health-plan operator, from the plans registered for a month ("Lançamentos")
// or from what the payroll calculation recorded in a year ("Dado DIRF"),
// grouped per employee with month, dependant and employee totals.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

class TnMoxOPlanoSaudeFaixa;

namespace staffdesk {

// Row kinds of the result (field ID).
enum TnLinhaPlanoSaude : int {
  tlpsFuncionario = 1,
  tlpsMensalidadeTitular = 3,
  tlpsMensalidadeDependente = 4,
  tlpsOutraDespesa = 5,
  tlpsTotalCompetencia = 6,
  tlpsTotalTitular = 7,
  tlpsTotalDependente = 8,
  tlpsTotalFuncionario = 9,
};

// Where a row sorts within its employee: the month (99 for the year's
// totals), the dependant (0 the holder, PosDependentes after every
// dependant) and the kind (1 detail, 2 total). Kept as three keys, so any
// dependant code sorts in its place.
struct TChavePlanoSaude {
  static constexpr int PosDependentes = 2147483647;
  int Competencia = 0;
  int Dependente = 0;
  int Tipo = 0;
};
// In origin 1 only the kind orders the rows.
TChavePlanoSaude ChaveOrdenacaoPlanoSaude(int origem, int competencia, int dependente, int tipo);

// What the grid shows in one cell.
struct TCelulaPlanoSaude {
  bool Desenhar = false;       // false: the dataset is closed or empty
  bool Padrao = false;         // the grid's own drawing of the field
  std::string Texto;           // otherwise the text written in the cell
  int Alinhamento = 0;         // 0 left, 1 right
  bool Negrito = false;
  unsigned Fundo = 0xFFFFFF;   // background (0xRRGGBB)
  std::string Rotulo;          // text written across the row (headings, totals)
};

class TnMoxDPFuncPlanoSaudeConsulta : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPFuncPlanoSaudeConsulta();
  ~TnMoxDPFuncPlanoSaudeConsulta() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Only operators (other companies of kind 7) in the operator's look-up.
  static void FiltrarOperadora(std::string& filtro);
  // The cell of column `coluna` (field name, any case) of the current row.
  TCelulaPlanoSaude DesenharCelula(std::string_view coluna) const;

  pl::TnClientDataSet nClientDataSet{"nClientDataSet"};

 private:
  void RecriarDataSet();
  void Carregar();
  void CriarFaixaTitular();
  void CriarFaixaDependente();
  void AbrirCursor(std::string_view consulta);
  void AdicionarLinhas(bool linhaFuncionario);
  void CopiarLinha(bool linhaFuncionario);
  double ValorLinha();
  void AdicionarTotaisDependentes();
  void CalcularTotaisGrade();
  void LimparCamposCloud();
  void DefinirChave(const TChavePlanoSaude& k);
  void CarregarNomes();
  std::string DescricaoOrigem() const;

  std::unique_ptr<pl::TnClientDataSet> FcurFuncPlanoSaude;
  std::unique_ptr<pl::TnClientDataSet> FcurNomeFunc;
  std::unique_ptr<pl::TnClientDataSet> FcurNomeDepend;
  int FCodigoEmpresa = 0;
  int FCodigoOutEmp = 0;
  pl::TDateTime FCompet = 0;
  std::string FFuncs;
  int FOrigem = 1;
  std::unique_ptr<TnMoxOPlanoSaudeFaixa> FPlanoSaudeFaixaDepend;
  std::unique_ptr<TnMoxOPlanoSaudeFaixa> FPlanoSaudeFaixaFunc;
  double FTotalFunc = 0;
  double FTotalMensalidade = 0;
  double FTotalMes = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
