#pragma once
// Service lines of the payments to outside providers.
//
// Each payment of TERCEIROPGTO gets its lines in TERCEIROPGTOSERVICO: the
// gross value under the code of its GPS origin (9000-9013), the GPS base,
// the INSS withheld and its deductions, the IRRF base, the exempt income,
// transport reductions, SEST and SENAT, the company's INSS part, the
// rural-producer contributions, alimony, the simplified discount and the IRRF
// withheld (9051-9071). The whole run is one transaction; its outcome is in
// the notice tree and MsgErro.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ui/Aviso.h"

namespace pl {
class TAutoExecBlockCommand;
}
class TnMoxSincronizaVrozIRRF0588;

// Fixed service codes of the calculation.
enum TnServicoTerceiro : int {
  stBrutoPadrao = 9000,
  stBrutoUltimo = 9013,
  stIRRetido = 9051,
  stOutrosDescontos = 9052,
  stPensaoJudicial = 9053,
  stCpEmpProdutorRural = 9054,
  stRATProdutorRural = 9055,
  stSENARProdutorRural = 9056,
  stContribTerceiro = 9057,
  stReducaoINSSFrete = 9058,
  stReducaoIRRFFrete = 9059,
  stReducaoINSSPassageiro = 9060,
  stReducaoIRRFPassageiro = 9061,
  stParteEmpresa = 9062,
  stISS = 9063,
  stSEST = 9064,
  stSENAT = 9065,
  stBaseGPS = 9066,
  stBaseIRRF = 9067,
  stRendimentoIsento = 9068,
  stDeducaoINSS = 9069,
  stINSSCarne = 9070,
  stIRRFSimplificado = 9071
};

// One service line to write.
struct TGravarServico {
  int CodigoServico = stBrutoPadrao;
  int TipoGPSOrigem = 1;  // informative, not stored
  int CodigoProcessoJudAdm = 0;
  double ValorBruto = 0;
  double ValorRetido = 0;
  double CompensacaoSefip = 0;
  void Limpar() { *this = TGravarServico(); }
};

class TnmoxOTerceiroPgtoServico {
 public:
  TnmoxOTerceiroPgtoServico();
  ~TnmoxOTerceiroPgtoServico();
  TnmoxOTerceiroPgtoServico(const TnmoxOTerceiroPgtoServico&) = delete;
  TnmoxOTerceiroPgtoServico& operator=(const TnmoxOTerceiroPgtoServico&) = delete;

  // The selection: process group and companies, providers, date filter (1
  // competence, 2 payment date), its dates, sequence (0: all) and
  // establishments. Company, provider and establishment texts are lists or
  // ranges of codes.
  void Configurar(int codigoGrupoProc, std::string_view codigoEmpresas, std::string_view codigoTercs,
                  int tipoFiltroData, pl::TDateTime dataInicial, pl::TDateTime dataFinal, int seq,
                  std::string_view codigoEstabs);
  // Writes the gross-value line of the first selected payment (its own
  // transaction); a failure rolls back and reaches the caller.
  void CriarServicoBase();
  // Calculates every selected payment in one transaction. Failures do not
  // reach the caller: they roll the run back and are in the notice tree and
  // MsgErro.
  void CriarServicos();
  // (Re)opens the processes that suspend retention for the selection's period.
  void CarregarServicoProcesso();
  // The published state as a JSON object.
  std::string ToJson() const;

  bool GetEnviarIRRFVroz() const { return FEnviarIRRFVroz; }
  void SetEnviarIRRFVroz(bool v) { FEnviarIRRFVroz = v; }
  pl::TnAviso& GerenteAviso();
  const std::string& MsgErro() const { return FMsgErro; }
  // The IRRF queue for the portal (null until an IRRF line was queued).
  TnMoxSincronizaVrozIRRF0588* SincronizaVrozIRRF0588() const { return FSincronizaVrozIRRF0588.get(); }

  // The gross-value code of a GPS origin (12: 9011 with IRRF form 1, else 9012).
  static int PegarServicoGPSOrigem(int gpsOrigem, int formaCalculoIRRF);
  // Conditions on the payment alias T for the selection.
  std::string PegarFiltroTerceiroPgto() const;
  // The payments with their gross-value and ISS lines and, with
  // `linhasCalculadas`, the values of their calculated GPS and IRRF lines.
  static std::string PegarSQLTerceiroPgto(std::string_view filtro, bool linhasCalculadas = true);
  static std::string PegarSQLTerceiroPgtoServico(std::string_view filtro);
  std::string PegarSQLServicoProcesso() const;

 private:
  struct TCursores;

  // `linhasCalculadas` false: the run deleted the selection's calculated lines.
  void AbrirCursores(bool linhasCalculadas = true);
  void FecharCursores();
  void CarregarOpcaoSistema();
  void ControleServicoGPSOrigem();
  void CriarServicosTerceiroPgto();
  void InserirServicosVariaveis(double& totalGPS, double& totalIRRF);
  void InserirServicosFixos(double& totalGPS, double& totalIRRF);
  void CalculoServicoProcesso(int codigo, double valor);
  // Writes the line unless a typed variable service of its code prevails;
  // true when written.
  bool GravarServico(const TGravarServico& servico, bool servicoVariavel);
  // The gross-value pass: the payment's one gross-value line of this code
  // rewritten in place, or left when it already holds these values; false
  // when the payment has none or others (deleted and inserted again).
  // `linhas`: its gross-value lines as the run found them (up to 2).
  bool ReescreverBruto(const TGravarServico& servico, const pl::Variant& usuario, int& linhas);
  // The line when its amount or its retained amount is above 0.
  bool GravarSeTemValor(const TGravarServico& servico);
  void ControleServicoPensaoTerc(double valorBruto, double valorISS);
  void ControleServicoIRRFSimplificado();
  void ControleServicoIRRetido();
  void InserirServicoTercEmpresa();
  // Reads, before the calculation, the codes of the selected providers'
  // lines that their company's services list lacks.
  void LerForaDaListaDaEmpresa();
  void InsereCalculoPensaoTerceiro();
  void AdicionarIRRFParaSincronizacaoVroz();
  void ValidaIncidenciaCPSimplificado();
  void SincronizarVrozIRRF0588();
  bool TemServicoVariavel(int codigo) const;
  double ValorServicoVariavel(int codigo) const;
  void Falhar(const std::string& mensagem);

  TGravarServico FGravarServico;
  std::unique_ptr<pl::TAutoExecBlockCommand> FBlock;
  std::unique_ptr<pl::TnAviso> FGerenteAviso;
  std::string FMsgErro;
  std::unique_ptr<TCursores> FCur;

  double FValorBaseGPS = 0, FValorContribuicaoTerceiro = 0, FValorBaseIRRF = 0, FValorRendimentoIsento = 0;
  double FValorIrRetido = 0, FValorFaixaIRRF = 0, FValorPensaoJudCalculada = 0, FValorRateadoPensao = 0;
  double FValorOutrosDescontos = 0, FValorDeducaoINSS = 0;
  double FTotalBaseGPSServicoFixoVariavel = 0, FTotalBaseIRRFServicoFixoVariavel = 0, FPercEntFinan = 0;
  double FTotalValorIRRFSimplificado = 0;
  int FNumeroBeneficiados = 0;

  int FCodigoGrupoProc = 0;
  std::string FCodigoEmpresas, FCodigoTercs;
  int FTipoFiltroData = 1;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  int FSeq = 0;
  std::string FCodigoEstabs;
  bool FPodeGerarServicoDeducaoINSSTransp = true;
  bool FEnviarIRRFVroz = false;
  std::unique_ptr<TnMoxSincronizaVrozIRRF0588> FSincronizaVrozIRRF0588;
  std::vector<int> FListaServicos;
  double FValorDeduzirINSSCarne = 0;
  int FNumeroProcesso = 0;
  double FValorRetidoProcesso = 0;
  std::vector<TGravarServico> FListaServicosCalculados;
};

// The process-wide calculator, created on first use.
TnmoxOTerceiroPgtoServico* CalcularTerceiroPgtoServico();
