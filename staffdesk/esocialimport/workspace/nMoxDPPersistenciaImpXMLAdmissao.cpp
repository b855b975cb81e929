/*
 * Reads eSocial admission XML with the wizard's filters, lists the admissions in an in-memory grid
 * and saves them in one batch. Show takes the filters, runs the import and fills the grid,
 * stamping the filters as JSON into the rows. Saving restores the filters from that JSON, runs the
 * import again and matches each row to its admission by IDEVENTO in the shared import list, so the
 * codes typed in the grid can be copied onto it before it is persisted. STATUS drives everything
 * after the load: 0 is still to be saved, 1 failed and 2 saved, and the three cards count those
 * values. The import list, the job cache and the download object are singletons shared with the
 * import engine, so the order of import, save and release matters.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaImpXMLAdmissao.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialAdmissao.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialCargo.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDPRegImportacaoeSocialXMLAdmissao.h"
#include "staffdesk/esocialimport/workspace/nMoxUtilExecImportacaoXML.h"

namespace staffdesk {

namespace {

// Zero stands for "no date" throughout this class: blank text and text that does not parse both
// give 0, so a mistyped period acts as an open one instead of raising an error.
pl::TDateTime DataDoTexto(const std::string& s) {
  pl::TDateTime d = 0;
  const std::string t = pl::Trim(s);
  return !t.empty() && pl::TryStrToDateTime(t, d) ? d : 0;
}

// The inverse of DataDoTexto for whole days: 0 becomes "" and reads back as 0. DateToStr drops any
// time of day, so only the date survives the trip through the JSON.
std::string TextoDaData(pl::TDateTime d) { return d > 0 ? pl::DateToStr(d) : std::string(); }

const pl::ParamItemDef kForm[] = {
    {.Alias = "pCPF", .Caption = "CPF", .Mask = "999.999.999-99", .Tipo = pl::TnTipoValor::Texto},
};

// The grid's look-ups of one key column: code column, table, key, description.
struct TnLookupAdmissao {
  // These names are joined straight into the SQL text of PreencherDescricoes, so they must stay
  // fixed identifiers from this table and never come from input; only the code value is bound as a
  // parameter. Descricao is also the name of the grid field that receives the text, so it must not
  // repeat one of the grid's own columns.
  const char* Coluna;
  const char* Tabela;
  const char* Chave;
  const char* Descricao;
};
constexpr TnLookupAdmissao kLookups[] = {
    {"CODIGOCARGO", "CARGO", "CODIGOCARGO", "DESCRCARGO"},
    {"ESCALA", "ESCALA", "CODIGOESCALA", "DESCRESCALA"},
    {"SINDICATO", "SINDICATO", "CODIGOSIND", "NOMESIND"},
};

}  // namespace

std::span<const pl::ParamItemDef> TnMoxDPPersistenciaImpXMLAdmissao::FormParams() const { return kForm; }

void TnMoxDPPersistenciaImpXMLAdmissao::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Áreas de Trabalho\\07 Importação XML eSocial";
  a.SetCaption("Persistência Importação XML Admissão");
  a.MenuIndex = 15;
  // The host's switches of this action: offered over HTTP (the cloud page),
  // without rights control of its own.
  a.CriarHTTP = true;
  a.SetControlaDireito(false);
  a.IgnorarAbreFecha = false;
}

// The order matters: all fields, including the look-up descriptions, are added before
// CreateDataSet builds the in-memory set. The labels come after pl::Dicionario, so the captions
// given here are the last ones written.
void TnMoxDPPersistenciaImpXMLAdmissao::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  SetNaoCriarTrans(true);
  nClientDataSetAdmissao.SetName("nClientDataSetAdmissao");
  struct C {
    const char* nome;
    pl::TFieldType tipo;
    int tamanho;
    const char* rotulo;
  };
  // A size of 0 goes with the non-text types, and an empty label means the field's caption is left
  // alone. The columns from CODIGOCARGO to SINDICATO are the ones AplicarManutencao copies to the
  // admission; PARAMETROS carries the JSON of the filters that produced the row.
  const C colunas[] = {
      {"CODIGOEMPRESA", pl::ftInteger, 0, ""},
      {"CODIGOFUNCCONTR", pl::ftInteger, 0, ""},
      {"STATUS", pl::ftSmallint, 0, "Status"},
      {"IDEVENTO", pl::ftString, 40, "ID Evento"},
      {"CPFFUNC", pl::ftString, 20, "CPF"},
      {"NOMEFUNC", pl::ftString, 60, "Nome"},
      {"MATRICULA", pl::ftString, 20, "Matrícula"},
      {"DATAADMISSAO", pl::ftDate, 0, "Data de Admissão"},
      {"ERROPERSISTIR", pl::ftString, 200, ""},
      {"NOMEARQUIVO", pl::ftString, 100, "Arquivo"},
      {"CODIGOCARGO", pl::ftInteger, 0, "Cargo"},
      {"ESCALA", pl::ftSmallint, 0, "Escala"},
      {"LOCALCONTABIL", pl::ftSmallint, 0, "Local Contábil"},
      {"ORGANOGRAMA", pl::ftString, 20, "Organograma"},
      {"FILIAL", pl::ftSmallint, 0, "Filial"},
      {"NACIONALIDADE", pl::ftSmallint, 0, "Nacionalidade"},
      {"ESTADONASCIMENTO", pl::ftString, 2, "Estado Nascimento"},
      {"MUNICIPIONASCIMENTO", pl::ftSmallint, 0, "Município Nascimento"},
      {"SINDICATO", pl::ftSmallint, 0, "Sindicato"},
      {"RAZAOSOCIAL", pl::ftString, 80, ""},
      {"CLASSIFORGAN", pl::ftString, 20, ""},
      {"DIRETORIO", pl::ftString, 200, ""},
      {"PARAMETROS", pl::ftString, 999, ""},
  };
  for (const C& c : colunas) nClientDataSetAdmissao.AddField(c.nome, c.tipo, c.tamanho);
  nClientDataSetAdmissaoBeforeOpen();
  nClientDataSetAdmissao.CreateDataSet();
  nClientDataSetAdmissao.SetIndexFieldNames("DATAADMISSAO");
  pl::Dicionario(nClientDataSetAdmissao);
  for (const C& c : colunas)
    if (*c.rotulo) nClientDataSetAdmissao.FieldByName(c.nome)->DisplayLabel = c.rotulo;
}

void TnMoxDPPersistenciaImpXMLAdmissao::nClientDataSetAdmissaoBeforeOpen() {
  // The description of each look-up column, after the grid's own columns.
  for (const TnLookupAdmissao& l : kLookups) nClientDataSetAdmissao.AddField(l.Descricao, pl::ftString, 100);
}

// Works on the current row, which the caller must already have put in edit mode. It runs one query
// for each code that is filled in, so up to three a row. A null code, or a code with no match in
// its table, sets the description to null, which also clears the text left by an earlier code.
void TnMoxDPPersistenciaImpXMLAdmissao::PreencherDescricoes() {
  auto& ds = nClientDataSetAdmissao;
  for (const TnLookupAdmissao& l : kLookups) {
    const pl::TField* codigo = ds.FieldByName(l.Coluna);
    pl::Variant descricao = pl::Variant::Null();
    if (!codigo->IsNull()) {
      auto r = pl::ExecutarSQL(std::string("SELECT ") + l.Descricao + " FROM " + l.Tabela + " WHERE " + l.Chave +
                                   " = :C",
                               pl::Variant(codigo->AsInteger()));
      if (!r->IsEmpty()) descricao = r->Fields(0)->AsVariant();
    }
    ds.FieldByName(l.Descricao)->SetValue(descricao);
  }
}

// The position in this array must equal the STATUS value it shows, because AtualizarCards pairs
// FCards[i] with Cards()[i]. Nome is also the name of the label that holds the count, and the
// caption label is Nome plus "Texto".
const std::array<TnMoxDPPersistenciaImpXMLAdmissao::TnCard, 3>& TnMoxDPPersistenciaImpXMLAdmissao::Cards() {
  static const std::array<TnCard, 3> cards{{
      {"NaoProcessados", "Registros Não Processados", "Não Processados", "IF(IGUAL(STATUS, 0), 1, 0)"},
      {"Manutencao", "Verificar Inconsistências nos Registros", "Pendentes", "IF(IGUAL(STATUS, 1), 1, 0)"},
      {"Sucesso", "Registros Salvos com Sucesso", "Sucesso", "IF(IGUAL(STATUS, 2), 1, 0)"},
  }};
  return cards;
}

std::string TnMoxDPPersistenciaImpXMLAdmissao::Dica(std::string_view acao) {
  if (acao == "ActSalvarProcesso") return "Salvar alterações feitas no processo";
  if (acao == "ActSalvarTodos") return "Salvar todos os registros";
  return {};
}

// Counts with the filter off, as otherwise a grid filtered to one status would show zero on the
// other cards, and then restores the filter. Statuses 0, 0, 2, 1 give the cards 2, 1, 1; a value
// outside 0 to 2 is not counted. The loop leaves the cursor at the end of the set, so callers must
// not rely on the current row afterwards.
void TnMoxDPPersistenciaImpXMLAdmissao::AtualizarCards() {
  auto& ds = nClientDataSetAdmissao;
  const bool filtrado = ds.Filtered();
  ds.SetFiltered(false);
  FCards[0] = FCards[1] = FCards[2] = 0;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int s = ds.FieldByName("STATUS")->AsInteger();
    // The range test also protects the array, since the status is used directly as its index.
    if (s >= 0 && s <= 2) ++FCards[s];
  }
  ds.SetFiltered(filtrado);
  for (int i = 0; i < 3; ++i)
    if (auto* l = GetForm().Label(Cards()[i].Nome)) l->Caption = std::to_string(FCards[i]);
}

void TnMoxDPPersistenciaImpXMLAdmissao::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&nClientDataSetAdmissao);
  GetGerenteGrid().SetGridAutoInsert(false);
  pl::TnGradeTela& g = form.CriarGrade(&nClientDataSetAdmissao, "nClientDataSetAdmissao");
  g.SetChave("IDEVENTO");
  // Columns filled from the XML or by the save itself are locked. The code columns stay out of
  // this list because the user's corrections are entered there.
  g.SetColunasReadOnly(
      "CODIGOEMPRESA;STATUS;IDEVENTO;CPFFUNC;NOMEFUNC;MATRICULA;DATAADMISSAO;ERROPERSISTIR;NOMEARQUIVO");
  form.CriarToolButton("ActSalvarProcesso", "Salvar", -1, [this] { ActSalvarProcessoExecute(); }, "F4").Hint =
      Dica("ActSalvarProcesso");
  form.CriarToolButton("ActSalvarTodos", "Salvar Todos", -1, [this] { ActSalvarTodosExecute(); }).Hint =
      Dica("ActSalvarTodos");
  // The cards "Não Processados", "Pendentes" and "Sucesso": rows by status,
  // each value label after the label of its text.
  for (const TnCard& card : Cards()) {
    form.CriarLabel(std::string(card.Nome) + "Texto", card.Texto);
    form.CriarLabel(card.Nome, "0");
  }
  for (const char* acao : {"ActNaoProcessados", "ActManutencao", "ActSucesso"}) form.CriarToolButton(acao, "", -1);
}

// Keeps a bare pointer that Show reads later, so the wizard control must still exist then. A null
// control is accepted, and Show then finds every filter empty.
void TnMoxDPPersistenciaImpXMLAdmissao::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

// A value that is missing or clear in the wizard becomes empty text, then 0 for the dates and the
// company. The import must run before CarregarAdmissoes, and the messages are cleared before both
// so that those shown belong to this run.
void TnMoxDPPersistenciaImpXMLAdmissao::Show() {
  auto valor = [&](const char* nome) -> std::string {
    if (!FWizardControl || !FWizardControl->ExisteValor(nome)) return {};
    const pl::Variant v = FWizardControl->GetValor(nome);
    return v.IsClear() ? std::string() : pl::VarToStr(v);
  };
  FFiltroCPF = valor("pCPF");
  FFiltroDataIniAdmissao = DataDoTexto(valor("pPeriodoInicial"));
  FFiltroDataFimAdmissao = DataDoTexto(valor("pPeriodoFinal"));
  FDiretorioXML = valor("pDiretorio");
  FCodigoEmpresa = pl::StrToIntDef(pl::Trim(valor("pCodigoEmpresa")), 0);
  FEventos = valor("pEventos");
  FStatusContrato = valor("pStatusContrato");
  FOpcaoImportacao = valor("pOpcaoImportacao");
  FAreaTrabalhoImportacao = valor("pAreaTrabalhoImportacao");
  LimparMsgTreeLista();
  ExecutarImportacao();
  CarregarAdmissoes();
}

// Runs once from Show and again from SalvarRegistros, always with the filters currently held in
// the fields, so those must be set first.
void TnMoxDPPersistenciaImpXMLAdmissao::ExecutarImportacao() {
  auto fachada = TnMoxUtilExecImportacaoXML::New();
  fachada->SetCodigoEmpresa(FCodigoEmpresa)
      .SetEventos(FEventos)
      .SetDiretorio(FDiretorioXML)
      .SetStatusContrato(FStatusContrato)
      .SetCPF(pl::LimparStrToInteger(FFiltroCPF))
      .SetPeriodoInicial(FFiltroDataIniAdmissao)
      .SetPeriodoFinal(FFiltroDataFimAdmissao)
      .SetOpcaoImportacao(FOpcaoImportacao)
      .SetMsgTreeLista(GetMsgTreeLista())
      .SetAreaTrabalhoImportacao(FAreaTrabalhoImportacao);
  // Without this, the second run made by a save would list the same packages twice.
  FPacotesLidos.clear();
  fachada->ExecutaLeituraXML();
  // Releasing the facade frees the download singleton: keep its packages.
  if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual())
    for (const auto& p : d->PacotesBaixados())
      if (p.first == FCodigoEmpresa) FPacotesLidos.push_back(p);
}

std::string TnMoxDPPersistenciaImpXMLAdmissao::ParametrosJSON() const {
  // The JSON writer escapes every backslash: a folder such as C:\xml\novos
  // reads back unchanged.
  nlohmann::json j = {{"cpf", FFiltroCPF},
                      {"periodoInicial", TextoDaData(FFiltroDataIniAdmissao)},
                      {"periodoFinal", TextoDaData(FFiltroDataFimAdmissao)},
                      {"codigoEmpresa", FCodigoEmpresa},
                      {"eventos", FEventos},
                      {"statusContrato", FStatusContrato},
                      {"opcaoImportacao", FOpcaoImportacao},
                      {"areaTrabalhoImportacao", FAreaTrabalhoImportacao},
                      {"diretorio", FDiretorioXML}};
  return j.dump();
}

// The keys must match those written by ParametrosJSON. Text that is not a JSON object leaves all
// filters as they were, while in a valid object a missing or wrongly typed key resets its filter:
// "codigoEmpresa": "12" is a string, not an integer, and gives 0.
void TnMoxDPPersistenciaImpXMLAdmissao::LerParametrosJSON(const std::string& texto) {
  // With exceptions turned off, a syntax error gives a discarded value, which the is_object test
  // rejects.
  const nlohmann::json j = nlohmann::json::parse(texto, nullptr, false);
  if (!j.is_object()) return;
  auto txt = [&](const char* k) { return j.contains(k) && j[k].is_string() ? j[k].get<std::string>() : std::string(); };
  FFiltroCPF = txt("cpf");
  FFiltroDataIniAdmissao = DataDoTexto(txt("periodoInicial"));
  FFiltroDataFimAdmissao = DataDoTexto(txt("periodoFinal"));
  FCodigoEmpresa = j.contains("codigoEmpresa") && j["codigoEmpresa"].is_number_integer() ? j["codigoEmpresa"].get<int>()
                                                                                          : 0;
  FEventos = txt("eventos");
  FStatusContrato = txt("statusContrato");
  FOpcaoImportacao = txt("opcaoImportacao");
  FAreaTrabalhoImportacao = txt("areaTrabalhoImportacao");
  FDiretorioXML = txt("diretorio");
}

void TnMoxDPPersistenciaImpXMLAdmissao::CarregarAdmissoes() {
  nClientDataSetAdmissao.SetFiltered(false);
  nClientDataSetAdmissao.EmptyDataSet();
  nClientDataSetAdmissao.SetIndexFieldNames("DATAADMISSAO");
  const std::string filtroCpf = pl::Trim(FFiltroCPF);
  const std::string parametros = ParametrosJSON();
  // The callback stamps the filters on the row being loaded, so a later save can repeat the same
  // reading from the grid alone.
  CarregarAdmissoesListadas(nClientDataSetAdmissao, filtroCpf, FFiltroDataIniAdmissao, FFiltroDataFimAdmissao,
                            [&](pl::TnClientDataSet& ds) { ds.FieldByName("PARAMETROS")->SetValue(parametros); });
  AtualizarCards();
  // The notice is given only when the CPF was the sole filter; an empty result with a period set
  // stays silent.
  if (!filtroCpf.empty() && FFiltroDataIniAdmissao <= 0 && FFiltroDataFimAdmissao <= 0 &&
      nClientDataSetAdmissao.RecordCount() == 0) {
    pl::TnAviso avisos(GetMsgTreeLista());
    avisos.AddAviso("Não há dados para os filtros informados na etapa 1 - Execução");
    avisos.Listar();
  }
}

// Copies the current row's codes onto its admission and tells whether anything was copied, which
// SalvarRegistros uses to choose the rows of a plain "Salvar". A null column leaves the
// admission's own value in place. A 0 in a column handled by inteiro is copied and counts as a
// change, whereas NACIONALIDADE must be above 0 to count.
bool TnMoxDPPersistenciaImpXMLAdmissao::AplicarManutencao() {
  auto& ds = nClientDataSetAdmissao;
  TnMoxImportacaoESocialAdmissao& a = nMoxSingletonListaImportacao().Items(ds.FieldByName("IDEVENTO")->AsString());
  bool copiou = false;
  auto campo = [&](const char* c) { return ds.FieldByName(c); };
  auto inteiro = [&](const char* c, int& destino) {
    if (campo(c)->IsNull()) return;
    destino = campo(c)->AsInteger();
    copiou = true;
  };
  inteiro("ESCALA", a.CodigoEscala);
  inteiro("CODIGOCARGO", a.CodigoCargo);
  if (!campo("LOCALCONTABIL")->IsNull()) {
    a.CodigoLocalContabil = pl::Variant(campo("LOCALCONTABIL")->AsInteger());
    copiou = true;
  }
  if (!campo("ORGANOGRAMA")->IsNull()) {
    a.ClassificacaoOrganograma = campo("ORGANOGRAMA")->AsString();
    copiou = true;
  }
  inteiro("FILIAL", a.CodigoEstab);
  if (!campo("NACIONALIDADE")->IsNull() && campo("NACIONALIDADE")->AsInteger() > 0) {
    a.NacionalidadeManutencao = campo("NACIONALIDADE")->AsInteger();
    copiou = true;
  }
  if (!campo("ESTADONASCIMENTO")->IsNull()) {
    a.SiglaEstadoNascimento = campo("ESTADONASCIMENTO")->AsString();
    copiou = true;
  }
  inteiro("MUNICIPIONASCIMENTO", a.CodigoMunicipioNascimento);
  inteiro("SINDICATO", a.CodigoSindicato);
  // The row is posted even when nothing was copied, so its descriptions always follow the codes it
  // holds.
  ds.Edit();
  PreencherDescricoes();
  ds.Post();
  return copiou;
}

// Changes the current row only. The grid is ordered by DATAADMISSAO, so posting a new status does
// not move the row, and the loops that call this neither skip nor repeat one.
void TnMoxDPPersistenciaImpXMLAdmissao::AtualizarStatus(int status, const std::string& mensagem) {
  nClientDataSetAdmissao.Edit();
  nClientDataSetAdmissao.FieldByName("STATUS")->SetAsInteger(status);
  nClientDataSetAdmissao.FieldByName("ERROPERSISTIR")->SetAsString(mensagem);
  nClientDataSetAdmissao.Post();
}

void TnMoxDPPersistenciaImpXMLAdmissao::SalvarRegistros(bool todos) {
  auto& ds = nClientDataSetAdmissao;
  // Declared first, so it runs last on every way out, including the early return and an exception,
  // after the notices have been listed. Errors while refreshing the cards are swallowed because an
  // exception leaving a destructor would end the program.
  struct Fim {
    TnMoxDPPersistenciaImpXMLAdmissao& t;
    ~Fim() {
      TnMoxSingletonCargos::Release();
      if (nMoxSingletonDownloadArquivosXMLImportacaoAtual()) LiberarSingletonDownloadArquivosXMLImportacao();
      try {
        t.AtualizarCards();
      } catch (...) {
      }
    }
  } fim{*this};
  FArquivoRetorno.clear();
  // Rows hidden by a card's filter must take part in the save as well.
  ds.SetFiltered(false);
  if (ds.RecordCount() == 0) return;
  ds.First();
  // The first row is enough, since one load gives the same JSON to the rows it stamps. The import
  // then runs again without reloading the grid, so the codes the user typed are still there to be
  // copied.
  LerParametrosJSON(ds.FieldByName("PARAMETROS")->AsString());
  ExecutarImportacao();
  pl::TnAviso avisos(GetMsgTreeLista());
  struct Listar {
    pl::TnAviso& a;
    ~Listar() { a.Listar(); }
  } listar{avisos};
  // The rows to save go in one batch: one transaction, each admission under
  // a save point of its own (a failing one is undone alone).
  std::vector<TnMoxImportacaoESocialAdmissao*> lista;
  // The batch receives the addresses of the list's own admissions, so that list must not be
  // refilled or released while the batch is alive. Rows that a plain "Salvar" skips further down
  // are in it too.
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("STATUS")->AsInteger() == 0)
      lista.push_back(&nMoxSingletonListaImportacao().Items(ds.FieldByName("IDEVENTO")->AsString()));
  {
    TnMoxLoteAdmissoes lote(lista);
    // Identifies the rows marked as saved before the batch has concluded, so that exactly these
    // can be taken back if concluding fails.
    std::vector<std::string> gravados;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (ds.FieldByName("STATUS")->AsInteger() != 0) continue;
      const bool copiou = AplicarManutencao();
      if (!copiou && !todos) continue;
      TnMoxImportacaoESocialAdmissao& a =
          nMoxSingletonListaImportacao().Items(ds.FieldByName("IDEVENTO")->AsString());
      if (!ds.FieldByName("ORGANOGRAMA")->IsNull()) a.ClassificacaoOrganograma = ds.FieldByName("ORGANOGRAMA")->AsString();
      if (a.PersistirDados()) {
        AtualizarStatus(2, "");
        gravados.push_back(ds.FieldByName("IDEVENTO")->AsString());
      } else {
        AtualizarStatus(1, a.MensagemErro);
        avisos.AddAviso(ds.FieldByName("IDEVENTO")->AsString() + " - " + a.MensagemErro);
      }
    }
    std::string falha;
    try {
      lote.Concluir();
    } catch (const std::exception& e) {
      falha = e.what();
    }
    // Nothing of the batch stayed: its admissions are failed ones.
    if (!falha.empty())
      for (ds.First(); !ds.Eof(); ds.Next()) {
        const std::string id = ds.FieldByName("IDEVENTO")->AsString();
        if (std::find(gravados.begin(), gravados.end(), id) == gravados.end()) continue;
        TnMoxImportacaoESocialAdmissao& a = nMoxSingletonListaImportacao().Items(id);
        a.MensagemErro = "Não foi possível importar o XML: " + a.NomeArquivo + " Evento: " + a.Evento + " " + falha;
        nMoxSingletonDownloadArquivosXMLImportacao().AddXmlErro(a.Diretorio + a.NomeArquivo, a.Evento, falha);
        AtualizarStatus(1, a.MensagemErro);
        avisos.AddAviso(id + " - " + a.MensagemErro);
      }
  }
  if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual()) {
    // The archive is built first and its path copied to the field before Clear resets the download
    // object.
    d->CompactarArquivosXMLErro();
    FDiretorioArquivosComErroZIP = d->DiretorioArquivoErroZip();
    d->Clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!FDiretorioArquivosComErroZIP.empty() && fs::is_regular_file(FDiretorioArquivosComErroZIP, ec)) {
      // "Salvar Todos" hands the archive back: a copy in the run's output folder.
      const fs::path destino = fs::path(pl::ConfigSaida().Pasta) / "ErrosImportacao.zip";
      fs::create_directories(destino.parent_path(), ec);
      // An error creating the folder is ignored above, but this copy throws if it cannot write, by
      // which time the batch has already concluded. An archive of the same name from an earlier
      // run is replaced.
      fs::copy_file(FDiretorioArquivosComErroZIP, destino, fs::copy_options::overwrite_existing);
      FArquivoRetorno = destino.string();
      pl::AnotarArquivoGravado(FArquivoRetorno);
    }
  } else if (FOpcaoImportacao == "0") {
    // The company's downloaded packages count as imported once every
    // admission read from them is saved; rows left unsaved keep them pending.
    bool todosSalvos = true;
    // Stops at the first row that is not at 2: with nine of ten rows saved, no package is marked.
    // The set cannot be empty here because of the early return above.
    for (ds.First(); !ds.Eof() && todosSalvos; ds.Next()) todosSalvos = ds.FieldByName("STATUS")->AsInteger() == 2;
    if (todosSalvos) MarcarPacotesImportados(tiImportacaoXMLAdmissao, FPacotesLidos);
  }
}

PL_REGISTER_CLASS(TnMoxDPPersistenciaImpXMLAdmissao);

}  // namespace staffdesk
