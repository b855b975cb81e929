/*
 * Runs the shared cycle of a grid of staged rows: build the columns, load, let the clerk tick,
 * save and load again. Showing the page reaches Executar and then CarregarRegistros, which has the
 * derived screen append its rows through PostarLinha. GravarSelecionados hands the taken rows to
 * the screen's GravarLinha, and GravarTransacao finds or records the transaction a row belongs to.
 * The field helpers read the current row of linhas_, so the cursor decides what they return. The
 * receipt, environment and code caches serve a single save run, while validando_ keeps the tick
 * rule quiet when the code itself changes rows.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaQuadroImpXML.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BlocoSequencia.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/GrupoGravacao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Dicionario.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/persistence/nMoxDPImportacaoeSocialXMLPaginas.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"
#include "staffdesk/registrations/nMoxConferenciaCadastro.h"

namespace staffdesk {

// Constructor and destructor are defined here because the header only forward-declares
// TBlocoSequencia, and destroying the unique_ptr to it needs the complete type.
TnMoxDPPersistenciaQuadroImpXML::TnMoxDPPersistenciaQuadroImpXML() = default;
TnMoxDPPersistenciaQuadroImpXML::~TnMoxDPPersistenciaQuadroImpXML() = default;

void TnMoxDPPersistenciaQuadroImpXML::NovaAcao(const pl::TnClassInfo& c, pl::TnActionList& l,
                                               const pl::TnNotifyEvent& e, const char* caption) {
  AcaoPaginaImpXML(c, l, e, caption);
}

bool TnMoxDPPersistenciaQuadroImpXML::ModoWeb() const { return pl::EhHttpExe(); }

void TnMoxDPPersistenciaQuadroImpXML::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  // Every persisted row is its own transaction.
  SetNaoCriarTrans(true);
  linhas_.SetName(NomeDataSet());
  // The columns have to be added before CreateDataSet, and the index and the tick manager name
  // columns that must exist by then. These virtual calls sit here and not in the constructor,
  // where the derived screen's overrides would not be reached.
  DefinirCampos();
  linhas_.CreateDataSet();
  linhas_.SetIndexFieldNames(IndiceCampos());
  FGerenciadorSelecionador = std::make_unique<TnMoxGerenciadorSelecionador>(linhas_, "SELECIONADO");
}

void TnMoxDPPersistenciaQuadroImpXML::AdicionarCampos(std::initializer_list<TnCampoQuadro> campos) {
  for (const auto& c : campos) linhas_.AddField(c.nome, c.tipo, c.tamanho);
}

void TnMoxDPPersistenciaQuadroImpXML::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&linhas_);
  GetGerenteGrid().SetGridAutoInsert(false);
  pl::TnGradeTela& g = form.CriarGrade(&linhas_, NomeDataSet());
  g.SetChave(ChaveGrade());
  g.SetColunasCheckBox("SELECIONADO");
  g.SetColunasOcultas("ESOCIALVERSAO;NRRECIBO;SELECAO");
  g.OnChange = [this](pl::TField& campo) {
    AoAlterarCampo(campo);
    ValidarMarcacao(campo);
  };
  // Captions the dictionary knows (company, contract), then the screen's.
  pl::Dicionario(linhas_);
  // Set after the dictionary so that this caption is the one that stays; a label given in
  // AjustarGrade comes later still and replaces it.
  linhas_.FieldByName("STATUS")->DisplayLabel = "Status";
  AjustarGrade(g, form);
  // "Gravar" of the button bar (desktop) and the action the grid sends its
  // updated rows to run the same persistence.
  form.CriarToolButton("ActionGravar", "Gravar", -1, [this] { GravarSelecionados(); }).Visible = !ModoWeb();
  form.CriarToolButton("ActSalvarProcesso", "Salvar Processo", -1, [this] { GravarSelecionados(); }).Visible = false;
  form.CriarToolButton("DesselecionarTodos", "Desmarcar Todos", -1,
                       [this] { FGerenciadorSelecionador->DesselecionarTodos(); });
}

void TnMoxDPPersistenciaQuadroImpXML::ColorirStatus(pl::TnGradeTela& g) {
  g.EstiloCelula = [](const pl::TnClientDataSet& ds, const pl::TField& campo, pl::TnGradeTela::TnEstilo& e) {
    if (campo.FieldName() != "STATUS") return;
    switch (ds.FieldByName("STATUS")->AsInteger()) {
      case spNaoRelacionado: e = {"#E7505A", "clWindow"}; break;
      case spImportar: e = {"#564FC1", "clWindow"}; break;
      case spDuplicado: e = {"#FFC107", "clWindowText"}; break;
      case spImportado: e = {"#28A745", "clWindow"}; break;
      // A status outside the four leaves the cell's style as it came in.
      default: break;
    }
  };
}

void TnMoxDPPersistenciaQuadroImpXML::Rotular(std::initializer_list<TnRotulo> rotulos) {
  for (const TnRotulo& r : rotulos) linhas_.FieldByName(r.campo)->DisplayLabel = r.rotulo;
}

// The dataset name makes the entry the screen's own, so two screens can word the same status
// differently.
std::string TnMoxDPPersistenciaQuadroImpXML::DicionarioStatus() const {
  return std::string("STATUS") + NomeDataSet();
}

void TnMoxDPPersistenciaQuadroImpXML::NomearStatus(pl::TnGradeTela& g, const char* naoRelacionado,
                                                   const char* duplicado) {
  nomesStatus_ = {{spNaoRelacionado, naoRelacionado},
                  {spImportar, "Importar"},
                  {spDuplicado, duplicado},
                  {spImportado, "Importado"}};
  pl::TnDefinicaoCampo d;
  d.Nome = DicionarioStatus();
  d.Tipo = pl::TnTipoValor::Opcao;
  d.Caption = "Status";
  // Adds one name=value pair per status in the order above; with "Duplicado" as the duplicate's
  // name the text ends in Importar=2;Duplicado=3;Importado=4;
  for (const auto& [valor, nome] : nomesStatus_) d.Opcoes += nome + "=" + std::to_string(valor) + ";";
  pl::DicionarioDados().Registrar(std::move(d));
  g.SetDicionarioColuna("STATUS", DicionarioStatus());
}

std::string TnMoxDPPersistenciaQuadroImpXML::NomeStatus(int status) const {
  for (const auto& [valor, nome] : nomesStatus_)
    if (valor == status) return nome;
  return std::to_string(status);
}

std::string TnMoxDPPersistenciaQuadroImpXML::ColunasMenos(std::initializer_list<const char*> editaveis) const {
  std::string colunas;
  // Starts at 1 because field 0 is taken to be the tick column, so a screen has to add SELECIONADO
  // first. With the fields SELECIONADO, A, B, C and B editable, the result is A;C.
  for (int i = 1; i < linhas_.FieldCount(); ++i) {
    const std::string n = linhas_.Fields(i)->FieldName();
    bool editavel = false;
    for (const char* e : editaveis) editavel = editavel || n == e;
    if (!editavel) colunas += (colunas.empty() ? "" : ";") + n;
  }
  return colunas;
}

void TnMoxDPPersistenciaQuadroImpXML::Executar() {
  // Old messages go before the base class runs, so whatever it or the load adds stays in the list.
  LimparMsgTreeLista();
  pl::TnDMDovodOrozacxGrid::Executar();
  CarregarRegistros();
}

void TnMoxDPPersistenciaQuadroImpXML::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

int TnMoxDPPersistenciaQuadroImpXML::InteiroOuZero(const std::string& s) {
  const std::string t = pl::Trim(s);
  // Nine digits at most keep std::stoi within int (999999999 fits); a longer text gives 0 instead
  // of raising. The digit check below also turns signs and separators into 0: " 042 " gives 42,
  // "-5" gives 0.
  if (t.empty() || t.size() > 9) return 0;
  for (char c : t)
    if (c < '0' || c > '9') return 0;
  return std::stoi(t);
}

// A null field reads as 0, so callers cannot tell a missing code from a stored zero.
int TnMoxDPPersistenciaQuadroImpXML::Inteiro(const char* campo) const {
  const pl::TField* f = linhas_.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

std::string TnMoxDPPersistenciaQuadroImpXML::Texto(const char* campo) const {
  return linhas_.FieldByName(campo)->AsString();
}

std::string TnMoxDPPersistenciaQuadroImpXML::PegarOrigem() const {
  // For company 3 and contract 120 the text ends in "CODIGOEMPRESA= 3 CODIGOFUNCCONTR= 120"; a
  // null code is written as 0.
  return std::string("Portabilidade Tabela: ") + TabelaOrigem() +
         "  CODIGOEMPRESA= " + std::to_string(Inteiro("CODIGOEMPRESA")) +
         " CODIGOFUNCCONTR= " + std::to_string(Inteiro("CODIGOFUNCCONTR"));
}

void TnMoxDPPersistenciaQuadroImpXML::CarregarRegistros() {
  // Raised before the first row is touched, so the tick rule does not judge rows that are still
  // being filled.
  validando_ = true;
  linhas_.DisableControls();
  linhas_.EmptyDataSet();
  // Being a destructor, this also runs when CarregarLinhas raises; otherwise the grid would stay
  // with its controls off and its tick rule disabled.
  struct Fim {
    TnMoxDPPersistenciaQuadroImpXML& t;
    ~Fim() {
      t.linhas_.First();
      t.linhas_.EnableControls();
      t.validando_ = false;
    }
  } fim{*this};
  CarregarLinhas();
}

void TnMoxDPPersistenciaQuadroImpXML::PostarLinha(int status, const pl::TField* guardado) {
  // The tick below follows the status that results here, not the computed one. A computed
  // spImportar with a stored 4 is posted as spImportado and unticked; with a stored null or 0 it
  // stays 2 and the row starts ticked.
  if (guardado && !guardado->IsNull() && guardado->AsInteger() > 0) status = guardado->AsInteger();
  linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
  linhas_.FieldByName("STATUS")->SetAsInteger(status);
  linhas_.FieldByName("SELECIONADO")->SetAsInteger(status == spImportar ? 1 : 0);
  linhas_.Post();
}

void TnMoxDPPersistenciaQuadroImpXML::ValidarMarcacao(pl::TField& campo) {
  if (validando_ || campo.FieldName() != "SELECIONADO") return;
  // Clearing the tick further down changes this same field, and without the flag that change would
  // come back into this method.
  validando_ = true;
  struct Fim {
    bool& v;
    ~Fim() { v = false; }
  } fim{validando_};
  // Only setting the tick is judged; clearing it passes whatever the status.
  if (campo.AsInteger() != 1) return;
  // Not-related and imported rows lose the tick at once and spImportar keeps it without a
  // question. A duplicate keeps it only on answer 0, the "Sim" button.
  const int status = Inteiro("STATUS");
  if (status == spNaoRelacionado || status == spImportado)
    campo.SetAsInteger(0);
  else if (status == spDuplicado && pl::nMessageDlg(TextoConfirmacao(), pl::mtConfirmation, {"Sim", "Não"}) != 0)
    campo.SetAsInteger(0);
}

std::string TnMoxDPPersistenciaQuadroImpXML::TextoFalha(const std::exception& e) const {
  return std::string("Ocorreram problemas ao persistir os dados: ") + e.what();
}

std::int64_t TnMoxDPPersistenciaQuadroImpXML::GravarTransacao(const std::string& recibo) {
  std::int64_t codigo = 0;
  // During a run the receipt is looked up in what recibos_ already knows; outside a run, or for a
  // receipt not known there, the table is queried. A code of 0 from either source means that there
  // is no transaction yet.
  if (emExecucao_ && recibos_.Conhecido(recibo)) {
    codigo = recibos_.Codigo(recibo);
  } else {
    auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :R",
                              pl::Variant(recibo));
    codigo = !ds->Eof() && ds->Fields(0)->AsLargeInt() > 0 ? ds->Fields(0)->AsLargeInt() : 0;
  }
  if (codigo <= 0) {
    codigo = InserirNovaTransacao(recibo);
    // Remembered so that a later row of the same run with this receipt shares the transaction
    // instead of inserting a second one.
    if (codigo > 0 && emExecucao_) recibos_.Gravada(recibo, codigo);
  }
  // A row without its transaction would later count as never sent.
  if (codigo <= 0) throw pl::Exception("a transação do eSocial não foi gravada.");
  return codigo;
}

// Returns 0 when either writer fails, which GravarTransacao turns into an exception. The code is
// drawn first because the transaction and its data row both receive it; after a failure that code
// is left unused.
std::int64_t TnMoxDPPersistenciaQuadroImpXML::InserirNovaTransacao(const std::string& recibo) {
  const int empresa = Inteiro("CODIGOEMPRESA");
  const std::int64_t codigo =
      emExecucao_ && codigos_ ? codigos_->Proximo() : pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  const std::string evento = pl::TneSocialEventoEnum::GetName(EventoTransacao(), pl::tiName);
  const pl::TDateTime momento = MomentoTransacao();
  const int ambiente = ambientes_.Ambiente(empresa, emExecucao_);
  // Its rows may wait for the end of the row (TAdiamentoGravacao).
  TnMoxSqleSocialTransacao transacao;
  transacao.SetAdiavel(true);
  if (transacao.Salvar(empresa, codigo, evento, PegarOrigem(), pl::nDMConexao()->CodigoUsuario(),
                       static_cast<pl::TneSocialTipoAmbiente>(ambiente), momento, momento, momento,
                       pl::TneSocialUtil::PegarProximaDataInicialEnvio(empresa, momento, evento),
                       Inteiro("ESOCIALVERSAO"), recibo) != 1)
    return 0;
  return GravarDadosTransacao(codigo) ? codigo : 0;
}

bool TnMoxDPPersistenciaQuadroImpXML::LinhaTomada() const {
  // One flag counts per mode: on the web, a row with SELECIONADO at 1 but SELECAO off is not
  // taken.
  return ModoWeb() ? linhas_.FieldByName("SELECAO")->AsBoolean() : Inteiro("SELECIONADO") == 1;
}

void TnMoxDPPersistenciaQuadroImpXML::GravarSelecionados() {
  pl::TnAviso avisos(GetMsgTreeLista());
  // Avisos() dereferences this pointer, so it may be called only while this method runs. The guard
  // is declared after the local avisos and therefore resets the pointer before that object is
  // destroyed.
  avisos_ = &avisos;
  struct Fim {
    TnMoxDPPersistenciaQuadroImpXML& t;
    ~Fim() {
      t.avisos_ = nullptr;
      t.emExecucao_ = false;
      // Dropped with the run, so the next one reads receipts and environments afresh.
      t.recibos_.Limpar();
      t.ambientes_.Limpar();
      t.codigos_.reset();
      t.linhas_.EnableControls();
    }
  } fim{*this};
  linhas_.DisableControls();
  emExecucao_ = true;
  // The family's runs create no contract, job, situation or schedule: the
  // registration checks of their rows read each table's keys once.
  TnConferenciaCadastroEmLote conferencia;
  AntesGravarTodas();
  auto tomada = [&] { return LinhaTomada(); };
  // The receipts of the ticked rows read once, their transaction codes
  // drawn a block at a time.
  std::vector<std::string> recibos;
  for (linhas_.First(); !linhas_.Eof(); linhas_.Next())
    if (tomada()) recibos.push_back(Texto("NRRECIBO"));
  recibos_.Ler(recibos);
  // The block is as large as the number of taken rows, between 1 and 500: no row gives 1, 37 rows
  // give 37, and 1200 rows give 500.
  codigos_ = std::make_unique<pl::TBlocoSequencia>(
      "GEN_CODIGOESOCIALTRANSACAO", static_cast<int>(std::clamp<std::size_t>(recibos.size(), 1, 500)));
  int falhas = 0, gravadas = 0;
  {
    // One transaction for the run, each row under a save point: a failing
    // row is undone alone and the others are kept.
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TTransacao t(con, 1);
    // The rows' writes go to the server many rows at a time (PostgreSQL);
    // one whose writes fail there is undone alone and reported then.
    TAcoesGravacaoEmGrupo acoes;
    // These callbacks read the grid's current row, so they are right only while the cursor stands
    // on the row being handled.
    acoes.tomar = tomada;
    acoes.contrato = [&] { return std::pair<int, int>{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR")}; };
    acoes.recibo = [&] {
      const std::string recibo = pl::Trim(Texto("NRRECIBO"));
      // A blank receipt and a literal "0" both count as having none, so " 0 " yields the empty
      // string.
      return !recibo.empty() && recibo != "0" ? recibo : std::string();
    };
    // Raising, it raises as before the run had one transaction: the rows
    // written so far are kept.
    acoes.podeGravar = [&] { return PodeGravarLinha(); };
    acoes.gravar = [&] { return GravarLinha(); };
    acoes.falhou = [&](const std::exception& e) {
      LinhaDesfeita();
      avisos.AddErro(TextoFalha(e), Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"));
    };
    // The contract comes in as an argument because the undone row was written earlier and the
    // cursor may already stand on another one.
    acoes.desfeito = [&](const std::string& mensagem, const std::pair<int, int>& contrato) {
      LinhaDesfeita();
      avisos.AddErro(TextoFalha(pl::Exception(mensagem)), contrato.first, contrato.second);
    };
    GravarItensEmGrupo(con, t, true, linhas_, recibos_, acoes, gravadas, falhas);
    try {
      t.Commit();
    } catch (const std::exception& e) {
      // A failed commit loses the rows counted as written, so they become failures: 7 written and
      // 2 failed are reported as 9 errors.
      falhas += gravadas;
      avisos.AddErro(std::string("Não foi possível concluir a persistência dos dados; nenhum registro foi gravado: ") +
                     e.what());
    }
  }
  if (falhas == 0)
    avisos.AddMensagemFinal(pl::ntMsgConfirmacao, "Persistência de dados concluída com sucesso!");
  else
    avisos.AddMensagemFinal(pl::ntMsgErro,
                            "Persistência de dados concluída com " + std::to_string(falhas) + " erro(s).");
  avisos.Listar();
  // Reloads without going through Executar, which would clear the notices just listed. The guard
  // has not run yet, so EmExecucao() is still true during this load.
  CarregarRegistros();
}

}  // namespace staffdesk
