/*
 * Loads staged rows into an in-memory grid, applies the tick rules, and writes the picked rows to
 * the database in one transaction. PersistirSelecionados narrows the grid to the picked rows,
 * reads their receipts, locks their companies and hands callbacks to GravarItensEmGrupo, which
 * walks the cursor and calls back into the screen's virtual methods. Both work on the same dataset
 * cursor, the receipt cache and the kept and failed counters. The flags for loading, validating
 * and running change how the event handlers and the transaction lookups behave, so guard objects
 * reset them on every exit.
 */
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BlocoSequencia.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/GrupoGravacao.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

// Constructor and destructor are defined here because the header only forward-declares
// TBlocoSequencia, and the unique_ptr that holds it needs the complete type to destroy it.
TnMoxDPPersistenciaImpXMLBase::TnMoxDPPersistenciaImpXMLBase() = default;
TnMoxDPPersistenciaImpXMLBase::~TnMoxDPPersistenciaImpXMLBase() = default;

bool TnMoxDPPersistenciaImpXMLBase::ModoWeb() const { return pl::EhHttpExe(); }

void TnMoxDPPersistenciaImpXMLBase::DataModuleCreate() {
  pl::TnDMDovodOrozacxGrid::DataModuleCreate();
  // Every item is a transaction of its own.
  SetNaoCriarTrans(true);
  linhas_.SetName(NomeDataSet());
  linhas_.AddField("SELECIONADO", pl::ftSmallint);
  CriarCampos(linhas_);
  // A screen may declare STATUS itself in CriarCampos; it is added only when absent. All columns
  // must exist before CreateDataSet.
  if (linhas_.FieldDefs().IndexOf("STATUS") < 0) linhas_.AddField("STATUS", pl::ftInteger);
  linhas_.AddField("SELECAO", pl::ftBoolean);
  linhas_.CreateDataSet();
  linhas_.SetIndexFieldNames(CamposIndice());
  FGerenciadorSelecionador = std::make_unique<TnMoxGerenciadorSelecionador>(linhas_, "SELECIONADO");
}

void TnMoxDPPersistenciaImpXMLBase::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOrozacxGrid::DepoisConfigurar(form);
  GetGerenteGrid().SetDataSet(&linhas_);
  GetGerenteGrid().SetGridAutoInsert(false);
  pl::TnGradeTela& g = form.CriarGrade(&linhas_, NomeDataSet());
  g.Caption = CaptionGrade();
  g.SetChave(CamposChave());
  g.SetColunasCheckBox("SELECIONADO");
  g.SetColunasReadOnly("STATUS");
  g.SetColunasOcultas("SELECAO");
  // The tick rule runs first and raises on a refused tick, so AntesAlterarCampo is not reached for
  // that value.
  g.OnValidarCampo = [this](pl::TField& campo, const pl::Variant& valor) {
    ValidarSelecao(campo, valor);
    AntesAlterarCampo(campo, valor);
  };
  g.OnChange = [this](pl::TField& campo) { DepoisSelecao(campo); };
  g.BeforePost = [this](pl::TnClientDataSet&) { AntesPostarLinha(); };
  ConfigurarGrade(g);
  auto& b = form.CriarToolButton("ActionGravar", "Gravar", -1, [this] { PersistirSelecionados(); });
  b.Visible = !ModoWeb();
  form.CriarToolButton("ActSalvarProcesso", "Salvar Processo", -1, [this] { PersistirSelecionados(); }).Visible =
      false;
  // The click on the tick column's header.
  form.CriarToolButton("DesselecionarTodos", "Desmarcar Todos", -1,
                       [this] { FGerenciadorSelecionador->DesselecionarTodos(); });
}

pl::TnGradeTela& TnMoxDPPersistenciaImpXMLBase::Grade() {
  // The grid is found by its dataset's address, so the form may hold other grids with any caption.
  for (const auto& g : GetForm().Grades())
    if (g->DataSet() == &linhas_) return *g;
  throw pl::Exception(std::string("A grade ") + NomeDataSet() + " não foi configurada.");
}

void TnMoxDPPersistenciaImpXMLBase::Executar() {
  LimparMsgTreeLista();
  pl::TnDMDovodOrozacxGrid::Executar();
  Carregar();
}

void TnMoxDPPersistenciaImpXMLBase::SetControl(pl::IWizardControl* controle) {
  FWizardControl = controle;
  if (FWizardControl) FWizardControl->RegistrarProximoItem(this, [] {});
}

// A null column reads as 0. A row without STATUS therefore counts as status 0, which the default
// PodeSelecionar refuses.
int TnMoxDPPersistenciaImpXMLBase::Inteiro(const char* campo) const {
  const pl::TField* f = linhas_.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}

std::string TnMoxDPPersistenciaImpXMLBase::Texto(const char* campo) const {
  return linhas_.FieldByName(campo)->AsString();
}

int TnMoxDPPersistenciaImpXMLBase::VersaoTransacao() const { return Inteiro("ESOCIALVERSAO"); }

// --- load -----------------------------------------------------------------------------

void TnMoxDPPersistenciaImpXMLBase::Carregar() {
  // Silences ValidarSelecao and DepoisSelecao while rows are filled, so a load neither refuses a
  // tick nor asks for confirmation. The guard below clears it even when CarregarLinhas raises,
  // after putting the cursor on the first row.
  carregando_ = true;
  linhas_.DisableControls();
  struct Fim {
    TnMoxDPPersistenciaImpXMLBase& t;
    ~Fim() {
      t.linhas_.First();
      t.linhas_.EnableControls();
      t.carregando_ = false;
    }
  } fim{*this};
  linhas_.EmptyDataSet();
  CarregarLinhas();
}

void TnMoxDPPersistenciaImpXMLBase::PostarLinhaCarregada() {
  // Overwrites whatever tick the screen set. With the default rule, status 2 gives 1 and status 3
  // gives 0. SELECAO, by contrast, keeps a value already given and only turns null into false.
  linhas_.FieldByName("SELECIONADO")->SetAsInteger(SelecionadoAoCarregar(Inteiro("STATUS")) ? 1 : 0);
  if (linhas_.FieldByName("SELECAO")->IsNull()) linhas_.FieldByName("SELECAO")->SetAsBoolean(false);
  AntesPostarLinha();
  linhas_.Post();
}

// --- ticks ----------------------------------------------------------------------------

void TnMoxDPPersistenciaImpXMLBase::ValidarSelecao(pl::TField& campo, const pl::Variant& valor) {
  if (carregando_ || validando_ || campo.FieldName() != "SELECIONADO") return;
  // Only setting the tick to 1 is checked; clearing it passes for every status.
  if (valor.IsNull() || valor.AsInteger() != 1) return;
  const int status = Inteiro("STATUS");
  if (!PodeSelecionar(status))
    throw pl::EnField(campo, "O registro com status \"" + NomeStatus(status) + "\" não pode ser selecionado.");
}

void TnMoxDPPersistenciaImpXMLBase::DepoisSelecao(pl::TField& campo) {
  if (carregando_ || validando_ || campo.FieldName() != "SELECIONADO") return;
  // Set before the tick is changed below, so that writing 0 does not run these two handlers again.
  validando_ = true;
  struct Fim {
    bool& v;
    ~Fim() { v = false; }
  } fim{validando_};
  if (campo.IsNull() || campo.AsInteger() != 1) return;
  const int status = Inteiro("STATUS");
  // The status is tested first, so the clerk is not asked to confirm a row that may not be ticked
  // anyway.
  if (!PodeSelecionar(status) || !ConfirmarSelecao(status)) campo.SetAsInteger(0);
}

// --- transaction ------------------------------------------------------------------------

bool TnMoxDPPersistenciaImpXMLBase::TemRecibo(const std::string& recibo) {
  // Trimmed before the comparison: " 0 " is no receipt, while "00" would count as one.
  const std::string r = pl::Trim(recibo);
  return !r.empty() && r != "0";
}

std::int64_t TnMoxDPPersistenciaImpXMLBase::PegarTransacaoPorRecibo(const std::string& recibo) {
  if (!TemRecibo(recibo)) return 0;
  auto ds = pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE RECIBO = :RECIBO "
                            "ORDER BY CODIGOESOCIALTRANSACAO",
                            pl::Variant(pl::Trim(recibo)));
  // When several transactions carry the same receipt, the ascending order makes the lowest code
  // win.
  if (ds->Eof() || ds->Fields(0)->IsNull()) return 0;
  const std::int64_t codigo = ds->Fields(0)->AsLargeInt();
  return codigo > 0 ? codigo : 0;
}

std::int64_t TnMoxDPPersistenciaImpXMLBase::PegarCodigoTransacao(const std::string& recibo) {
  const std::string chave = pl::Trim(recibo);
  // Inside a run, a receipt already in the cache is answered from it, even when its code is 0: the
  // item then goes straight to the insert without another query. Outside a run, or for a receipt
  // not read ahead, the database is asked.
  const std::int64_t existente = emExecucao_ && TemRecibo(recibo) && recibos_.Conhecido(chave)
                                     ? recibos_.Codigo(chave)
                                     : PegarTransacaoPorRecibo(recibo);
  if (existente > 0) return existente;
  const std::int64_t codigo = InserirNovaTransacao(recibo);
  // Remembered so that a later row with the same receipt reuses this transaction.
  // GravarItensEmGrupo drops the entry if the row that created it is undone.
  if (codigo > 0 && emExecucao_ && TemRecibo(recibo)) recibos_.Gravada(chave, codigo);
  // An item kept without its transaction would later be sent again.
  if (codigo <= 0) throw pl::Exception("A transação do eSocial não foi gravada.");
  return codigo;
}

std::int64_t TnMoxDPPersistenciaImpXMLBase::InserirNovaTransacao(const std::string& recibo) {
  const std::int64_t codigo = InserirTransacaoProcessada(
      Inteiro("CODIGOEMPRESA"), pl::TneSocialEventoEnum::GetName(EventoTransacao(), pl::tiName), recibo,
      DataTransacao());
  if (codigo == 0) return 0;
  // The transaction is saved before its data row, which needs the code. If the data row is not
  // written, 0 is returned with the transaction already saved, so the caller must raise to have
  // the save point undo it, as PegarCodigoTransacao does.
  return GravarDadosTransacao(codigo) == 1 ? codigo : 0;
}

std::int64_t TnMoxDPPersistenciaImpXMLBase::InserirTransacaoProcessada(int empresa, const std::string& evento,
                                                                       const std::string& recibo,
                                                                       pl::TDateTime data) {
  // Within a run codes come from the block reserved for it; a call made outside a run draws
  // directly from the sequence.
  const std::int64_t codigo =
      emExecucao_ && codigos_ ? codigos_->Proximo() : pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  // Read once, so the timestamps passed to Salvar and the base of the start date are the same
  // instant.
  const pl::TDateTime agora = pl::Now();
  const int ambiente = ambientes_.Ambiente(empresa, emExecucao_);
  const pl::TDateTime inicio = pl::TneSocialUtil::PegarProximaDataInicialEnvio(empresa, agora, evento);
  const int usuario = pl::nDMConexao()->CodigoUsuario();
  // Its rows may wait for the end of the item (TAdiamentoGravacao).
  TnMoxSqleSocialTransacao transacao;
  // Must be set before Salvar.
  transacao.SetAdiavel(true);
  if (transacao.Salvar(empresa, codigo, evento, PegarOrigem(), usuario,
                       static_cast<pl::TneSocialTipoAmbiente>(ambiente), agora, agora, agora, inicio,
                       VersaoTransacao(), TemRecibo(recibo) ? pl::Trim(recibo) : "", data) != 1)
    return 0;
  return codigo;
}

std::int64_t TnMoxDPPersistenciaImpXMLBase::GravarTransacaoS1210Importada(int empresa, const std::string& cpf,
                                                                          pl::TDateTime compet,
                                                                          const std::string& recibo) {
  // One the base already holds (of an earlier run, or the system's own).
  std::int64_t codigo = PegarTransacaoPorRecibo(recibo);
  // The receipt takes precedence; only without a match is the company, CPF and competence key
  // tried. An existing transaction is returned as it is, with no data row added.
  if (codigo == 0) codigo = pl::TnMoxeSocialGravarEventoS1210::PegarTransacao1210(empresa, cpf, compet);
  if (codigo != 0) return codigo;
  // The competence is passed as the transaction's DATA, not today's date.
  codigo = InserirTransacaoProcessada(empresa, "S-1210", recibo, compet);
  if (codigo == 0) throw pl::Exception("A transação do eSocial não foi gravada.");
  pl::ExecutarSQLAdiavel(
      "INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) "
      "VALUES (:E, :T, :C, :F)",
      pl::VarArrayOf({empresa, codigo, pl::Variant::FromDate(compet), cpf}));
  return codigo;
}

std::vector<std::string> TnMoxDPPersistenciaImpXMLBase::RecibosDaExecucao(const std::function<bool()>& escolhido) {
  std::vector<std::string> recibos;
  // Leaves the cursor at the end, so the caller must reposition it. Repeated receipts stay
  // repeated in the list, and a grid without NRRECIBO gives an empty one.
  if (const pl::TField* recibo = linhas_.FindField("NRRECIBO"))
    for (linhas_.First(); !linhas_.Eof(); linhas_.Next())
      if (escolhido() && TemRecibo(recibo->AsString())) recibos.push_back(pl::Trim(recibo->AsString()));
  return recibos;
}

// --- the run ------------------------------------------------------------------------------

void TnMoxDPPersistenciaImpXMLBase::PersistirSelecionados() {
  escolhidos_ = 0;
  falhas_ = 0;
  ambientes_.Limpar();
  const bool web = ModoWeb();
  linhas_.DisableControls();
  struct Fim {
    TnMoxDPPersistenciaImpXMLBase& t;
    bool filtrou;
    ~Fim() {
      if (filtrou) {
        t.linhas_.SetFiltered(false);
        t.linhas_.SetFilter("");
      }
      t.linhas_.EnableControls();
    }
  } fim{*this, !web};
  // On the desktop the filter does the picking, so every row the cursor meets is chosen. The web
  // process walks the whole grid and tests SELECAO row by row.
  if (!web) {
    linhas_.SetFiltered(false);
    linhas_.SetFilter("SELECIONADO = 1");
    linhas_.SetFiltered(true);
  }
  {
    emExecucao_ = true;
    // Declared before AntesPersistir and before the transaction, so DepoisPersistir runs even if
    // AntesPersistir raises, and only after the transaction object is gone. Its exceptions are
    // swallowed because one leaving a destructor would end the process.
    struct Depois {
      TnMoxDPPersistenciaImpXMLBase& t;
      ~Depois() {
        t.emExecucao_ = false;
        t.ambientes_.Limpar();
        t.recibos_.Limpar();
        t.codigos_.reset();
        try {
          t.DepoisPersistir();
        } catch (...) {
        }
      }
    } depois{*this};
    AntesPersistir();
    auto escolhido = [&] {
      if (!web) return true;
      const pl::TField* s = linhas_.FieldByName("SELECAO");
      // The web client's pick obeys the same rule as the desktop tick.
      return !s->IsNull() && s->AsBoolean() && PodeSelecionar(Inteiro("STATUS"));
    };
    // The receipts of the picked items read once, their transaction codes
    // drawn a block at a time.
    const std::vector<std::string> recibos = RecibosDaExecucao(escolhido);
    recibos_.Ler(recibos);
    // Sized by the number of receipts, kept between 1 and 500: none gives 1, 30 gives 30 and 1200
    // gives 500.
    codigos_ = std::make_unique<pl::TBlocoSequencia>(
        "GEN_CODIGOESOCIALTRANSACAO", static_cast<int>(std::clamp<std::size_t>(recibos.size(), 1, 500)));
    // One transaction for the run, each item under a save point: a failing
    // item is undone alone and the others are kept.
    pl::TnDMConexao* con = pl::nDMConexao();
    pl::TTransacao t(con, 1);
    {
      // The picked rows' companies' staging locks: not beside an import's
      // batch or another persistence of the company.
      std::set<int> empresas;
      // The set names each company once however many rows it has. The cursor is put back on the
      // first row before the locks are taken, inside the transaction.
      if (linhas_.FindField("CODIGOEMPRESA"))
        for (linhas_.First(); !linhas_.Eof(); linhas_.Next())
          if (escolhido()) empresas.insert(Inteiro("CODIGOEMPRESA"));
      linhas_.First();
      TravarImportacaoEmpresas(empresas);
    }
    // With GravarEmGrupo, the items' writes go many items at a time; one
    // whose writes fail there is undone alone and reported then, by its own
    // row's values.
    const pl::TField* campoRecibo = linhas_.FindField("NRRECIBO");
    TAcoesGravacaoEmGrupo acoes;
    // Counts as well as tests, so it must be called once per row; the totals in the closing
    // message depend on it.
    acoes.tomar = [&] {
      if (!escolhido()) return false;
      ++escolhidos_;
      return true;
    };
    // Without a CODIGOFUNCCONTR column the contract is 0, so all rows of a company share one key.
    // In grouped mode, a second row of company 5 has key {5, 0} again and sends the first one
    // ahead of it.
    acoes.contrato = [&] {
      return std::pair<int, int>{Inteiro("CODIGOEMPRESA"),
                                 linhas_.FindField("CODIGOFUNCCONTR") ? Inteiro("CODIGOFUNCCONTR") : 0};
    };
    acoes.recibo = [&] {
      const std::string recibo = campoRecibo ? pl::Trim(campoRecibo->AsString()) : std::string();
      return TemRecibo(recibo) ? recibo : std::string();
    };
    acoes.gravar = [&] {
      PersistirItem();
      return true;
    };
    acoes.gravado = [&] { ItemPersistido(); };
    acoes.falhou = [&](const std::exception& e) { MsgTree(pl::ntMsgErro, TextoFalha(e.what())); };
    // The screen drops what it kept before the message is built, while the cursor is still on the
    // undone row.
    acoes.desfeito = [&](const std::string& mensagem, const std::pair<int, int>&) {
      ItemDesfeito();
      MsgTree(pl::ntMsgErro, TextoFalha(mensagem));
    };
    int gravados = 0;
    GravarItensEmGrupo(con, t, GravarEmGrupo(), linhas_, recibos_, acoes, gravados, falhas_);
    try {
      t.Commit();
    } catch (const std::exception& e) {
      // A failed commit loses the kept rows too. With 10 picked, 2 failed and 8 kept, the count
      // becomes 10 of 10. The error is reported, not raised, so the closing line and the reload
      // still follow.
      falhas_ += gravados;
      MsgTree(pl::ntMsgErro,
              std::string("Não foi possível concluir a persistência dos dados; nenhum registro foi gravado: ") +
                  e.what());
    }
  }
  if (escolhidos_ == 0)
    MsgTree(pl::ntMsgAviso, "Nenhum registro selecionado.");
  else if (falhas_ == 0)
    MsgTree(pl::ntMsgConfirmacao, "Persistência de dados concluída com sucesso!");
  else
    MsgTree(pl::ntMsgErro, "Persistência de dados concluída com falhas: " + std::to_string(falhas_) + " de " +
                               std::to_string(escolhidos_) + " registro(s) não foram persistidos.");
  // The filter goes before the reload, not just in the guard, because rows loaded without a tick
  // would otherwise be hidden by it.
  if (!web) {
    linhas_.SetFiltered(false);
    linhas_.SetFilter("");
  }
  recarregando_ = true;
  struct Recarga {
    bool& r;
    ~Recarga() { r = false; }
  } recarga{recarregando_};
  // Calls Carregar and not Executar, which would clear the messages this run has just written.
  Carregar();
}

void GravarItensEmGrupo(pl::TnDMConexao* con, pl::TTransacao& t, bool emGrupo, pl::TnClientDataSet& linhas,
                        TnTransacoesPorRecibo& recibos, const TAcoesGravacaoEmGrupo& acoes, int& gravados,
                        int& falhas) {
  pl::TGrupoGravacao grupo(emGrupo ? con : nullptr);
  // What is needed to undo a row after the cursor has moved on: its place, its contract and the
  // receipts it recorded.
  struct TUnidade {
    pl::TBookmark linha;
    std::pair<int, int> contrato;
    std::vector<std::pair<std::string, std::int64_t>> recibos;
  };
  std::map<std::int64_t, TUnidade> unidades;
  // Ids keep rising across groups, so a late failure cannot be mistaken for a row of another
  // group. Skipped and failed rows use one up too.
  std::int64_t proxima = 0;
  std::set<std::pair<int, int>> contratosEsperando;
  std::set<std::string> recibosEsperando;
  auto tratarFalhas = [&] {
    if (!emGrupo) return;
    for (std::vector<pl::TGrupoGravacao::TFalha> lista; !(lista = grupo.Falhas()).empty();)
      for (const pl::TGrupoGravacao::TFalha& f : lista) {
        const auto it = unidades.find(f.id);
        // Rows that were skipped or had already failed at once were not stored here, so they are
        // not counted a second time.
        if (it == unidades.end()) continue;
        const TUnidade u = std::move(it->second);
        unidades.erase(it);
        // The row had been counted as kept, so it moves from one counter to the other: 5 kept and
        // 1 failed become 4 and 2.
        --gravados;
        ++falhas;
        // Otherwise a later row with this receipt would be given the code of a transaction that
        // was undone.
        for (const auto& [recibo, codigo] : u.recibos) recibos.Esquecer(recibo, codigo);
        // Told with the failed row's values, the cursor put back after.
        const pl::TBookmark atual = linhas.GetBookmark();
        linhas.GotoBookmark(u.linha);
        acoes.desfeito(f.mensagem, u.contrato);
        linhas.GotoBookmark(atual);
      }
  };
  auto enviar = [&] {
    if (!emGrupo) return;
    // Failures are matched against the stored units, so these are cleared only after tratarFalhas;
    // clearing them first would leave the failed rows counted as kept.
    grupo.Enviar();
    tratarFalhas();
    unidades.clear();
    contratosEsperando.clear();
    recibosEsperando.clear();
  };
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    if (!acoes.tomar()) continue;
    const std::pair<int, int> contrato = acoes.contrato();
    const std::string recibo = acoes.recibo();
    // Done before the new save point opens, so the waiting writes are not sent under this row's.
    // With contract {1, 20} waiting, another {1, 20} sends the group, while {1, 21} with a
    // different receipt joins it. Without grouping both sets stay empty.
    if (contratosEsperando.count(contrato) || (!recibo.empty() && recibosEsperando.count(recibo))) enviar();
    // Held in an optional so it can be ended early: reset() without Liberar() undoes the row's
    // writes.
    std::optional<pl::TSavePoint> ponto(std::in_place, con);
    const std::int64_t id = proxima++;
    if (emGrupo) grupo.IniciarUnidade(id);
    if (acoes.podeGravar) {
      bool pode;
      try {
        pode = acoes.podeGravar();
      } catch (...) {
        // A raise here stops the whole run, not just the row. This row is undone, then the earlier
        // ones are sent and committed before the exception goes on.
        ponto.reset();
        enviar();
        t.Commit();
        throw;
      }
      if (!pode) {
        ponto->Liberar();
        continue;
      }
    }
    try {
      bool gravou;
      {
        // The row's writes go to the server together at its end
        // (PostgreSQL), or with the group's, a failing one raising there.
        pl::TAdiamentoGravacao adiamento(con);
        gravou = acoes.gravar();
        // Called inside the try so that a deferred write failing here fails this row. The inner
        // scope ends before the save point is released or undone.
        adiamento.Concluir();
      }
      if (gravou) {
        // Copied before Manter() settles them, so the unit can still forget them if the group
        // fails later.
        const auto pendentes = recibos.Pendentes();
        if (emGrupo) grupo.ConcluirPassagem();
        ponto->Liberar();
        recibos.Manter();
        ++gravados;
        if (acoes.gravado) acoes.gravado();
        if (emGrupo) {
          unidades[id] = TUnidade{linhas.GetBookmark(), contrato, pendentes};
          contratosEsperando.insert(contrato);
          if (!recibo.empty()) recibosEsperando.insert(recibo);
        }
      } else {
        // A row declined by gravar moves neither counter and gives no message.
        ponto.reset();
        recibos.Desfazer();
      }
    } catch (const std::exception& e) {
      // The database is undone first, then the receipts noted by the row, and only then is the
      // failure reported, with the cursor still on the row.
      ponto.reset();
      recibos.Desfazer();
      ++falhas;
      acoes.falhou(e);
    }
    // Checked after every row, since a failure may belong to an earlier one. The bookmark restored
    // in tratarFalhas lets the loop go on from the current row.
    tratarFalhas();
  }
  // Sends the last waiting rows, so both counters are final before the caller commits.
  enviar();
}

}  // namespace staffdesk
