#pragma once
// An admission read from an S-2200 or S-2300 XML. The admissions list
// compares and shows it; PersistirDados turns it into a pre-admission of the
// payroll (contract, provisional dependants, mandatory and optional
// admission data, XML identification and portability), all or nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

// One dependant of the event. Dates: 0 = none.
struct TDependente {
  int TipoDependente = 0;
  std::string NomeDependente;
  pl::TDateTime DataNascimentoDependente = 0;
  std::string CpfDependente;  // digits
  std::string SexoDependente;  // "M"/"F"
  std::string DependenteIRRF, DependenteSF, IncTrab;  // "S"/"N"
  std::string DscDep;
};

// Earlier birth date (date part) first.
struct TDependenteComparer {
  bool operator()(const std::unique_ptr<TDependente>& a, const std::unique_ptr<TDependente>& b) const;
};

// Dates are day numbers, 0 standing for a null date.
class TnMoxImportacaoESocialAdmissao : public TnMoxImportacaoESocialRegistro {
 public:
  TnMoxImportacaoESocialAdmissao();
  ~TnMoxImportacaoESocialAdmissao() override;

  int CodigoEmpresa = 0;  // the external variable gCodigoEmpresa
  std::string IdESocial;
  std::string ReciboESocial = "0";
  std::int64_t CodigoEsocialTransacao = 0;
  pl::TDateTime DataHoraProcessamento = 0;
  pl::TneSocialVersaoLeiaute VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(7);
  std::vector<std::unique_ptr<TDependente>> Dependente;

  // Worker, contact and address.
  std::string CPFFuncionario;  // digits, as the XML gives it
  std::string NomeFuncionario, NomeFuncGrava, NomeSocial;
  pl::TDateTime DataNascimento = 0;
  int Sexo = 0, RacaCor = 0, EstadoCivil = 0, GrauInstrucao = 0;
  int Nacionalidade = 0, NacionalidadeManutencao = 0, PaisOrigem = 0;
  std::string Pai, Mae, PrimeiroEmprego, CasadoComBrasileiro, FilhoBrasileiro;
  std::string DeficienciaFisica, DeficienciaVisual, DeficienciaAuditiva, DeficienciaIntelectual, DeficienciaMental,
      DeficienciaCota, DeficienciaReabilitacao;
  int DeficienteReabilitado = 0;
  int DDDFone = 0, NumeroFone = 0, DDDCelular = 0, NumeroCelular = 0;
  std::string EnderecoEletronico, CepFuncionario, CodigoTipoLogradouro;
  std::string EnderecoFuncionario, ComplementoEndereco, BairroFuncionario, SiglaEstado;
  int NumeroEndereco = 0, CodigoMunicipio = 0, CodigoRaisMunicipio = 0;
  std::string SiglaEstadoNascimento;
  int CodigoMunicipioNascimento = 0, CodigoRaisMunicipioNascimento = 0;

  // Documents.
  std::string PisFuncionario, CTPSNumero, CTPSSerie, CTPSSiglaEstado;
  pl::TDateTime CTPSDataExpedicao = 0;
  std::string NumeroRG, OrgaoEmissorRG, SiglaEstadoRG, OrigemEmissaoRG;
  pl::TDateTime DataExpedicaoRG = 0;
  std::string CodigoOrgaoEmissorRNE, OrgaoEmissorRNE;
  pl::TDateTime DataExpedicaoRNE = 0;
  std::string CNHFuncionario, CNHCategoria, UFCNH, OrgaoEmissorCNH;
  pl::TDateTime DataExpedicaoCNH = 0, DataValidadeCNH = 0, DataPrimeiraHabilitacao = 0;
  std::string ConselhoProfissionalOrgaoEmissor, ConselhoProfissionalNumero;
  pl::TDateTime DataExpedicaoOC = 0, DataValidadeOC = 0;
  std::string PassaporteEmissor, OrgaoEmissorRIC;
  int CodigoOrgaoEmissorRIC = 0;
  std::string Observacao;

  // Contract.
  std::string MatriculaESocial;
  pl::TDateTime DataAdmissao = 0;
  int CategoriaESocial = 0, TermoConsentimento = 0, CodigoCargo = 0;
  int CodigoCargo1030 = 0;
  std::string CBOCargo, NomeCargo;
  int CodigoEstrutura = 0, TipoSalario = 1;
  double ValorSalario = 0;
  std::string DescricaoSalario;
  pl::TDateTime DataDemissao = 0, DataPrevisaoTermino = 0;
  int OrigemAdmissao = 0, GerarPreliminar = 0;
  std::string CNPJSindicatoCategoriaProfissional;
  int CodigoSindicato = 0, CodigoEstab = 1;
  int CodigoEscala = 0;  // the import schedule of the configuration
  std::string ClassificacaoOrganograma;
  pl::Variant CodigoLocalContabil = pl::Variant(0);
  int OptanteFGTS = 0;
  pl::TDateTime DataHoraCadastro = 0;  // creation time
  std::string ClausulaAsseguraRescisao;
  int RecebeDecimoTerceiroSalario = 0, RegimeJornada = 1, TipoJornada = 0;
  std::string DescricaoTipoJornada;
  int CodigoEstrutural = 0;
  std::string AgenteNocivo = "00";
  int CodigoFuncao = 0, IndicativoAdmissao = 1, TipoAdmissao = 1, RegimePrevidenciario = 1, RegimeTrabalhista = 1;

  // Workers without employment bond, interns and special contracts.
  int CategoriaOrigem = 0, TipoInscricao = 0;
  std::string OrigemCNPJ, NaturezaEstagio, NivelEstagio, AreaAtuacao, InstituicaoEnsino, AgenteIntegracao;
  std::string CPFSupervisorEstagio;
  int CodigoSeguro = 0, CodigoSeguroProporcional = 0, EmiteCartao = 0;
  std::string MotivoContrato, JustificativaContratacao, TipoInclusaoContrato;
  int CodigoFuncContrSubstituido = 0, CodigoCursoFormacao = 0, StatusNovo = 0;
  std::string SiglaEstadoMinReg, MatriculaOriginal;
  int CategoriaCedido = 0, CodigoEmpresaSubstituicao = 0, CodigoEmpresaContrataAprendiz = 0;
  pl::TDateTime DataAdmissaoOrigem = 0;

  // The FUNCPESSOA rows of the worker's CPF, read on first use.
  pl::TnClientDataSet& CurFuncPessoa();
  void LiberarCurFuncPessoa();

  // The contract code given by the last PersistirDados.
  int CodigoFuncContr() const { return FCodigoFuncContr; }

  // Writes the pre-admission in transaction 1; true on success. On failure
  // everything is rolled back, the file registered as failed in the download
  // object, MensagemErro "Não foi possível importar o XML: ..." and false.
  // Never raises.
  bool PersistirDados();

 private:
  void PrepararContrato();
  void PersistirCargo();
  void PersistirContratoPre();
  void PersistirDependentes();
  void PersistirDadosObrigatorios();
  void PersistirDadosNaoObrigatorios();
  void PersistirDadosXML();
  void PersistirDadosPortabilidade();
  int NacionalidadeTovaris() const;

  int FCodigoFuncContr = 0;
  pl::Variant FCodigoTipoContrato = pl::Variant::Null();
  std::string FCategoria;
  pl::Variant FCodigoSupervisorEstagio = pl::Variant::Null();
  pl::TDateTime FDataHoraLancamento = 0, FDataEnvioHoraEnvio = 0;
  int FCodigoSituacao = 1, FUtilizaCarteiraDigital = 0, FLocalCTBRateio = 1, FPeriodoPagamento = 1,
      FModoPagamento = 1;
  int FDocumentosCompletos = 0, FTempoParcial = 0, FTipoAlteracaoESocial = 0, FUtilizaSarvela = 1;
  int FFormaCalculo = 1, FCodigoEsocialSituacao = 1;
  int FSindicalizado = 0, FDescontaMensalidadeSindical = 0, FDescontaCusteioConfederativo = 0,
      FDescontaTaxaAssistencial = 0, FDescontaTaxaReversaoSalarial = 0, FDescontaContribuicaoSindical = 0;
  double FAntecipacaoSalario = 0, FComplementoSalario = 0;
  std::unique_ptr<pl::TnClientDataSet> FCurFuncPessoa;
};

}  // namespace staffdesk
