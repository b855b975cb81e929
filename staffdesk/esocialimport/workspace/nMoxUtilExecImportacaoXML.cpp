/*
 * Takes the choices made on an entry screen and turns them into one read of eSocial admission
 * XMLs. Executar copies the parameters into a new facade, and ExecutaLeituraXML frees the list of
 * the last read, downloads the files if that is the chosen origin, marks the start, runs the
 * validation screen and then the reader, and marks the end. In a wizard, Hide hands the same
 * parameters on. The admissions list, the download object and the last facade outlive the call, so
 * the order in which they are freed matters.
 */
#include "staffdesk/esocialimport/workspace/nMoxUtilExecImportacaoXML.h"

#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// The aliases are the names under which the rest of the screen reads the values, and the option
// codes come back as text: ExecutaLeituraXML compares the origin with "0" and ValidarDado with
// "1". Changing a code means changing those places too. The directory is enabled for origin 1 and
// cleared for 0.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CODIGOEMPRESA",
     .Hint = "Empresa a Importar",
     .CaptionSeparador = "Importação Dados eSocial"},
    {.Alias = "pStatusContrato",
     .Caption = "Status do Contrato",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Ativos=0;Demitidos=1;Todos=2",
     .Visible = false,
     .Value = "2"},
    {.Alias = "pOpcaoImportacao",
     .Caption = "Origem Importação XML",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Central de Download XML=0;Arquivos XML Local=1",
     .Value = "0"},
    {.Alias = "pDiretorio",
     .Caption = "Diretório",
     .Dicionario = "DICDIRETORIOABRIR",
     .Tipo = pl::TnTipoValor::Texto,
     .ExprEnabled = "IGUAL(POPCAOIMPORTACAO, 1)",
     .ExprClear = "IGUAL(POPCAOIMPORTACAO, 0)"},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "S-2200 - Admissão=2200;S-2300 - Trabalhador Sem Vínculo - Início=2300"},
    {.Alias = "pPeriodoInicial",
     .Caption = "Data Inicial Admissão",
     .Dicionario = "DICDATA",
     .CaptionSeparador = "Filtros",
     .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pPeriodoFinal", .Caption = "Data Final Admissão", .Dicionario = "DICDATA", .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pCPF", .Caption = "CPF", .Mask = "999.999.999-99", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pAreaTrabalhoImportacao", .Dicionario = "DICSIMNAO", .Visible = false, .Value = "1"},
};

// Keeps the last facade alive after Executar returns, until the next read replaces it or the
// program ends. It holds null until the first read assigns it.
TnMoxUtilExecImportacaoXMLPtr& Ultima() {
  static TnMoxUtilExecImportacaoXMLPtr u;
  return u;
}

std::string Digitos(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// Zero stands for no date: it is the answer for a blank text and for one that does not parse.
pl::TDateTime DataOuZero(const std::string& texto) {
  pl::TDateTime d = 0;
  return !pl::Trim(texto).empty() && pl::TryStrToDateTime(texto, d) ? d : 0;
}

// Creates a screen by class name, runs it with these values in the caller's
// tree and destroys it, also on failure.
void RodarTela(const char* classe, const std::vector<std::pair<const char*, std::string>>& valores,
               pl::ITreeMessager* arvore) {
  pl::TnComponent* c = pl::CriarDMNovo(classe);
  struct Destruir {
    pl::TnComponent*& c;
    ~Destruir() {
      if (c) pl::DestruirDMDefinitivo(c);
    }
  } destruir{c};
  // The cast gives null for a component of another type, and also when nothing was created. The
  // guard above still destroys what there is before the exception leaves.
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(c);
  if (!tela) throw pl::Exception(std::string("A classe \"") + classe + "\" não é do tipo esperado.");
  for (const auto& [alias, valor] : valores) tela->SetControlValues(alias, valor);
  tela->SetMsgTreeExibir(true);
  tela->SetMsgTreeLista(arvore);
  tela->Executar();
}

}  // namespace

// --- stage control ------------------------------------------------------------------

void TnMoxImpeSocialXMLControleEtapa::IniciarControleEtapas(int codigoEmpresa, const std::string& eventos) {
  CodigoEmpresa = codigoEmpresa;
  // The selection is cut to 200 characters once, here, and kept, so that the delete, the insert
  // and the later update all use the same text. With the whole text, the update for a longer
  // selection would miss the row.
  eventos_ = eventos.substr(0, 200);
  pl::TTransacao t(pl::nDMConexao(), 1);
  // Deleting first leaves one row for the company and selection. It shares the transaction of the
  // insert, so a failed insert does not lose the old row.
  pl::ExecutarSQLDireto("DELETE FROM IMPESOCIALXMLCONTROLEETAPA WHERE CODIGOEMPRESA = :E AND EVENTOS = :V",
                        pl::Variant(Valores{CodigoEmpresa, eventos_}));
  pl::ExecutarSQLDireto("INSERT INTO IMPESOCIALXMLCONTROLEETAPA (CODIGOEMPRESA, EVENTOS, DATAHORAINICIO) VALUES (:E, "
                        ":V, :H)",
                        pl::Variant(Valores{CodigoEmpresa, eventos_, pl::Variant::FromDate(pl::Now())}));
  t.Commit();
}

// Finds the row by the company and the text kept by IniciarControleEtapas, so it must follow that
// call on the same object.
void TnMoxImpeSocialXMLControleEtapa::GravarControleEtapas() {
  pl::TTransacao t(pl::nDMConexao(), 1);
  pl::ExecutarSQLDireto("UPDATE IMPESOCIALXMLCONTROLEETAPA SET DATAHORAFIM = :H WHERE CODIGOEMPRESA = :E AND EVENTOS = "
                        ":V",
                        pl::Variant(Valores{pl::Variant::FromDate(pl::Now()), CodigoEmpresa, eventos_}));
  t.Commit();
}

// --- facade ---------------------------------------------------------------------------

TnMoxUtilExecImportacaoXMLPtr TnMoxUtilExecImportacaoXML::New() { return std::make_shared<TnMoxUtilExecImportacaoXML>(); }

TnMoxUtilExecImportacaoXML::~TnMoxUtilExecImportacaoXML() {
  if (nMoxSingletonDownloadArquivosXMLImportacaoAtual()) LiberarSingletonDownloadArquivosXMLImportacao();
}

TnMoxUtilExecImportacaoXMLPtr UltimaLeituraImportacaoXML() { return Ultima(); }

void TnMoxUtilExecImportacaoXML::ExecutaLeituraXML() {
  // The list is freed at the start and not at the end, as the review steps still need the
  // admissions after the read.
  LiberarSingletonListaImportacao();
  if (FOpcaoImportacao == "0") {
    auto& download = nMoxSingletonDownloadArquivosXMLImportacao();
    download.CodigoEmpresa = FCodigoEmpresa;
    download.TipoImportacao = tiImportacaoXMLAdmissao;
    download.LimparDiretorio();
    FDiretorio = download.DiretorioBase();
    pl::TnFraProgresso progresso;
    progresso.MostrarTexto(nullptr, "Preparando Arquivos Para Importação...");
    download.Exec();
  }
  TnMoxImpeSocialXMLControleEtapa etapa;
  etapa.CodigoEmpresa = FCodigoEmpresa;
  etapa.IniciarControleEtapas(FCodigoEmpresa, FEventos);
  // Marks the end also when a screen below throws. A destructor that throws during unwinding would
  // end the program, hence the empty catch; the read's own exception goes on to the caller.
  struct Gravar {
    TnMoxImpeSocialXMLControleEtapa& e;
    bool feito = false;
    ~Gravar() {
      if (!feito) try {
          e.GravarControleEtapas();
        } catch (...) {
        }
    }
  } gravar{etapa};
  RodarTela("TnMoxDPImportacaoeSocialXMLValidacoes", {{"pCodigoEmpresa", std::to_string(FCodigoEmpresa)}},
            FMsgTreeLista);
  RodarTela("TnMoxDPImportacaoeSocialLerArquivos",
            {{"pCodigoEmpresa", std::to_string(FCodigoEmpresa)},
             {"pEventos", FEventos},
             {"pDiretorio", FDiretorio},
             {"pAreaTrabalhoImportacao", FAreaTrabalhoImportacao},
             {"pLimparArquivosTemporarios", "0"}},
            FMsgTreeLista);
  // Set before the call, so that if the final update fails its exception reaches the caller and
  // the destructor does not try again.
  gravar.feito = true;
  etapa.GravarControleEtapas();
}

// --- entry screen ---------------------------------------------------------------------

void TnMoxDPImportacaoeSocialXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                   const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
  a.SetCaption("Importação Dados eSocial");
  a.MenuIndex = 40;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPImportacaoeSocialXML::FormParams() const { return kForm; }

void TnMoxDPImportacaoeSocialXML::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The reader's records and the stage control keep their own transactions.
  SetNaoCriarTrans(true);
}

void TnMoxDPImportacaoeSocialXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  if (pl::EhCloud()) {
    // The browser client takes the CPF mask from the platform's special masks.
    pl::TnpqParamItem& cpf = Item("pCPF");
    cpf.Mask.clear();
    cpf.Expressoes.Mask = "EXTERNO(\"PEGARMASCARAESPECIAIS\" , [\"ntInsFedCPF\"])";
  }
}

// The required items are told by these messages, in this order.
void TnMoxDPImportacaoeSocialXML::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  auto vazio = [&](const char* a) { return pl::Trim(Param(a)).empty(); };
  if (vazio("pCodigoEmpresa")) throw pl::EnParam(Item("pCodigoEmpresa"), "O campo Código Empresa não foi informado");
  if (vazio("pOpcaoImportacao"))
    throw pl::EnParam(Item("pOpcaoImportacao"), "O campo Origem Importação XML não foi informado");
  if (vazio("pDiretorio") && Param("pOpcaoImportacao") == "1")
    throw pl::EnParam(Item("pDiretorio"), "O campo Diretório não foi informado");
  if (vazio("pEventos")) throw pl::EnParam(Item("pEventos"), "O campo Eventos não foi informado");
}

void TnMoxDPImportacaoeSocialXML::Executar() {
  LimparMsgTreeLista();
  pl::TnDMDovodOroza::Executar();
  // In the cloud the review step starts the read.
  if (pl::EhCloud()) return;
  const std::string empresa = pl::Trim(Param("pCodigoEmpresa"));
  int codigo = 0;
  try {
    std::size_t fim = 0;
    codigo = std::stoi(empresa, &fim);
    // stoi stops at the first character it cannot use: "12a" gives 12 with fim 2 against a size of
    // 3, so the whole text is refused. The throw lands in the catch just below, which gives empty,
    // non-numeric and too large values the same message.
    if (fim != empresa.size()) throw std::invalid_argument(empresa);
  } catch (const std::exception&) {
    throw pl::EConvertError("'" + empresa + "' não é um valor inteiro válido");
  }
  auto fachada = TnMoxUtilExecImportacaoXML::New();
  // Letting go of the previous facade can run its destructor, which frees the shared download
  // object. If this came after the read, it would free the one that read had just created.
  Ultima() = fachada;
  fachada->SetCodigoEmpresa(codigo)
      .SetEventos(Param("pEventos"))
      .SetDiretorio(Param("pDiretorio"))
      .SetStatusContrato(Param("pStatusContrato"))
      .SetCPF(Digitos(Param("pCPF")))
      .SetPeriodoInicial(DataOuZero(Param("pPeriodoInicial")))
      .SetPeriodoFinal(DataOuZero(Param("pPeriodoFinal")))
      .SetOpcaoImportacao(Param("pOpcaoImportacao"))
      .SetMsgTreeLista(GetMsgTreeLista())
      .SetAreaTrabalhoImportacao(Param("pAreaTrabalhoImportacao"))
      .ExecutaLeituraXML();
}

void TnMoxDPImportacaoeSocialXML::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

void TnMoxDPImportacaoeSocialXML::Hide() {
  // Validation comes first: when it throws, no value reaches the wizard. Without a wizard this is
  // all Hide does.
  ValidarDado();
  if (!FWizardControl) return;
  for (const char* a : {"pCPF", "pPeriodoInicial", "pPeriodoFinal", "pDiretorio", "pCodigoEmpresa", "pEventos",
                        "pStatusContrato", "pOpcaoImportacao", "pAreaTrabalhoImportacao"})
    FWizardControl->SetValor(a, pl::Variant(Param(a)));
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPImportacaoeSocialXML);
