#pragma once
// An admission read from an S-2200 or S-2300 XML. The admissions list
// compares and shows it; PersistirDados turns it into a pre-admission of the
// payroll (contract, provisional dependants, mandatory and optional
// admission data, XML identification and portability), all or nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"

namespace pl {
class TnClientDataSet;
class TnDMConexao;
class TTransacao;
}

namespace staffdesk {

class TnMoxDMTabelaImportacao;
struct TnDMImportacaoCriado;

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
  // The inscription (CNPJ or CPF) of an apprentice's contracting employer (aprend/nrInsc of a hiring
  // through an entity): the registration's other company of that number.
  std::string InscricaoContratanteAprendiz;
  pl::TDateTime DataAdmissaoOrigem = 0;

  // The FUNCPESSOA rows of the worker's CPF, read on first use.
  pl::TnClientDataSet& CurFuncPessoa();
  void LiberarCurFuncPessoa();

  // The contract code given by the last PersistirDados.
  int CodigoFuncContr() const { return FCodigoFuncContr; }

  // Writes the pre-admission in transaction 1 (inside an open one, a batch's
  // included, under a save point of its own); true on success. On failure
  // everything of this admission is rolled back, the file registered as
  // failed in the download object, MensagemErro "Não foi possível importar o
  // XML: ..." and false. Never raises.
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
  pl::TnClientDataSet* FPessoaVazia = nullptr;  // the batch's, while PersistirDados runs
  bool FPersistindo = false;
};

// A batch of admissions persisted together: one transaction for all of them,
// each admission under a save point of its own (a failing one is undone
// alone, the others stay), and what the admissions read found once for the
// batch: the look-up tables the batch never writes (contract types, cities,
// countries, street types, unions, other companies, the eSocial
// configuration), the next contract code of the company, and which of the
// batch's persons, events and portability rows are already stored (one
// SELECT per table for the whole batch instead of one per admission). A key
// not known to be absent is read as before. Concluir commits; leaving the
// scope without it rolls every admission of the batch back. One batch at a
// time per thread, on the connection open when it starts.
class TnMoxLoteAdmissoes {
 public:
  explicit TnMoxLoteAdmissoes(const std::vector<TnMoxImportacaoESocialAdmissao*>& admissoes);
  ~TnMoxLoteAdmissoes();
  TnMoxLoteAdmissoes(const TnMoxLoteAdmissoes&) = delete;
  TnMoxLoteAdmissoes& operator=(const TnMoxLoteAdmissoes&) = delete;
  // Commits the admissions persisted so far; raises when the commit fails.
  void Concluir();

  // The batch open on the current connection, or nullptr.
  static TnMoxLoteAdmissoes* Atual();

  // The first row of a look-up (nullopt: none), each column as a value and
  // as text, kept for the batch.
  struct TColuna {
    pl::Variant valor;
    std::string texto;
  };
  using TLinha = std::vector<TColuna>;
  const std::optional<TLinha>& PrimeiraLinha(const std::string& sql, const pl::Variant& valores);

  int ProximoCodigo(int empresa);
  // True when the table has no row of that contract (known for the batch).
  bool ContratoAusente(const std::string& tabela, int empresa, int codigo);
  bool PessoaAusente(const std::string& cpfFormatado) const;
  bool XMLAusente(int empresa, const std::string& id, const std::string& recibo) const;
  bool PortabilidadeAusente(int empresa, const std::string& cpfFormatado, pl::TDateTime data) const;
  // An empty dataset shaped as the module of that class opens its table.
  pl::TnClientDataSet& Modelo(const std::string& classe);
  // The batch's module of that class, kept for its admissions (each step
  // opens it again).
  TnMoxDMTabelaImportacao& Modulo(const std::string& classe);
  pl::TnClientDataSet& ModeloPessoa();
  // What a persisted admission wrote, for the admissions after it.
  void Gravada(const TnMoxImportacaoESocialAdmissao& a, int empresa, const std::string& cpfFormatado);

 private:
  pl::TnDMConexao* FConexao;
  std::unique_ptr<pl::TTransacao> FTransacao;
  TnMoxLoteAdmissoes* FAnterior;
  std::unordered_map<std::string, std::optional<TLinha>> FLeituras;
  std::map<int, int> FProximo, FPrimeiro;           // per company: next code, first code read
  std::map<std::pair<std::string, int>, std::set<int>> FContratos;  // codes >= the first one stored
  std::map<int, std::set<int>> FUsados;             // codes written by the batch
  std::set<std::string> FPessoas;                   // CPFs stored
  std::set<std::tuple<int, std::string, std::string>> FXML;
  std::set<std::tuple<int, std::string, long long>> FPortabilidade;
  std::map<std::string, std::unique_ptr<pl::TnClientDataSet>> FModelos;
  std::unique_ptr<pl::TnClientDataSet> FModeloPessoa;
  std::map<std::string, std::unique_ptr<TnDMImportacaoCriado>> FModulos;
};

}  // namespace staffdesk
