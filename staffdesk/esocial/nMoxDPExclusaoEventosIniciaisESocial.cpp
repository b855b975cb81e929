// Withdrawal of a company's initial table events: for every registration row
// whose table event eSocial processed, one exclusion transaction, recorded
// from the bottom of the table hierarchy up, the employer last, all in one
// transaction. Administrators only, after a warning.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// Reads the chosen company, transactions and table events, loads one list of registration rows per
// ticked event and hands each list to the eSocial ledger as exclusions. Executar drives the run:
// it fills param_, CarregarDados turns the ticks into cursors through Carregar, and GerarExclusoes
// walks each cursor. A cursor left null means that nothing was loaded for its event, and the
// recording step passes over it. The parameters must therefore be read before loading, and
// progresso_ must exist before both steps, because both report to it. AntesExecutareAbrirTransacao
// can refuse the run before any of this starts.
struct TParametroExclusaoEvento {
  int CodigoEmpresa = 0;
  // Several codes in one text, separated by semicolons, such as "1000;1005;10102". Ligado tests
  // one of them at a time.
  std::string Evento;
  // Text of an interval filter on the transaction code, not a single number.
  std::string Transacao;
};

// Holds each code that the pEventoInicialTabela tree offers, in the order of its items. A new
// table needs its code here, in the form and in CarregarDados, or ticking the employer would leave
// it out.
const char kTodosEventos[] = "1000;1005;1010;10102;1020;1030;1035;1040;1050;1070;1080";

}  // namespace

class TnMoxDPExclusaoEventosIniciaisESocial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\100 Correção";
    a.SetCaption("Processar Exclusão dos Eventos Iniciais");
    a.MenuIndex = 250;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the recording brackets its own transaction
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
  }

  // Excluding the employer means excluding every table.
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    // SetControlValues can raise this same event again, so marcando_ stops the nested call. With
    // "1000;1010" ticked the full list is written back; with "1005;1010" nothing happens.
    // Unticking 1020 while 1000 stays ticked brings 1020 back, so the employer has to be unticked
    // before single tables can be chosen.
    if (marcando_ || item.Alias != "pEventoInicialTabela") return;
    const std::string v = pl::Trim(Param("pEventoInicialTabela"));
    if (v.empty() || !pl::BitLigado(v, 1000) || v == kTodosEventos) return;
    marcando_ = true;
    SetControlValues("pEventoInicialTabela", kTodosEventos);
    marcando_ = false;
  }

  // There is no return after either Abort: both checks rely on it leaving the method by an
  // exception. The message list is cleared first, so that a refusal is not mixed with the messages
  // of an earlier run.
  void AntesExecutareAbrirTransacao() override {
    TnDMDovodOroza::AntesExecutareAbrirTransacao();
    LimparMsgTreeLista();
    // A missing user object counts as no administrator. The null test has to come first, since the
    // second operand dereferences the pointer.
    if (pl::ControleUsuario() == nullptr || !pl::ControleUsuario()->EhAdministrador()) {
      MsgTree(1,
              "A Execução deste processo é permissível apenas para usuários de nível Administrador.! Contate o "
              "administrador do sistema");
      pl::Abort();
    }
    // The answer is compared as the position of the button: 0 is "Sim", and any other result
    // cancels the run.
    if (pl::nMessageDlg("Esta operação é irreversível. Deseja continuar?", pl::mtWarning, {"Sim", "Não"}) != 0) {
      MsgTree(1, "Processo Abortado Pelo Usuário.");
      pl::Abort();
    }
  }

  void Executar() override;

 private:
  using Cursor = std::unique_ptr<pl::TnClientDataSet>;

  bool Ligado(int kind) const { return pl::BitLigado(param_.Evento, kind); }
  // The result lands in the middle of Carregar's WHERE. The company part gets its AND by hand and
  // passes false as last argument; the transaction part has no AND written here, so it depends on
  // FilterInterval supplying one by default.
  std::string FiltroEmpresaTransacao() const {
    return " AND " + pl::FilterInterval("T.CODIGOEMPRESA", std::to_string(param_.CodigoEmpresa), pl::tiNumeric, 0,
                                        false) +
           "    " + pl::FilterInterval("T.CODIGOESOCIALTRANSACAO", pl::Trim(param_.Transacao));
  }
  // SELECT DISTINCT <colunas> FROM the event's transactions, their data rows
  // (alias `d`) and the registration rows (`juncao`), processed only.
  Cursor Carregar(const char* rotulo, const char* evento, const std::string& colunas, const std::string& dados, const std::string& d,
                  const std::string& juncao, const std::string& extra, const std::string& ordem = {}) {
    // rotulo only feeds the progress text, while evento is the value compared with T.EVENTO. They
    // differ for the services, labelled S-10102 but stored as S-1010.
    progresso_->SetTextoParcial(std::string("Carregando Dados Evento ") + rotulo);
    progresso_->IncProgressoParcial();
    using St = pl::TneSocialStatusTransacao;
    // DISTINCT makes the registration row the unit, not the transaction: a job position sent in
    // two processed transactions joins twice yet comes back once, so it gets one exclusion. This
    // holds as long as colunas names nothing from T or from the data rows. The text in extra
    // follows the last condition and has to begin with its own AND.
    return pl::ExecutarSQL("SELECT DISTINCT " + colunas + " FROM ESOCIALTRANSACAO T JOIN " + dados + " " + d +
                           " ON " + d + ".CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO AND " + d +
                           ".CODIGOEMPRESA = T.CODIGOEMPRESA " + juncao + " WHERE T.STATUS IN " +
                           pl::TneSocialStatusTransacaoEnum::ValorParaSQL(
                               {St::nstProcessado, St::nstProcessadoAdvertencia}) +
                           FiltroEmpresaTransacao() + " AND T.EVENTO = '" + evento + "'" + extra + ordem);
  }
  void CarregarDados();
  void GerarExclusoes(Cursor& ds, const char* evento, const char* tabela);
  // Drops the lists whether they were loaded or not. A new cursor member has to be added here too,
  // or its rows stay in memory after the run.
  void Liberar() {
    for (Cursor* c : {&s1080_, &s1070_, &s1050_, &s1040_, &s1035_, &s1030_, &s1020_, &s10102_, &s1010_,
                      &s1005OutEmp_, &s1005_, &s1000_})
      c->reset();
  }

  TParametroExclusaoEvento param_;
  // Null until CarregarDados fills them. S-1005 has two lists because its data rows are joined
  // both to ESTAB and to OUTRAEMPEMP, and S-1010 has two for events and services.
  Cursor s1000_, s1005_, s1005OutEmp_, s1010_, s10102_, s1020_, s1030_, s1035_, s1040_, s1050_, s1070_, s1080_;
  std::unique_ptr<pl::TnFraProgresso> progresso_;
  bool marcando_ = false;
  static const pl::ParamItemDef Form[];
};

// The text after each equals sign is the code that Ligado looks for, so it must stay equal to the
// numbers used in CarregarDados. S-1010 is offered twice, as 1010 and 10102, although both are the
// same eSocial event.
const pl::ParamItemDef TnMoxDPExclusaoEventosIniciaisESocial::Form[] = {
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoeSocialTransacao", .Dicionario = "CODIGOESOCIALTRANSACAO", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pEventoInicialTabela",
     .Caption = "Carga Inicial Eventos de Tabela",
     .CtrlType = pl::ntcCheckTreeView,
     .CtrlNameValues = "S-1000 Informações do Empregador/Contribuinte e Órgão Público=1000;"
                       "S-1005 Tabela de Estabelecimentos, Obras de Construção Civil ou Unidades de Órgãos "
                       "Públicos=1005;"
                       "S-1010 Tabela de Rubricas (Eventos)=1010;"
                       "S-1010 Tabela de Rubricas (Serviços)=10102;"
                       "S-1020 Tabela de Lotações Tributárias=1020;"
                       "S-1030 Tabela de Cargos/Empregos Públicos=1030;"
                       "S-1035 Tabela de Carreiras Públicas=1035;"
                       "S-1040 Tabela de Funções/Cargos em Comissão=1040;"
                       "S-1050 Tabela de Horários/Turnos de Trabalho=1050;"
                       "S-1070 Tabela de Processos Administrativos/Judiciais=1070;"
                       "S-1080 Tabela de Operadores Portuários=1080;",
     .Requerid = true,
     .Tipo = pl::TnTipoValor::Opcoes},
};
std::span<const pl::ParamItemDef> TnMoxDPExclusaoEventosIniciaisESocial::FormParams() const { return Form; }

void TnMoxDPExclusaoEventosIniciaisESocial::CarregarDados() {
  const std::string naEmpresa = "X.CODIGOEMPRESA = T.CODIGOEMPRESA";
  // The load order does not affect the outcome; the order that counts is that of the calls in
  // Executar. OUTRAEMPEMP is limited to types 13 and 15 for this event, while the S-1005 list
  // reads the same table with no type condition.
  if (Ligado(1080))
    s1080_ = Carregar("S-1080", "S-1080", "X.*", "ESOCIALDADOSS1080", "ESD1080",
                      "JOIN OUTRAEMPEMP X ON " + naEmpresa + " AND X.CODIGOOUTEMP = ESD1080.CODIGOOUTEMP",
                      " AND X.TIPOOUTEMP IN (13,15)");
  if (Ligado(1070))
    s1070_ = Carregar("S-1070", "S-1070", "X.*", "ESOCIALDADOSS1070", "D",
                      "JOIN PROCESSOJUDADM X ON " + naEmpresa + " AND X.CODIGOPROCESSOJUDADM = D.CODIGOPROCESSOJUDADM",
                      "");
  // The join to HORARIODETALHE contributes no column; it only requires that the schedule has
  // detail rows. A schedule with seven of them would come out seven times without the DISTINCT in
  // Carregar.
  if (Ligado(1050))
    s1050_ = Carregar("S-1050", "S-1050", "X.*", "ESOCIALDADOSS1050", "D",
                      "JOIN HORARIOEMPRESA X ON " + naEmpresa +
                          " AND X.CODIGOHORARIO = D.CODIGOHORARIO JOIN HORARIODETALHE HD ON HD.CODIGOHORARIO = "
                          "X.CODIGOHORARIO",
                      " AND X.STATUS = 1");
  if (Ligado(1040))
    s1040_ = Carregar("S-1040", "S-1040", "F.*", "ESOCIALDADOSS1040", "D",
                      "JOIN FUNCAOEMPRESA F ON F.CODIGOEMPRESA = T.CODIGOEMPRESA AND F.CODIGOFUNCAO = D.CODIGOFUNCAO",
                      " AND F.STATUS = 1");
  // S-1035 has no registration table here: nothing is loaded for it.
  if (Ligado(1030))
    s1030_ = Carregar("S-1030", "S-1030", "C.*", "ESOCIALDADOSS1030", "D",
                      "JOIN CARGOEMPRESA C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOCARGO = D.CODIGOCARGO", "");
  if (Ligado(1020))
    s1020_ = Carregar("S-1020", "S-1020", "L.*", "ESOCIALDADOSS1020", "D",
                      "JOIN LOTACAO L ON L.CODIGOEMPRESA = T.CODIGOEMPRESA AND L.CODIGOLOTACAO = D.CODIGOLOTACAO", "");
  // In SQL a null origin tested with NOT IN gives unknown, which would drop the row; COALESCE
  // turns it into 0, which is not in the list. DATAINICIAL is not among the named columns, so
  // GerarExclusoes takes DataAtual() for these rows.
  if (Ligado(10102))
    // A service without GPS origin was loaded as origin 0: it is excluded too.
    s10102_ = Carregar("S-10102", "S-1010", "ST.CODIGOSERVICO, ST.CODIGOEVENTOESOCIAL, ST.DESCRSERVICO, X.CODIGOEMPRESA",
                       "ESOCIALDADOSS1010", "S1010",
                       "JOIN SERVICOTERCEMPRESA X ON " + naEmpresa +
                           " AND X.CODIGOSERVICO = S1010.CODIGOSERVICO AND X.STATUS = 1 JOIN SERVICOTERC ST ON "
                           "ST.CODIGOSERVICO = X.CODIGOSERVICO",
                       " AND COALESCE(ST.ORIGEMGPS, 0) NOT IN (2, 4, 8, 10) AND ST.CODIGOSERVICO NOT IN (" +
                           pl::ValorParaSQL(9001) + ", " + pl::ValorParaSQL(9054) + ", " + pl::ValorParaSQL(9055) +
                           ", " + pl::ValorParaSQL(9056) + ")");
  // ORDER BY counts column positions: event code, eSocial code, description, company. Reordering
  // the column list therefore changes the sort. As with the services, no DATAINICIAL is selected.
  if (Ligado(1010))
    s1010_ = Carregar("S-1010", "S-1010", "E.CODIGOEVENTO, E.CODIGOEVENTOESOCIAL, E.DESCREVENTO, X.CODIGOEMPRESA",
                      "ESOCIALDADOSS1010", "S1010",
                      "JOIN EVENTOEMP X ON " + naEmpresa +
                          " AND X.CODIGOEVENTO = S1010.CODIGOEVENTO JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO",
                      " AND X.STATUS = 1", " ORDER BY 1, 2, 3, 4");
  // One tick fills two lists: data rows that carry a CODIGOESTAB are found through ESTAB, those
  // that carry a CODIGOOUTEMP through OUTRAEMPEMP. A data row with a null code matches nothing in
  // that join.
  if (Ligado(1005)) {
    s1005_ = Carregar("S-1005", "S-1005", "X.*", "ESOCIALDADOSS1005", "D",
                      "JOIN ESTAB X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESTAB = D.CODIGOESTAB", "");
    s1005OutEmp_ = Carregar("S-1005", "S-1005", "X.*", "ESOCIALDADOSS1005", "D",
                            "JOIN OUTRAEMPEMP X ON " + naEmpresa + " AND X.CODIGOOUTEMP = D.CODIGOOUTEMP", "");
  }
  // The employer is reached through the establishment its data row names, so this list holds ESTAB
  // rows, as the first S-1005 list does.
  if (Ligado(1000))
    s1000_ = Carregar("S-1000", "S-1000", "X.*", "ESOCIALDADOSS1000", "D",
                      "JOIN ESTAB X ON X.CODIGOEMPRESA = D.CODIGOEMPRESA AND X.CODIGOESTAB = D.CODIGOESTAB", "");
}

void TnMoxDPExclusaoEventosIniciaisESocial::GerarExclusoes(Cursor& ds, const char* evento, const char* tabela) {
  // An event that was not loaded ends here, without a progress step.
  if (!ds) return;
  progresso_->IncProgressoTotal();
  progresso_->ConfigurarProgressoParcial(*ds, std::string("Gerando Exclusões - ") + evento);
  ds->DisableControls();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // FindField gives null when the list has no such column, so one loop serves lists with and
    // without a start date. A start stored with 08:30 loses its time of day and counts as that
    // day.
    pl::TField* f = ds->FindField("DATAINICIAL");
    const pl::TDateTime data = f != nullptr && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : pl::DataAtual();
    pl::eSocialMox().GravarOperacao(*ds, tabela, evento, pl::TneSocialTipoOperacao::ntoExclusao, data,
                                    "EVENTOS_EXCLUSAO");
    progresso_->IncProgressoParcial();
  }
  ds->EnableControls();
}

void TnMoxDPExclusaoEventosIniciaisESocial::Executar() {
  TnDMDovodOroza::Executar();
  // The destructor runs on every way out, exceptions included, so neither the progress window nor
  // the lists outlive the run. Resetting a pointer that is still null does nothing, which is why
  // it can be set up before the window exists.
  struct TLimpeza {
    TnMoxDPExclusaoEventosIniciaisESocial& s;
    ~TLimpeza() {
      s.progresso_.reset();
      s.Liberar();
    }
  } limpeza{*this};
  progresso_ = std::make_unique<pl::TnFraProgresso>();
  progresso_->MostrarMultiplo();
  progresso_->ConfigurarProgressoTotal(5, "Geração de Exclusão dos Eventos Iniciais");

  progresso_->IncProgressoTotal();
  progresso_->ConfigurarProgressoParcial(1, "Carregando Parâmetros.");
  // These three lines take a snapshot of the controls. Ligado and FiltroEmpresaTransacao read
  // param_ and not the form, so the snapshot must be complete before CarregarDados runs.
  param_.CodigoEmpresa = Item("pCodigoEmpresa").GetAsInteger();
  param_.Transacao = Param("pCodigoeSocialTransacao");
  param_.Evento = Param("pEventoInicialTabela");
  progresso_->IncProgressoParcial();

  progresso_->IncProgressoTotal();
  progresso_->ConfigurarProgressoParcial(11, "Carregando Parâmetros.");
  CarregarDados();

  progresso_->IncProgressoTotal();
  progresso_->ConfigurarProgressoParcial(1, "Inicializando Status de Geração.");
  progresso_->IncProgressoParcial();

  try {
    pl::TTransacao t;
    try {
      // The calls run from S-1080 down to S-1000, and a null list is passed over without
      // disturbing the sequence. A new table belongs above the S-1005 lines. S-1035 has no call
      // because its cursor is never filled.
      GerarExclusoes(s1080_, "S-1080", "OUTRAEMPEMP");
      GerarExclusoes(s1070_, "S-1070", "PROCESSOJUDADM");
      GerarExclusoes(s1050_, "S-1050", "HORARIOEMPRESA");
      GerarExclusoes(s1040_, "S-1040", "FUNCAOEMPRESA");
      GerarExclusoes(s1030_, "S-1030", "CARGOEMPRESA");
      GerarExclusoes(s1020_, "S-1020", "LOTACAO");
      GerarExclusoes(s10102_, "S-1010", "SERVICOTERCEMPRESA");
      GerarExclusoes(s1010_, "S-1010", "EVENTOEMP");
      GerarExclusoes(s1005OutEmp_, "S-1005", "OUTRAEMPEMP");
      GerarExclusoes(s1005_, "S-1005", "ESTAB");
      GerarExclusoes(s1000_, "S-1000", "ESTAB");
      MsgTree(5, "Exclusão dos Eventos Iniciais Realizada Com Êxito.");
    } catch (...) {
      // Written while t still exists, then rethrown. The exception leaves the block before Commit,
      // so a failure in the last table also gives up the exclusions already recorded for the first
      // ones.
      MsgTree(0, "Processo Cancelado.");
      throw;
    }
    t.Commit();
  } catch (const std::exception& e) {
    // Puts the context in front of the original message. Only exceptions derived from
    // std::exception are wrapped; others pass on unchanged.
    throw pl::Exception(std::string("Houve problemas na geração das Exclusões de Eventos Iniciais.") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExclusaoEventosIniciaisESocial);
