#pragma once
// Import of medical co-participation expenses: the expense file is read line
// by line, each line checked against the company, the holder's and the
// dependant's CPF and their plans in force, its amount split between company
// and employee, the rule for expenses already recorded applied, and the
// accepted lines listed for review; the marked lines are saved into
// FUNCPLANOSAUDEDESPESA and its master in one transaction.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "staffdesk/providerfiles/coparticipation/ArquivoCoparticipacao.h"
#include "staffdesk/providerfiles/coparticipation/RateioCoparticipacao.h"

enum TAcaoRegistroEncontrado {
  NenhumaAcao = 0,
  SubstituirRegistro = 1,
  IgnorarRegistro = 2,
  SomarRegistro = 3,
  SubstituirRegistroTipoDespesa = 4,
  IgnorarRegistroTipoDespesa = 5,
  SomarRegistroTipoDespesa = 6
};

class TnMoxDPImportarLeiauteCoparticipacaoMedica : public pl::TnDMDovodOrozaTab {
 public:
  TnMoxDPImportarLeiauteCoparticipacaoMedica();
  ~TnMoxDPImportarLeiauteCoparticipacaoMedica() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // The save of the marked lines (the "Salvar" button).
  void GravarDespesas();
  // The marking of every line of the review list.
  void MarcarTodas(int modo);  // 0 clear, 1 mark, 2 invert
  pl::TnClientDataSet& Lista() { return *FLista; }

 private:
  using TChaveExistente = std::tuple<int, int, pl::TDateTime, pl::TDateTime, int, int>;
  using TChavePlano = std::tuple<int, int, pl::TDateTime>;

  bool AvaliaTipo() const { return FAcaoRegistroEncontrado >= SubstituirRegistroTipoDespesa; }
  void LerLinhas(const std::string& arquivo);
  bool ValidarLinha(const std::vector<std::string>& campos, int n, copart::TLinhaDespesa& l);
  int ContratoComPlanoVigente(const std::vector<int>& contratos) const;
  bool DependenteComPlanoVigente(int contrato, int dependente) const;
  void AbrirCursoresDespesa(int operadora);
  int TipoDespesaLinha() const;
  bool DeveIncluirLinha();
  void AdicionarDespesa(int n);
  int ProximaSequencia(int contrato, int operadora, pl::TDateTime dataInicial);
  void HabilitarBotoes(bool v);
  // The operator's own layout turned into the converted form of the expense
  // file, written into `pasta` (FCaminhoNovoArquivo).
  void ConverterArquivoVariavel(const std::string& pasta);
  static std::string FormaCPF(const std::string& celula);

  // Parameters.
  int FCodigoEmpresa = 0;
  pl::TDateTime FCompet = 0;
  int FTipoDespesa = 0;
  TAcaoRegistroEncontrado FAcaoRegistroEncontrado = SubstituirRegistro;
  int FTipoImportacao = 1;
  int FOperadora = 0;
  std::string FArquivo, FArquivoLeiauteVariavel, FCaminhoNovoArquivo;
  // The line being read.
  int FCodigoFuncContr = 0, FCodigoOutEmp = 0, FCodigoDepend = 0, FTipoDespesaArq = 0;
  pl::TDateTime FDataInicial = 0;
  double FValorEmpresa = 0, FValorFuncionario = 0, FValorEmpresaASomar = 0, FvalorFuncionarioASomar = 0;
  std::string FDescricao;
  int FIdadeFunc = 0, FIdadeDepend = 0;
  // Recorded expenses of the first accepted line's operator, read once per
  // reading: the first amounts of each key and the greatest SEQ of each plan.
  bool FCursoresDespesaAbertos = false;
  std::map<TChaveExistente, std::pair<double, double>> FDespesaExistente;
  std::map<TChavePlano, int> FDespesaPorSeq;
  copart::TnRateioCoparticipacao FRateio;
  // The company's people, dependants and plans in force, read once per run
  // and looked up by key for every line.
  void CarregarCadastros();
  std::map<std::string, std::vector<int>> FContratosPorCPF;
  std::map<int, pl::TDateTime> FNascimentoContrato;
  std::map<std::pair<int, std::string>, int> FDependentePorCPF;
  std::map<std::pair<int, int>, pl::TDateTime> FNascimentoDependente;
  std::map<int, pl::TDateTime> FPlanoVigente;  // contract: latest start of a plan in force
  std::vector<std::pair<int, int>> FDependentesVigentes;  // sorted
  std::unique_ptr<pl::TnClientDataSet> FLista;
};
