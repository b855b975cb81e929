#pragma once
// The on-line cadastral qualification without a window: up to ten persons per
// page request, the CAPTCHA shown and its text asked through the platform's
// dialogs, the result grid read by the converter and each stored person's
// result recorded in one transaction per request.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "recordsdesk/qualification/nmoxQualifPagina.h"

class TeSocialQualificacaoOnline;
class TnMoxConvHtmlToXmleSocialQualif;
class TnQualificacao;

namespace pl {
class TnAviso;
}

namespace qualif {

// One row of the person dataset.
struct TnPessoaQualif {
  int CodigoTipoContrato = 0;
  std::string TipoContrato;
  int CodigoPessoa = 0;
  std::string Nome;
  pl::TDateTime DataNasc = 0;
  std::string Cpf;
  std::string Pis;
};

// The answer of the page for one person, as shown.
struct TnResultadoQualif {
  int CodigoPessoa = 0;
  std::string Nome;
  std::string Texto;
  int Status = 0;
  bool Gravado = false;
};

enum TnModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

class TfrmeSocialQualifOnline {
 public:
  TfrmeSocialQualifOnline();
  ~TfrmeSocialQualifOnline();

  // Inputs: a stored person's code with the contract kind, or a dataset
  // (handed in, stays the caller's) and for new persons a recorder.
  std::string CodigoPessoa;
  int TipoContrato = 0;
  bool NovoCadastro = false;
  std::vector<TnPessoaQualif>* CurPessoa = nullptr;
  TeSocialQualificacaoOnline* eSocialQualificacaoOnline = nullptr;
  pl::TnAviso* Avisos = nullptr;  // the run's notices (optional)

  // Runs the qualification; OK or cancel.
  int ShowModal();

  // What the form showed: the step label, the message line's texts and the answers.
  const std::string& LDescrProgresso() const { return FDescrProgresso; }
  const std::vector<std::string>& Mensagens() const { return FMensagens; }
  const std::vector<std::string>& Etapas() const { return FEtapas; }
  const std::vector<TnResultadoQualif>& Resultados() const { return FResultados; }
  // Persons typed into the page per request.
  const std::vector<std::vector<std::string>>& Lotes() const { return FLotes; }
  bool FalhaGravacao() const { return FFalhaGravacao; }

 private:
  void Iniciar();
  void ContarEtapas();
  void AbrirPessoaGravada();
  bool RequisicaoPagina();
  void Navegar();
  void PreencherPessoas();
  bool Digitar(const std::string& prefixo, const std::string& nome, const std::string& valor);
  bool Clicar(const std::string& id);
  bool CarregarCaptcha();
  bool ProcurarCaptcha();
  enum class TnFimCaptcha { Aceito, Cancelado, SemResposta };
  TnFimCaptcha AguardarCaptcha();
  bool PerguntarCancelamento();
  void GravarResultados();
  void InterpretarGravar(const TnQualificacao& q, const TnPessoaQualif& p);
  void Mostrar(const std::string& m);
  void Finalizar(const std::string& m);
  std::string Etapa() const;

  std::unique_ptr<ITnPaginaQualificacao> FPagina;
  std::unique_ptr<TnMoxConvHtmlToXmleSocialQualif> FConvHtmlToXml;
  std::vector<TnPessoaQualif> FProprio;  // the dataset the form opened itself
  std::vector<TnPessoaQualif>* FCurPessoa = nullptr;
  std::size_t FPos = 0;
  std::string FEndereco;
  std::string FMensagemErroSite;
  std::string FDescrProgresso = "Etapa da Qualificação 0 de 0";
  std::string FCaptcha;  // the image of the request
  std::vector<std::string> FMensagens;
  std::vector<std::string> FEtapas;
  std::vector<TnResultadoQualif> FResultados;
  std::vector<std::vector<std::string>> FLotes;
  bool FErro = false;
  int FErro404 = 0;
  bool FProcessoCancelado = false;
  bool FProcessojaInicializado = false;
  bool FImagemCaptchaCarregada = false;
  bool FFalhaGravacao = false;
  int FTotalEtapa = 0;
  int FEtapaPercorrido = 0;
  int FModalResult = mrNone;
};

}  // namespace qualif
