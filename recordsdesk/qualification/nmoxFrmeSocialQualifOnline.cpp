/*
 * Drives the government qualification web page in batches of up to ten persons, has a person read
 * each CAPTCHA, then parses the answer page into results and, for stored persons, database rows.
 * ShowModal runs Iniciar once and repeats RequisicaoPagina until it returns false or a modal
 * result is set. Each request opens the page, fills one batch, asks for the image text and records
 * the answers. FPos, the index of the next person, carries progress between requests. While FErro
 * is set, Clicar and Digitar do nothing, so a failed step makes the later ones fall through to a
 * common exit.
 */
#include "recordsdesk/qualification/nmoxFrmeSocialQualifOnline.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/PastaTemporaria.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/qualification/nmoxQualifDocumentos.h"
#include "wagebase/shared-rules/eSocialQualificacaoOnline.h"
#include "wagebase/shared-rules/nMoxConvHtmlToXmleSocialQualif.h"

namespace qualif {

namespace {

// Joined with a field name to form the page's input id, so "cpf" becomes
// "formQualificacaoCadastral:cpf".
constexpr const char* kPrefixo = "formQualificacaoCadastral:";
// Batch size shared by the step count, the filling loop and the cap on rows recorded per request;
// the three must agree.
constexpr std::size_t kPessoasPorRequisicao = 10;
// How many times one image is asked before the request is given up.
constexpr int kTentativasCaptcha = 10;

// The static inside the function is built on first use, so a host may set the factory during its
// own static initialisation.
TnFabricaPaginaQualificacao& Fabrica() {
  static TnFabricaPaginaQualificacao f;
  return f;
}

// Splits on '|' and keeps empty pieces: "a||b" gives three parts, and an empty string gives one
// empty part, never an empty list.
std::vector<std::string> Partes(const std::string& s) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (true) {
    const std::size_t j = s.find('|', i);
    r.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return r;
}

bool Contem(const std::string& s, std::string_view t) { return s.find(t) != std::string::npos; }

}  // namespace

// Process-wide setting. A form that already holds its page keeps it, because Iniciar creates one
// only when FPagina is null; setting an empty factory makes creation throw again.
void SetFabricaPaginaQualificacao(TnFabricaPaginaQualificacao fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<ITnPaginaQualificacao> CriarPaginaQualificacao() {
  // Substituto: the government's page, reached through a browser control and a person reading each CAPTCHA —
  // no such browser exists on this system, so only a driver set by the host (or the tests' local pages)
  // serves.
  if (!Fabrica()) throw pl::Exception("TfrmeSocialQualifOnline.Navegador: não disponível ainda");
  auto p = Fabrica()();
  if (!p) throw pl::Exception("TfrmeSocialQualifOnline.Navegador: não disponível ainda");
  return p;
}

// Builds the page address from the configured host. Plain http is refused instead of upgraded, a
// host without a scheme gets https, and trailing slashes are dropped so that the path is not
// joined with a double one.
std::string EnderecoPaginaQualificacao() {
  std::string host = pl::Trim(pl::nConfig().GetString("HostQualificacaoCadastral", "consultacadastral.inss.gov.br"));
  if (pl::StartsText("http://", host))
    throw pl::Exception("O endereço da Qualificação Cadastral deve usar conexão segura (https): " + host);
  if (!pl::StartsText("https://", host)) host = "https://" + host;
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + "/Esocial/pages/index.xhtml";
}

TfrmeSocialQualifOnline::TfrmeSocialQualifOnline() = default;
TfrmeSocialQualifOnline::~TfrmeSocialQualifOnline() = default;

std::string TfrmeSocialQualifOnline::Etapa() const { return std::to_string(FEtapaPercorrido); }

void TfrmeSocialQualifOnline::Mostrar(const std::string& m) { FMensagens.push_back(m + "....."); }

// Only adds the closing message; the modal result and the error flag are left to the caller.
void TfrmeSocialQualifOnline::Finalizar(const std::string& m) {
  if (!m.empty()) Mostrar(m);
}

// A request that returns false without choosing a result counts as mrCancel. mrOk does not prove
// success, since runs stopped by a page error also end with it; FErro and FFalhaGravacao tell them
// apart. Exceptions from starting or navigating pass through to the caller.
int TfrmeSocialQualifOnline::ShowModal() {
  FModalResult = mrNone;
  Iniciar();
  while (FModalResult == mrNone) {
    if (!RequisicaoPagina()) break;
  }
  return FModalResult == mrNone ? mrCancel : FModalResult;
}

// Start: no setting of the machine or the user is touched; the page is
// reached with the platform's own TLS defaults.
void TfrmeSocialQualifOnline::Iniciar() {
  FErro = false;
  FErro404 = 0;
  FProcessojaInicializado = false;
  FProcessoCancelado = false;
  FImagemCaptchaCarregada = false;
  FFalhaGravacao = false;
  FTotalEtapa = 0;
  FEtapaPercorrido = 0;
  FEndereco = EnderecoPaginaQualificacao();
  // The caller's list is used in place through a pointer, so it must stay alive and unchanged
  // while the form runs. With only CodigoPessoa given, the person is read later, by
  // PreencherPessoas.
  if (CurPessoa) {
    FCurPessoa = CurPessoa;
    ContarEtapas();
    FPos = 0;
  } else if (pl::Trim(CodigoPessoa).empty()) {
    throw pl::Exception("Não foi localizado os dados referente ao empregado para efetuar a Qualificação!");
  }
  if (!FPagina) FPagina = CriarPaginaQualificacao();
}

// Rounds up to whole batches: 25 persons give (25 + 9) / 10 = 3 steps, 10 give 1. An empty list
// still counts as one step.
void TfrmeSocialQualifOnline::ContarEtapas() {
  FEtapaPercorrido = 0;
  FTotalEtapa = 1;
  const std::size_t n = FCurPessoa->size();
  if (n > kPessoasPorRequisicao) FTotalEtapa = static_cast<int>((n + kPessoasPorRequisicao - 1) / kPessoasPorRequisicao);
}

// Loads the single person named by CodigoPessoa into FProprio, for runs started without a list.
// TipoContrato picks the employee or the third-party table, with columns aliased alike so that one
// loop reads both; other values throw. A code that matches no row leaves an empty list.
void TfrmeSocialQualifOnline::AbrirPessoaGravada() {
  std::string sql;
  if (TipoContrato == 1)
    sql =
        " select CAST(1 as Integer) CodigoTipoContrato, FP.CodigoFuncPessoa AS CODIGOPESSOA, FP.NomeFunc AS NOME,"
        " FP.DataNasc AS DATANASC, FP.CpfFunc AS CPF, FP.PisFunc AS PIS from FuncPessoa FP"
        " where CodigoFuncPessoa = :CodigoFuncPessoa order by 1, 2 ";
  else if (TipoContrato == 2)
    sql =
        " select CAST(2 as Integer) CodigoTipoContrato, TERC.CodigoTerc AS CODIGOPESSOA, TERC.NomeTerc AS NOME,"
        " TERC.DataNasc AS DATANASC, TERC.CPFTerc AS CPF, TERC.PISTerc AS PIS from TERCEIRO TERC"
        " where CodigoTerc = :CodigoTerc order by 1, 2 ";
  else
    throw pl::Exception("Não foi definido o Tipo Contrato da classe TfrmeSocialQualifOnline");
  int codigo = 0;
  try {
    // stoi throws on text that does not start with a number and on values too large for an int;
    // both end in the same "not found" message.
    codigo = std::stoi(pl::Trim(CodigoPessoa));
  } catch (const std::exception&) {
    throw pl::Exception("Não foi localizado os dados referente ao empregado para efetuar a Qualificação!");
  }
  auto ds = pl::ExecutarSQL(sql, pl::Variant(codigo));
  FProprio.clear();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    TnPessoaQualif p;
    p.CodigoTipoContrato = ds->FieldByName("CODIGOTIPOCONTRATO")->AsInteger();
    p.CodigoPessoa = ds->FieldByName("CODIGOPESSOA")->AsInteger();
    p.Nome = ds->FieldByName("NOME")->AsString();
    // A null birth date is held as 0, which PreencherPessoas sends to the page as an empty field.
    p.DataNasc = ds->FieldByName("DATANASC")->IsNull() ? 0 : ds->FieldByName("DATANASC")->AsDateTime();
    p.Cpf = ds->FieldByName("CPF")->AsString();
    p.Pis = ds->FieldByName("PIS")->AsString();
    FProprio.push_back(std::move(p));
  }
  FCurPessoa = &FProprio;
  ContarEtapas();
  FPos = 0;
}

// One page request; false when the form is to close.
bool TfrmeSocialQualifOnline::RequisicaoPagina() {
  // An error left by the previous batch, such as a failed save, does not stop the remaining ones.
  // FFalhaGravacao is not cleared here, so that failure stays visible after the run.
  if (FErro) FErro = false;
  // The normal end of a run: the request after the last batch finds no one left and closes.
  // FProcessojaInicializado keeps the first request from ending here, even with an empty list.
  if (FCurPessoa && FProcessojaInicializado && FPos >= FCurPessoa->size()) {
    FModalResult = mrOk;
    FErro = true;
    Finalizar("Processo concluído");
    return false;
  }
  if (FProcessoCancelado) return false;
  FProcessojaInicializado = true;
  Mostrar("Por favor aguarde, carregando o site " + FEndereco);
  FImagemCaptchaCarregada = false;
  // Each batch starts without the cookies of the one before, and with a new converter, so rows of
  // an earlier answer cannot be taken for this one's.
  FPagina->LimparCookies();
  FConvHtmlToXml = std::make_unique<TnMoxConvHtmlToXmleSocialQualif>();
  FErro404 = 0;
  Navegar();
  Clicar("indexForm1:botaoConsultar");
  PreencherPessoas();
  Mostrar("Por favor aguarde, enviando dados");
  // A missing confirmation button means the page did not accept the batch. FErro then makes
  // CarregarCaptcha return false at once, and the request closes with the last message read from
  // the site.
  if (!FErro) {
    if (FPagina->ExisteInput("formValidacao2:botaoValidar2"))
      FPagina->Clicar("formValidacao2:botaoValidar2");
    else
      FErro = true;
  }
  Clicar("formValidacao2:botaoValidar2");
  const bool imagem = CarregarCaptcha();
  if (FErro) {
    Finalizar(FMensagemErroSite);
    FModalResult = mrOk;  // Failed: closed with "Fechar"
    return false;
  }
  if (!imagem) {
    // No image: "Fechar" asks the cancel question.
    PerguntarCancelamento();
    // Whichever way the question was answered, the form closes as cancelled, since nothing can be
    // validated without an image.
    FModalResult = mrCancel;
    return false;
  }
  switch (AguardarCaptcha()) {
    case TnFimCaptcha::Cancelado:
      FModalResult = mrCancel;
      return false;
    case TnFimCaptcha::SemResposta:
      // The answer field was missing: this request is lost, the next goes on.
      if (FPos >= FCurPessoa->size()) {
        FModalResult = mrOk;
        return false;
      }
      return true;
    case TnFimCaptcha::Aceito:
      break;
  }
  GravarResultados();
  // After the last batch an error closes the form now. Otherwise true is returned, and the next
  // call reports the conclusion.
  if (FPos >= FCurPessoa->size()) {
    if (FErro) {
      FModalResult = mrOk;
      return false;
    }
    Mostrar("Por favor aguarde, finalizando");
  }
  return true;
}

// Retries the address until it loads. Being offline throws at once; other failures are counted,
// and the third in a row throws. A complete load resets the count.
void TfrmeSocialQualifOnline::Navegar() {
  while (true) {
    const TnResultadoNavegacao r = FPagina->Navegar(FEndereco);
    if (r == TnResultadoNavegacao::Completo) {
      FErro404 = 0;
      return;
    }
    if (r == TnResultadoNavegacao::SemConexao) {
      FErro = true;
      Finalizar("Sem conexão com a Internet!");
      throw pl::Exception("Sem conexão com a Internet!");
    }
    if (++FErro404 > 2) {
      FErro = true;
      Finalizar("Erro ao Carregar o siste " + FEndereco);
      throw pl::Exception("Erro ao carregar o site pricipal e o secundário do eSocial!");
    }
  }
}

bool TfrmeSocialQualifOnline::Clicar(const std::string& id) {
  if (FErro) return false;
  return FPagina->Clicar(id);
}

bool TfrmeSocialQualifOnline::Digitar(const std::string& prefixo, const std::string& nome, const std::string& valor) {
  if (FErro) return false;
  // The expired-session notice is looked for before each field, because typing on would fill a
  // dead form. The exception ends the whole run, not just this batch.
  if (pl::SameText(pl::Trim(FPagina->TextoClasse("erro")), "Sessão expirada!")) {
    Finalizar("Sessão expirada");
    throw pl::Exception("Erro sessão do site expirada " + FEndereco);
  }
  return FPagina->Preencher(prefixo + nome, valor);
}

// Takes the next batch from FPos onwards and adds each person to the page's form. With 25 persons,
// the three calls handle indexes 0 to 9, 10 to 19 and 20 to 24.
void TfrmeSocialQualifOnline::PreencherPessoas() {
  Mostrar("Por favor aguarde, preenchendo dados");
  if (!FCurPessoa) AbrirPessoaGravada();
  ++FEtapaPercorrido;
  FDescrProgresso = "Etapa da Qualificação " + Etapa() + " de " + std::to_string(FTotalEtapa);
  FEtapas.push_back(FDescrProgresso);
  std::vector<std::string> lote;
  std::size_t n = 0;
  while (FPos < FCurPessoa->size() && n < kPessoasPorRequisicao) {
    const TnPessoaQualif& p = (*FCurPessoa)[FPos];
    ++n;
    if (FErro || FProcessoCancelado) break;
    const std::string nome = PrepararNomeQualif(p.Nome);
    Digitar(kPrefixo, "nome", nome);
    Digitar(kPrefixo, "dataNascimento", p.DataNasc == 0 ? "" : pl::DateToStr(p.DataNasc));
    Digitar(kPrefixo, "cpf", p.Cpf);
    Digitar(kPrefixo, "nis", p.Pis);
    if (!FErro) FPagina->DispararEvento("formQualificacaoCadastral:nome", "onblur");
    Clicar("formQualificacaoCadastral:btAdicionar");
    // Overwritten for each person, so after the loop it holds only the last one's text; earlier
    // errors remain in the message list. An error here does not stop the batch.
    FMensagemErroSite = FPagina->TextoClasse("erro");
    if (!FMensagemErroSite.empty())
      Mostrar(FMensagemErroSite + std::to_string(p.CodigoPessoa) + " - " + p.Nome);
    lote.push_back(nome);
    // Advances before anything is validated, so a batch lost later is not sent again.
    ++FPos;
  }
  FLotes.push_back(std::move(lote));
}

bool TfrmeSocialQualifOnline::ProcurarCaptcha() {
  auto img = FPagina->ImagemCaptcha();
  if (!img) return false;
  FCaptcha = std::move(*img);
  return true;
}

// Looks for the image once and then up to ten more times. FCaptcha is emptied first so that an old
// image cannot be shown for a new challenge.
bool TfrmeSocialQualifOnline::CarregarCaptcha() {
  if (FErro) return false;
  FCaptcha.clear();
  bool achou = ProcurarCaptcha();
  if (!achou) {
    Mostrar("Ocorreu um erro ao carregar a Imagem!");
    for (int i = 1; i <= 10 && !achou; ++i) {
      Mostrar("Recarregando a Imagem, " + std::to_string(i) + " de 10 Tentativas");
      achou = ProcurarCaptcha();
    }
  }
  if (!achou) {
    Mostrar("Ocorreu um erro ao carregar a Imagem!");
    return false;
  }
  FImagemCaptchaCarregada = true;
  return true;
}

// The image is written beside the run and its text asked in an input box
// (scripted answers match the step and the attempt in the prompt).
TfrmeSocialQualifOnline::TnFimCaptcha TfrmeSocialQualifOnline::AguardarCaptcha() {
  // In a private folder of the run (mkdtemp): nothing planted is followed.
  const pl::TPastaTemporaria pasta("captcha-");
  for (int tentativa = 1; tentativa <= kTentativasCaptcha; ++tentativa) {
    const std::filesystem::path arquivo = pasta.Arquivo("captcha-" + Etapa() + ".img");
    {
      // The inner block closes the stream, so the file is completely written before the prompt
      // names it.
      std::ofstream f(arquivo, std::ios::binary);
      f << FCaptcha;
    }
    const std::string texto = pl::Trim(pl::nInputBox(
        "Qualificação Cadastral Online",
        "Código da figura (" + arquivo.string() + "), etapa " + Etapa() + " de " + std::to_string(FTotalEtapa) +
            ", tentativa " + std::to_string(tentativa) + ":",
        ""));
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing and ending the run.
    std::filesystem::remove(arquivo, ec);
    FErro = false;
    // An empty answer also uses up an attempt. If the cancellation is declined, the same image is
    // asked again.
    if (texto.empty()) {
      const std::string m = "Por favor, digite os caracteres da imagem neste campo!";
      FMensagens.push_back(m);
      pl::nShowMessage(m);
      if (PerguntarCancelamento()) return TnFimCaptcha::Cancelado;
      continue;
    }
    Mostrar("Por favor aguarde, validando a imagem");
    if (!Digitar("", "captcha_campo_resposta", texto)) {
      FErro = true;
      Mostrar("Erro ao executar o JavaScript, a etapa " + Etapa() + "não será processada");
      return TnFimCaptcha::SemResposta;
    }
    Clicar("formValidacao:botaoValidar");
    // Any text in the page's error element counts as a wrong answer; a new image is then requested
    // and must be loaded before the next attempt.
    if (!pl::Trim(FPagina->TextoClasse("erro")).empty()) {
      Mostrar("Por favor aguarde, recarregando imagem");
      FPagina->ExecutarScript("Captcha.reload('captcha_challenge');", "javascript");
      if (!CarregarCaptcha()) {
        // No new image: only the cancel question is left.
        PerguntarCancelamento();
        FProcessoCancelado = true;
        return TnFimCaptcha::Cancelado;
      }
      const std::string m = "O texto " + texto + " não corresponde ao código gerado.";
      FMensagens.push_back(m);
      pl::nShowMessage(m);
      continue;
    }
    return TnFimCaptcha::Aceito;
  }
  // Asked too often without a right answer: the run ends as cancelled.
  FProcessoCancelado = true;
  return TnFimCaptcha::Cancelado;
}

// Button 0 is "Sim". Confirming also moves FPos to the end of the list, so the persons left are
// treated as finished and no further batch starts.
bool TfrmeSocialQualifOnline::PerguntarCancelamento() {
  const int r = pl::nMessageDlg("Confirma o cancelamento do processo da etapa " + Etapa() + " até a etapa " +
                                    std::to_string(FTotalEtapa) + " da Qualificação do eSocial?",
                                pl::mtConfirmation, {"Sim", "Não"}, 0, 1);
  if (r != 0) return false;
  FProcessoCancelado = true;
  if (FCurPessoa) FPos = FCurPessoa->size();
  return true;
}

// Records one batch in a single transaction: either all its rows are stored or none. Batches
// committed earlier are not affected by a failure here.
void TfrmeSocialQualifOnline::GravarResultados() {
  if (FProcessoCancelado) {
    FErro = true;
    Finalizar("Qualificação cancelada!");
    return;
  }
  Mostrar("Por favor aguarde, gravando dados");
  const std::size_t inicio = FResultados.size();
  // Only stored persons are recorded; a new one is just shown.
  const bool grava = !NovoCadastro;
  if (grava) pl::ComecarTransacao();
  try {
    FConvHtmlToXml->ConverterHtml(FPagina->Documento(), "");
    int tentativas = 0;
    // The document is read again on each pass while it yields no rows. The first retry is silent;
    // the numbered messages start with the second.
    while (FConvHtmlToXml->Qualificacoes().empty() && tentativas < 11) {
      FConvHtmlToXml->ConverterHtml(FPagina->Documento(), "");
      if (tentativas >= 1)
        Mostrar("Por favor aguarde, tentando gravar os dados " + std::to_string(tentativas) + " de 10");
      ++tentativas;
    }
    // Giving up leaves FErro unchanged, so the run goes on with the next batch.
    if (tentativas >= 10) {
      Mostrar("Não foi possível gravar os dados gerados na etapa " + Etapa());
    } else {
      int gravados = 0;
      for (const auto& q : FConvHtmlToXml->Qualificacoes()) {
        // The person of the row, by CPF (digits) and birth date.
        const TnPessoaQualif* achada = nullptr;
        // Compares CPF digits only, so punctuation does not matter, and whole days only: 36526.75
        // matches 36526. The search covers the full list and the first match wins; rows that match
        // no one are skipped.
        for (const TnPessoaQualif& p : *FCurPessoa)
          if (SoDigitos(p.Cpf) == SoDigitos(q->Cpf) && std::floor(p.DataNasc) == std::floor(q->DataNasc)) {
            achada = &p;
            break;
          }
        if (!achada || gravados >= static_cast<int>(kPessoasPorRequisicao)) continue;
        ++gravados;
        InterpretarGravar(*q, *achada);
      }
    }
    if (grava) pl::ComitarTransacao();
  } catch (const std::exception& e) {
    if (grava) pl::DesfazerTransacao();
    // Nothing of the request stays recorded; the clerk and the run are told.
    FFalhaGravacao = true;
    FErro = true;
    const std::string m = "Não foi possível gravar os resultados da etapa " + Etapa() + ": " + e.what();
    Mostrar(m);
    if (Avisos) Avisos->AddErro(m);
    // The rollback undid this batch's rows, so results added since inicio lose their stored mark
    // but stay in the list.
    for (std::size_t i = inicio; i < FResultados.size(); ++i) FResultados[i].Gravado = false;
  }
}

// Turns one answer row into flags, a status and a result entry. The flags come from searching the
// combined message and guidance text, so the guidance can set them too. Apart from the "CORRETOS"
// test, the searches are case-sensitive.
void TfrmeSocialQualifOnline::InterpretarGravar(const TnQualificacao& q, const TnPessoaQualif& p) {
  std::string texto;
  for (const std::string& s : Partes(q.Mensagem)) texto += s + "\r\n";
  if (!pl::Trim(q.Orientacao).empty()) {
    texto += "\r\nOrientação:\r\n\r\n";
    for (const std::string& s : Partes(q.Orientacao)) texto += s + "\r\n";
  }
  // The status is 2 unless the text says the data are correct. The order of the tests matters:
  // text with both "CORRETOS" and "Verifique os dados digitados" ends as 2.
  int status = 2;
  if (Contem(pl::UpperCase(texto), "CORRETOS")) status = 1;
  if (Contem(texto, "Verifique os dados digitados")) status = 2;

  std::unique_ptr<TeSocialQualificacaoOnline> proprio;
  // When the shared record exists it is filled in place, so after a batch it holds the last person
  // handled. Otherwise a temporary one lives for this call only.
  TeSocialQualificacaoOnline* r = eSocialQualificacaoOnline;
  if (!r) {
    proprio = std::make_unique<TeSocialQualificacaoOnline>();
    r = proprio.get();
  }
  r->CodigoPessoa = p.CodigoPessoa;
  r->CodNisInv = Contem(texto, "NIS") ? 1 : 0;
  r->CodCPFInv = Contem(texto, "CPF") ? 1 : 0;
  r->CodNomeInv = r->CodCpfNome = Contem(texto, "nome informado") ? 1 : 0;
  r->CodDnInv = r->CodCpfDn = Contem(texto, "data de nascimento") ? 1 : 0;
  r->CodObs = texto;
  r->CodStatus = status;

  TnResultadoQualif res{p.CodigoPessoa, p.Nome, texto, status, false};
  if (!NovoCadastro && p.CodigoPessoa > 0) {
    const int tipo = p.CodigoTipoContrato == 1 ? 1 : 2;
    // The time is cut off because the delete compares Data for equality. The order, person then
    // date, follows the parameters in both statements.
    const pl::Variant params(std::vector<pl::Variant>{pl::Variant(p.CodigoPessoa),
                                                      pl::Variant::FromDate(std::floor(pl::DataAtual()))});
    // Runs before Gravar, so a second run on the same day replaces that day's result. Rows with
    // status 3 go whatever their date; other rows from earlier days stay.
    if (tipo == 1)
      pl::ExecutarSQLDireto(
          "Delete from ESOCIALQUALIF where CodigoFuncPessoa = :pCodigoFuncPessoa and ((Data = :pData) or (Status = 3))",
          params);
    else
      pl::ExecutarSQLDireto(
          "Delete from ESOCIALQUALIFTERC where CodigoTerc = :pCodigoTerc and ((Data = :pData) or (Status = 3))", params);
    r->Gravar(tipo);
    // Set only after Gravar returns; if it throws, the person gets no result entry and
    // GravarResultados rolls back.
    res.Gravado = true;
  }
  FResultados.push_back(std::move(res));
}

}  // namespace qualif
