#pragma once
// "Emissão DAE on-line": the month's domestic-employer guide (DAE) of each
// selected company, got from the eSocial portal by a driver per company:
// the on-time guide downloaded directly, or the late one through the
// portal's recalculation pages (payment date, employees whose FGTS is paid).
// The guides are listed and can be sent to the document portal.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class IWebPage;
class TnClientDataSet;
}  // namespace pl

namespace staffdesk {

struct TParametrosDAE {
  std::string Path;  // the folder, ending in the separator
  pl::TDateTime DataPtgo = 0;
  pl::TDateTime Compet = 0;
  std::uint8_t TipoEmissao = 2;  // 1 late ("Atraso"), 2 on time ("Prazo")
  int TempoIntervalo = 2;
};

struct TDadosEmpresaDAE {
  int CodigoEmpresa = 0;
  int CodigoResponsavelESocial = 0;
  std::string Nomeempresa, InscrFederal, CPF, Senha, CodigoAcesso, TipoCertificado, NomeArquivo;
  bool UsaCertificadoDigital = false;
};

struct TDadosFunc {
  int FCodigoFuncContr = 0;
  std::string FNomeFunc, FCPFFunc;
};

struct TListaIndexFunc {
  int Index = 0;
  std::string NomeFunc, CPFFunc;
};

// The driver of one company's guide.
class TnSiteEsocial {
 public:
  using TAviso = std::function<void(int tipo, const std::string& texto)>;
  TnSiteEsocial(const TParametrosDAE& parametros, const TDadosEmpresaDAE& empresa,
                const std::vector<TDadosFunc>* funcionarios, TAviso aviso);
  ~TnSiteEsocial();
  void Executar();
  bool BaixouArq() const { return FBaixouArq; }
  const std::string& ArquivoBaixado() const { return FArquivoBaixado; }
  const std::vector<TListaIndexFunc>& ListaIndexFunc() const { return FListaIndexFunc; }
  pl::TDateTime DataPtgo() const { return FParametros.DataPtgo; }

  static std::string HostLogin();
  static std::string HostPortal();

 private:
  void Logar();
  void AguardarPagina();
  void AguardarCiclos(int n);
  void AguardarDownload();
  void EmitirGuiaNoPrazo();
  void EmitirGuiaEmAtraso();
  void PreencherCampoSite(const std::string& nome, const std::string& valor);
  void LerEmpregadosFgts();
  int PegarIndiceFunc(const std::string& cpf) const;
  bool EhPagina(const std::string& endereco) const;
  std::string ValorPorId(const std::string& id) const;
  bool TemClasse(const std::string& classe, const std::string& texto = {}) const;

  std::unique_ptr<pl::IWebPage> FWebBrowser;
  TParametrosDAE FParametros;
  std::uint64_t App = 0, AppNaoAutenticouCertificado = 0;
  bool FLogouSite = false;
  bool FBaixouArq = false;
  int FTentativas = 0;
  TDadosEmpresaDAE FDadosEmpresa;
  const std::vector<TDadosFunc>* FListaDadosFunc;
  std::vector<TListaIndexFunc> FListaIndexFunc;
  TAviso FAviso;
  pl::TDateTime FInicio = 0;
  std::string FArquivoBaixado;
};

struct TRecordArq {
  int CodigoEmpresa = 0;
  std::string NomeEmpresa, InscrFederal, FileName;
};

// Substituto: the document portal's send form of the suite — keeps the two
// "{__Separador__}"-separated texts it was given, hands each company's file
// to the sender the host bound (`IEnvioPortal`) and counts in Envios only
// the files it accepted.
struct TnEnvioFendoDAE {
  std::string Inscricoes, Arquivos;
  int Envios = 0;
};
TnEnvioFendoDAE& UltimoEnvioFendoDAE();

class TnMoxDPEmisaoDAEOnline : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;
  void EnviarParaFendo();
  void AlterarIndiceTempo();
  static int LerIndiceTempo();
  static std::string MontarNomeArquivo(int codigo, const std::string& nome, pl::TDateTime compet, pl::TDateTime hora);

  const std::vector<TRecordArq>& ArquivosGerados() const { return FListaArqGerado; }
  const TParametrosDAE& Parametros() const { return FParametros; }
  std::uint8_t TipoEmissao() const { return FTipoEmissao; }

 private:
  void LerParametros();
  void PreencherParametrosSite();
  void AbrirCursores();
  void CarregarDadosEmpresas();
  void ProcessarEmpresa(const TDadosEmpresaDAE& empresa, const std::vector<TDadosFunc>& funcs);

  TParametrosDAE FParametros;
  std::unique_ptr<pl::TnClientDataSet> FCurEmpresa, FCurContrato;
  std::string FEmpresa, FFuncionario, FDiretorio;
  std::uint8_t FTipoEmissao = 2;
  pl::TDateTime FCompet = 0, FDataPagto = 0;
  int FTempoIntervalo = 2;
  std::vector<TRecordArq> FListaArqGerado;
  std::vector<std::pair<TDadosEmpresaDAE, std::vector<TDadosFunc>>> FDicDados;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
