/*
 * Shows the admissions already read from the XML files as grid rows and saves the ticked ones.
 * Show takes the filters from the wizard and calls Executar, which copies the matching entries of
 * the shared import list into nClientDataSet; the event id links a row back to its entry, and
 * ActionGravarExecute uses it to find what to persist. STATUS drives the rest: the cards count it
 * and the grid's filter shows one value at a time, so code that must see all rows switches the
 * filter off first. The import list has to keep its entries between the load and the save.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPRegImportacaoeSocialXMLAdmissao.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Substitutos.h"
#include "platform/ui/Progresso.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDPManutImportacaoeSocialXMLAdmissao.h"

namespace staffdesk {

namespace {

// Both sides of the CPF filter pass through here, so a typed number and one read from a file are
// compared in the same format.
std::string Cpf(const std::string& s) { return pl::FormatarInscrFederal(0, s); }

// A missing or unreadable date becomes 0, which the period filter takes as an open bound.
pl::TDateTime DataDoTexto(const pl::Variant& v) {
  if (v.IsClear()) return 0;
  pl::TDateTime d = 0;
  return pl::TryStrToDateTime(pl::Trim(pl::VarToStr(v)), d) ? d : 0;
}

// One row of the table that drives both the creation of the grid's columns and their captions, so
// a new column is added in a single place.
struct TnColunaAdmissao {
  const char* nome;
  pl::TFieldType tipo;
  int tamanho;
  const char* rotulo;
};
const TnColunaAdmissao kColunas[] = {
    {"SELECIONADO", pl::ftSmallint, 0, " "},      {"CODIGOEMPRESA", pl::ftInteger, 0, ""},
    {"CODIGOFUNCCONTR", pl::ftInteger, 0, ""},    {"STATUS", pl::ftSmallint, 0, "Status"},
    {"IDEVENTO", pl::ftString, 100, ""},          {"CPFFUNC", pl::ftString, 14, "CPF"},
    {"MATRICULA", pl::ftString, 30, "Matrícula"}, {"NOMEFUNC", pl::ftString, 100, "Nome"},
    {"DATAADMISSAO", pl::ftDate, 0, "Data de Admissão"}, {"ERROPERSISTIR", pl::ftString, 2000, ""},
    {"NOMEARQUIVO", pl::ftString, 255, "Arquivo"}, {"DIRETORIO", pl::ftString, 1000, ""},
    {"CARGO", pl::ftInteger, 0, ""},              {"ESCALA", pl::ftSmallint, 0, ""},
    {"LOCALCONTABIL", pl::ftSmallint, 0, ""},     {"FILIAL", pl::ftSmallint, 0, "Filial"},
    {"SINDICATO", pl::ftSmallint, 0, ""},         {"MUNICIPIONASCIMENTO", pl::ftSmallint, 0, ""},
    {"NACIONALIDADE", pl::ftSmallint, 0, ""},     {"ESTADONASCIMENTO", pl::ftString, 2, ""},
    {"ORGANOGRAMA", pl::ftString, 30, "Organograma"}, {"CLASSIFORGAN", pl::ftString, 100, "Classificação / Descrição"},
    {"RAZAOSOCIAL", pl::ftString, 100, "Razão Social"},
};

}  // namespace

void TnMoxDPRegImportacaoeSocialXMLAdmissao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "01 Cadastros";
  a.SetCaption("");
  a.SetControlaDireito(false);
}

namespace {
// With "Sim" (1), Executar ticks the whole list and saves it straight after loading, without
// waiting for the clerk; the default only lists.
const pl::ParamItemDef kFormRegistros[] = {
    {.Alias = "pGravarAdmissoes",
     .Caption = "Gravar as admissões listadas",
     .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Não=0;Sim=1",
     .Value = "0"},
};
}  // namespace

std::span<const pl::ParamItemDef> TnMoxDPRegImportacaoeSocialXMLAdmissao::FormParams() const { return kFormRegistros; }

void TnMoxDPRegImportacaoeSocialXMLAdmissao::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  // The save opens a transaction of its own for the batch, so the base class is told not to create
  // one.
  SetNaoCriarTrans(true);
  nClientDataSet.SetName("nClientDataSet");
  for (const TnColunaAdmissao& c : kColunas) nClientDataSet.AddField(c.nome, c.tipo, c.tamanho);
  nClientDataSet.CreateDataSet();
  // The loops in this class that edit rows while walking them do not change DATAADMISSAO, so a
  // posted row keeps its place in the index and none is skipped or visited twice.
  nClientDataSet.SetIndexFieldNames("DATAADMISSAO");
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::AntesConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozacxGrid::AntesConfigurar(form);
  pl::Dicionario(nClientDataSet);
  // Runs after the dictionary, so a label from the table wins, while an empty one keeps the
  // caption already there. The single blank of SELECIONADO is not empty and gives the tick column
  // a blank heading.
  for (const TnColunaAdmissao& c : kColunas)
    if (*c.rotulo) nClientDataSet.FieldByName(c.nome)->DisplayLabel = c.rotulo;
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&nClientDataSet);
  GetGerenteGrid().SetGridAutoInsert(false);
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSet, "nClientDataSet");
  g.SetChave("IDEVENTO");
  g.SetColunasCheckBox("SELECIONADO");
  g.SetColunasReadOnly(
      "CODIGOEMPRESA;STATUS;IDEVENTO;CPFFUNC;NOMEFUNC;MATRICULA;DATAADMISSAO;ERROPERSISTIR;NOMEARQUIVO");
  form.CriarToolButton("ActionGravar", "Gravar", -1, [this] { ActionGravarExecute(); });
  form.CriarToolButton("ActionTelaManutencao", "Manutenção", -1, [this] { ActionTelaManutencaoExecute(); });
  // The cards' actions; their former names stay as hidden aliases that hosts
  // may still press.
  const std::pair<const char*, const char*> cards[] = {
      {"NaoProcessados", "Não Processados"}, {"Manutencao", "Manutenção"}, {"Sucesso", "Sucesso"}};
  // The position in cards is the STATUS value the button filters by, so the order of the array
  // must follow 0, 1, 2.
  for (int status = 0; status < 3; ++status) {
    const auto& [card, caption] = cards[status];
    form.CriarToolButton(std::string("Action") + card, caption, -1, [this, status] { FiltrarPorStatus(status); });
    form.CriarToolButton(card, "", -1, [this, status] { FiltrarPorStatus(status); }).Visible = false;
  }
  pl::TnToolButton& erros =
      form.CriarToolButton("ActDownloadErros", "Baixar XMLs com Erros", -1, [this] { ActDownloadErrosExecute(); });
  // Hidden until a save leaves an error archive on disk.
  erros.Visible = false;
  erros.Hint = Dica("ActDownloadErros");
  pl::TnToolButton& abrir =
      form.CriarToolButton("ActAbrirAdmissao", "Visualizar Admissão", -1, [this] { ActAbrirAdmissaoExecute(); });
  abrir.Visible = false;
  abrir.Hint = Dica("ActAbrirAdmissao");
  abrir.Estilo = Estilo("ActAbrirAdmissao");
  form.CriarToolButton("ActionExecutar", "Executar", -1, [] {});
  // These labels carry the names AtualizarCards looks up; renaming one here alone would freeze its
  // count at "0".
  for (const char* card : {"NaoProcessados", "Manutencao", "Sucesso"}) form.CriarLabel(card, "0");
}

std::string TnMoxDPRegImportacaoeSocialXMLAdmissao::Dica(const std::string& nome) {
  if (nome == "ActDownloadErros") return "Baixar XMLs com Erros";
  if (nome == "ActAbrirAdmissao") return "Visualizar Admissão";
  if (nome == "CPFFUNC") return "Cadastro de Pessoa Física";
  return {};
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::Show() {
  // Without a wizard control, or when the value is missing there, this gives a clear Variant; the
  // text filters then become empty and the dates 0, so the whole import list is shown.
  auto valor = [&](const char* nome) {
    return FWizardControl && FWizardControl->ExisteValor(nome) ? FWizardControl->GetValor(nome) : pl::Variant();
  };
  FFiltroCPF = valor("pCPF").IsClear() ? std::string() : pl::VarToStr(valor("pCPF"));
  FFiltroDataIniAdmissao = DataDoTexto(valor("pPeriodoInicial"));
  FFiltroDataFimAdmissao = DataDoTexto(valor("pPeriodoFinal"));
  FDiretorioXML = valor("pDiretorio").IsClear() ? std::string() : pl::VarToStr(valor("pDiretorio"));
  FNaoProcessados = FManutencao = FSucesso = 0;
  Executar();
}

// Appends to whatever ds already holds, so the caller empties it first. The dataset must have the
// columns named below; porLinha may be empty.
void CarregarAdmissoesListadas(pl::TnClientDataSet& ds, const std::string& filtroCpf, pl::TDateTime dataIni,
                               pl::TDateTime dataFim,
                               const std::function<void(pl::TnClientDataSet&)>& porLinha) {
  for (TnMoxImportacaoESocialAdmissao* a : nMoxSingletonListaImportacao().GetValues()) {
    if (!filtroCpf.empty() && Cpf(filtroCpf) != Cpf(a->CPFFuncionario)) continue;
    // Whole days are compared, so both ends of the period are included: an admission at 45292.75
    // counts as 45292 and passes a final date of 45292. An admission without a date (0) fails any
    // initial date but passes when only a final one is given.
    const double adm = std::floor(a->DataAdmissao);
    if (dataIni != 0 && adm < std::floor(dataIni)) continue;
    if (dataFim != 0 && adm > std::floor(dataFim)) continue;
    ds.Append();
    auto set = [&](const char* c, const pl::Variant& v) { ds.FieldByName(c)->SetValue(v); };
    set("STATUS", 0);
    set("CODIGOEMPRESA", a->CodigoEmpresa);
    set("IDEVENTO", a->IdESocial);
    set("NOMEFUNC", a->NomeFuncionario);
    set("CPFFUNC", Cpf(a->CPFFuncionario));
    set("MATRICULA", a->MatriculaESocial);
    // Without a date the column stays null instead of showing day zero.
    if (adm > 0) set("DATAADMISSAO", pl::Variant::FromDate(adm));
    set("DIRETORIO", a->Diretorio);
    set("NOMEARQUIVO", a->NomeArquivo);
    set("NACIONALIDADE", 0);
    // Called before Post, while the row is still open, so the callback can fill columns that only
    // its own grid has.
    if (porLinha) porLinha(ds);
    ds.Post();
  }
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::Executar() {
  pl::TnDMDovodOrozacxGrid::Executar();
  if (auto* b = GetForm().Botao("ActDownloadErros")) b->Visible = false;
  LimparMsgTreeLista();
  // The filter left by the last card has to come off, or the RecordCount readings below would
  // count only the rows of that status.
  nClientDataSet.SetFiltered(false);
  nClientDataSet.EmptyDataSet();
  const std::string filtroCpf = pl::Trim(FFiltroCPF);
  CarregarAdmissoesListadas(nClientDataSet, filtroCpf, FFiltroDataIniAdmissao, FFiltroDataFimAdmissao,
                            [](pl::TnClientDataSet& ds) { ds.FieldByName("SELECIONADO")->SetValue(0); });
  // The notice appears only when the CPF and both dates were given and nothing matched; an empty
  // list under fewer filters stays silent.
  if (!filtroCpf.empty() && FFiltroDataIniAdmissao != 0 && FFiltroDataFimAdmissao != 0 &&
      nClientDataSet.RecordCount() == 0) {
    pl::TnAviso avisos(GetMsgTreeLista());
    avisos.AddAviso("Não há dados para os filtros informados na etapa 1 - Execução");
    avisos.Listar();
  }
  // Freshly loaded rows all have status 0, so the row count is the first card's value and the
  // other two start at zero.
  FNaoProcessados = nClientDataSet.RecordCount();
  FManutencao = FSucesso = 0;
  AtualizarCards();
  FiltrarPorStatus(0);
  // The packages of this read, when it came from the download centre.
  FPacotesLidos.clear();
  // The list is copied because the save releases the download singleton when it ends, while a
  // later save of the same rows may still have to mark these packages.
  if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual())
    if (d->TipoImportacao == tiImportacaoXMLAdmissao) FPacotesLidos = d->PacotesBaixados();
  if (pl::Trim(Param("pGravarAdmissoes")) != "1") return;
  if (nClientDataSet.RecordCount() == 0) {
    pl::TnAviso avisos(GetMsgTreeLista());
    avisos.AddAviso("Nenhuma admissão listada para gravar: execute a etapa 1 - Execução.");
    avisos.Listar();
    return;
  }
  // The filter STATUS=0 is on here, but it hides nothing: every row was just loaded with that
  // status, and ticking does not change it.
  for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
    nClientDataSet.Edit();
    nClientDataSet.FieldByName("SELECIONADO")->SetAsInteger(1);
    nClientDataSet.Post();
  }
  ActionGravarExecute();
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::AtualizarCards() {
  const std::pair<const char*, int> cards[] = {
      {"NaoProcessados", FNaoProcessados}, {"Manutencao", FManutencao}, {"Sucesso", FSucesso}};
  for (const auto& [nome, valor] : cards)
    if (auto* l = GetForm().Label(nome)) l->Caption = std::to_string(valor);
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::FiltrarPorStatus(int status) {
  // This text stays in the dataset as the current view: AtualizarContadores switches it off and on
  // again, and the maintenance action saves and restores it.
  nClientDataSet.SetFilter("STATUS=" + std::to_string(status));
  nClientDataSet.SetFiltered(true);
  if (auto* b = GetForm().Botao("ActAbrirAdmissao")) b->Visible = status == 1;
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::AtualizarContadores() {
  // All rows have to be counted, not just those of the card in view; the last line turns the same
  // filter back on, so that card stays selected.
  nClientDataSet.SetFiltered(false);
  FManutencao = FSucesso = 0;
  for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
    const int s = nClientDataSet.FieldByName("STATUS")->AsInteger();
    if (s == 1) ++FManutencao;
    if (s == 2) ++FSucesso;
  }
  // Worked out by subtraction: of 10 rows with 3 failed and 6 saved, 1 remains unprocessed.
  FNaoProcessados = nClientDataSet.RecordCount() - FManutencao - FSucesso;
  AtualizarCards();
  nClientDataSet.SetFiltered(true);
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::ActionTelaManutencaoExecute() {
  const std::string filtro = nClientDataSet.GetFilter();
  // Puts the card's filter back on every way out, including the early return and an exception. It
  // is declared before the guard of the maintenance page, so that page is destroyed first and the
  // filter changes afterwards.
  struct Restaurar {
    pl::TnClientDataSet& ds;
    std::string filtro;
    ~Restaurar() {
      ds.SetFilter(filtro);
      ds.SetFiltered(true);
    }
  } restaurar{nClientDataSet, filtro};
  // Replaces the status filter, so ticked rows of all three cards are gathered.
  nClientDataSet.SetFilter("SELECIONADO=1");
  nClientDataSet.SetFiltered(true);
  if (nClientDataSet.RecordCount() == 0) {
    pl::nMessageDlg("Nenhum registro selecionado.", pl::mtWarning, {"OK"});
    return;
  }
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPManutImportacaoeSocialXMLAdmissao");
  // Created before the type check, so the component is also destroyed when the cast fails and the
  // exception leaves the method.
  struct Destruir {
    pl::TnComponent*& c;
    ~Destruir() {
      if (c) pl::DestruirDMDefinitivo(c);
    }
  } destruir{c};
  auto* manutencao = dynamic_cast<TnMoxDPManutImportacaoeSocialXMLAdmissao*>(c);
  if (!manutencao)
    throw pl::Exception("A classe \"TnMoxDPManutImportacaoeSocialXMLAdmissao\" não é do tipo esperado.");
  manutencao->CriarForm();
  manutencao->LimparParamsINI();
  // The page is given this very dataset, narrowed to the ticked rows, not a list made for it.
  manutencao->SetDataSet(&nClientDataSet);
  // A handler in MostrarManutencao, when set, takes the place of the modal form.
  if (MostrarManutencao) MostrarManutencao(*manutencao);
  else manutencao->ShowModal();
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::ActAbrirAdmissaoExecute() {
  if (nClientDataSet.IsEmpty()) return;
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPWizardAdmissao");
  struct Destruir {
    pl::TnComponent*& c;
    ~Destruir() {
      if (c) pl::DestruirDMDefinitivo(c);
    }
  } destruir{c};
  auto* wizard = dynamic_cast<pl::TnDMDovodOroza*>(c);
  if (!wizard) throw pl::Exception("A classe \"TnMoxDPWizardAdmissao\" não é do tipo esperado.");
  // A null field is passed on as an empty text.
  auto texto = [&](const char* campo) {
    const pl::TField* f = nClientDataSet.FieldByName(campo);
    return f->IsNull() ? std::string() : f->AsString();
  };
  wizard->SetControlValues("PCODIGOEMPRESA", texto("CODIGOEMPRESA"));
  wizard->SetControlValues("PCODIGOFUNCCONTR", texto("CODIGOFUNCCONTR"));
  // The wizard is given this page's message list, so it has to be set before Executar runs.
  wizard->SetMsgTreeLista(GetMsgTreeLista());
  wizard->Executar();
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::ActionGravarExecute() {
  pl::TnAviso avisos(GetMsgTreeLista());
  bool algum = false;
  // Declared after avisos, so it runs while that object still exists and detaches it from the
  // import list, which would otherwise keep a pointer to a destroyed local. It also releases the
  // download singleton, so whatever needs that object must happen before this method ends.
  struct Fim {
    ~Fim() {
      TnMoxSingletonCargos::Release();
      if (nMoxSingletonDownloadArquivosXMLImportacaoAtual()) LiberarSingletonDownloadArquivosXMLImportacao();
      nMoxSingletonListaImportacao().SetAvisos(nullptr);
    }
  } fim;
  int selecionados = 0;
  // Rows ticked under another card must be included, and a row whose STATUS changes during the
  // loop would drop out of a filtered view and upset the walk. AtualizarContadores turns the
  // filter back on near the end.
  nClientDataSet.SetFiltered(false);
  for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next())
    if (nClientDataSet.FieldByName("SELECIONADO")->AsInteger() == 1) ++selecionados;
  std::unique_ptr<pl::TnFraProgresso> progresso = pl::CriarProgresso(this);
  progresso->ConfigurarProgressoTotal(selecionados, "Gravando Dados...");
  progresso->Mostrar();
  struct Esconder {
    pl::TnFraProgresso& p;
    ~Esconder() { p.Esconder(); }
  } esconder{*progresso};
  nMoxSingletonListaImportacao().SetAvisos(&avisos);
  LimparMsgTreeLista();
  // The selected admissions go in one batch: one transaction, each under a
  // save point of its own (a failing one is undone alone); their files move
  // into "Importados" once the batch is committed.
  std::vector<TnMoxImportacaoESocialAdmissao*> lista;
  // The batch is built from the complete selection before the first row is persisted. The pointers
  // refer to entries of the import list, which must therefore not be emptied while the batch
  // exists.
  for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next())
    if (nClientDataSet.FieldByName("SELECIONADO")->AsInteger() == 1)
      lista.push_back(&nMoxSingletonListaImportacao().Items(nClientDataSet.FieldByName("IDEVENTO")->AsString()));
  std::vector<std::string> gravados;  // event ids persisted in the batch
  {
    TnMoxLoteAdmissoes lote(lista);
    for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
      if (nClientDataSet.FieldByName("SELECIONADO")->AsInteger() != 1) continue;
      algum = true;
      progresso->IncProgressoTotal();
      TnMoxImportacaoESocialAdmissao& a =
          nMoxSingletonListaImportacao().Items(nClientDataSet.FieldByName("IDEVENTO")->AsString());
      // Only a filled organisation chart code replaces the one in the entry; a null column leaves
      // it as it was.
      if (!nClientDataSet.FieldByName("ORGANOGRAMA")->IsNull())
        a.ClassificacaoOrganograma = nClientDataSet.FieldByName("ORGANOGRAMA")->AsString();
      const bool ok = a.PersistirDados();
      nClientDataSet.Edit();
      // A 2 is provisional at this point: it holds only if the batch is concluded below.
      nClientDataSet.FieldByName("STATUS")->SetAsInteger(ok ? 2 : 1);
      nClientDataSet.FieldByName("ERROPERSISTIR")->SetAsString(ok ? std::string() : a.MensagemErro);
      // Success or failure, the tick is cleared, so pressing "Gravar" again does not repeat the
      // row unless it is ticked once more.
      nClientDataSet.FieldByName("SELECIONADO")->SetAsInteger(0);
      // The pre-admission's contract, for "Visualizar Admissão".
      if (ok) nClientDataSet.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(a.CodigoFuncContr());
      nClientDataSet.Post();
      if (ok) gravados.push_back(nClientDataSet.FieldByName("IDEVENTO")->AsString());
    }
    std::string falha;
    try {
      // The rows above count as saved only once this call succeeds. Its exception is turned into
      // text so that the grid can be corrected and the remaining steps still run.
      lote.Concluir();
    } catch (const std::exception& e) {
      falha = e.what();
    }
    if (!falha.empty()) {
      // Nothing of the batch stayed: its admissions are failed ones.
      for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
        const std::string id = nClientDataSet.FieldByName("IDEVENTO")->AsString();
        // The ticks are already cleared, so the collected event ids tell which rows to turn back.
        // Rows that had failed on their own are not among them and keep their own message.
        if (std::find(gravados.begin(), gravados.end(), id) == gravados.end()) continue;
        TnMoxImportacaoESocialAdmissao& a = nMoxSingletonListaImportacao().Items(id);
        a.MensagemErro = "Não foi possível importar o XML: " + a.NomeArquivo + " Evento: " + a.Evento + " " + falha;
        avisos.AddInformacao(a.MensagemErro);
        // Hands the file and the reason to the download singleton, which is asked for the error
        // archive further down.
        nMoxSingletonDownloadArquivosXMLImportacao().AddXmlErro(a.Diretorio + a.NomeArquivo, a.Evento, falha);
        nClientDataSet.Edit();
        nClientDataSet.FieldByName("STATUS")->SetAsInteger(1);
        nClientDataSet.FieldByName("ERROPERSISTIR")->SetAsString(a.MensagemErro);
        // The contract number was given by a save that no longer exists, so it must not stay in
        // the row.
        nClientDataSet.FieldByName("CODIGOFUNCCONTR")->SetValue(pl::Variant::Null());
        nClientDataSet.Post();
      }
      // With the list empty, the loop below moves no file and the XMLs stay where they were read.
      gravados.clear();
    }
  }
  // Outside the cloud edition the files are moved only now, after the batch has ended, so a
  // rolled-back admission never has its XML filed as imported.
  if (!pl::EhCloud())
    for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
      if (std::find(gravados.begin(), gravados.end(), nClientDataSet.FieldByName("IDEVENTO")->AsString()) ==
          gravados.end())
        continue;
      // The folder is joined to the file name as it is, so DIRETORIO has to end with its
      // separator.
      const std::string dir = nClientDataSet.FieldByName("DIRETORIO")->AsString();
      const std::string arq = nClientDataSet.FieldByName("NOMEARQUIVO")->AsString();
      std::error_code ec;
      // With the error code, a path that cannot be checked counts as missing instead of raising. A
      // file shared by two saved admissions is moved at the first and no longer found at the
      // second.
      if (std::filesystem::exists(dir + arq, ec)) {
        std::filesystem::create_directories(dir + "Importados", ec);
        pl::MoverArquivo(dir + arq, (std::filesystem::path(dir) / "Importados" / arq).string(), true);
      }
    }
  avisos.Listar();
  // Has to come before the package check below, which reads the counters set here.
  AtualizarContadores();
  // Jobs the import created are offered by the open job look-ups (those of
  // the registration plug-in; without it no look-up is open).
  if (algum && pl::ClasseRegistrada("TnMoxDCCargo")) {
    pl::TnComponent* cargos = pl::CriarDM("TnMoxDCCargo");
    struct Destruir {
      pl::TnComponent*& c;
      ~Destruir() {
        if (c) pl::DestruirDMDefinitivo(c);
      }
    } destruir{cargos};
    pl::AtualizarDM("TnMoxDCCargo", "", 0);
  }
  // The read's packages count as imported once every admission it listed is
  // a pre-admission: a package with admissions still to persist stays pending.
  const bool todosPersistidos = FSucesso > 0 && FNaoProcessados == 0 && FManutencao == 0;
  if (todosPersistidos && !FPacotesLidos.empty()) {
    MarcarPacotesImportados(tiImportacaoXMLAdmissao, FPacotesLidos);
    // Emptied so that another save on the same list does not mark them again.
    FPacotesLidos.clear();
  }
  if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual()) {
    d->CompactarArquivosXMLErro();
    // The path is copied into the page because the singleton is released at the end of this
    // method, while the download button can be pressed later.
    FDiretorioArquivosComErroZip = d->DiretorioArquivoErroZip();
    d->ExcluirArquivosTemporarios();
    std::error_code ec;
    // False in the cloud edition, when no archive was produced, or when the file is not on disk;
    // the button and the question both depend on it.
    const bool arquivo = !pl::EhCloud() && !FDiretorioArquivosComErroZip.empty() &&
                         std::filesystem::exists(FDiretorioArquivosComErroZip, ec);
    if (auto* b = GetForm().Botao("ActDownloadErros")) b->Visible = arquivo;
    if (arquivo &&
        pl::nMessageDlg("Ocorreram erros durante a importação. Deseja realizar o download dos XMLs com erro?",
                        pl::mtConfirmation, {"Sim", "Não"}) == 0)
      ActDownloadErrosExecute();
  }
}

void TnMoxDPRegImportacaoeSocialXMLAdmissao::ActDownloadErrosExecute() {
  namespace fs = std::filesystem;
  pl::TnAviso avisos(GetMsgTreeLista());
  const std::string pasta = pl::Trim(
      pl::nInputBox("Baixar XMLs com Erros", "Selecione o local para salvar o arquivo XML com erros.", ""));
  // An empty answer copies nothing and leaves the archive in place.
  if (!pasta.empty()) {
    try {
      std::string destino = (fs::path(pasta) / "ErrosImportacao.zip").string();
      // Looks for a free name by adding to the last one tried: ErrosImportacao.zip, then
      // ErrosImportacao_1.zip, then ErrosImportacao_1_2.zip. The 4 characters cut off are ".zip".
      for (int contador = 1; fs::exists(destino); ++contador)
        destino = destino.substr(0, destino.size() - 4) + "_" + std::to_string(contador) + ".zip";
      fs::copy_file(FDiretorioArquivosComErroZip, destino);
      // The archive is removed only after the copy; if copy_file raises, it is still there for
      // another attempt.
      if (fs::exists(FDiretorioArquivosComErroZip)) fs::remove(FDiretorioArquivosComErroZip);
      avisos.AddConfirmacao("Arquivo com XMLs com erros baixado com sucesso");
    } catch (const std::exception& e) {
      avisos.AddErro(std::string("Erro ao baixar o arquivo com os XMLs com erros: ") + e.what());
    }
  }
  avisos.Listar();
}

PL_REGISTER_CLASS(TnMoxDPRegImportacaoeSocialXMLAdmissao);

}  // namespace staffdesk

// Substituto: the payroll's admission wizard ("Visualizar Admissão"), which another module of the suite
// registers — it records its call.
PL_REGISTER_STANDIN(TnMoxDPWizardAdmissao);

namespace staffdesk {

}  // namespace staffdesk
