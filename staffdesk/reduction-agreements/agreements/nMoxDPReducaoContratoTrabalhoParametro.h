#pragma once
// Working-time reduction and contract-suspension agreements of the
// emergency employment benefit, for many contracts at once: the clerk picks
// the mode and the employees, the screen loads one grid row per employee
// with the salary, schedule and bank data at the agreement start, the rows
// are adjusted (above all the reduced schedule) and "Gravar Ajuste" writes,
// in one transaction, the agreement rows and their effects on the salary,
// teacher-salary, schedule, stability and leave histories and on the open
// acquisition periods.
#include <memory>
#include <vector>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/reduction-agreements/acquisition-periods/nMoxAlterarPeriodoAquisitivo.h"
#include "staffdesk/reduction-agreements/agreements/nmoxSQLReducaoContratoTrabalho.h"

namespace staffdesk {

// The modes (item value = position + 1).
enum class TnTipoReducaoContratoTrabalho : int {
  trInclusao = 0,
  trProrrogacao = 1,
  trReducaoSubsequente = 2,
  trRetorno = 3,
  trEncerramentoAntecipado = 4,
  trCancelamento = 5,
};

class TnMoxDPReducaoContratoTrabalhoParametro : public pl::TnDMDovodOroza {
 public:
  struct TParametros {
    TnTipoReducaoContratoTrabalho Tipo = TnTipoReducaoContratoTrabalho::trInclusao;
    pl::TDateTime DataAcordo = 0;
    pl::TDateTime DataVigencia = 0;
    int NumeroMeses = 0;  // days
    pl::TDateTime DataFinalVigencia = 0;
    pl::TDateTime DataAcordoOrigem = 0;
    int CodigoEstabil = 0, CodigoMotivo = 0, TipoAdesao = 0, CodigoSit = 0;
    double Percentual = 0;
    int Arredondar = 0;
    std::string CompetUltSal, CodigoEmpresa, CodigoEstab, CodigoFuncContr;
    int CodigoCargo = 0, CodigoEscala = 0, CodigoSind = 0, CodigoTipoContr = 0;
  };

  TnMoxDPReducaoContratoTrabalhoParametro();
  ~TnMoxDPReducaoContratoTrabalhoParametro() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  std::string GetFormClass() const override { return "TnMoxFMConsultaReducaoContratoTrabalho"; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void Refresh() override {}

  // The grid's buttons.
  void GravarAjuste();
  void PreencherEscala();
  void CancelarAlteracao();

  pl::TnClientDataSet& Grade() { return nClientDataSet; }
  const TParametros& Parametros() const { return FParametros; }
  // The reduced salary of the grid source's current row.
  double CalcularSalarioReduzido() const;

 private:
  void LerParametros();
  void LimparParametrosPorTipo(TnTipoReducaoContratoTrabalho tipo);
  bool Modo(TnTipoReducaoContratoTrabalho t) const { return FParametros.Tipo == t; }
  bool Reducao() const;  // "pTipoAdesao" 1
  std::string MontarFiltroEmpresaContrato(const std::string& alias, bool comAnd) const;
  std::string MontarFiltroDataAcordo() const;
  std::string MontarFiltroSelecao() const;
  std::string MontarFiltroDataAcordoOrigem() const;
  void ListarFuncionarios(const std::string& sql, const std::string& titulo);
  void CarregarAcordosExistentes();
  void CarregarFuncionarios();
  void CarregarUltimosSalarios();
  void CarregarAcordosAplicados();
  void PreencherGrid();
  pl::TDateTime DataItem(const char* alias) const;

  // The recording run and its effects (kept apart by concern).
  void GravarAjusteBloco();
  int PegarCodigoTipoConta() const;
  bool VerificarPorLista(const std::string& sql, int tipo, const std::vector<std::string>& titulos);
  bool VerificarAcordoCancelado();
  bool VerificarCalculosDoAcordo();
  bool VerificarProrrogacoesExistentes();
  bool VerificarReducaoVigenciaExistente();
  bool VerificarAcordosPosteriores();
  void GravarAcordos();
  void GravarMergeAcordos();
  void GravarProrrogacoes();
  void GravarReducaoVigencia();
  void GravarCancelamento();
  void AvisarCalculosExistentes();
  void AvisarEstabilidadesAjustar();
  // Salary, schedule and stability histories.
  std::string MontarObservacaoAcordo() const;
  std::string MontarObservacaoProrrogacao(pl::TDateTime inicio) const;
  void GravarSalarios();
  void GravarEscalas();
  void AtualizarObservacaoEscala();
  void GravarEstabilidade();
  void ExcluirHistorico(const char* tabela);
  // Leaves and acquisition periods.
  std::unique_ptr<pl::TnClientDataSet> LocalizarAfastamentosAcordo() const;
  void GravarAfastamentos();
  void GravarMergeAfastamento();
  void GravarFimAfastamento();
  void AjustarPeriodosAquisitivos();
  void ExcluirAfastamentos();
  bool NaGrade(const pl::Variant& empresa, const pl::Variant& contrato);
  bool NaFonte(const pl::Variant& empresa, const pl::Variant& contrato);

  pl::TnClientDataSet nClientDataSet{"nClientDataSet"};
  TParametros FParametros;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncSalario;
  std::unique_ptr<pl::TnClientDataSet> FCurRemuneracao;
  std::unique_ptr<pl::TnClientDataSet> FCurRedContrTrabalho;
  std::unique_ptr<pl::TnClientDataSet> FCursorDadosReducaoContratoTrabalho;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<TnAltPeriodoAquiAcrescAfast> FPeriodoAquiAcrescAfast;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
