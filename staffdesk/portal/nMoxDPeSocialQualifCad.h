#pragma once
// "eSocial - Qualificação Cadastral": qualifies persons on the government's
// cadastral-qualification page in a wizard: up to ten persons per page are
// typed into the page's form and added, the clerk validates, and the
// answer page's results are stored per person.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "staffdesk/portal/nMoxDPeSocialQualifBase.h"

class TnFrmWizard;
class TnMoxConvHtmlToXmleSocialQualif;

namespace pl {
class IWebPage;
class IWebDocument;
class TnAviso;
}  // namespace pl

namespace staffdesk {

enum class TnOperacaoQualific { oqPadrao = 0, oqQualificar = 1, oqGravar = 2, oqQualificGravar = 3 };

struct TnQualificacaoConf {
  std::string Nome, Cpf, Nis;
  pl::TDateTime DataNasc = 0;
};

// Reads the rows the page's grid already lists (name, birth date, CPF, NIS).
class TnMoxConvHtmlToXmleSocialQualifConf {
 public:
  void ConverterHtml(pl::IWebDocument& documento, std::string_view chave);
  std::vector<TnQualificacaoConf> FQualificacoes;
};

class TnMoxDPeSocialQualifCad : public TnMoxDPeSocialQualifBase {
 public:
  TnMoxDPeSocialQualifCad();
  ~TnMoxDPeSocialQualifCad() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void PreparaCursor() override;
  void Executar() override;

  // The wizard's buttons as the clerk clicks them.
  bool Avancar();
  bool Voltar();
  bool Concluir();
  void nPageControlOnChanging(int novaAba) { FAbaAtiva = novaAba; }

  // Hosts of the qualification page (settings "QualifCadastralHost",
  // "QualifCadastralHostNovo").
  static std::string HostAntigo();
  static std::string HostNovo();

  TnFrmWizard* Wizard() const { return FFrmWizard.get(); }
  pl::IWebPage* WebBrowser() const { return FWebBrowser.get(); }
  const std::string& NomeObj() const { return FNomeObj; }
  const pl::TnAviso& Avisos() const { return *FAvisos; }
  std::size_t ResultadosLidos() const;

 private:
  void MontarWizard();
  void MontarPaginas();
  void AtualizarBotoes();
  void PaginaAtivada();
  void AbrirPagina();
  void PaginaCarregada();
  void ErroNavegacao(int status);
  void OcultarBotoes();
  void PreencherBloco();
  bool PreencherCampo(int k, const std::string& v, const TnPessoaQualifCur& p);
  bool JaNaLista(const std::string& cpf, const std::string& nis, bool vazioConta);
  bool PaginaSemErro();
  bool Tem(const std::string& id) const;
  void ClicarInputs(const std::string& id);
  void ReiniciarNavegador();
  void GravarQualificacoesPagina();
  void GravarQualificacao(const TnPessoaQualifCur& p, const std::string& mensagem, const std::string& orientacao);
  void ListarAvisos();
  bool ChecarVersaoWindows();

  std::unique_ptr<TnFrmWizard> FFrmWizard;
  std::unique_ptr<pl::IWebPage> FWebBrowser;
  std::unique_ptr<pl::TnFrm> FFormWeb;
  int FTabParam = -1;
  std::unique_ptr<TnMoxConvHtmlToXmleSocialQualif> FConvHtmlToXml;
  TnOperacaoQualific FOperacao = TnOperacaoQualific::oqPadrao;
  bool FPreenchendo = false, FPagCompleta = false, FUltimaPag = false, FPrimeiraPag = false, FFinalizou = false;
  bool FQualificar = false, FGravarDados = false;
  int FErro404 = 0;
  int FCountTentativaErro = 0;
  std::string FNomeObj = "j_idt21";
  std::size_t FCursor = 0;
  int FAbaAtiva = 0;
  std::unique_ptr<pl::TnAviso> FAvisos;
  // The one person of operations 1 and 3.
  std::string FNome, FPis, FCpf;
  pl::TDateTime FDataNasc = 0;
  int FCodigoPessoa = 0;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
